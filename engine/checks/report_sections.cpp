#include "engine/checks/report_sections.h"

#include <cmath>

#include "engine/checks/base_reaction.h"
#include "engine/checks/case_scope.h"
#include "engine/checks/check_numbers.h"
#include "platform/text/c_text.h"
#include "platform/text/cp932.h"
#include "shared/report_lines.h"

namespace qdx::engine {
namespace {

using text::sj;
using text::text_printf;

// Fields 02 and 04 of a force-table row: a vertical force and its moment,
// or the dash fields.
void put_vertical(std::FILE* f, bool present, double value, double moment) {
  if (!present) {
    text_printf(f, "02  ─────\n04  ──────\n");
    return;
  }
  text_printf(f, "02  %10.3f\n04  %12.3f\n", value, moment);
}

// Fields 03 and 05: a horizontal force and its moment, or the dash fields.
void put_horizontal(std::FILE* f, bool present, double value, double moment) {
  if (!present) {
    text_printf(f, "03  ─────\n05  ──────\n");
    return;
  }
  text_printf(f, "03  %10.3f\n05  %12.3f\n", value, moment);
}

void put_row_name(std::FILE* f, const char* name_utf8) {
  put_form(f, 0, "MHM_AN01.PFM");
  text_printf(f, "01  %s\n", sj(name_utf8));
}

void put_vertical_row(std::FILE* f, const char* name_utf8, double value, double moment) {
  put_row_name(f, name_utf8);
  put_vertical(f, true, value, moment);
  put_horizontal(f, false, 0, 0);
}

void put_horizontal_row(std::FILE* f, const char* name_utf8, double value, double moment) {
  put_row_name(f, name_utf8);
  put_horizontal(f, true, value, moment);
  put_vertical(f, false, 0, 0);
}

// The notes of the buoyancy rules 2 to 8 at the foot of the table.
const char* const kBuoyancyNotes[] = {
    "00    ※津波-水工研提案式による検討のため浮力は考慮しない",
    "00    ※浮力は考慮しない",
    "00    ※津波-静水圧差式による検討のため全断面浮力とし揚圧力は考慮しない",
    "00    ※全断面浮力とする",
    "00    ※岩着式で越波するため全断面浮力とする",
    "00    ※岩着式で越波しないため、前面波圧作用高-背面水位による浮力とする",
    "00    ※岩着式で越流しないため、前背面水位による浮力とする",
};

void put_other_horizontal(std::FILE* f, const OtherForceList& list, int fc, int mc) {
  for (int h = 0; h < list.count; ++h) {
    put_form(f, 0, "MHM_AN01.PFM");
    text_printf(f, "01  %s\n", list.name[h].c_str());
    put_horizontal(f, true, list.design_value[h][fc], list.design_moment[h][mc]);
    put_vertical(f, false, 0, 0);
  }
}

void put_other_vertical(std::FILE* f, const OtherForceList& list, int fc, int mc) {
  for (int h = 0; h < list.count; ++h) {
    put_form(f, 0, "MHM_AN01.PFM");
    text_printf(f, "01  %s\n", list.name[h].c_str());
    put_vertical(f, true, list.design_value[h][fc], list.design_moment[h][mc]);
    put_horizontal(f, false, 0, 0);
  }
}

}  // namespace

void put_form(std::FILE* f, int layout, const std::string& form_utf8) {
  report::put_report_line(f, report::form_line(layout, text::to_cp932(form_utf8)));
}

void put_form_with_drawing(std::FILE* f, const std::string& form_utf8, const std::string& drawing) {
  report::put_report_line(f, report::form_line_with_drawing(0, text::to_cp932(form_utf8), drawing));
}

bool situation_present(const Run& run, int situation) {
  for (int slot = 0; slot < kTideSlots; ++slot)
    for (int side = 0; side < 2; ++side)
      if (case_studied(run, kLoadPatterns * slot + 2 * situation + side)) return true;
  return false;
}

std::string case_title(const Run& run, int situation, int side, bool partial) {
  const auto& names = run.design.load_case_names[situation];
  return names[partial ? kStateNamePartial : kStateNameSafety] + sj("－") +
         names[side == 0 ? kInwardName : kOutwardName];
}

void put_point_heading(std::FILE* f, const Run& run, int point, int side, const char* lead, const char* tail) {
  const double level = reference_y(run, point, side);
  if (run.design.point_label_style == 0) {
    const std::string format = std::string(lead) + "%c点" + tail;
    text_printf(f, format.c_str(), 'a' + point, level);
    return;
  }
  const std::string format = std::string(lead) + "%s%d" + tail;
  text_printf(f, format.c_str(), run.point_label_prefix.c_str(), point + 1, level);
}

std::string point_label(const Run& run, int point) {
  if (run.design.point_label_style == 0) return text::sj_format("%c点", 'a' + point);
  return text::sj_format("%s%d", run.point_label_prefix.c_str(), point + 1);
}

void put_gairyoku_table(std::FILE* f, const Run& run, const ForceTableCall& call, const ForceTotals& t,
                        const BackfillResult& backfill, const OtherForcePoint& others) {
  const int fc = call.force_column, mc = call.moment_column;
  const bool seismic = call.situation == kEarthquakeSituation;
  put_form(f, 0, fc == mc ? "MHM_AN00.PFM" : "MHM_AN10.PFM");
  if (!seismic) {
    put_row_name(f, "波    力");
    put_horizontal(f, true, t.ph[fc], t.ph_moment[mc]);
    put_vertical(f, run.design.upper_slope_formula >= 1 && call.side == 0, t.pv[fc], t.pv_moment[mc]);
    put_vertical_row(f, "揚 圧 力", t.uplift[fc], t.uplift_moment[mc]);
  } else {
    put_horizontal_row(f, "動 水 圧", t.dynamic[fc], t.dynamic_moment[mc]);
  }
  put_vertical_row(f, "壁体重量", t.weight[fc], t.weight_moment[mc]);
  if (seismic) put_horizontal_row(f, "壁体慣性力", t.inertia[fc], t.inertia_moment[mc]);
  put_vertical_row(f, "浮    力", t.buoyancy[fc], t.buoyancy_moment[mc]);
  put_other_horizontal(f, others.horizontal, fc, mc);
  put_other_vertical(f, others.vertical, fc, mc);

  // The totals hold neither the passive resistance nor the anchors.
  put_form(f, 0, "MHM_AN02.PFM");
  text_printf(f, "01  %10.3f\n02  %10.3f\n", t.sum_v[fc], t.sum_h[fc]);
  text_printf(f, "03  %12.3f\n04  %12.3f\n", t.sum_mv[mc], t.sum_mh[mc]);
  if (std::fabs(t.passive[fc]) > kCheckZero || std::fabs(t.passive_moment[mc]) > kCheckZero)
    put_horizontal_row(f, "受働抵抗力", t.passive[fc], t.passive_moment[mc]);
  if (t.anchor_used[fc] == 1) {
    put_row_name(f, "アンカー張力");
    text_printf(f, "02  %10.3f\n04  %12.3f\n", t.anchor_tv[fc], t.anchor_tv_moment[mc]);
    text_printf(f, "03  %10.3f\n05  %12.3f\n", t.anchor_th[fc], t.anchor_th_moment[mc]);
  }
  if (call.backfill_row == 1 && backfill.method == 1 && run.design.backfill_in_bearing == 1) {
    put_row_name(f, "裏込め土圧");
    put_horizontal(f, true, backfill.r, backfill.mh);
    put_vertical(f, call.side == 1 && backfill.vertical_flag == 1, backfill.pv, backfill.mv);
  }
  if (call.buoyancy_rule >= 2 && call.buoyancy_rule <= 8) {
    put_form(f, 0, "2行.PFM");
    text_printf(f, "%s\n", sj(kBuoyancyNotes[call.buoyancy_rule - 2]));
  }
}

std::string unbounded_value(int width) {
  const std::string sign = sj("∞");
  return std::string(width > static_cast<int>(sign.size()) ? width - sign.size() : 0, ' ') + sign;
}

std::string toe_pressure_text(const BaseReaction& b, int width) {
  return no_ground_reaction(b) ? unbounded_value(width) : text::sj_format("%*.3f", width, b.p1);
}

const char* no_load_width_text(NoReaction kind) {
  return kind == NoReaction::kLifted ? "壁体が浮き上がり、載荷幅はとれない (2b' = ----,  q = ----)"
                                     : "載荷幅はとれない (2b' = 0,  q = V / 2b' = ∞)";
}

namespace {

// A resultant at the toe or outside the base: the triangle's formulas
// would divide by its lever arm of 0, or give a negative p1 and b from one
// below 0, so the arm is shown with what it means instead.
void put_no_triangle(std::FILE* f, const BaseReaction& b, double sixth) {
  const bool outside = resultant_beyond_toe(b);
  const char* beyond = sj(outside ? " ＜ 0" : "");
  put_form(f, 0, "2行.PFM");
  if (b.e < 0)
    text_printf(f, "00      e < 0, |e| > B/6 = %6.3f (m)、  x' = B － x = %6.3f － %6.3f = %6.3f (m)%s\n", sixth,
                b.base_width, b.x, triangle_arm(b), beyond);
  else
    text_printf(f, "00      e > B/6 = %6.3f (m)、  x = %6.3f (m)%s\n", sixth, b.x, beyond);
  text_printf(f, "01  %s\n", sj(outside ? kOutsideBaseNote : kAtEdgeNote));
}

// A lifted wall: x = (MV − MH) / V and e = B/2 − x divide by the upward
// V, and V / B or 2V / 3x would give a negative or sign-turned pressure,
// so the upward V is shown with what it means in place of a diagram.
void put_lifted(std::FILE* f, const BaseReaction& b) {
  put_form(f, 0, "3行.PFM");
  text_printf(f, "00      鉛直力 V = %1.3f (kN/m) ＜ 0\n", b.v);
  text_printf(f, "01      %s\n", sj(kLiftedResultantText));
  text_printf(f, "02  %s\n", sj(kLiftedWallNote));
}

}  // namespace

void put_teimen_hanryoku(std::FILE* f, const BaseReaction& b, int heading) {
  if (heading == 1) text_printf(f, "$M3 壁体底面における地盤反力\n");
  // A lifted wall keeps every line of the section: x and e, which divide by
  // its upward V, show the dashes, and its statements stand in place of the
  // diagram.
  const bool lifted = wall_lifted(b);
  const std::string x = lifted ? text::sj_format("%6s", kNotComputed) : text::sj_format("%6.3f", b.x);
  const std::string e = lifted ? text::sj_format("%6s", kNotComputed) : text::sj_format("%6.3f", b.e);
  put_form(f, 0, b.passive_flag == 0 ? "MBM_SJ00.PFM" : "MBM_SJ80.PFM");
  text_printf(f, "00  %10.3f\n01  %10.3f\n02  %8.3f\n", b.mv, b.mh, b.v);
  text_printf(f, "03  %s\n04  %6.3f\n05  %s\n06  %10.3f\n", x.c_str(), b.base_width, e.c_str(), b.mpr);
  if (lifted) {
    put_lifted(f, b);
    return;
  }
  const double sixth = b.base_width / 6;
  const bool triangle = b.state == kTriangle || b.state == kReversedTriangle;
  if (resultant_at_or_beyond_toe(b)) {
    put_no_triangle(f, b, sixth);
  } else if (b.state == kTrapezoid || b.state == kReversedTrapezoid) {
    put_form_with_drawing(f, "MBM_SJ01.PFM", "MBM_SJ01.PZK");
    text_printf(f, "00  %6.3f\n01  %6.3f\n02  %8.3f\n", std::fabs(b.e), b.base_width, b.v);
    text_printf(f, "03  %8.3f\n04  %8.3f\n10  %6.3f\n", b.p1, b.p2, sixth);
  } else if (triangle && b.e < 0) {
    put_form(f, 0, "MBM_SJ04.PFM");
    text_printf(f, "00  %8.3f\n01  %6.3f\n02  %8.3f\n03  %6.3f\n", b.v, b.x, b.p1, b.b);
    text_printf(f, "04  %6.3f\n05  %6.3f\n10  %6.3f\n", b.base_width, b.x_dash, sixth);
  } else if (triangle && b.e > 0) {
    put_form(f, 0, "MBM_SJ02.PFM");
    text_printf(f, "00  %8.3f\n01  %6.3f\n02  %8.3f\n03  %6.3f\n10  %6.3f\n", b.v, b.x, b.p1, b.b, sixth);
  } else {
    put_form(f, 0, "MBM_SJ03.PFM");
    text_printf(f, "00  %8.3f\n01  %6.3f\n02  %8.3f\n", b.v, b.base_width, b.p1);
  }
}

}  // namespace qdx::engine
