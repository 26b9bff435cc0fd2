// The chart-method report on a small set of cases and a hand-made chart,
// every expected line worked out on paper from the layout of the report:
// drawing units X(u) = x0 + trunc(s·u), Y(v) = y0 − trunc(s·v).
#include "main/eccentric/hskkj_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/fs/tests/temp_folder.h"
#include "platform/text/cp932.h"

namespace qdx::eccentric {
namespace {

std::vector<std::string> lines_of(const std::string& cp932) {
  const std::string s = text::from_cp932(cp932);
  std::vector<std::string> out;
  size_t at = 0;
  while (at < s.size()) {
    const size_t end = s.find("\r\n", at);
    out.push_back(s.substr(at, end - at));
    if (end == std::string::npos) break;
    at = end + 2;
  }
  return out;
}

void add_curve(BearingChart& chart, double n, double label_x, double label_y,
               const std::vector<std::pair<double, double>>& points) {
  ChartCurve& c = chart.curves[static_cast<size_t>(chart.ChartCurveCount++)];
  c.NValue = n;
  c.LabelX = label_x;
  c.LabelY = label_y;
  for (const auto& [x, y] : points) {
    c.EpsPct[static_cast<size_t>(c.PointCount)] = x;
    c.TanPct[static_cast<size_t>(c.PointCount)] = y;
    ++c.PointCount;
  }
}

// The φ 35 chart: N 10 a straight curve of two points, N 5 a curve without
// points, N 2.5 a curve of twelve points (40 + i, 66 − 6i).
BearingCharts hand_charts() {
  BearingCharts charts{};
  BearingChart& c = charts[1];
  add_curve(c, 10, 20, 72, {{20, 70}, {20, 0}});
  add_curve(c, 5, 30, 50, {});
  std::vector<std::pair<double, double>> twelve;
  for (int i = 0; i < 12; ++i) twelve.push_back({40.0 + i, 66.0 - 6 * i});
  add_curve(c, 2.5, 50, 10, twelve);
  return charts;
}

FishingPortResult one_chart_row() {
  FishingPortResult row;
  row.TanTheta = 0.25;
  row.AbsEps = 0.3;
  row.Phi = 35;
  row.ChartCount = 1;
  row.ChartIndex = {1, 0};
  return row;
}

TEST(HskkjDrawing, OneChartRecordByRecord) {
  report::ReportFile bundle;
  subMakeHskkjPZA(bundle, "B_HSK00A.PZK", one_chart_row(), hand_charts());
  // s 18.91, origin (1800, 2700); R 8, so the frame's top Yt = Y(70) = 1377.
  std::vector<std::string> expected = {
      "B_HSK00A.PZK", "46  35",
      // N 10: one segment; the curve without points draws nothing; N 2.5
      // through points 0, 1, 6 and 11.
      "L 2178 1377 2178 2700 0 3",
      "L 2556 1452 2575 1566 0 3", "L 2575 1566 2669 2133 0 3", "L 2669 2133 2764 2700 0 3"};
  // A line of the grid that passes a label's text (len·55/2 wide, 55 high
  // above its base line; the labels below) or comes within 3 of it is left
  // out along the text and 27.5 beyond it, widened to whole units. "10" x
  // 2150..2205, y 1311..1366: the line at 2178 is left out from 1283.5 to
  // 1393.5 and so ends at 1394, short of the frame's top at 1377, which
  // passes 11 below the text; "5" 2353..2380.5 and 1727..1782: the lines
  // at 2367 and 1755; "2.5" 2704..2786.5 and 2483..2538: the lines at 2745
  // and 2511; "N=" 2772..2827 and 2401..2456, where no line runs.
  const int xs[] = {1800, 1989, 2178, 2367, 2556, 2745, 2934, 3123, 3312, 3501, 3691};
  const std::map<int, std::vector<std::string>> vertical_pieces = {
      {2178, {"L 2178 2700 2178 1394 0 2"}},                               // "10"
      {2367, {"L 2367 2700 2367 1810 0 2", "L 2367 1699 2367 1377 0 2"}},  // "5"
      {2745, {"L 2745 2700 2745 2566 0 2", "L 2745 2455 2745 1377 0 2"}},  // "2.5"
  };
  const char* eps_texts[] = {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"};
  const int eps_text_x[] = {1762, 2140, 2518, 2896, 3274, 3654};
  for (int i = 0; i <= 10; ++i) {
    char l[64];
    std::snprintf(l, sizeof l, "L%5d 2700%5d 1377 0 2", xs[i], xs[i]);
    if (vertical_pieces.count(xs[i]))
      for (const std::string& p : vertical_pieces.at(xs[i])) expected.push_back(p);
    else
      expected.push_back(l);
    if (i % 2) continue;
    std::snprintf(l, sizeof l, "K%5d 2775   50   50    0 2", eps_text_x[i / 2]);
    expected.push_back(l);
    expected.push_back(eps_texts[i / 2]);
  }
  for (const char* s : {"K 3471 2856   60   60    0 2", "ε", "L 3471 2796 3471 2856 0 2",
                        "L 3531 2796 3531 2856 0 2"})
    expected.push_back(s);
  const int ys[] = {2700, 2511, 2322, 2133, 1944, 1755, 1566, 1377};
  const std::map<int, std::vector<std::string>> horizontal_pieces = {
      {2511, {"L 1800 2511 2676 2511 0 2", "L 2814 2511 3691 2511 0 2"}},  // "2.5"
      {1755, {"L 1800 1755 2325 1755 0 2", "L 2408 1755 3691 1755 0 2"}},  // "5"
  };
  for (int j = 0; j < 8; ++j) {
    char l[64];
    std::snprintf(l, sizeof l, "L 1800%5d 3691%5d 0 2", ys[j], ys[j]);
    if (horizontal_pieces.count(ys[j]))
      for (const std::string& p : horizontal_pieces.at(ys[j])) expected.push_back(p);
    else
      expected.push_back(l);
    std::snprintf(l, sizeof l, "K 1700%5d   50   50    0 2", ys[j] + 25);
    expected.push_back(l);
    std::snprintf(l, sizeof l, "0.%d", j);
    expected.push_back(l);
  }
  for (const char* s : {
           "K 1500 1501   60   60    0 2", "tanθ", "K 2640 1347   60   60    0 2", "φ＝35ﾟ",
           // Labels: "10" 2·55/4 = 27.5 → 28 left, 1339 + 27.5 → 1366; "5"
           // 13.75 → 14, 1755 + 27.5 → 1782; "2.5" 41.25 → 41, 2511 + 27.5 →
           // 2538; "N=" at 2745 + 27.5 → 2772, 2511 − 55.
           "K 2150 1366   55   55    0 2", "10", "K 2353 1782   55   55    0 2", "5",
           "K 2704 2538   55   55    0 2", "2.5", "K 2772 2456   55   55    0 2", "N=",
           // The point (2367, 2228) and its guides.
           "L 2367 2228 1800 2228 0 2", "L 2367 2228 2367 2700 0 2",
           // "0.300" at 2367 − 62.5 → 2304 (2304.5 to even), boxed 2292..2442.
           "K 2304 2830   50   50    0 2", "0.300", "L 2292 2835 2292 2775 0 2", "L 2292 2775 2442 2775 0 2",
           "L 2442 2775 2442 2835 0 2", "L 2442 2835 2292 2835 0 2",
           // "0.250" at 1800 − 75 − 125, boxed 1538..1688.
           "K 1550 2253   50   50    0 2", "0.250", "L 1538 2258 1538 2198 0 2", "L 1538 2198 1688 2198 0 2",
           "L 1688 2198 1688 2258 0 2", "L 1688 2258 1538 2258 0 2", "$E"})
    expected.push_back(s);
  EXPECT_EQ(lines_of(bundle.bytes()), expected);
}

TEST(HskkjDrawing, TwoChartsTwoThousandApartAndLabelsLeftOff) {
  BearingCharts charts = hand_charts();
  // The φ 40 chart: seven curves of two points; curves 2 and 6 carry no label.
  for (int k = 0; k < 7; ++k) add_curve(charts[2], 100 + k, 10.0 * k, 40, {{10.0 * k, 80}, {10.0 * k, 0}});
  FishingPortResult row = one_chart_row();
  row.Phi = 37;
  row.ChartCount = 2;
  row.ChartIndex = {1, 2};
  report::ReportFile bundle;
  subMakeHskkjPZA(bundle, "B_HSK13A.PZK", row, charts);
  const std::vector<std::string> got = lines_of(bundle.bytes());
  ASSERT_GE(got.size(), 2u);
  EXPECT_EQ(got[0], "B_HSK13A.PZK");
  EXPECT_EQ(got[1], "46  16");
  EXPECT_EQ(got.back(), "$E");
  auto has = [&](const std::string& l) { return std::find(got.begin(), got.end(), l) != got.end(); };
  // s 11.82: first frame at (500, 1300), top Y(70) = 1300 − 827; the second
  // at x0 2500, φ 40, top Y(80) = 1300 − 945.
  EXPECT_TRUE(has("L  500 1300  500  473 0 2"));
  // Its left edge is left out where the label "100" of its first curve
  // stands: 2500 − round(37.5) = 2462 to 2537 across, base line Y(40) + 25
  // = 853, 803 to 853 high: the edge is left out from 778 to 878.
  EXPECT_TRUE(has("L 2500 1300 2500  878 0 2"));
  EXPECT_TRUE(has("L 2500  778 2500  355 0 2"));
  EXPECT_TRUE(has("K 2986  325   60   60    0 2"));  // φ caption: 2500 + 591 − 105
  EXPECT_TRUE(has("φ＝40ﾟ"));
  for (int k = 0; k < 7; ++k) EXPECT_EQ(has(std::to_string(100 + k)), k != 2 && k != 6) << k;
  // "N=" with the last curve: 2500 + trunc(11.82·60) = 3209, + 25; Y(40) − 50.
  EXPECT_TRUE(has("K 3234  778   50   50    0 2"));
}

TEST(HskkjDrawing, PointFarOffTheChartIsPinnedToTheRecordRange) {
  FishingPortResult row = one_chart_row();
  row.AbsEps = 1e9;  // B nearly 0
  report::ReportFile bundle;
  subMakeHskkjPZA(bundle, "B_HSK00A.PZK", row, hand_charts());
  const std::vector<std::string> got = lines_of(bundle.bytes());
  EXPECT_NE(std::find(got.begin(), got.end(), "L32767 222832767 2700 0 2"), got.end());
}

HskkjNames safety_names() {
  return {{"H.W.L.", "L.W.L.", "", ""},
          {"波圧作用時", "地震動作用時", "津波作用時"},
          {{{"波の山が作用する場合", "波の谷が作用する場合"},
            {"港外側から作用する場合", "港内側から作用する場合"},
            {"押し波が作用する場合", "引き波が作用する場合"}}}};
}

FishingPortCases hand_cases() {
  FishingPortCases cases;
  cases.header.run_date = {26, 12, 14};
  cases.header.run_time = {4, 5, 6};
  cases.header.data_file_name = "a.DAT";
  auto add = [&](int slot, int pattern, double level, double fa) {
    FishingPortCase c;
    c.TideSlot = static_cast<int16_t>(slot);
    c.Pattern = static_cast<int16_t>(pattern);
    c.Level = level;
    c.V = 100;
    c.H = 30;
    c.B = 10;
    c.Ecc = 1.5;
    c.Fa = fa;
    cases.cases.push_back(c);
  };
  add(0, 0, 1.5, 1.2);
  add(1, 3, -0.5, 1.2);
  add(0, 4, 2, 1.0);
  return cases;
}

std::array<FishingPortResult, kResultRows> hand_results() {
  std::array<FishingPortResult, kResultRows> r{};
  r[0] = one_chart_row();
  r[0].TanTheta = 0.3;
  r[0].N = 16;
  r[0].Q = 800;
  r[0].F = 80;
  r[1] = r[0];
  r[1].Phi = 37;
  r[1].ChartCount = 2;
  r[1].ChartIndex = {1, 2};
  r[1].ChartPhi = {35, 40};
  r[1].ChartN = {16, 30};
  r[1].N = 21.6;
  r[1].Q = 12;
  r[1].F = 1.2;  // equal to Fa
  r[2] = r[0];
  r[2].Phi = 0;
  r[2].N = 2;
  r[2].Q = 100;
  r[2].F = 0.5;
  return r;
}

TEST(HskkjReport, DocumentLineByLine) {
  const FishingPortCases cases = hand_cases();
  const auto results = hand_results();
  const BearingCharts charts = hand_charts();
  const HskkjNames names = safety_names();
  const HskkjReport rep = hskkj_report({cases, results, charts, names, 10});
  const std::vector<std::string> fields = {"01   100.000", "02   0.300", "03   1.500", "04  10.000", "05   0.300"};
  std::vector<std::string> expected = {"偏心荷重荷重の検討(漁港旧基準)", "  26  12  14   4   5   6        a.DAT",
                                       "$M0 偏心傾斜荷重の検討(片山・内田の方法)", "$0  1行.PFM",
                                       "$M1 H.W.L. +1.500m 波圧作用時－波の山が作用する場合", "$0  1行.PFM",
                                       "$0  MHM_HKG1.PFM    B_HSK00A.PZK", "00    30.000"};
  auto add = [&](std::initializer_list<const char*> l) { expected.insert(expected.end(), l.begin(), l.end()); };
  expected.insert(expected.end(), fields.begin(), fields.end());
  add({"06   16.00", "07  1.200", "08  800.000", "09  80.000", "13  10.000", "10  ≧", "11  OK"});
  add({"$M1 L.W.L. -0.500m 地震動作用時－港内側から作用する場合", "$1  1行.PFM", "$0  MHM_HKG2.PFM", "00    30.000"});
  expected.insert(expected.end(), fields.begin(), fields.end());
  add({"06   21.60", "07  1.200", "08   12.000", "09   1.200", "13  10.000", "10  ≧", "11  OK",
       "12  (φ の前後の図表の値から直線補間)", "$0                  B_HSK13A.PZK", "$0  MHM_HKG3.PFM", "00   16.00", "01   30.00"});
  add({"$M1 H.W.L. +2.000m 津波作用時－押し波が作用する場合", "$1  1行.PFM", "$0  MHM_HKG0.PFM", "00    30.000"});
  expected.insert(expected.end(), fields.begin(), fields.end());
  add({"06    2.00", "07  1.000", "08  100.000", "09   0.500", "13  10.000", "10  ＜", "11  OUT", "$E"});
  EXPECT_EQ(lines_of(rep.document.bytes()), expected);
  // Drawings of the first two cases only, and one more "$E" after them.
  const std::vector<std::string> b = lines_of(rep.bundle.bytes());
  std::vector<std::string> heads;
  for (size_t i = 0; i < b.size(); ++i)
    if (b[i].rfind("B_HSK", 0) == 0) heads.push_back(b[i] + " " + b.at(i + 1));
  EXPECT_EQ(heads, (std::vector<std::string>{"B_HSK00A.PZK 46  35", "B_HSK13A.PZK 46  16"}));
  ASSERT_GE(b.size(), 2u);
  EXPECT_EQ(b[b.size() - 2], "$E");
  EXPECT_EQ(b.back(), "$E");
}

// Field 12 of the two-chart form says how N came from the two charts; the
// charts' own readings follow the drawing.
TEST(HskkjReport, HowNCameFromTwoChartsIsSaid) {
  const struct {
    double phi;
    std::array<double, 2> chart_phi, chart_n;
    double n;
    const char* says;
  } rows[] = {
      {37, {35, 40}, {16, 30}, 21.6, "12  (φ の前後の図表の値から直線補間)"},
      // 8.40 − 0.4·12.90 = 3.24.
      {28, {30, 35}, {8.4, 21.3}, 3.24, "12  (φ に近い二つの図表の値から直線外挿)"},
      // 8.40 − 12.90 = −4.50: N 0.
      {25, {30, 35}, {8.4, 21.3}, 0,
       "12  (φ に近い二つの図表の値から直線外挿、外挿値が0を下回るため N = 0 とする)"},
      // 33.10 + 2·64.30 = 161.70.
      {50, {40, 45}, {33.1, 97.4}, 161.7, "12  (φ に近い二つの図表の値から直線外挿)"},
  };
  for (const auto& c : rows) {
    FishingPortCases cases = hand_cases();
    cases.cases.resize(2);
    auto results = hand_results();
    FishingPortResult& r = results[1];
    r.Phi = c.phi;
    r.ChartPhi = c.chart_phi;
    r.ChartIndex = {static_cast<int16_t>((c.chart_phi[0] - 30) / 5), static_cast<int16_t>((c.chart_phi[1] - 30) / 5)};
    r.ChartN = c.chart_n;
    r.N = c.n;
    const BearingCharts charts = hand_charts();
    const HskkjNames names = safety_names();
    const std::vector<std::string> got = lines_of(hskkj_report({cases, results, charts, names, 10}).document.bytes());
    const auto at = std::find(got.begin(), got.end(), "$0  MHM_HKG2.PFM");
    ASSERT_NE(at, got.end()) << c.phi;
    // The form's fields, then the judgement and the note, the drawing and
    // the two readings.
    ASSERT_GE(got.end() - at, 18) << c.phi;
    EXPECT_EQ(at[14], c.says) << c.phi;
    EXPECT_EQ(at[15], "$0                  B_HSK13A.PZK") << c.phi;
    EXPECT_EQ(at[16], "$0  MHM_HKG3.PFM") << c.phi;
    // Only the two-chart form carries the note.
    EXPECT_EQ(std::count_if(got.begin(), got.end(), [](const std::string& l) { return l.rfind("12  ", 0) == 0; }), 1)
        << c.phi;
  }
}

TEST(HskkjReport, NoCaseGivesTheHeadAndAnEmptyBundle) {
  FishingPortCases cases = hand_cases();
  cases.cases.clear();
  const auto results = hand_results();
  const BearingCharts charts{};
  const HskkjNames names = safety_names();
  const HskkjReport rep = hskkj_report({cases, results, charts, names, 10});
  EXPECT_EQ(lines_of(rep.document.bytes()),
            (std::vector<std::string>{"偏心荷重荷重の検討(漁港旧基準)", "  26  12  14   4   5   6        a.DAT",
                                      "$M0 偏心傾斜荷重の検討(片山・内田の方法)", "$0  1行.PFM", "$E"}));
  EXPECT_EQ(rep.bundle.bytes(), "$E\r\n");
}

TEST(HskkjReport, WrittenWithTheReportNumberAndNamedWhenUnwritable) {
  const FishingPortCases cases = hand_cases();
  const auto results = hand_results();
  const BearingCharts charts = hand_charts();
  const HskkjNames names = safety_names();
  const HskkjInputs in{cases, results, charts, names, 10};
  ReportNumberTable numbers;
  numbers.set(20, 7);
  qdx::testing::TempFolder folder;
  EXPECT_EQ(subMakeHskkjPDT(folder.path(), numbers, in), "");
  const HskkjReport rep = hskkj_report(in);
  EXPECT_EQ(folder.read("07HSKKJ.PDT"), rep.document.bytes());
  EXPECT_EQ(folder.read("07HSKKJ.PZA"), rep.bundle.bytes());
  // A folder in the bundle's place: named, and no document written.
  std::filesystem::remove(folder.file("07HSKKJ.PZA"));
  std::filesystem::remove(folder.file("07HSKKJ.PDT"));
  std::filesystem::create_directory(folder.file("07HSKKJ.PZA"));
  EXPECT_EQ(subMakeHskkjPDT(folder.path(), numbers, in), folder.file("07HSKKJ.PZA"));
  EXPECT_FALSE(folder.exists("07HSKKJ.PDT"));
  std::filesystem::remove(folder.file("07HSKKJ.PZA"));
  std::filesystem::create_directory(folder.file("07HSKKJ.PDT"));
  EXPECT_EQ(subMakeHskkjPDT(folder.path(), numbers, in), folder.file("07HSKKJ.PDT"));
}

}  // namespace
}  // namespace qdx::eccentric
