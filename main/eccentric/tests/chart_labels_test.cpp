// The installed charts as the four drawings print them: the one-chart and
// the two-chart check window, and the report's drawing of one chart and of
// two. Each N label stands beside its curve, clear of the other curves, of
// the other labels and of the grid as the drawing draws it; and the curves
// are the curves of the formula the files name, point for point.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "cmake/test_paths.h"
#include "main/eccentric/chart_check_windows.h"
#include "main/eccentric/chart_marks.h"
#include "main/eccentric/fishing_port_calculation.h"
#include "main/eccentric/hskkj_report.h"
#include "platform/text/cp932.h"
#include "platform/text/number_text.h"
#include "platform/ui/qt_test_environment.h"

namespace qdx::eccentric {
namespace {

// N of the curves of each chart, in file order: the levels below 0.9 Nγ of
// 300, 200, 150, 100, 70, 50, 30, 20, 15, 10, 7, 5, 3, 2, 1, 0.5, 0.2, 0.1
// (Nγ 15.67, 37.15, 93.69 and 262.74 for φ 30, 35, 40 and 45).
const std::vector<double> kLevels[kChartCount] = {
    {10, 7, 5, 3, 2, 1, 0.5, 0.2, 0.1},
    {30, 20, 15, 10, 7, 5, 3, 2, 1, 0.5, 0.2, 0.1},
    {70, 50, 30, 20, 15, 10, 7, 5, 3, 2, 1, 0.5, 0.2, 0.1},
    {200, 150, 100, 70, 50, 30, 20, 15, 10, 7, 5, 3, 2, 1, 0.5, 0.2, 0.1},
};

// Point k of 25 on the curve N of the φ chart, from its upper end (θ at
// most atan 0.8) down to tanθ 0, in equal steps of θ: on
// N = Nγ (1 − |ε|)² (1 − θ/φ)² with Meyerhof's Nγ = (Nq − 1) tan 1.4φ.
std::pair<double, double> formula_point(double phi_deg, double n, int k) {
  const double pi = std::numbers::pi;
  const double phi = phi_deg * pi / 180;
  const double nq = std::exp(pi * std::tan(phi)) * std::pow(std::tan(pi / 4 + phi / 2), 2);
  const double root = std::sqrt(n / ((nq - 1) * std::tan(1.4 * phi)));
  const double theta = std::min(phi * (1 - root), std::atan(0.8)) * (1 - k / 24.0);
  const double eps = 1 - root / (1 - theta / phi);
  return {std::max(eps, 0.0) * 100, std::tan(theta) * 100};
}

TEST(ChartLabels, CurvesArePointForPointThoseOfTheFormula) {
  BearingCharts charts{};
  ASSERT_EQ(subReadFaiCSV(QDX_PROGRAM_DIR, charts), "");
  for (int h = 0; h < kChartCount; ++h) {
    const BearingChart& chart = charts[static_cast<size_t>(h)];
    ASSERT_EQ(chart.ChartCurveCount, static_cast<int>(kLevels[h].size())) << h;
    for (int c = 0; c < chart.ChartCurveCount; ++c) {
      const ChartCurve& curve = chart.curves[static_cast<size_t>(c)];
      ASSERT_EQ(curve.NValue, kLevels[h][static_cast<size_t>(c)]) << h << " " << c;
      ASSERT_EQ(curve.PointCount, 25) << h << " " << c;
      for (int k = 0; k < 25; ++k) {
        const auto [e, t] = formula_point(30 + 5 * h, curve.NValue, k);
        // The files give three decimals.
        EXPECT_NEAR(curve.EpsPct[static_cast<size_t>(k)], e, 0.0005 + 1e-9) << h << " " << c << " " << k;
        EXPECT_NEAR(curve.TanPct[static_cast<size_t>(k)], t, 0.0005 + 1e-9) << h << " " << c << " " << k;
      }
    }
  }
}

using Point = std::pair<double, double>;
using Polyline = std::vector<Point>;

// A rectangle of one drawing, in its own units.
struct Box {
  double x0, y0, x1, y1;
};

// How far apart a segment and a box are: 0 when the segment touches or
// enters the box.
double distance(const Point& a, const Point& b, const Box& r) {
  // Clip the segment to the box (Liang–Barsky); any part left meets it.
  double t0 = 0, t1 = 1;
  const double dx = b.first - a.first, dy = b.second - a.second;
  bool meets = true;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.first - r.x0, r.x1 - a.first, a.second - r.y0, r.y1 - a.second};
  for (int i = 0; i < 4 && meets; ++i) {
    if (p[i] == 0) {
      meets = q[i] >= 0;
    } else if (p[i] < 0) {
      t0 = std::max(t0, q[i] / p[i]);
    } else {
      t1 = std::min(t1, q[i] / p[i]);
    }
    meets = meets && t0 <= t1;
  }
  if (meets) return 0;
  auto point_to_segment = [&](double px, double py) {
    const double len2 = dx * dx + dy * dy;
    const double s = len2 == 0 ? 0 : std::clamp(((px - a.first) * dx + (py - a.second) * dy) / len2, 0.0, 1.0);
    return std::hypot(px - a.first - s * dx, py - a.second - s * dy);
  };
  auto point_to_box = [&](const Point& v) {
    return std::hypot(std::max({r.x0 - v.first, 0.0, v.first - r.x1}), std::max({r.y0 - v.second, 0.0, v.second - r.y1}));
  };
  double d = std::min(point_to_box(a), point_to_box(b));
  for (const Point& corner : {Point{r.x0, r.y0}, Point{r.x1, r.y0}, Point{r.x1, r.y1}, Point{r.x0, r.y1}})
    d = std::min(d, point_to_segment(corner.first, corner.second));
  return d;
}

double distance(const Polyline& line, const Box& r) {
  double d = INFINITY;
  for (size_t i = 0; i + 1 < line.size(); ++i) d = std::min(d, distance(line[i], line[i + 1], r));
  return d;
}

double gap(const Box& a, const Box& b) {
  return std::hypot(std::max({a.x0 - b.x1, b.x0 - a.x1, 0.0}), std::max({a.y0 - b.y1, b.y0 - a.y1, 0.0}));
}

// One chart as one drawing prints it: its curves as drawn, its labels in
// the order of their curves ("N=" last in the report), its frame, the size
// of one chart unit, and how near a curve may come to a label without its
// line touching the text (half the width of the line). The grid: in the
// report its lines as the records draw them, with how near one may come to
// a label; in a window, for each label, the pixels of the grid seen in and
// round the label's box.
struct Drawing {
  struct Label {
    std::string text;
    Box box;
    int grid_pixels = 0;
  };
  std::string name;
  std::vector<Polyline> curves;
  std::vector<Label> labels;
  Box frame;
  double unit;
  double clearance;
  double digit;  // width of one character
  std::vector<std::pair<Point, Point>> grid{};
  double grid_clearance = 0;
};

// The pixels of a label's box and one pixel round it: a line next to the
// text reads as a stroke of it as well ("|150").
struct PixelBox {
  int x0, y0, x1, y1;  // x1 and y1 not included
};
PixelBox pixels_of(const ui::PictureBox& pic, const Box& b) {
  return {static_cast<int>(std::floor(pic.to_pixel_x(b.x0))) - 1,
          static_cast<int>(std::floor(pic.to_pixel_y(b.y1))) - 1,
          static_cast<int>(std::ceil(pic.to_pixel_x(b.x1))) + 1, static_cast<int>(std::ceil(pic.to_pixel_y(b.y0))) + 1};
}

// The check window's picture after a paint: every curve through all its
// points, one pixel wide; a label's text from its rounded label point as
// its top left, as wide and high as the picture's font prints it. The grid
// is white as the labels are: the labels alone are printed once more on a
// black picture of the same size and font, and a white pixel of the window
// in or round a label's box where that print has none is the grid's.
Drawing window_drawing(ui::PictureBox& pic, const BearingCharts& charts, int h, const std::string& name) {
  draw_chart_picture(pic, charts, h, FishingPortResult{});
  ui::PictureBox text_only(static_cast<ui::Container&>(pic));
  text_only.move(0, 0, pic.width(), pic.height());
  text_only.set_back_color(ui::kBlack);
  text_only.set_scale(0, 80, 100, 0);
  text_only.set_drawing_font(pic.drawing_font());
  text_only.set_fore_color(ui::kWhite);
  text_only.cls();
  Drawing d{name, {}, {}, {0, 0, 100, 80}, 1, 0.5 * 100 / pic.pixel_width(), pic.text_width("0")};
  const BearingChart& chart = charts[static_cast<size_t>(h)];
  for (int c = 0; c < chart.ChartCurveCount; ++c) {
    const ChartCurve& curve = chart.curves[static_cast<size_t>(c)];
    Polyline line;
    for (int k = 0; k < curve.PointCount; ++k)
      line.push_back({curve.EpsPct[static_cast<size_t>(k)], curve.TanPct[static_cast<size_t>(k)]});
    d.curves.push_back(line);
    if (!curve_labelled(h, c)) continue;
    const std::string t = text::format_real(curve.NValue);
    const double x = round_half_even(curve.LabelX), y = round_half_even(curve.LabelY);
    d.labels.push_back({t, {x, y - pic.text_height(t), x + pic.text_width(t), y}});
    text_only.current_x = x;
    text_only.current_y = y;
    text_only.print_inline(t);
  }
  EXPECT_EQ(text_only.pixel_width(), pic.pixel_width());
  EXPECT_EQ(text_only.pixel_height(), pic.pixel_height());
  for (Drawing::Label& l : d.labels) {
    const PixelBox p = pixels_of(pic, l.box);
    for (int px = std::max(p.x0, 0); px < std::min(p.x1, pic.pixel_width()); ++px)
      for (int py = std::max(p.y0, 0); py < std::min(p.y1, pic.pixel_height()); ++py)
        l.grid_pixels += pic.pixel(px, py) == ui::kWhite && text_only.pixel(px, py) == ui::kBlack;
  }
  return d;
}

// The report's drawing of one chart (the first of two with `two`), read
// back from its records: the curves are its pen-3 lines, the grid its pen-2
// lines before the φ caption, the labels its texts after the caption up to
// "N=", each box len·w/2 wide and h high above its base line. The viewer
// prints these drawings at about 2.35 twips a unit, pen 3 28 twips wide and
// pen 2 10: half a curve is 6 units, half a grid line 2.1 (2.5 with a
// little room).
Drawing report_drawing(const BearingCharts& charts, int h, bool two) {
  FishingPortResult row;
  row.Phi = 30 + 5 * h;
  row.ChartCount = two ? 2 : 1;
  row.ChartIndex = {static_cast<int16_t>(h), static_cast<int16_t>(h)};
  report::ReportFile bundle;
  subMakeHskkjPZA(bundle, "B_HSK00A.PZK", row, charts);
  const double s = two ? 11.82 : 18.91, x0 = two ? 500 : 1800, y0 = two ? 1300 : 2700;
  const double top = y0 - std::trunc(s * 10 * (chart_rows(h) - 1));
  Drawing d{two ? "report, two charts" : "report, one chart", {}, {}, {x0, top, x0 + std::trunc(s * 100), y0}, s, 6, two ? 25.0 : 27.5};
  d.grid_clearance = 2.5;
  std::istringstream in(text::from_cp932(bundle.bytes()));
  std::string line;
  enum { Curves, Labels, Done } state = Curves;
  while (state != Done && std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() < 21) continue;
    const auto field = [&](int i) { return std::stod(line.substr(1 + 5 * static_cast<size_t>(i), 5)); };
    if (line[0] == 'L' && state == Curves) {
      const Point a{field(0), field(1)}, b{field(2), field(3)};
      if (line.back() == '2') {
        d.grid.push_back({a, b});
      } else if (line.back() == '3') {
        if (d.curves.empty() || d.curves.back().back() != a) d.curves.push_back({a});
        d.curves.back().push_back(b);
      }
      continue;
    }
    if (line[0] != 'K') continue;
    std::string t;
    std::getline(in, t);
    if (!t.empty() && t.back() == '\r') t.pop_back();
    if (t.rfind("φ＝", 0) == 0) {
      state = Labels;
      continue;
    }
    if (state != Labels) continue;
    const double x = field(0), base = field(1), w = field(2), th = field(3);
    d.labels.push_back({t, {x, base - th, x + static_cast<double>(t.size()) * w / 2, base}});
    if (t == "N=") state = Done;
  }
  return d;
}

