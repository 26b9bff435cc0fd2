#include "engine/pressure/other_force_reports.h"

#include <algorithm>
#include <string>

#include "engine/report/report_document.h"
#include "engine/run/run_files.h"
#include "platform/text/c_text.h"
#include "shared/report_lines.h"

namespace qdx::engine {
namespace {

using text::sj;
using text::text_printf;

// The three lists in the order both outputs print them.
struct BlockTexts {
  OtherForceList OtherForcePoint::*list;
  const char* csv_head[2];
  const char* heading0[2];     // partial-factor method, safety-factor method
  const char* fields0[2][3];
  const char* headings[4];     // ValueColumns 1..4
  const char* mean_fields[4];
  const char* design_fields[4];
};

const BlockTexts kBlocks[3] = {
    {&OtherForcePoint::horizontal,
     {",水平力,,,,,特性値,,,,滑動,,,,転倒,,,,平均値,,,,支持力,,\n",
      ",,Hk,y,Hk・y,,γH,Hd,Hd・y,,γH,Hd,Hd・y,,γH,Hd,Hd・y,,μH/Hk,H,H・y,,γH,Hd,Hd・y\n"},
     {"00   水平力[特性値]\n", "00   水平力\n"},
     {{"03  Hk\n", "04  y\n", "05  Hk・y\n"}, {"03  H\n", "04  y\n", "05  H・y\n"}},
     {"00   水平力[滑動用]\n", "00   水平力[転倒用]\n", "00   水平力[支持力用:平均値]\n", "00   水平力[支持力用]\n"},
     {"04  y\n", "03  H\n", "05  H・y\n", "07  μ$SH$Z/Hk\n"},
     {"04  y\n", "03  Hd\n", "05  Hd・y\n", "07  γ$SH$Z\n"}},
    {&OtherForcePoint::vertical,
     {",鉛直力,,,,,特性値,,,,滑動,,,,転倒,,,,平均値,,,,支持力,,\n",
      ",,Vk,x,Vk・x,,γV,Vd,Vd・x,,γV,Vd,Vd・x,,γV,Vd,Vd・x,,μv/Vk,V,V・x,,γV,Vd,Vd・x\n"},
     {"00   鉛直力[特性値]\n", "00   鉛直力\n"},
     {{"03  Vk\n", "04  x\n", "05  Vk・x\n"}, {"03  V\n", "04  x\n", "05  V・x\n"}},
     {"00   鉛直力[滑動用]\n", "00   鉛直力[転倒用]\n", "00   鉛直力[支持力用:平均値]\n", "00   鉛直力[支持力用]\n"},
     {"04  x\n", "03  V\n", "05  V・x\n", "07  μ$SV$Z/Vk\n"},
     {"04  x\n", "03  Vd\n", "05  Vd・x\n", "07  γ$SV$Z\n"}},
    {&OtherForcePoint::passive,
     {",受働抵抗力,,,,,特性値,,,,滑動,,,,転倒,,,,平均値,,,,支持力,,\n",
      ",,Rk,y,Rk・y,,γR,Rd,Rd・y,,γR,Rd,Rd・y,,γR,Rd,Rd・y,,μR/Rk,R,R・y,,γR,Rd,Rd・y\n"},
     {"00   受働抵抗力[特性値]\n", "00   受働抵抗力\n"},
     {{"03  Rk\n", "04  y\n", "05  Rk・y\n"}, {"03  R\n", "04  y\n", "05  R・y\n"}},
     {"00   受働抵抗力[滑動用]\n", "00   受働抵抗力[転倒用]\n", "00   受働抵抗力[支持力用:平均値]\n",
      "00   受働抵抗力[支持力用]\n"},
     {"04  y\n", "03  R\n", "05  R・y\n", "07  μ$SR$Z/Rk\n"},
     {"04  y\n", "03  Rd\n", "05  Rd・y\n", "07  γ$SR$Z\n"}},
};

const char* const kPatternNames[kLoadPatterns] = {"波圧時-波の山", "波圧時-波の谷", "地震時-港外側",
                                                  "地震時-港内側", "津波時-押し波", "津波時-引き波"};

int point_count(const Run& run) { return std::clamp(run.design.check_point_count, 0, kCheckPoints); }

double point_reference_level(const Run& run, int i, int side) {
  const CheckPoint& p = run.check_points[i];
  return side == 0 ? p.check_level : p.negative_level;
}

// "%c点" + the level, or the prefix and the number; `format` holds the two
// spellings with the level's format after them.
void put_point_label(std::FILE* f, const Run& run, int i, int side, const char* lead, const char* tail) {
  const double level = point_reference_level(run, i, side);
  if (run.design.point_label_style == 0) {
    const std::string format = std::string(lead) + "%c点" + tail;
    text_printf(f, format.c_str(), 'a' + i, level);
  } else {
    const std::string format = std::string(lead) + "%s%d" + tail;
    text_printf(f, format.c_str(), run.point_label_prefix.c_str(), i + 1, level);
  }
}

void write_csv_block(std::FILE* f, const Run& run, const OtherForceCase& c, int side, const BlockTexts& b) {
  text_printf(f, "%s", sj(b.csv_head[0]));
  text_printf(f, "%s", sj(b.csv_head[1]));
  for (int i = 0; i < point_count(run); ++i) {
    const OtherForceList& list = c.points[i].*b.list;
    for (int h = 0; h < list.count; ++h) {
      text_printf(f, ",%s,%lf", list.name[h].c_str(), list.value[h]);
      if (list.moment_input[h] == 1) text_printf(f, ",――");
      else text_printf(f, ",%lf", list.arm[h]);
      text_printf(f, ",%lf", list.moment[h]);
      for (int e = 0; e < kOtherForceColumns; ++e)
        text_printf(f, ",,%lf,%lf,%lf", list.factor[h][e], list.design_value[h][e], list.design_moment[h][e]);
      text_printf(f, "\n");
    }
    put_point_label(f, run, i, side, ",", " %+7.3fm");
    text_printf(f, ",,,");
    for (int e = 0; e < kOtherForceColumns; ++e) text_printf(f, ",,,%lf,%lf", list.sum_value[e], list.sum_moment[e]);
    text_printf(f, "\n");
  }
  text_printf(f, "\n");
}

void write_gairyoku_csv_case(std::FILE* f, const Run& run, const OtherForceCase& c, int slot, int pattern) {
  text_printf(f, " %s %+7.3fm %s\n", run.design.tide_name[slot].c_str(), run.design.tide_level[slot],
              sj(kPatternNames[pattern]));
  for (int b : {0, 1, 2}) write_csv_block(f, run, c, pattern % 2, kBlocks[b]);
}

struct PdtColumn {
  int column;
  bool partial;  // the partial-factor method
};

// The rows of one column of one block, when its check points hold entries.
bool write_pdt_column(std::FILE* f, const Run& run, const OtherForceCase& c, int side, const BlockTexts& b,
                      PdtColumn col) {
  const int e = col.column;
  const int last = point_count(run) - 1;
  // The mean and bearing columns concern the wall base alone.
  const int first_point = e >= 3 ? last : 0;
  int rows = 4;
  bool any = false;
  for (int i = std::max(first_point, 0); i <= last; ++i) {
    const int n = (c.points[i].*b.list).count;
    if (n > 0) any = true;
    rows += n == 1 ? 1 : (n > 1 ? n + 1 : 0);
  }
  if (!any) return false;
  text_printf(f, "$R  %d\n", rows);
  text_printf(f, "$0  1行.PFM\n");
  const int method = col.partial ? 0 : 1;
  if (e == 0) {
    text_printf(f, "%s", sj(b.heading0[method]));
    text_printf(f, "$0  MBM_GA21.PFM\n");
    for (const char* head : b.fields0[method]) text_printf(f, "%s", sj(head));
  } else {
    text_printf(f, "%s", sj(b.headings[e - 1]));
    text_printf(f, "$0  MBM_GA24.PFM\n");
    for (const char* head : e == 3 ? b.mean_fields : b.design_fields) text_printf(f, "%s", sj(head));
  }
  for (int i = std::max(first_point, 0); i <= last; ++i) {
    const OtherForceList& list = c.points[i].*b.list;
    const int n = list.count;
    for (int h = 0; h < n; ++h) {
      const char* form = e == 0 ? (n == 1 ? "$0  MBM_GA22.PFM\n" : "$0  MBM_GA23.PFM\n")
                                : (n == 1 ? "$0  MBM_GA25.PFM\n" : "$0  MBM_GA26.PFM\n");
      text_printf(f, "%s", form);
      if (n == 1) put_point_label(f, run, i, side, "01  ", "(%+7.3fm)\n");
      text_printf(f, "02  %s\n", list.name[h].c_str());
      text_printf(f, "03  %8.3f\n", list.design_value[h][e]);
      if (list.moment_input[h] == 1) text_printf(f, "04  -----\n");
      else text_printf(f, "04  %7.3f\n", list.arm[h]);
      text_printf(f, "05  %10.3f\n", list.design_moment[h][e]);
      text_printf(f, e == 3 ? "07  %6.3f\n" : "07  %6.2f\n", list.factor[h][e]);
    }
    if (n > 1) {
      text_printf(f, "%s", e == 0 ? "$0  MBM_GA23.PFM /F\n" : "$0  MBM_GA26.PFM /F\n");
      put_point_label(f, run, i, side, "01  ", "(%+7.3fm)\n");
      text_printf(f, "03  %8.3f\n", list.sum_value[e]);
      text_printf(f, "05  %10.3f\n", list.sum_moment[e]);
    }
  }
  text_printf(f, "$0  1行.PFM\n");
  return true;
}

void write_gairyoku_pdt_case(std::FILE* f, const Run& run, const OtherForceCase& c, int slot, int situation,
                             int side, bool first) {
  const DesignConditions& d = run.design;
  const bool partial = uses_partial_factors(d);
  const std::string heading = d.load_case_names[situation][partial ? kStateNamePartial : kStateNameSafety] +
                              sj("－") + d.load_case_names[situation][side == 0 ? kInwardName : kOutwardName];
  text_printf(f, "$M1 %s %+7.3fm %s\n", d.tide_name[slot].c_str(), d.tide_level[slot], heading.c_str());
  text_printf(f, first ? "$0  1行.PFM\n" : "$1  1行.PFM\n");
  const int columns = partial ? kOtherForceColumns : 1;
  for (int b = 0; b < 3; ++b) {
    bool written = false;
    for (int e = 0; e < columns; ++e) written |= write_pdt_column(f, run, c, side, kBlocks[b], {e, partial});
    if (written && b < 2) text_printf(f, "$2  1行.PFM\n");
  }
}

}  // namespace

void write_gairyoku_csv(const Run& run, const OtherForceResults& result) {
  text::CFile out = open_output(run, "検討点毎の他外力.CSV");
  std::FILE* f = out.get();
  for (int t = 0; t < kTideSlots; ++t) {
    if (run.design.tide_used[t] == 2) continue;
    for (int pattern = 0; pattern < kLoadPatterns; ++pattern) {
      const OtherForceCase& c = result.cases[load_case(t, static_cast<LoadPattern>(pattern))];
      if (c.any == 1) write_gairyoku_csv_case(f, run, c, t, pattern);
    }
    text_printf(f, "\n");
  }
}

int write_gairyoku_pdt(const Run& run, const OtherForceResults& result) {
  const bool any = std::any_of(std::begin(result.cases), std::end(result.cases),
                               [](const OtherForceCase& c) { return c.any == 1; });
  if (!any) return 1;
  text::CFile out = open_output(run, run.report_numbers.file_name(kGairyokuReportEntry, "GAIRYOKU.PDT"));
  std::FILE* f = out.get();
  text_printf(f, "その他外力の算定\n");
  put_pdt_stamp(f, run.run_stamp, run.design.data_file_name);
  report::put_report_line(f, report::heading(0, sj("その他外力の算定")));
  report::put_report_line(f, report::form_line(1, sj("1行.PFM")));
  bool first = true;
  for (int t = 0; t < kTideSlots; ++t) {
    if (run.design.tide_used[t] != 1) continue;
    for (int pattern = 0; pattern < kLoadPatterns; ++pattern) {
      const OtherForceCase& c = result.cases[load_case(t, static_cast<LoadPattern>(pattern))];
      if (c.any != 1) continue;
      write_gairyoku_pdt_case(f, run, c, t, pattern / 2, pattern % 2, first);
      first = false;
    }
  }
  report::put_report_line(f, report::end_line());
  return 0;
}

}  // namespace qdx::engine
