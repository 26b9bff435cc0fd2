// The figure form of the result list from results set by hand: the report
// and its bundle, the fixed grid of a sheet (text size 75: column edges 0,
// 395, ..., 3555, 3837, right edge 4119, table top 760, header end 1235),
// and every row a check point, the base reaction and the bearing add.
#include <gtest/gtest.h>

#include <functional>

#include "engine/result_lists/tests/result_list_fixture.h"

namespace qdx::engine::testing {
namespace {

// The right edge of the sheet, where the outer rules end.
constexpr int kRight = 4119;
// The left edges of the eleven columns; each text is drawn 10 to the right of its edge, so 3555
// gives 3565.
const int kX[] = {0, 395, 790, 1185, 1580, 1975, 2370, 2765, 3160, 3555, 3837};

// Writes the figure report first so that the bundle exists, then reads one drawing from it. Load
// case 23 and method 1 give "KEKKA231.PZK".
std::vector<std::string> sheet(ResultListCase& c, int method, int load_case) {
  c.figure(method);
  return drawing(c.bundle(method), "KEKKA" + std::to_string(load_case) + std::to_string(method) + ".PZK");
}

// Together with the fixture's studied cases, the report lists 0, 2, 3 and 23 in load-case order,
// each name ending in the method digit.
TEST(KekkaFigure, ReportNamesOneDrawingPerStudiedCase) {
  ResultListCase c;
  c.study(5, 3);  // LoadCase 23
  const std::vector<std::string> partial = {"結果一覧(部分係数法)",
                                            "  26  12  13   9   5   7        防波堤ケーソン.MJ2",
                                            "$N0 結果一覧表(部分係数法)",
                                            "$1                  KEKKA01.PZK",
                                            "$1                  KEKKA21.PZK",
                                            "$1                  KEKKA31.PZK",
                                            "$1                  KEKKA231.PZK",
                                            "$E"};
  EXPECT_EQ(c.figure(1), partial);
  const std::vector<std::string> frames = {"KEKKA01.PZK", "46  65", "KEKKA21.PZK", "46  65",
                                           "KEKKA31.PZK", "46  65", "KEKKA231.PZK", "46  65"};
  std::vector<std::string> names;
  const auto bundle = c.bundle(1);
  // Each drawing in the bundle opens with its name, followed by the "46  65" line.
  for (size_t i = 0; i + 1 < bundle.size(); ++i)
    if (bundle[i].rfind("KEKKA", 0) == 0) names.push_back(bundle[i]), names.push_back(bundle[i + 1]);
  EXPECT_EQ(names, frames);
  // Each of the four drawings ends with "$E", and the bundle ends with the last one.
  EXPECT_EQ(count_of(bundle, "$E"), 4);
  EXPECT_EQ(bundle.back(), "$E");

  // The safety version writes the same eight lines, with names ending in 0.
  const auto safety = c.figure(0);
  ASSERT_EQ(safety.size(), 8u);
  EXPECT_EQ(safety[0], "結果一覧(安全率法)");
  EXPECT_EQ(safety[2], "$N0 結果一覧表(安全率法)");
  EXPECT_EQ(safety[3], "$1                  KEKKA00.PZK");
  EXPECT_EQ(safety[6], "$1                  KEKKA230.PZK");
  EXPECT_EQ(c.bundle(0)[0], "KEKKA00.PZK");
}

// With no studied case the report keeps only its titles and "$E". The bundle file, named from
// entry 25, is still written, empty.
TEST(KekkaFigure, NoStudiedCaseWritesTheFrameOfTheReportAndAnEmptyBundle) {
  ResultListCase c;
  c.only({});
  EXPECT_EQ(c.figure(1), (std::vector<std::string>{"結果一覧(部分係数法)",
                                                   "  26  12  13   9   5   7        防波堤ケーソン.MJ2",
                                                   "$N0 結果一覧表(部分係数法)", "$E"}));
  ASSERT_TRUE(c.dir.exists("25KEKA.PZA"));
  EXPECT_EQ(c.file("25KEKA.PZA"), "");
}

TEST(KekkaFigure, HeaderFrameAndTexts) {
  ResultListCase c;
  const auto d = sheet(c, 0, kCrest);
  ASSERT_GT(d.size(), 14u);
  // The drawing name and size line come first, then ten full-height column rules from 760 to 1235.
  // The rule at 3837 starts at 1045, under the shared heading, before the top rule and the first
  // heading's text record.
  const std::vector<std::string> frame = {
      "KEKKA00.PZK",
      "46  65",
      "L    0  760    0 1235  0  1",
      "L  395  760  395 1235  0  1",
      "L  790  760  790 1235  0  1",
      "L 1185  760 1185 1235  0  1",
      "L 1580  760 1580 1235  0  1",
      "L 1975  760 1975 1235  0  1",
      "L 2370  760 2370 1235  0  1",
      "L 2765  760 2765 1235  0  1",
      "L 3160  760 3160 1235  0  1",
      "L 3555  760 3555 1235  0  1",
      "L 3837 1045 3837 1235  0  1",
      "L    0  760 4119  760  0  1",
      "K   10  850   75   75    0  2",
      " 波力水平 "};
  EXPECT_EQ(std::vector<std::string>(d.begin(), d.begin() + 16), frame);
  // Five rows of eleven cells, every cell written, then the two lines under
  // the names and under the units.
  const int closing = index_of(d, line_record(0, 1045, kRight, 1045));
  ASSERT_GT(closing, 14);
  EXPECT_EQ(closing, 14 + 2 * 55);
  EXPECT_EQ(d[closing + 1], line_record(0, 1235, kRight, 1235));
  EXPECT_EQ(text_at(d, 2775, 945), "  (鉛直)  ");
  EXPECT_EQ(text_at(d, 3170, 1040), "    PKH   ");
  EXPECT_EQ(text_at(d, 2380, 1040), "    Pdw   ");
  EXPECT_EQ(text_at(d, 1590, 1135), "   kN/m   ");
  EXPECT_EQ(text_at(d, 3170, 1230), "  kN･m/m  ");
  EXPECT_EQ(text_at(d, 3565, 1135), " 滑 動 ");
  EXPECT_EQ(text_at(d, 3847, 1135), " 転 倒 ");
  // The heading over the two result columns is centred elsewhere, so nothing is drawn at 3565.
  EXPECT_EQ(text_at(d, 3565, 945), "");
  // The required values of the wave situation; 1.000 in the partial-factor version.
  EXPECT_EQ(text_at(d, 3565, 1230), "  1.200");
  EXPECT_EQ(text_at(d, 3847, 1230), "  1.200");
  EXPECT_EQ(text_at(d, 3725, 945), "安全率");
  // The seismic situation has its own required values, and the partial version prints 1.000 in
  // both columns.
  const auto q = sheet(c, 0, kSeaQuake);
  EXPECT_EQ(text_at(q, 3565, 1230), "  1.000");
  EXPECT_EQ(text_at(q, 3847, 1230), "  1.100");
  const auto p = sheet(c, 1, kCrest);
  EXPECT_EQ(text_at(p, 3565, 1230), "  1.000");
  EXPECT_EQ(text_at(p, 3847, 1230), "  1.000");
  EXPECT_EQ(text_at(p, 3650, 945), "耐力作用比");
}

// From the first check point's level line to the end of the sheet: the rows
// of the point, the outer borders, the base reaction and one sand section.
TEST(KekkaFigure, CheckPointBaseReactionAndBearingRows) {
  ResultListCase c;
  // One sand section at -12 with its spread reaction and qa, so that the sheet ends with a single
  // bearing block.
  BearingResult& b = c.results->bearing[kCrest];
  b.levels[0].upper_level = -12;
  b.spread[0][0].b1 = 24, b.spread[0][0].p1s = 250, b.spread[0][0].p2s = 20;
  b.sand[0].qa = 600;
  const auto d = sheet(c, 0, kCrest);
  std::vector<std::string> expected = {line_record(0, 1425, kRight, 1425)};
  expected += text_record(10, 1420, " -10.000 m 面");
  // Nine force columns, then the two result columns, left blank as seven spaces.
  const char* forces[] = {"  1500.000", "     0.000", "  -800.000", "  6000.000", " -2222.000", "     0.000",
                          "     0.000", "    12.500", "     3.250", "       ", "       "};
  for (int i = 0; i < 11; ++i) expected += text_record(kX[i] + 10, 1515, forces[i]);
  const char* moments[] = {"  9000.000", "     0.000", "-10666.667", " 60000.000", "-22220.000", "     0.000",
                           "     0.000", "    25.000", "     6.500", "       ", "       "};
  for (int i = 0; i < 11; ++i) {
    expected += text_record(kX[i] + 10, 1610, moments[i]);
    // A column rule follows each cell but the last, spanning the row pair from 1425 to 1615.
    if (i < 10) expected.push_back(line_record(kX[i + 1], 1425, kX[i + 1], 1615));
  }
  expected.push_back(line_record(0, 1615, kRight, 1615));
  expected.push_back(line_record(0, 1710, kRight, 1710));
  // Rows are 95 apart and texts sit 5 above a row's bottom; the summary row ends at 1710.
  expected += text_record(10, 1705, " ΣV=2990.500  ΣH=1503.250  ΣMV=27138.333  ΣMH=9006.500  μ=0.60");
  expected += text_record(3565, 1705, "  1.193");
  expected += text_record(3847, 1705, "  3.013");
  expected.push_back(line_record(3555, 1710, 3555, 1615));
  expected.push_back(line_record(3837, 1710, 3837, 1615));
  // The outer borders run from the table top to the last row of the point.
  expected.push_back(line_record(0, 760, 0, 1710));
  expected.push_back(line_record(kRight, 760, kRight, 1710));
  // The base reaction begins two rows below the table, at 1710 + 190 - 5.
  expected += text_record(10, 1895, "  壁体底面反力");
  expected += text_record(10, 1990, "    P1 = 283.600 (kN/m\\U2)    偏心量 e = 2.500 (m)");
  expected += text_record(10, 2085, "    P2 =  15.250 (kN/m\\U2)           x = 7.500 (m)");
  expected += text_record(10, 2180, "     b =  20.000 (m)               θ=  26.7 (度)");
  // The bearing block begins two rows after the base reaction's last line (2180 + 190).
  expected += text_record(10, 2370, "  地盤支持力");
  expected += text_record(10, 2465, "   砂質土面(-12.000m)");
  expected += text_record(10, 2560, "     b' =  24.000 (m)");
  expected += text_record(10, 2655, "    P1' = 250.000 (kN/m\\U2)   P2' =  20.000(kN/m\\U2)");
  expected += text_record(10, 2750, "     qa = 600.000 (kN/m\\U2)");
  expected.push_back("$E");
  // Compares everything from the first rule of the point to the end of the drawing.
  const int at = index_of(d, expected[0]);
  ASSERT_GT(at, 0);
  EXPECT_EQ(std::vector<std::string>(d.begin() + at, d.end()), expected);
}

// The partial-factor version prints the forces of the sliding column and
// the moments of the overturning column, with Fs and Fo of each.
TEST(KekkaFigure, PartialVersionTakesForcesAndMomentsFromTheirColumns) {
  ResultListCase c;
  ForceTotals& t = c.crest().totals[0];
  // Column 1 holds the force and column 2 the moment shown; ph_moment[1] = 1 and ph[2] = 2 must
  // not appear.
  t.ph[1] = 1560, t.ph_moment[1] = 1;
  t.ph[2] = 2, t.ph_moment[2] = 10080;
  c.crest().stability[0].fs[1] = 1.111, c.crest().stability[0].fo[2] = 2.222;
  const auto d = sheet(c, 1, kCrest);
  EXPECT_EQ(text_at(d, 10, 1515), "  1560.000");
  EXPECT_EQ(text_at(d, 10, 1610), " 10080.000");
  EXPECT_EQ(text_at(d, 3565, 1705), "  1.111");
  EXPECT_EQ(text_at(d, 3847, 1705), "  2.222");
}

// A check point whose values are wider than their columns (an upward
// force that makes V < 0 gives a sliding factor such as -735.944): each
// value keeps its sign and magnitude within its column with fewer
// decimals, never running through the column's rule, and the summary text
// of 100 bytes (94 fit before the rule of the result columns, (3555 - 20) x
// 2 / 75) is drawn with characters 75 x 94 / 100 = 70 wide.
TEST(KekkaFigure, ValuesWiderThanTheirColumnsStayWithinThem) {
  // -123456.789 keeps two decimals in 10 columns, while -1234567890 fits at no precision and
  // becomes asterisks. Fs -735.944 and Fo 1234.568 lose a decimal to fit 7 columns.
  ResultListCase c;
  ForceTotals& t = c.crest().totals[0];
  t.weight_moment[0] = -123456.789, t.uplift[0] = -1234567890;
  t.sum_v[0] = -12345.678, t.sum_h[0] = 12345.678, t.sum_mv[0] = -123456.789, t.sum_mh[0] = 123456.789;
  t.passive[0] = 1234.567, t.passive_moment[0] = 12345.678;
  c.crest().stability[0].fs[0] = -735.944, c.crest().stability[0].fo[0] = 1234.568;
  const auto d = sheet(c, 0, kCrest);
  EXPECT_EQ(text_at(d, kX[3] + 10, 1610), "-123456.79");
  EXPECT_EQ(text_at(d, kX[2] + 10, 1515), "**********");
  EXPECT_EQ(text_at(d, 3565, 1705), "-735.94");
  EXPECT_EQ(text_at(d, 3847, 1705), "1234.57");
  // The record's third number is the reduced character width, 70.
  const int at = index_of(d, "K   10 1705   70   75    0  2");
  ASSERT_GT(at, 0);
  EXPECT_EQ(d[at + 1], " ΣV=-12345.678  ΣH=12345.678  ΣMV=-123456.789  ΣMH=123456.789  μ=0.60  R=1234.567  "
                       "Rm=12345.678");
}

// A factor cut to its column of 7 is rounded from the three decimals the
// result file and the CSV print, half away from zero: -320.085 (held as
// -320.08499…) reads -320.09, never -320.08; 1234.125 reads 1234.13.
TEST(KekkaFigure, ValuesCutToTheirColumnsAgreeWithTheThreeDecimals) {
  ResultListCase c;
  c.crest().stability[0].fs[0] = -320.085, c.crest().stability[0].fo[0] = 1234.125;
  const auto d = sheet(c, 0, kCrest);
  EXPECT_EQ(text_at(d, 3565, 1705), "-320.09");
  EXPECT_EQ(text_at(d, 3847, 1705), "1234.13");
}

// One summary case: a label, the version, the load case, a change to the fixture and the text
// expected at (10, 1705).
struct SummaryCase {
  const char* what;
  int method;
  int load_case;
  std::function<void(ResultListCase&)> set;
  const char* text;
};

TEST(KekkaFigure, SummaryTextByVersionSituationAnchorsAndPassiveResistance) {
  // Anchors on column 0: TV 100, TV moment 1500, and the horizontal terms given.
  auto anchors = [](ForceTotals& t, double th, double th_moment) {
    t.anchor_used[0] = 1;
    t.anchor_tv[0] = 100, t.anchor_th[0] = th, t.anchor_tv_moment[0] = 1500, t.anchor_th_moment[0] = th_moment;
  };
  // Sums on side 1 of the seismic case, so that the sign of the anchors can be checked.
  auto harbour_quake = [](ResultListCase& c) {
    ForceTotals& t = c.quake(1).totals[0];
    t.sum_v[0] = 1000, t.sum_h[0] = 200, t.sum_mv[0] = 5000, t.sum_mh[0] = 800;
    c.quake(1).stability[0].mu_d[0] = 0.6;
  };
  // Side 0 adds the anchors: 2990.5 + 100 = 3090.5 and 1503.25 - 50 = 1453.25. Side 1 subtracts
  // them: 200 - 50 = 150 and 800 - 400 = 400. γa 1.00009 lies within tolerance and keeps the plain
  // text.
  const SummaryCase cases[] = {
      {"partial, wave, both γa 1", 1, kCrest, [](ResultListCase&) {},
       " ΣV=2990.500  ΣH=1503.250  ΣMV=27138.333  ΣMH=9006.500  fd=0.60"},
      {"partial, wave, γa within 0.0001 of 1", 1, kCrest,
       [](ResultListCase& c) { c.crest().stability[0].gamma_a[1] = 1.00009; },
       " ΣV=2990.500  ΣH=1503.250  ΣMV=27138.333  ΣMH=9006.500  fd=0.60"},
      {"partial, wave, γa of overturning 1.1", 1, kCrest,
       [](ResultListCase& c) {
         c.crest().stability[0].gamma_a[2] = 1.1;
         c.crest().totals[0].action_ms[2] = 9907.15;
       },
       " ΣV=2990.500 γaΣH=1503.250 ΣMV=27138.333 γaΣMH=9907.150  fd=0.60"},
      {"partial, seismic with γa 1", 1, kSeaQuake,
       [](ResultListCase& c) { c.quake(0).stability[0].gamma_a[1] = c.quake(0).stability[0].gamma_a[2] = 1; },
       " ΣV=0.000 γaΣH=0.000 ΣMV=0.000 γaΣMH=0.000  fd=0.00"},
      {"safety, anchors on side 0 added", 0, kCrest, [&](ResultListCase& c) { anchors(c.crest().totals[0], -50, -400); },
       " ΣV=3090.500  ΣH=1453.250  ΣMV=28638.333  ΣMH=8606.500  μ=0.60"},
      {"safety, anchors on side 1 subtracted", 0, kHarbourQuake,
       [&](ResultListCase& c) {
         harbour_quake(c);
         anchors(c.quake(1).totals[0], 50, 400);
       },
       " ΣV=1100.000  ΣH=150.000  ΣMV=6500.000  ΣMH=400.000  μ=0.60"},
      {"safety, side 1 without anchors", 0, kHarbourQuake, harbour_quake,
       " ΣV=1000.000  ΣH=200.000  ΣMV=5000.000  ΣMH=800.000  μ=0.60"},
      {"safety, passive resistance", 0, kCrest, [](ResultListCase& c) { c.crest().totals[0].passive[0] = 30; },
       " ΣV=2990.500  ΣH=1503.250  ΣMV=27138.333  ΣMH=9006.500  μ=0.60  R=30.000  Rm=0.000"},
      {"partial, passive moment only", 1, kCrest,
       [](ResultListCase& c) { c.crest().totals[0].passive_moment[2] = -45; },
       " ΣV=2990.500  ΣH=1503.250  ΣMV=27138.333  ΣMH=9006.500  fd=0.60  R=0.000 Rm=-45.000"},
      {"partial, passive resistance of 0.0001 or less", 1, kCrest,
       [](ResultListCase& c) { c.crest().totals[0].passive[1] = 0.0001; },
       " ΣV=2990.500  ΣH=1503.250  ΣMV=27138.333  ΣMH=9006.500  fd=0.60"},
  };
  // A fresh fixture for each case, so no change carries over.
  for (const SummaryCase& s : cases) {
    ResultListCase c;
    s.set(c);
    EXPECT_EQ(text_at(sheet(c, s.method, s.load_case), 10, 1705), s.text) << s.what;
  }
}

// texts holds three strings per row: the left text, column 9 and column 10.
struct RowCase {
  const char* what;
  int method;
  std::function<void(ResultListCase&)> set;
  std::vector<std::string> texts;  // left text, column 9, column 10, per row
};

// A provisional backfill (method 1) with both factors and ratios set, so either version finds its
// values.
void provisional(ResultListCase& c, int vertical) {
  BackfillResult& b = c.crest().backfill[0];
  b.method = 1, b.vertical_flag = vertical;
  b.r = 120.5, b.mh = 361.5, b.pv = 30, b.mv = 600;
  b.fs = 1.45, b.ratio = 1.12, b.fo = 2.75, b.fo_reserved = 0;
}

// A backfill by another method (2), with the values of both versions.
void wedges(ResultListCase& c) {
  BackfillResult& b = c.crest().backfill[0];
  b.method = 2;
  b.r = 250, b.rd = 250, b.sum_vd = 2990.5, b.action = 1653.575, b.fd = 0.6;
  b.fs = 1.45, b.ratio = 1.12;
}

// Both versions' pull-out values are set; each version must read only its own.
void pull_out(ResultListCase& c) {
  CellularPointResult& r = c.results->cellular[kCrest].point[0];
  r.computed = 1;
  r.mf = 150, r.wt[0] = 27138.333, r.ph[0] = 9006.5, r.f = 3.03;
  r.mfd = 120, r.wt[1] = 26000, r.s = 9907.15, r.ratio = 1.05;
}

TEST(KekkaFigure, BackfillAndPullOutRows) {
  const RowCase cases[] = {
      {"provisional backfill, safety factors", 0, [](ResultListCase& c) { provisional(c, 0); },
       {"〔暫定裏込め時〕  R=120.500  Rm=361.500", "  1.450", "  2.750"}},
      // The reserved value after Fo is no result: not printed as one.
      {"provisional backfill with its vertical component, partial factors", 1,
       [](ResultListCase& c) { provisional(c, 1); },
       {"〔暫定裏込め時〕  R=120.500  Rm=361.500  Rv=30.000  Rvm=600.000", "  1.120", "  -----"}},
      {"trial wedges, safety factors", 0, wedges, {"〔暫定裏込め時〕  R=250.000", "  1.450", "  -----"}},
      {"trial wedges, partial factors", 1, wedges,
       {"〔暫定裏込め時〕  Rd=250.000  ∑V=2990.500  γa∑H=1653.575  fd=0.60", "  1.120", "  -----"}},
      {"pull-out, safety factors", 0, pull_out,
       {"〔抜け出し検討〕  Mf=150.000  ∑MV=27138.333  ∑MH=9006.500", "  -----", "  3.030"}},
      {"pull-out, partial factors", 1, pull_out,
       {"〔抜け出し検討〕  Mfd=120.000  ∑MV=26000.000  γa∑MH=9907.150", "  -----", "  1.050"}},
      {"backfill, then pull-out", 0,
       [](ResultListCase& c) {
         provisional(c, 0);
         pull_out(c);
       },
       {"〔暫定裏込め時〕  R=120.500  Rm=361.500", "  1.450", "  2.750",
        "〔抜け出し検討〕  Mf=150.000  ∑MV=27138.333  ∑MH=9006.500", "  -----", "  3.030"}},
  };
  for (const RowCase& r : cases) {
    ResultListCase c;
    r.set(c);
    const auto d = sheet(c, r.method, kCrest);
    std::vector<std::string> got;
    int bottom = 1710;
    // Each extra row is 95 below the last, starting under the summary row at 1710. Its full-width
    // rule and both result-column rules must be present.
    for (size_t k = 0; k < r.texts.size(); k += 3) {
      bottom += 95;
      got.push_back(text_at(d, 10, bottom - 5));
      got.push_back(text_at(d, 3565, bottom - 5));
      got.push_back(text_at(d, 3847, bottom - 5));
      EXPECT_GE(index_of(d, line_record(0, bottom, kRight, bottom)), 0) << r.what;
      EXPECT_GE(index_of(d, line_record(3555, bottom, 3555, bottom - 95)), 0) << r.what;
      EXPECT_GE(index_of(d, line_record(3837, bottom, 3837, bottom - 95)), 0) << r.what;
    }
    EXPECT_EQ(got, r.texts) << r.what;
    // The right border grows to the bottom of the last extra row.
    EXPECT_GE(index_of(d, line_record(kRight, 760, kRight, bottom)), 0) << r.what;
    // The base reaction stays two rows below the last extra row.
    EXPECT_EQ(text_at(d, 10, bottom + 190 - 5), "  壁体底面反力") << r.what;
  }
  // Without either, the base reaction follows the summary row.
  ResultListCase c;
  EXPECT_EQ(text_at(sheet(c, 0, kCrest), 10, 1895), "  壁体底面反力");
}

// A second check point the force totals did not compute prints zeros; every
// case, side 1 too, prints the plane level of side 0.
TEST(KekkaFigure, PointNotComputedAndTheLevelOfSide0) {
  ResultListCase c;
  // The second point has no force totals set, so its values come out as zeros. Its negative level
  // differs from its check level, to show which one is printed.
  c.run->design.check_point_count = 2;
  c.run->check_points[1].check_level = 2, c.run->check_points[1].negative_level = 1.5;
  const auto d = sheet(c, 0, kCrest);
  EXPECT_EQ(text_at(d, 10, 1895), " +2.000 m 面");
  EXPECT_EQ(text_at(d, 10, 1990), "     0.000");
  EXPECT_EQ(text_at(d, 3170, 2085), "     0.000");
  EXPECT_EQ(text_at(d, 10, 2180), " ΣV=0.000  ΣH=0.000  ΣMV=0.000  ΣMH=0.000  μ=0.00");
  EXPECT_EQ(text_at(d, 3565, 2180), "  0.000");
  // The left border reaches the summary row of the second point (2180 + 5).
  EXPECT_GE(index_of(d, line_record(0, 760, 0, 2185)), 0);
  const auto side1 = sheet(c, 0, kHarbourQuake);
  EXPECT_EQ(text_at(side1, 10, 1420), " -10.000 m 面");
  EXPECT_EQ(text_at(side1, 10, 1895), " +2.000 m 面");
}

TEST(KekkaFigure, TideLevelsAndTitle) {
  ResultListCase c;
  DesignConditions& d = c.run->design;
  // A name longer than the last used slot's width stands whole.
  c.run->tide_report_name[0] = "H.W.L.+tide";
  d.tide_used[2] = 1, d.tide_level[2] = -0.5, c.run->tide_report_name[2] = "L.W.L.";
  auto s = sheet(c, 0, kCrest);
  EXPECT_EQ(text_at(s, 10, 90), " 潮  位");
  EXPECT_EQ(text_at(s, 10, 185), "   H.W.L.+tide   +1.000 (m)");
  EXPECT_EQ(text_at(s, 10, 280), "     L.W.L.   -0.500 (m)");
  EXPECT_EQ(text_at(s, 10, 723), " 検討潮位：H.W.L.+tide  波圧作用時－波の山が作用する場合");
  // A box of three rules closes the tide block between 610 and 760.
  for (int line : {0, 1, 2}) {
    const std::string box[] = {line_record(0, 760, 0, 610), line_record(0, 610, kRight, 610),
                               line_record(kRight, 610, kRight, 760)};
    EXPECT_GE(index_of(s, box[line]), 0) << line;
  }
  // The last used slot's name sets the width.
  c.run->tide_report_name[2] = "ABCDEFGHIJ";
  c.run->tide_report_name[0] = "H.W.L.";
  s = sheet(c, 0, kCrest);
  EXPECT_EQ(text_at(s, 10, 185), "       H.W.L.   +1.000 (m)");
  EXPECT_EQ(text_at(s, 10, 280), "   ABCDEFGHIJ   -0.500 (m)");
  // Case titles follow the document's method, not the version printed.
  d.partial_factor_method = 1;
  // Switching the document's method on changes the title of a safety-version sheet.
  s = sheet(c, 0, kHarbourQuake);
  EXPECT_EQ(text_at(s, 10, 723), " 検討潮位：H.W.L.  レベル1地震動に関する変動状態－港内側へ作用する場合");
}

struct ConditionCase {
  const char* what;
  int load_case;
  std::function<void(ResultListCase&)> set;
  std::vector<std::string> texts;  // at x 1210 from y 90 down
};

// Sets the tsunami slot read by kPush, with every input set, so each formula shows only its own
// lines.
void tsunami(ResultListCase& c, int formula) {
  c.study(kPush);
  TsunamiCase& t = c.run->design.tsunami.slot[0][0];
  t.tsunami_formula = formula;
  t.tsunami_amplitude = 2.5, t.tsunami_eta_f = 1.2, t.tsunami_eta_r = 0.3;
  t.tsunami_alpha_f = 3, t.tsunami_alpha_r = 1;
}

TEST(KekkaFigure, ConditionsOfEachSituation) {
  auto wave = [](ResultListCase& c, int length_switch) {
    // Table row 0 supplies the design height and length, and slot 0 the period and angle.
    WaveSetup& w = c.pressure->table[0].setup;
    w.design_height = 9.9, w.design_length = 123.456;
    WaveSlot& s = c.run->design.wave[0];
    s.wave_period = 11, s.incidence_angle = 15, s.wave_length_switch = length_switch;
  };
  const ConditionCase cases[] = {
      {"wave, period given", kCrest, [&](ResultListCase& c) { wave(c, 0); },
       {" 波浪条件", "    Ｈ\\DD =   9.900 (m)", "    Ｔ  =  11.000 (s)", "    Ｌ  = 123.456 (m)",
        "    β  =  15.000 (ﾟ)"}},
      {"wave, length given", kCrest, [&](ResultListCase& c) { wave(c, 1); },
       {" 波浪条件", "    Ｈ\\DD =   9.900 (m)", "    Ｌ  = 123.456 (m)", "    β  =  15.000 (ﾟ)"}},
      {"seismic", kSeaQuake, [](ResultListCase& c) { c.run->design.seismic_coefficient[0] = 0.15; },
       {" 設計震度", "            0.150"}},
      {"Tanimoto", kPush, [](ResultListCase& c) { tsunami(c, 0); },
       {" 津波諸元   (谷本式)", "    ai  =   2.500 ", "    ηr =   0.300 (m)"}},
      {"modified Tanimoto", kPush, [](ResultListCase& c) { tsunami(c, 1); },
       {" 津波諸元   (修正谷本式)", "    ai  =   2.500 ", "    ηr =   0.300 (m)"}},
      {"hydrostatic difference", kPush, [](ResultListCase& c) { tsunami(c, 2); },
       {" 津波諸元   (静水圧差式)", "    ηf =   1.200 (m)", "    ηr =   0.300 (m)", "    αf =   3.000 ",
        "    αr =   1.000 "}},
      {"proposed formula", kPush, [](ResultListCase& c) { tsunami(c, 3); },
       {" 津波諸元   (水工研提案式)", "    ηf =   1.200 (m)", "    ηr =   0.300 (m)", "    αf =   3.000 ",
        "    αr =   1.000 "}},
      {"hydrostatic difference without overflow", kPush, [](ResultListCase& c) { tsunami(c, 4); },
       {" 津波諸元   (静水圧差式(非越流))", "    ηf =   1.200 (m)", "    ηr =   0.300 (m)", "    αf =   3.000 ",
        "    αr =   1.000 "}},
      {"user-set intensities", kCrest,
       [&](ResultListCase& c) {
         wave(c, 0);
         c.run->design.intensity_input = 1;
       },
       {}},
  };
  for (const ConditionCase& k : cases) {
    ResultListCase c;
    k.set(c);
    const auto d = sheet(c, 0, k.load_case);
    std::vector<std::string> got;
    // Collects every text drawn at x 1210, then checks each one's row, 95 apart from 90.
    for (size_t i = 0; i + 1 < d.size(); ++i)
      if (d[i].rfind("K 1210 ", 0) == 0) got.push_back(d[i + 1]);
    EXPECT_EQ(got, k.texts) << k.what;
    for (size_t i = 0; i < k.texts.size(); ++i)
      EXPECT_EQ(text_at(d, 1210, 90 + 95 * static_cast<int>(i)), k.texts[i]) << k.what;
  }
}

struct BearingCase {
  const char* what;
  std::function<void(ResultListCase&)> set;
  std::vector<std::string> texts;  // from "  地盤支持力" on
};

// Sets the levels, both spread reactions, every surface's qa and the composite reaction, so that
// the type alone decides what is printed.
void section(ResultListCase& c, int g, int type) {
  c.run->design.ground_section_count = std::max(c.run->design.ground_section_count, g + 1);
  c.run->design.ground[g].section_type = type;
  BearingResult& b = c.results->bearing[kCrest];
  b.levels[g].upper_level = -12, b.levels[g].lower_level = -15;
  b.spread[g][0].b1 = 24, b.spread[g][0].p1s = 250, b.spread[g][0].p2s = 20;
  b.spread[g][1].b1 = 30, b.spread[g][1].p1s = 180, b.spread[g][1].p2s = 60;
  b.sand[g].qa = 600, b.clay[g].qa = 210, b.scp[g].qa = 330;
  b.mound_bottom[g].l1g = 6.5, b.mound_bottom[g].l2g = 7.25, b.mound_bottom[g].q_g = 310;
}

TEST(KekkaFigure, BearingOfEachGroundSection) {
  const std::string sand = "   砂質土面(-12.000m)", spread_b = "     b' =  24.000 (m)";
  const std::string spread_p = "    P1' = 250.000 (kN/m\\U2)   P2' =  20.000(kN/m\\U2)";
  const std::string second_b = "     b' =  30.000 (m)", second_p = "    P1' = 180.000 (kN/m\\U2)   P2' =  60.000(kN/m\\U2)";
  const BearingCase cases[] = {
      {"no section", [](ResultListCase& c) { c.run->design.ground_section_count = 0; }, {}},
      {"sand, composite reaction",
       [](ResultListCase& c) {
         section(c, 0, 1);
         c.results->bearing[kCrest].levels[0].composite_used = 1;
       },
       {"  地盤支持力", sand, "     L1 =   6.500 (m)       L2 =    7.250 (m)", "     q\\DG = 310.000 (kN/m\\U2)",
        "     qa = 600.000 (kN/m\\U2)"}},
      {"clay", [](ResultListCase& c) { section(c, 0, 3); },
       {"  地盤支持力", "   粘性土面(-12.000m)", spread_b, spread_p, "     qa = 210.000 (kN/m\\U2)"}},
      {"SCP over sand, second layer by its spread reaction",
       [](ResultListCase& c) {
         section(c, 0, 4);
         c.results->bearing[kCrest].levels[0].composite_used = 1;
       },
       {"  地盤支持力", sand, "     L1 =   6.500 (m)       L2 =    7.250 (m)", "     q\\DG = 310.000 (kN/m\\U2)",
        "     qa = 600.000 (kN/m\\U2)", "   SCP改良面(-15.000m)", second_b, second_p, "     qa = 330.000 (kN/m\\U2)"}},
      {"two sections", [](ResultListCase& c) { section(c, 0, 2), section(c, 1, 5); },
       {"  地盤支持力", "   A断面", sand, spread_b, spread_p, "     qa = 600.000 (kN/m\\U2)", "   粘性土面(-15.000m)",
        second_b, second_p, "     qa = 210.000 (kN/m\\U2)", "   B断面", "   SCP改良面(-12.000m)", spread_b, spread_p,
        "     qa = 330.000 (kN/m\\U2)"}},
  };
  for (const BearingCase& k : cases) {
    ResultListCase c;
    // The count is reset first, so that only the sections a case sets appear.
    c.run->design.ground_section_count = 0;
    k.set(c);
    const auto texts = texts_of(sheet(c, 0, kCrest));
    const int at = index_of(texts, "  地盤支持力");
    const std::vector<std::string> got = at < 0 ? std::vector<std::string>{}
                                                : std::vector<std::string>(texts.begin() + at, texts.end());
    EXPECT_EQ(got, k.texts) << k.what;
  }
  // Rows of 95 with an empty row after each section: A from 2465, B after
  // nine rows and the empty one.
  ResultListCase c;
  section(c, 0, 2), section(c, 1, 5);
  const auto d = sheet(c, 0, kCrest);
  EXPECT_EQ(text_at(d, 10, 2370), "  地盤支持力");
  EXPECT_EQ(text_at(d, 10, 2465), "   A断面");
  EXPECT_EQ(text_at(d, 10, 3225), "     qa = 210.000 (kN/m\\U2)");
  EXPECT_EQ(text_at(d, 10, 3415), "   B断面");
}

}  // namespace
}  // namespace qdx::engine::testing
