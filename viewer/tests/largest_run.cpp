/*
 * Lays out a run folder and writes beside the engine's output the reports that the main program's
 * study windows would write, each study filled with typed-in values. prepare_run comes first: it
 * copies the installed data files and NAMI into the folder, writes the exchange set and writes
 * DT_PATH. After the engine has run, write_study_reports reads the report-number table once and
 * passes it to six writers. Each writer returns an empty string on success, or a path or message
 * on failure. The helpers share no state besides that table and the design data.
 */
#include "viewer/tests/largest_run.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "main/datastore/data_set_files.h"
#include "main/datastore/message_sink.h"
#include "main/eccentric/bearing_charts.h"
#include "main/eccentric/bishop_cases.h"
#include "main/eccentric/fishing_port_calculation.h"
#include "main/eccentric/fishing_port_cases.h"
#include "main/eccentric/hensin_report.h"
#include "main/eccentric/hskkj_report.h"
#include "main/floating/floating_report.h"
#include "main/floating/symmetric_calculation.h"
#include "main/sliding/suberi_calculation.h"
#include "main/sliding/suberi_cases.h"
#include "main/sliding/suberi_report.h"
#include "main/sliding/tests/document_report_input.h"
#include "main/summary/summary_load.h"
#include "main/summary/summary_report.h"
#include "main/trial/trial_report.h"
#include "main/trial/trial_results.h"
#include "platform/fs/names.h"
#include "platform/text/cp932.h"
#include "shared/report_numbers.h"
#include "shared/report_stamp.h"

