// The check-list sections of the user's other forces (the switched-on cases
// only), the change points of the dimension lines and, when the pressure
// intensities are the user's, those of the wave and of the tsunami cases.
#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/check_list/check_list_cells.h"
#include "engine/check_list/check_list_sections.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

using text::sj;
using text::text_printf;

const char* const kPatternNames[kLoadPatterns] = {"波圧時－波の山", "波圧時－波の谷", "地震時－港外側",
                                                  "地震時－港内側", "津波時－押し波", "津波時－引き波"};

// Clamps the stored count of a case into 0..kOtherForcesPerCase, so a negative count reads as no
// forces and every loop over other_force[c] stays inside the array.
int force_count(const DesignConditions& dc, int c) {
  return std::clamp(dc.other_force_count[c], 0, kOtherForcesPerCase);
}

// Each force takes two lines: the name, vertical and horizontal force and position X,Y, then the
// moment entry and, below, factors 1 to 4 with the point switch columns.
void put_force(std::FILE* f, const OtherForce& o, int check_point_count) {
  text_printf(f, "  %-20s %9.3f %9.3f %7.3f,%7.3f", o.name.c_str(), o.v, o.h, o.x, o.y);
  // Moment mode 0 means the moments are computed, so dashes stand in their columns; any other mode
  // prints the user's mv and mh.
  if (o.moment_mode == 0)
    text_printf(f, " 計算値     -----     -----\n");
  else
    text_printf(f, " 入力値 %9.3f %9.3f\n", o.mv, o.mh);
  // factors[0] is the characteristic value, not listed.
  text_printf(f, "                          %6.2f    %6.2f   %6.3f   %6.2f  %s\n", o.factors[1], o.factors[2],
              o.factors[3], o.factors[4], point_switch_columns(o, check_point_count).c_str());
}

// The heading joins the case's tide name, taken through tide_slot_of_case, with the pattern name
// of c % kLoadPatterns; a case with no forces ends that same line with the no-force text and
// prints no table.
void put_force_case(std::FILE* f, const DesignConditions& dc, int c) {
  text_printf(f, " ◎ %s %s", dc.tide_name[tide_slot_of_case(c)].c_str(), sj(kPatternNames[c % kLoadPatterns]));
  if (force_count(dc, c) == 0) {
    text_printf(f, "%s\n", sj(kNoOtherForce));
    return;
  }
  text_printf(f, "\n");
  text_printf(f, "       名    称           鉛直力    水平力     位置X,Y      M計算   鉛直力M   水平力M\n");
  // The header's point letters come from the same check_point_count that put_force passes to
  // point_switch_columns, so the switch columns sit under their letters.
  text_printf(f, "                          滑動用    転倒用   平均値 支持力用  %s\n",
              point_letters(dc.check_point_count).c_str());
  for (int j = 0; j < force_count(dc, c); ++j) put_force(f, dc.other_force[c][j], dc.check_point_count);
}

// Clamped like force_count, so the loops over x[group] and y[group] never pass kDimensionPoints.
int point_count(const DimensionPointTable& t, int group) { return std::clamp(t.count[group], 0, kDimensionPoints); }

// Two groups side by side, row by row.
void put_dimension_pair(std::FILE* f, const DimensionPointTable& t, int left, const char* heading) {
  // The right group is always left + 1; the callers pass left 0 and 2, pairing groups 0/1 and 2/3.
  const int right = left + 1;
  const int nl = point_count(t, left), nr = point_count(t, right);
  text_printf(f, "%s\n", sj(heading));
  // An empty group shows 未登録 in place of its X and Y titles, and then prints no rows.
  text_printf(f, "%s", sj(nl == 0 ? "           未登録     " : "           X        Y "));
  text_printf(f, "%s\n", sj(nr == 0 ? "                     未登録" : "                     X        Y "));
  // Rows run to the longer group; a shorter left group is padded with blanks so the right values
  // keep their column, while a shorter right group just ends the row. With nl 3 and nr 1, row 0
  // has both pairs and rows 1 and 2 only the left one.
  for (int i = 0; i < std::max(nl, nr); ++i) {
    if (i < nl)
      text_printf(f, "       %7.3f  %7.3f", t.x[left][i], t.y[left][i]);
    else
      text_printf(f, "                       ");
    if (i < nr) text_printf(f, "                %7.3f  %7.3f", t.x[right][i], t.y[right][i]);
    text_printf(f, "\n");
  }
  text_printf(f, "\n");
}