// Labels whose curves lie closer together than the label is high, so that
// no place beside them is clear (in the report's drawings, whose curves run
// through every fifth point only, the chords also cut across the places
// the curves leave): these may touch or cross their own curve, never
// another curve or label.
struct Crowded {
  int chart;  // 0..3 for φ 30, 35, 40, 45
  double n;
  std::vector<std::string> drawings;
};
const Crowded kCrowded[] = {
    {1, 0.5, {"report, two charts"}},
    {1, 0.2, {"report, two charts"}},
    {2, 0.5, {"one-chart window", "two-chart window", "report, two charts"}},
    {2, 0.2, {"report, one chart", "report, two charts"}},
    {3, 200, {"report, two charts"}},
    {3, 15, {"one-chart window", "report, two charts"}},
    {3, 7, {"report, two charts"}},
    {3, 0.5, {"one-chart window", "two-chart window", "report, one chart", "report, two charts"}},
    {3, 0.2, {"one-chart window", "two-chart window", "report, two charts"}},
    // Beside the frame's top right corner, where "N=" above it must keep
    // off the frame.
    {3, 0.1, {"report, one chart", "report, two charts"}},
};

bool crowded(int chart, const std::string& label, const std::string& drawing) {
  return std::any_of(std::begin(kCrowded), std::end(kCrowded), [&](const Crowded& c) {
    return c.chart == chart && text::format_real(c.n) == label &&
           std::find(c.drawings.begin(), c.drawings.end(), drawing) != c.drawings.end();
  });
}