namespace qdx::view::testing {

namespace {

namespace files = std::filesystem;

// Gathers every message shown into one string, one "title: text" line per message, so that a
// failed load or write can hand back what was said.
struct KeptMessages : data::MessageSink {
  std::string all;
  void show(data::MessageIcon, const std::string& title, const std::string& text) override {
    all += title + ": " + text + "\n";
  }
};

// The table is read from PDT_NO.DAT in the folder with kReportNumbers as its entries, parsed
// Rounded; the writers below use it to turn a report number and a default name into a file name.
ReportNumberTable numbers_of(const std::string& folder) {
  return read_report_numbers(qdx::fs::resolve(folder, "PDT_NO.DAT"), kReportNumbers, ReportNumberParse::Rounded);
}

// What the user types on the summary: the slip safety factors on every row
// and the eccentric load in both columns of every page.
std::string summary(const std::string& folder, const ReportNumberTable& numbers) {
  auto sm = std::make_unique<summary::Summary>();
  KeptMessages sink;
  // When loading fails, the summary's messages are returned as the error instead of a path.
  if (!summary::load_summary(*sm, folder, sink)) return "the summary could not be loaded: " + sink.all;
  sm->ReportDecimals = 3;
  // Every page is filled for each of the kGroundSections sections, so the report has every row it
  // can hold.
  for (int p = 0; p < sm->PageCount; ++p)
    for (int s = 0; s < kGroundSections; ++s) {
      summary::SummaryPage& pg = sm->page(p, s);
      for (int k = 0; k < summary::kRows; ++k) {
        // The factor falls by 0.1 a row against a fixed required 1.3: row 0 gets 1.35, row 1 gets
        // 1.25, row 2 gets 1.15, so only the first row stays above the requirement.
        for (int column = 0; column < summary::kColumns; ++column)
          pg.SlipF[column][k] = 1.35 - 0.1 * k, pg.SlipFa[column][k] = 1.3;
        pg.SlipCaption[k] = k == 0 ? "直線すべり" : "円弧すべり";
      }
      // Takes 3 only when column 1 holds something and 1 when it is empty, so an empty second
      // column gets no eccentric load.
      pg.EccentricMask = static_cast<int16_t>(pg.column_empty(1) ? 1 : 3);
      pg.EccentricF = {1.1, 1.2};
      pg.EccentricFa = {1.0, 1.0};
      pg.EccentricCaption = "ビショップ法";
    }
  const std::string path = summary::summary_report_path(folder, numbers);
  // Empty on success; otherwise the report path is returned as what could not be written.
  return summary::write_summary_report(*sm, path) ? "" : path;
}

// Every case with the factor of its Bishop study typed in.
std::string hensin(const std::string& folder, const ReportNumberTable& numbers, bool partial) {
  eccentric::BishopCases cases;
  std::array<eccentric::FishingPortResult, eccentric::kResultRows> results{};
  // A non-empty return is the reader's error text and stops this study before anything is written.
  const std::string error = eccentric::subReadHskBishop(folder, cases, results);
  if (!error.empty()) return error;
  for (auto& c : cases.cases) c.FBishop = 1.25;
  // Success is only the Rebuilt status; any other status returns the file the rebuild names.
  const eccentric::HensinRebuild r = eccentric::subMakeHensinPDT(folder, numbers, cases.cases, partial);
  return r.status == eccentric::HensinRebuild::Status::Rebuilt ? "" : r.file;
}

// Every case read between two charts, so that its drawing holds both.
std::string chart_method(const std::string& folder, const ReportNumberTable& numbers, const data::DesignData& d) {
  eccentric::FishingPortCases cases;
  std::array<eccentric::FishingPortResult, eccentric::kResultRows> results{};
  // The chart file is read only if the cases were read, so the first error is the one returned.
  std::string error = eccentric::subReadHskGyoko(folder, cases, results);
  eccentric::BearingCharts charts{};
  if (error.empty()) error = eccentric::subReadFaiCSV(folder, charts);
  if (!error.empty()) return error;
  // Only rows that have a case get a Phi of 37; the remaining rows of the array keep the zeroes
  // from its value-initialisation.
  for (std::size_t r = 0; r < cases.cases.size(); ++r) results[r].Phi = 37;
  // The same unit weight goes to both the calculation and the report, so the drawing and the
  // figures agree.
  const double gamma = d.ground.sections[0].rubble_unit_weight[1];
  error = eccentric::funCalHensinAll(cases, results, {charts, data::RoundingSettings{}, gamma});
  if (!error.empty()) return error;
  const eccentric::HskkjNames names = eccentric::hskkj_names(d.conditions);
  // The report writer's return is passed straight on: empty when it wrote, otherwise its message.
  return eccentric::subMakeHskkjPDT(folder, numbers, {cases, results, charts, names, gamma});
}

// The mound of the section with armour units on both shoulders.
std::string sliding(const std::string& folder, const ReportNumberTable& numbers, const data::DesignData& d) {
  sliding::SuberiCases cases;
  // Any status but Read means there is nothing to study.
  if (sliding::funReadHskDat(folder, cases) != sliding::CaseFileStatus::Read) return "no straight-line sliding cases";
  sliding::SuberiInput in;
  in.wallBaseLevel = -10.0;
  // Both shoulders get the same mound, from -15 up to -9, with the wall base at -10, one below the
  // mound top.
  for (sliding::MoundSide* side : {&in.harbour, &in.sea}) {
    side->moundTop = -9.0;
    side->moundBottom = -15.0;
    side->shoulderWidth = 5.0;
    side->slopeN = 2.0;
    side->armourB = 2.0;
    side->armourH = 1.5;
  }
  in.phi = 40.0;
  in.gammaSat = 20.0, in.gammaSub = 10.0;
  in.seismicK = 0.1;
  in.requiredFactor = {1.2, 1.0, 1.2};
  in.armourGammaSat = 22.6, in.armourGammaSub = 12.5;
  const std::vector<sliding::SuberiResult> results = sliding::subCalSuberi(cases.cases, in, data::RoundingSettings{});
  const sliding::SuberiReport report =
      sliding::subMakeSuberiPDT(sliding::testing::document_report_input(cases, results, in, d.conditions));
  // The bundle and the document both take report number 19. The bundle is saved first, and a
  // failed save returns its path before the document is tried.
  const std::string bundle = qdx::fs::resolve(folder, numbers.file_name(19, "SUBERIL.PZA"));
  if (!report.bundle.save(bundle)) return bundle;
  const std::string document = qdx::fs::resolve(folder, numbers.file_name(19, "SUBERIL.PDT"));
  return report.document.save(document) ? "" : document;
}

// Each caisson with a mat, a load and the second stabilizer, its report
// numbered by its place among the caissons as the window numbers it.
std::string floating_reports(const std::string& folder, const ReportNumberTable& numbers, const data::DesignData& d) {
  // Counts caissons only, so slots of other types do not advance the number: caissons in slots 0
  // and 3 are written as FYJ00 and FYJ01.
  int position = 0;
  for (int slot = 0; slot < kBlockSlots; ++slot) {
    if (d.blocks.block_table[slot].type() != BlockType::Caisson) continue;
    floating::FloatingInput in;
    in.MatThickness = 0.3, in.MatUnitWeight = 12.0, in.MatOption = 1, in.MoundDepth = 9.0;
    in.Stabilizer2Thickness = 0.2;
    in.LoadName = "上載荷重";
    in.LoadWeight = 100.0;
    // The load stands at the middle of the caisson's first width and at its first height.
    in.LoadX = d.blocks.block_table[slot].caisson.widths[0] / 2;
    in.LoadY = d.blocks.block_table[slot].caisson.heights[0];
    report::ReportFile doc;
    doc.line_utf8("浮遊時安定計算");
    doc.line(report::stamp_line_two_digit(report::RunStamp{}));
    floating::FloatingReport report(d, doc);
    KeptMessages sink;
    floating::FloatingCalculation calc;
    floating::FloatingResult after, before;
    // The calculation writes through report into doc; the results and calc are not read
    // afterwards, because only the files matter here.
    floating::subCalFuyuTaisyo(d, static_cast<int16_t>(slot), report, in, after, before, calc, sink);
    char tail[32];
    // The two-digit field gives FYJ00, FYJ01, and so on; the name then goes through report number
    // 22.
    std::snprintf(tail, sizeof tail, "FYJ%02d.PDT", position++);
    const std::string path = qdx::fs::resolve(folder, numbers.file_name(22, tail));
    if (!doc.save(path)) return path;
    // The figures the report gathered are saved under their own names in the folder, after the
    // document.
    for (const floating::FloatingFigure& figure : report.figures()) {
      const std::string figure_path = qdx::fs::resolve(folder, figure.name);
      if (!figure.file.save(figure_path)) return figure_path;
    }
  }
  // Empty also when the design has no caisson at all.
  return {};
}

// The trial's twenty ranks of every list at every check point, pushing and
// pulling, the bottom reactions too, and behind the backfill; printed to
// the full depth, with the graph of the time history the window saved.
std::string trial(const std::string& folder, const ReportNumberTable& numbers, const data::DesignData& d) {
  trial::TrialResults results;
  results.version = 3;
  results.point_count = d.conditions.check_point_count;
  results.print_depth = 20;
  // Every list gets 20 entries with rising values: entry 19 has a value of 1.69 and a backfill
  // value of 1.39. overflow alternates between 0 and 1, and formula cycles from 0 to 4.
  auto fill = [](trial::TrialRankList& list) {
    list.count = 20;
    for (int k = 0; k < 20; ++k) {
      trial::TrialEntry& e = list.entries[k];
      e.value = 1.5 + 0.01 * k, e.backfill_value = 1.2 + 0.01 * k, e.b = 3.0;
      e.time = 10.0 * k, e.front_level = 2.0, e.back_level = 0.5;
      e.overflow = static_cast<int16_t>(k % 2), e.formula = static_cast<int16_t>(k % 5);
      e.ai = 1.1, e.eta_f = 2.0, e.eta_r = 0.5, e.alpha_f = 1.05, e.alpha_r = 0.9;
    }
  };
  // For each of the two sides, every check point gets two lists, and the side's bottom reactions
  // are filled the same way.
  for (int side = 0; side < 2; ++side) {
    for (int p = 0; p < results.point_count; ++p)
      for (int check = 0; check < 2; ++check) fill(results.list(side, p, check));
    fill(results.reactions[side]);
  }
  // A copy is taken because d is const, and only the title is replaced.
  data::TimeHistory history = d.time_history;
  history.history_title = "津波時刻歴.csv";
  constexpr int kGraphWidth = 759, kGraphHeight = 386;  // the window's graph at its first size
  // A solid-filled image of the graph's size is saved as a BMP before the report is made, because
  // the report refers to it by the bare name given in graph_file.
  QImage graph(kGraphWidth, kGraphHeight, QImage::Format_RGB32);
  graph.fill(QColor(0, 0, 128));
  const std::string graph_path = qdx::fs::resolve(folder, "TSUWTL.BMP");
  if (!graph.save(QString::fromStdString(graph_path), "BMP")) return graph_path;
  trial::TrialReportInputs in;
  // The inputs hold pointers to the locals results and history, which stay alive until
  // make_trial_report returns.
  in.results = &results;
  in.history = &history;
  in.graph_file = "TSUWTL.BMP";
  in.graph_width_px = kGraphWidth, in.graph_height_px = kGraphHeight;
  in.settings = d.conditions.trial;
  in.partial_factor_method = d.conditions.partial_factor_method;
  in.title = d.conditions.saved_title;
  const trial::TrialReport report = trial::make_trial_report(in);
  // The bundle exists only when the report says it has one; the document is always saved.
  if (report.has_bundle) {
    const std::string bundle = qdx::fs::resolve(folder, numbers.file_name(24, "TRIAL.PZA"));
    if (!report.bundle.save(bundle)) return bundle;
  }
  const std::string document = qdx::fs::resolve(folder, numbers.file_name(24, "TRIAL.PDT"));
  return report.document.save(document) ? "" : document;
}

}  // namespace

// copy_file with default options fails when the target exists, so the folder must be empty. If the
// data folder is missing, directory_iterator throws.
bool prepare_run(const std::string& folder, const std::string& data_folder, const std::string& program_folder,
                 data::DesignData& design, std::string& error) {
  for (const auto& e : files::directory_iterator(data_folder)) {
    const std::string name = e.path().filename().string();
    // Only regular files are copied, leaving out CMakeLists.txt and the .cmake and .py files.
    if (e.is_regular_file() && name != "CMakeLists.txt" && e.path().extension() != ".cmake" && e.path().extension() != ".py")
      files::copy_file(e.path(), files::path(folder) / name);
  }
  files::copy_file(files::path(program_folder) / "NAMI", files::path(folder) / "NAMI");
  KeptMessages sink;
  // On failure, the messages the writer showed become the error.
  if (!data::subWriteDataFiles(design, "CAL", 1, folder, sink)) {
    error = sink.all;
    return false;
  }
  const std::string path = (files::path(folder) / "DT_PATH").string();
  std::ofstream out(path, std::ios::binary);
  // A single line: the folder, a slash and the saved title, encoded as CP932. Binary mode keeps
  // the "\r\n" ending exactly as written.
  out << text::to_cp932(folder + "/" + design.conditions.saved_title) << "\r\n";
  // A failed flush reports the DT_PATH path as the error.
  if (!out.flush()) {
    error = path;
    return false;
  }
  return true;
}

std::string write_study_reports(const std::string& folder, const data::DesignData& design) {
  const ReportNumberTable numbers = numbers_of(folder);
  // Any non-zero partial_factor_method counts as the partial-factor method.
  const bool partial = design.conditions.partial_factor_method != 0;
  // The braced list is built before the loop starts, so all six writers run in order even after
  // one fails; the first non-empty result is the one returned.
  for (const std::string& failed :
       {summary(folder, numbers), hensin(folder, numbers, partial), chart_method(folder, numbers, design),
        sliding(folder, numbers, design), floating_reports(folder, numbers, design), trial(folder, numbers, design)})
    if (!failed.empty()) return failed;
  return {};
}

}  // namespace qdx::view::testing