// "a点 (+1.500m)" or "Sec.1(+1.500m)", with the level of the check point on
// side 0 and of the negative-pressure check point on side 1.
std::string point_label(const Run& run, int k, int side) {
  const CheckPoint& p = run.check_points[k];
  const double level = side == 0 ? p.check_level : p.negative_level;
  // Style 0 labels by letter, so k 1 gives 'b'; any other style gives the run's prefix with a
  // 1-based number, so k 0 gives prefix 1. The %+ format always shows the sign, as in +1.500.
  if (run.design.point_label_style == 0) return text::sj_format("          %c点 (%+7.3fm)", 'a' + k, level);
  return text::sj_format("          %s%d(%+7.3fm)", run.point_label_prefix.c_str(), k + 1, level);
}

// Caps a face's band count at kIntensitySegments so segment[face] is read only within its bounds.
int band_count(const IntensityCase& c, int face) { return std::clamp(c.point_count[face], 0, kIntensitySegments); }

bool intensity_case_on(const DesignConditions& dc, int n, LoadPattern first_side) {
  // Case n belongs to tide slot n / 2, and its side n % 2 is added to first_side. For n 3 this
  // reads tide slot 1 at the pattern one past first_side.
  return is_studied(dc.case_switch[n / 2][static_cast<int>(first_side) + n % 2]);
}

void put_wave_intensity_case(const Run& run, std::FILE* f, int n) {
  const IntensityCase& c = run.wave_intensity.cases[n];
  // Side 0 is the wave crest and 1 the trough; point_label also uses it to choose between the
  // check level and the negative-pressure level.
  const int side = n % 2;
  text_printf(f, "   ◎ %s %s\n", run.design.tide_name[n / 2].c_str(), sj(side == 0 ? "波の山" : "波の谷"));
  text_printf(f, "     ◇ 波圧強度\n");
  text_printf(f, "          No  作用レベル  作用レベル    波圧強度    波圧強度  \n");
  text_printf(f, "                 上限        下限         上限        下限    \n");
  // Wave cases list only face 0; face 1 is printed for tsunami cases alone.
  for (int b = 0; b < band_count(c, 0); ++b) {
    const IntensitySegment& s = c.segment[0][b];
    text_printf(f, "          %2d   %+8.3f    %+8.3f     %8.3f    %8.3f  \n", b + 1, s.upper_level, s.lower_level,
                s.upper_intensity, s.lower_intensity);
  }
  // Only the seaward bottom uplift: the first check point on the heading's
  // line, each further one on a line of its own.
  text_printf(f, "     ◇ 揚圧力強度  ");
  for (int k = 0; k < check_points_in_use(run); ++k)
    text_printf(f, "%s    %8.3f\n", point_label(run, k, side).c_str(), c.uplift[k][0]);
  // With no check points in use, the uplift heading still needs its own line end before the blank
  // line.
  if (check_points_in_use(run) == 0) text_printf(f, "\n");
  text_printf(f, "\n");
}

// The face heading rides on the first band's row only; a face with no bands prints nothing,
// heading included.
void put_tsunami_face(std::FILE* f, const IntensityCase& c, int face, const char* first) {
  for (int b = 0; b < band_count(c, face); ++b) {
    const IntensitySegment& s = c.segment[face][b];
    text_printf(f, "%s    %2d   %+8.3f    %+8.3f     %8.3f    %8.3f  \n", b == 0 ? sj(first) : "                    ",
                b + 1, s.upper_level, s.lower_level, s.upper_intensity, s.lower_intensity);
  }
}

// What the tsunami case's buoyancy switch means. 3 buoys the wall up to the
// user's line, so it must not read as "no buoyancy".
const char* buoyancy_answer(int mode) {
  // 0 reads as below still water, 1 the whole section and 3 an arbitrary line; 2 and every other
  // value fall through to no buoyancy.
  switch (mode) {
    case 0: return "静水面以下";
    case 1: return "全断面";
    case 3: return "任意ライン";
    default: return "浮力なし";
  }
}