void check_labels(const Drawing& d, int h, const BearingChart& chart) {
  std::vector<int> labelled;
  for (int c = 0; c < chart.ChartCurveCount; ++c)
    if (curve_labelled(h, c)) labelled.push_back(c);
  const bool report = d.name.rfind("report", 0) == 0;
  ASSERT_EQ(d.curves.size(), static_cast<size_t>(chart.ChartCurveCount)) << d.name;
  ASSERT_EQ(d.labels.size(), labelled.size() + (report ? 1 : 0)) << d.name;
  if (report) {
    // The labels keep off the frame, so that it is drawn whole: each edge
    // one line.
    const Box& f = d.frame;
    const std::pair<Point, Point> edges[] = {{{f.x0, f.y1}, {f.x0, f.y0}},
                                             {{f.x1, f.y1}, {f.x1, f.y0}},
                                             {{f.x0, f.y1}, {f.x1, f.y1}},
                                             {{f.x0, f.y0}, {f.x1, f.y0}}};
    for (const auto& e : edges)
      EXPECT_NE(std::find(d.grid.begin(), d.grid.end(), e), d.grid.end())
          << d.name << ", φ " << 30 + 5 * h << ": the frame's edge from (" << e.first.first << ", "
          << e.first.second << ") is not whole";
  }
  for (size_t i = 0; i < d.labels.size(); ++i) {
    const Drawing::Label& l = d.labels[i];
    const bool n_mark = i == labelled.size();
    const int own = n_mark ? -1 : labelled[i];
    const std::string where = d.name + ", φ " + std::to_string(30 + 5 * h) + ", label " + l.text;
    if (!n_mark) {
      ASSERT_EQ(l.text, text::format_real(chart.curves[static_cast<size_t>(own)].NValue)) << where;
    }
    EXPECT_TRUE(l.box.x0 >= d.frame.x0 && l.box.x1 <= d.frame.x1 && l.box.y0 >= d.frame.y0 && l.box.y1 <= d.frame.y1)
        << where << ": outside the frame";
    for (size_t j = i + 1; j < d.labels.size(); ++j) {
      const Box& o = d.labels[j].box;
      EXPECT_GT(gap(l.box, o), 0) << where << ": on the label " << d.labels[j].text;
      // Side by side on one line, two labels less than one and a half
      // characters apart read as one number.
      if (l.box.y0 < o.y1 && o.y0 < l.box.y1) {
        EXPECT_GE(gap(l.box, o), 1.5 * d.digit) << where << ": beside the label " << d.labels[j].text;
      }
    }
    // A line of the grid through a label reads as a stroke of it: "0.1" as
    // "01", "7" as "1", "N=" as "N+".
    EXPECT_EQ(l.grid_pixels, 0) << where << ": a line of the grid runs through it";
    for (const auto& [a, b] : d.grid)
      EXPECT_GT(distance(a, b, l.box), d.grid_clearance)
          << where << ": the grid line from (" << a.first << ", " << a.second << ") to (" << b.first << ", "
          << b.second << ") runs through it";
    double nearest_other = INFINITY;
    for (int c = 0; c < chart.ChartCurveCount; ++c)
      if (c != own) nearest_other = std::min(nearest_other, distance(d.curves[static_cast<size_t>(c)], l.box));
    EXPECT_GT(nearest_other, d.clearance) << where << ": touched by another curve";
    if (n_mark) continue;
    const double to_own = distance(d.curves[static_cast<size_t>(own)], l.box);
    EXPECT_LT(to_own, nearest_other) << where << ": nearer another curve";
    EXPECT_LE(to_own, 3 * d.unit) << where << ": away from its curve";
    if (!crowded(h, l.text, d.name)) {
      EXPECT_GT(to_own, d.clearance) << where << ": on its curve";
    }
  }
}

