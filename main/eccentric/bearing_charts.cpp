#include "main/eccentric/bearing_charts.h"

#include <cmath>

#include "main/datastore/plane_geometry.h"
#include "platform/fs/names.h"
#include "platform/text/fields.h"

namespace qdx::eccentric {

namespace {

// The file without its comment lines, so that a file without them reads
// the same.
std::string without_comments(const std::string& bytes) {
  std::string out;
  size_t pos = 0;
  while (pos < bytes.size()) {
    size_t end = bytes.find('\n', pos);
    size_t next = end == std::string::npos ? bytes.size() : end + 1;
    size_t first = bytes.find_first_not_of(" \t", pos);
    if (first >= next || bytes[first] != '#') out.append(bytes, pos, next - pos);
    pos = next;
  }
  return out;
}

void read_curve(text::FieldReader& f, ChartCurve& c) {
  c.NValue = f.real();
  const int16_t m = f.int16();
  if (m < 0 || m > kMaxPoints) throw text::ReadFailure("too many points");
  c.PointCount = m;
  c.LabelX = f.real();
  c.LabelY = f.real();
  for (int k = 0; k < m; ++k) {
    c.EpsPct[k] = f.real();
    c.TanPct[k] = f.real();
  }
}

}  // namespace

bool read_chart(const std::string& bytes, BearingChart& chart) {
  chart = BearingChart{};
  text::FieldReader f;
  f.assign(without_comments(bytes));
  try {
    const int16_t n = f.int16();
    if (n < 0 || n > kMaxCurves) throw text::ReadFailure("too many curves");
    for (int c = 0; c < n; ++c) read_curve(f, chart.curves[c]);
    chart.ChartCurveCount = n;
  } catch (const text::ReadFailure&) {
    chart = BearingChart{};
    return false;
  }
  return true;
}

std::string subReadFaiCSV(const std::string& program_folder, BearingCharts& charts) {
  for (int h = 0; h < kChartCount; ++h) {
    const std::string name = kChartFileNames[h];
    std::string bytes;
    if (!fs::exists_in(program_folder, name) || !text::read_file_bytes(fs::resolve(program_folder, name), bytes) ||
        !read_chart(bytes, charts[h]))
      return "--- ERROR ---\n\nデータファイル" + name + "が開けません!";
  }
  return {};
}

namespace {

// Step 2: where the horizontal line at t meets each curve that reaches it.
void find_cuts(BearingChart& chart, double t) {
  for (int c = 0; c < chart.ChartCurveCount; ++c) {
    ChartCurve& curve = chart.curves[c];
    curve.CutFlag = 0;
    curve.CutEps = 0;
    if (curve.PointCount < 1 || curve.TanPct[0] < t) continue;
    for (int k = 0; k + 1 < curve.PointCount; ++k) {
      double x = 0, y = 0;
      if (data::funCrossPoint(-10, t, 110, t, curve.EpsPct[k], curve.TanPct[k], curve.EpsPct[k + 1],
                              curve.TanPct[k + 1], x, y) == 0) {
        curve.CutEps = x;
        curve.CutFlag = 1;
        break;
      }
    }
  }
}

enum class Bracket { Between, BeforeFirst, BeyondLast, AboveEveryCurve };

// Steps 3 and 4: the pair of curves around the point's abscissa e.
Bracket find_pair(const BearingChart& chart, double e, int& first) {
  double prev = -0.001;
  int last_cut = -1;
  for (int c = 0; c < chart.ChartCurveCount; ++c) {
    const ChartCurve& curve = chart.curves[c];
    if (curve.CutFlag == 0) continue;
    last_cut = c;
    if (prev < e && e <= curve.CutEps) {
      first = c == 0 ? 0 : c - 1;
      return c == 0 ? Bracket::BeforeFirst : Bracket::Between;
    }
    prev = curve.CutEps;
  }
  // A line that meets no curve passes above the upper end of every curve,
  // past the curve of the smallest N, whatever order the file gives them.
  if (last_cut < 0) return Bracket::AboveEveryCurve;
  if (last_cut < chart.ChartCurveCount - 1) {
    first = last_cut;
    return Bracket::Between;
  }
  first = last_cut - 1;
  return Bracket::BeyondLast;
}

// Step 5: the distance from P to the curve's polyline (999 for a curve of
// fewer than two points).
double distance_to(const ChartCurve& curve, double px, double py) {
  double d = 999;
  for (int k = 0; k + 1 < curve.PointCount; ++k) {
    double fx = 0, fy = 0;
    const double x1 = curve.EpsPct[k], y1 = curve.TanPct[k], x2 = curve.EpsPct[k + 1], y2 = curve.TanPct[k + 1];
    if (data::funSuisenAshi(x1, y1, x2, y2, px, py, fx, fy) == 0) {
      d = std::min(d, std::hypot(px - fx, py - fy));
      continue;
    }
    d = std::min(d, std::hypot(px - x1, py - y1));
    if (k + 2 == curve.PointCount) d = std::min(d, std::hypot(px - x2, py - y2));
  }
  return d;
}

}  // namespace

double funNchiChart(BearingChart& chart, const data::RoundingSettings& rounding, double abs_eps, double tan_theta) {
  const double e = abs_eps * 100;
  const double t = tan_theta * 100;
  find_cuts(chart, t);
  // A chart needs two curves to read anything from.
  if (chart.ChartCurveCount < 2) return 0;
  int first = 0;
  const Bracket bracket = find_pair(chart, e, first);
  const double d0 = distance_to(chart.curves[first], e, t);
  const double d1 = distance_to(chart.curves[first + 1], e, t);
  const double l0 = chart.curves[first].NValue;
  const double l1 = chart.curves[first + 1].NValue;
  double n = 0;
  switch (bracket) {
    case Bracket::Between:
      if (d0 + d1 == 0) return 0;
      n = l0 - (l0 - l1) * d0 / (d0 + d1);
      break;
    case Bracket::BeforeFirst:
      if (d1 == d0) return 0;
      n = l0 + (l0 - l1) * d0 / (d1 - d0);
      break;
    case Bracket::BeyondLast:
      if (d0 == d1) return 0;
      n = l1 - (l0 - l1) * d1 / (d0 - d1);
      break;
    case Bracket::AboveEveryCurve:
      // The mound carries less there than on the smallest curve, and the
      // charts say nothing of how much; the two largest curves, the pair the
      // walk would fall back on, would promise far more.
      return 0;
  }
  const double rounded = data::funMarume(rounding, n, l1 >= 1 ? 0.1 : 0.01, 0);
  // A bearing-capacity factor is never negative. Past the curve of the
  // smallest N the straight continuation from the last two curves drops
  // below 0 (N 0.1 and 0.2 lie close together and near |ε| 1), where the
  // mound still carries a little: such a reading counts as 0, before any
  // interpolation between two charts. This deliberately departs from the
  // plain extrapolation, which would report a negative capacity and F.
  return rounded > 0 ? rounded : 0.0;
}

}  // namespace qdx::eccentric
