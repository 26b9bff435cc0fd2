#include "main/loads/intensity_view.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "main/datastore/fixed_width_text.h"
#include "main/loads/intensity_uplift.h"

namespace qdx::loads {

namespace {

constexpr std::array<int, 7> kTsunamiCols = {630, 1530, 900, 3150, 900, 1530, 630};
constexpr std::array<int, 4> kTsunamiRows = {540, 3150, 900, 360};
constexpr std::array<int, 7> kWaveCols = {630, 1530, 1260, 4230, 0, 0, 630};
constexpr std::array<int, 4> kWaveRows = {720, 4230, 900, 540};

// The wall's width at the scale, cut toward zero; none when it does not fit
// a 16-bit position.
std::optional<int> section_twips(const data::WallExtents& e, double scale) {
  const double w = std::trunc((e.wall_right - e.wall_left) * scale);
  if (!(w <= 32767.0 && w >= -32768.0)) return std::nullopt;
  return static_cast<int>(w);
}

void take(double v, double& lo, double& hi) {
  lo = std::min(lo, v);
  hi = std::max(hi, v);
}

}  // namespace

int round_half_even(double v) { return static_cast<int>(std::nearbyint(v)); }

double funCalcHatScale(const HatScaleInput& in, int section_width, int diagram_width, double& HatScaleP,
                       double& HatScaleL) {
  double ymax = in.extents.wall_crest, ymin = in.extents.wall_base;
  double m = 0;
  const int points = std::clamp(in.point_count, 0, kCheckPoints);
  for (const data::PressureIntensity& c : *in.cases) {
    double pmax = -999, pmin = 0;
    for (int r = 0; r < hat_row_count(c, 0); ++r) {
      for (int end = 0; end < 2; ++end) {
        take(c.band_level[0][static_cast<size_t>(r)][static_cast<size_t>(end)], ymin, ymax);
        take(c.band_intensity[0][static_cast<size_t>(r)][static_cast<size_t>(end)], pmin, pmax);
      }
    }
    for (int i = 0; i < points; ++i)
      for (const auto& kind : c.point_uplift[static_cast<size_t>(i)])
        for (double u : kind) take(u, pmin, pmax);
    m = std::max(m, pmax - pmin);
  }
  HatScaleP = m > 0 ? diagram_width / m : diagram_width / 10.0;
  const double height = ymax - ymin > 0 ? ymax - ymin : 10.0;
  HatScaleL = section_width / height;
  const double width = in.extents.wall_right - in.extents.wall_left;
  const double v = width < 0.0001 ? section_width / 10.0 : section_width / width;
  if (v < HatScaleL) HatScaleL = v;
  return ymin;
}

void subInitHatView(HatView& view, int HtSw, double visible_width, double origin_left, const HatScaleInput& in) {
  view.HatColW = HtSw == 1 ? kTsunamiCols : kWaveCols;
  view.HatRowH = HtSw == 1 ? kTsunamiRows : kWaveRows;
  int b = round_half_even(std::clamp(visible_width - origin_left, -32768.0, 32767.0));
  for (int i = 1; i <= 5; ++i) b -= view.HatColW[static_cast<size_t>(i)];
  view.HatColW[0] = round_half_even(b / 2.0);
  view.HatColW[6] = b - view.HatColW[0];
  view.HatYMin = funCalcHatScale(in, view.HatColW[3], view.HatColW[1], view.HatScaleP, view.HatScaleL);
  const std::optional<int> w = section_twips(in.extents, view.HatScaleL);
  if (!w || *w >= view.HatColW[3]) return;
  const double d = view.HatColW[3] - static_cast<double>(*w);
  view.HatColW[0] = round_half_even(d / 2 + view.HatColW[0]);
  view.HatColW[6] = round_half_even(d / 2 + view.HatColW[6]);
  view.HatColW[3] = *w;
}

bool zoom_hat_view(HatView& view, const data::WallExtents& extents) {
  const std::optional<int> w = section_twips(extents, view.HatScaleL * 1.25);
  if (!w) return false;
  view.HatScaleL *= 1.25;
  view.HatScaleP *= 1.25;
  const double d = view.HatColW[3] - static_cast<double>(*w);
  view.HatColW[0] = round_half_even(d / 2 + view.HatColW[0]);
  view.HatColW[6] = round_half_even(d / 2 + view.HatColW[6]);
  view.HatColW[3] = *w;
  return true;
}

std::string hat_tab_caption(int HtSw, int i, const std::string& name, double level) {
  static const char* const kSides[2][2] = {{" 波の山", " 波の谷"}, {" 押し波", " 引き波"}};
  return name + " " + data::funStrNum(level, 1, 3, 1, 0) + "m" + kSides[HtSw == 0 ? 0 : 1][i % 2];
}

std::string knt_point_name(int i, int point_label_style) {
  if (point_label_style == 1) return "Sec." + std::to_string(i + 1);
  return std::string(1, static_cast<char>('a' + i)) + "点";
}

std::string yat_point_label(int i, int point_label_style, const data::CheckPoint& point) {
  const bool numbers = point_label_style == 1;
  std::string label = numbers ? "Sec." + std::to_string(i + 1) : std::string(1, static_cast<char>('a' + i));
  if (point.point_number < 0) return label;
  if (!numbers) label += "点";
  return label + " (" + data::funStrNum(point.point_y[0], 7, 3, 0, 0) + "m)";
}

}  // namespace qdx::loads