TEST(ChartLabels, EveryLabelStandsBesideItsCurveClearOfTheOthers) {
  BearingCharts charts{};
  ASSERT_EQ(subReadFaiCSV(QDX_PROGRAM_DIR, charts), "");
  ui::Form owner;
  MdlHensin shared;
  FrmGraph1 one(owner, shared, {});
  FrmGraph2 two(owner, shared, {});
  for (int h = 0; h < kChartCount; ++h) {
    const BearingChart& chart = charts[static_cast<size_t>(h)];
    check_labels(window_drawing(one.pic1, charts, h, "one-chart window"), h, chart);
    check_labels(window_drawing(two.pic1(0), charts, h, "two-chart window"), h, chart);
    check_labels(report_drawing(charts, h, false), h, chart);
    check_labels(report_drawing(charts, h, true), h, chart);
  }
}

// With QDX_SCREENSHOT_DIR set, writes for a person to look at: both check
// windows over every chart (one_chart_30.png …, two_charts_32.5.png …) and
// the chart method's report of a case on each chart, between two charts
// and beyond them (20HSKKJ.PDT and .PZA, for the viewer's --pdf). Nothing
// otherwise.
TEST(ChartLabels, PicturesForAPerson) {
  const char* dir = std::getenv("QDX_SCREENSHOT_DIR");
  if (!dir || !*dir) GTEST_SKIP() << "QDX_SCREENSHOT_DIR not set";
  std::filesystem::create_directories(dir);
  const std::string out(dir);
  ui::Form owner;
  MdlHensin shared;
  ASSERT_EQ(subReadFaiCSV(QDX_PROGRAM_DIR, shared.charts), "");
  FishingPortCases cases;
  cases.header.data_file_name = "charts.DAT";
  const std::array<std::string, 4> tides = {"H.W.L.", "L.W.L.", "", ""};
  // |ε| 0.25, tanθ 0.15 on every chart; φ 30 .. 45, then 32.5 and 42.5
  // between charts, 25 below them (N 4.60 − 7.50 < 0: N 0) and 50 above.
  const double phis[] = {30, 35, 40, 45, 32.5, 42.5, 25, 50};
  for (int r = 0; r < 8; ++r) {
    FishingPortResult& row = shared.results[static_cast<size_t>(r)];
    row.Phi = phis[r];
    row.AbsEps = 0.25;
    row.TanTheta = 0.15;
    FishingPortCase c;
    c.TideSlot = static_cast<int16_t>(r / 6);
    c.Pattern = static_cast<int16_t>(r % 6);
    c.V = 100;
    c.H = 15;
    c.B = 10;
    c.Ecc = 1.25;
    c.Fa = 1;
    cases.cases.push_back(c);
    subCalNchi(row, shared.charts, data::RoundingSettings{}, 1);
    calculate_capacity(c, row, {shared.charts, data::RoundingSettings{}, 10});
    shared.SelectedRow = static_cast<int16_t>(r);
    if (row.ChartCount == 1) {
      FrmGraph1 w(owner, shared, tides);
      w.subGraphTitle();
      w.pic1_Paint();
      EXPECT_TRUE(w.save_image(out + "/one_chart_" + std::to_string(30 + 5 * row.ChartIndex[0]) + ".png"));
    } else {
      FrmGraph2 w(owner, shared, tides);
      w.subGraphTitle();
      w.pic1_Paint();
      EXPECT_TRUE(w.save_image(out + "/two_charts_" + text::format_real(row.Phi) + ".png"));
    }
  }
  const HskkjNames names{tides,
                         {"波圧作用時", "地震動作用時", "津波作用時"},
                         {{{"波の山が作用する場合", "波の谷が作用する場合"},
                           {"港外側から作用する場合", "港内側から作用する場合"},
                           {"押し波が作用する場合", "引き波が作用する場合"}}}};
  ReportNumberTable numbers;
  numbers.set(kHskkjReportEntry, 20);
  EXPECT_EQ(subMakeHskkjPDT(out, numbers, {cases, shared.results, shared.charts, names, 10}), "");
}

}  // namespace
}  // namespace qdx::eccentric