// Unlike wave cases, both faces are listed, and each check point has four uplift values: bottom
// seaward, bottom harbour side, crest seaward and crest harbour side.
void put_tsunami_intensity_case(const Run& run, std::FILE* f, int n) {
  const IntensityCase& c = run.tsunami_intensity.cases[n];
  const int side = n % 2;
  text_printf(f, "  ◎ %s %s\n", run.design.tide_name[n / 2].c_str(), sj(side == 0 ? "押し波" : "引き波"));
  text_printf(f, "                        No  作用レベル  作用レベル    波圧強度    波圧強度  \n");
  text_printf(f, "                                上限        下限         上限        下限   \n");
  put_tsunami_face(f, c, 0, "   ◇ 波圧強度(前面)");
  put_tsunami_face(f, c, 1, "   ◇ 波圧強度(背面)");
  text_printf(f, "\n");
  text_printf(f, "   ◇ 揚圧力強度              底面        底面          天端        天端  \n");
  text_printf(f, "          検討点              港外側      港内側        港外側      港内側\n");
  for (int k = 0; k < check_points_in_use(run); ++k) {
    const double* u = c.uplift[k];
    text_printf(f, "%s    %8.3f    %8.3f      %8.3f    %8.3f\n", point_label(run, k, side).c_str(), u[0], u[1], u[2],
                u[3]);
  }
  text_printf(f, "\n");
  text_printf(f, "   ◇ 浮力SW    %s\n", sj(buoyancy_answer(c.buoyancy_switch)));
  text_printf(f, "\n");
}

}  // namespace

void put_chk_gairyoku(const Run& run, std::FILE* f) {
  const DesignConditions& dc = run.design;
  text_printf(f, "@-1\n\n\n【その他の外力】\n\n");
  int total = 0;
  // The total spans every case, switched on or not, so the no-force line appears only when all
  // cases are empty; if only switched-off cases hold forces, the section has just its heading.
  for (int c = 0; c < kLoadCases; ++c) total += force_count(dc, c);
  if (total == 0) {
    text_printf(f, "%s\n\n", sj(kNoOtherForce));
    return;
  }
  for (int c = 0; c < kLoadCases; ++c) {
    // The switch is indexed by tide slot and pattern exactly as put_force_case picks its heading,
    // so only studied cases are listed.
    if (!is_studied(dc.case_switch[tide_slot_of_case(c)][c % kLoadPatterns])) continue;
    put_force_case(f, dc, c);
    text_printf(f, "\n");
  }
  text_printf(f, "\n");
}

void put_chk_sunpou_ten(const Run& run, std::FILE* f) {
  const DimensionPointTable& t = run.design.dimension_points;
  text_printf(f, "@-1\n\n\n【寸法線用構成点】\n\n");
  put_dimension_pair(f, t, 0, "       ◎ 上部用構成点                 ◎ 下部用構成点");
  put_dimension_pair(f, t, 2, "       ◎ 右側用(内側)構成点           ◎ 右側用(外側)構成点");
  // Group 4, the elevation points, has no partner and is listed alone after the two pairs.
  const int n = point_count(t, 4);
  text_printf(f, "       ◎ 標高用構成点\n");
  text_printf(f, "%s\n", sj(n == 0 ? "           未登録     " : "           X        Y "));
  for (int i = 0; i < n; ++i) text_printf(f, "       %7.3f  %7.3f\n", t.x[4][i], t.y[4][i]);
  text_printf(f, "\n");
}

void put_chk_kyodo(const Run& run, std::FILE* f) {
  text_printf(f, "@-1\n\n\n【強度入力】\n\n");
  // The wave cases take their on or off from the wave-crest switches and all share the heading's
  // form.
  for (int n = 0; n < kIntensityCases; ++n)
    if (intensity_case_on(run.design, n, LoadPattern::WaveCrest)) put_wave_intensity_case(run, f, n);
  text_printf(f, "\n");
}

void put_chk_kyodo_tsunami(const Run& run, std::FILE* f) {
  text_printf(f, "@-1\n\n\n【強度入力(津波時)】\n\n");
  bool first = true;
  for (int n = 0; n < kIntensityCases; ++n) {
    if (!intensity_case_on(run.design, n, LoadPattern::Push)) continue;
    if (!first) text_printf(f, "@-1\n");  // every further case is a form of its own
    // The first case stays on the form opened by the heading's marker.
    first = false;
    put_tsunami_intensity_case(run, f, n);
  }
}

}  // namespace qdx::engine
