#include "main/summary/summary_load.h"

#include <cmath>
#include <memory>

#include "main/datastore/data_set_files.h"
#include "main/datastore/design_data.h"
#include "main/results/eccentric_load_file.h"
#include "main/results/straight_slip_file.h"
#include "main/summary/summary_save_file.h"

namespace qdx::summary {
namespace {

constexpr const char* kEccentricCaption = "偏心傾斜荷重";

struct Place {
  int page = -1, column = -1;
};

// The first page, and in it the first column, of this water level and
// pattern; page -1 when there is none. Values compare truncated, as read.
Place find_place(const Summary& sm, double slot, double pattern) {
  const double t = std::trunc(slot), n = std::trunc(pattern);
  for (int p = 0; p < sm.PageCount; ++p) {
    const SummaryPage& pg = sm.page(p, 0);
    for (int k = 0; k < kColumns; ++k)
      if (pg.TideSlot == t && pg.Pattern[static_cast<size_t>(k)] == n) return {p, k};
  }
  return {};
}

void set_eccentric_mask(Summary& sm) {
  for (int p = 0; p < sm.PageCount; ++p)
    for (int s = 0; s < sm.SectionCount; ++s) {
      SummaryPage& pg = sm.page(p, s);
      auto given = [&pg](int k) {
        return pg.EccentricF[static_cast<size_t>(k)] > kGiven && pg.EccentricFa[static_cast<size_t>(k)] > kGiven;
      };
      pg.EccentricMask = static_cast<int16_t>((given(0) ? 1 : 0) + (!pg.column_empty(1) && given(1) ? 2 : 0));
    }
}

// One eccentric-load record into its column; false when no page has it.
bool place_eccentric(Summary& sm, const results::EccentricLoadRecord& r) {
  using results::EccentricColumn;
  const Place at = find_place(sm, r[EccentricColumn::tide_slot], r[EccentricColumn::load_pattern]);
  const double section = std::trunc(r[EccentricColumn::section_no]);
  if (at.page < 0 || section < 0 || section >= sm.SectionCount) return false;
  const double bishop = r[EccentricColumn::f_bishop], chart = r[EccentricColumn::f_chart];
  const double f = bishop > kGiven ? bishop : chart > kGiven ? chart : 0.0;
  for (int s = 0; s < sm.SectionCount; ++s) {
    SummaryPage& pg = sm.page(at.page, s);
    pg.EccentricFa[static_cast<size_t>(at.column)] = r[EccentricColumn::allowable_f];
    pg.EccentricF[static_cast<size_t>(at.column)] = f;
    pg.EccentricCaption = kEccentricCaption;
  }
  return true;
}

}  // namespace

void show_failure(data::MessageSink& messages, const std::string& message) {
  messages.show(data::MessageIcon::Critical, data::kApplicationTitle, "--- ERROR ---\n\n" + message);
}

void clear_summary(Summary& sm) {
  for (auto& page : sm.Pages)
    for (SummaryPage& pg : page) pg = SummaryPage{};
  sm.PointCount = sm.GroundCount = sm.SectionCount = sm.PageCount = 0;
  sm.RunFileName.clear();
  sm.RunDate = {};
  sm.RunTime = {};
  sm.DesignStandard = sm.StraightSlipLoaded = sm.PointNaming = sm.ReportDecimals = sm.PartialFactorMethod = 0;
  sm.PointPrefix.clear();
  sm.names = SummaryNames{};
}

void subHensin_in(Summary& sm, const std::string& program_folder, data::MessageSink& messages) {
  results::EccentricLoadFile file;
  const results::EccentricLoadFile::Status status = file.read(program_folder);
  if (status == results::EccentricLoadFile::Status::Missing) return show_failure(messages, kEccentricMissing);
  sm.DesignStandard = file.header.standard_code;
  sm.RunDate = file.header.run_date;
  sm.RunTime = file.header.run_time;
  for (const results::EccentricLoadRecord& r : file.records)
    if (!place_eccentric(sm, r)) return show_failure(messages, kEccentricMismatch);
  if (status != results::EccentricLoadFile::Status::Read) return show_failure(messages, kEccentricMissing);
  set_eccentric_mask(sm);
}

void subSuberi_in(Summary& sm, const std::string& program_folder, data::MessageSink& messages) {
  sm.StraightSlipLoaded = 0;
  results::StraightSlipFile file;
  const results::StraightSlipFile::Status status = file.read(program_folder);
  if (status == results::StraightSlipFile::Status::Missing) return;
  for (const results::StraightSlipRecord& r : file.records) {
    const Place at = find_place(sm, r.tide_slot, r.load_pattern);
    if (at.page < 0) return show_failure(messages, kStraightSlipMismatch);
    const bool partial = sm.PartialFactorMethod == 1;
    for (int s = 0; s < sm.SectionCount; ++s) {
      SummaryPage& pg = sm.page(at.page, s);
      pg.SlipF[static_cast<size_t>(at.column)][0] = partial ? r.ratio : r.f;
      pg.SlipFa[static_cast<size_t>(at.column)][0] = partial ? 1.0 : r.fa;
    }
  }
  if (status != results::StraightSlipFile::Status::Read) return show_failure(messages, kStraightSlipMismatch);
  sm.StraightSlipLoaded = 1;
}

SummaryNames run_names(const std::string& program_folder) {
  struct Quiet : data::MessageSink {
    void show(data::MessageIcon, const std::string&, const std::string&) override {}
  } quiet;
  auto run_data = std::make_unique<data::DesignData>();
  data::subInitData(*run_data);
  const data::DesignData& from =
      data::read_data_set(*run_data, program_folder, "CAL", quiet) ? *run_data : data::design_data();
  SummaryNames names;
  for (size_t t = 0; t < names.tide_name.size(); ++t) names.tide_name[t] = from.conditions.tide_name[t];
  names.load_case_names = from.conditions.load_case_names;
  names.point_label_style = from.conditions.point_label_style;
  return names;
}

bool load_summary(Summary& sm, const std::string& program_folder, data::MessageSink& messages) {
  clear_summary(sm);
  sm.names = run_names(program_folder);
  sm.PointNaming = sm.names.point_label_style;
  sm.PointPrefix = "Sec.";
  // Without the results the other files have no page to go to: one message
  // is enough.
  if (!subKekka_in(sm, program_folder, messages)) return false;
  subHensin_in(sm, program_folder, messages);
  subSuberi_in(sm, program_folder, messages);
  subMatome_in(sm, program_folder);
  return true;
}

}  // namespace qdx::summary
