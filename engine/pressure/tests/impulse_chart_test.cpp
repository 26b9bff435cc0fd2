// The impulse chart "B_SH%02d.PZK" against the fixed records of its chart,
// a small hand-made chart file, and the failures of a bad chart file.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/pressure/impulse_chart.h"
#include "engine/pressure/nami_file.h"
#include "engine/pressure/tests/haatsu_report_fixture.h"
#include "platform/text/c_text.h"

namespace qdx::engine::testing {
namespace {

std::vector<std::string> chart(HaatsuReport& r, int slot, double bm_ratio, double depth_ratio, double alpha_i1) {
  WaveSetup& w = r.wave(slot, 0).setup;
  w.bm_ratio = bm_ratio, w.depth_ratio = depth_ratio, w.alpha_i1 = alpha_i1;
  draw_impulse_chart(*r.run, slot, r.wave(slot, 0));
  return r.lines(text::sj_format("B_SH%02d.PZK", slot));
}

TEST(ImpulseChart, HeadCurvesTicksFrameAndReferenceLine) {
  HaatsuReport r;
  const std::vector<std::string> lines = chart(r, 1, 0.125, 0.625, 0.9);
  ASSERT_GE(lines.size(), 40u);
  EXPECT_EQ(lines[0], "B_SH01.PZK");
  EXPECT_EQ(lines[1], "46  30");
  EXPECT_EQ(find_line(lines, "$E"), -1);
  // Curve 0 (three points) gives two lines; the one-point curve none.
  // (u, v) = (10, 50) is X = 2500 + 180, Y = 500 + 900.
  EXPECT_EQ(lines[2], "L 2680 1400 2860 1580 0 2");
  EXPECT_EQ(lines[3], "L 2860 1580 3040 1760 0 2");
  // Then the ticks of the lower and upper edge at k·180 from the left.
  EXPECT_EQ(lines[4], "L 2680 2300 2680 2264 0 2");
  EXPECT_EQ(lines[5], "L 2680  500 2680  536 0 2");
  EXPECT_EQ(lines[16], "L 3760 2300 3760 2264 0 2");
  EXPECT_EQ(lines[17], "L 3760  500 3760  536 0 2");
  // The left and right edge at every 10 of v: v = 10 is Y = 2120.
  EXPECT_EQ(lines[18], "L 2500 2120 2536 2120 0 2");
  EXPECT_EQ(lines[19], "L 3940 2120 3904 2120 0 2");
  EXPECT_EQ(lines[35], "L 3940  680 3904  680 0 2");
  const std::vector<std::string> frame = {"L 2500 2300 3940 2300 0 2", "L 3940  500 3940 2300 0 2",
                                          "L 3940  500 2500  500 0 2", "L 2500 2300 2500  500 0 2",
                                          "L 2500 1760 3940 1760 1 2"};
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 36, lines.begin() + 41), frame);
}

TEST(ImpulseChart, AxisNumbersLabelsTitleAndBrackets) {
  HaatsuReport r;
  const std::vector<std::string> lines = chart(r, 0, 0.125, 0.625, 0.9);
  // Abscissa "0.2": X = 2500 + 720 − trunc(3·70·0.25) = 3168, Y = 2300 + 105.
  EXPECT_EQ(lines[find_line(lines, "K 3168 2405   70   70    0 2") + 1], "0.2");
  // Left ordinate "0.4" at v = 40: X = 2500 − (4·70)/2, Y = 500 + 1080 + 35.
  EXPECT_EQ(lines[find_line(lines, "K 2360 1615   70   70    0 2") + 1], "0.4");
  // Right ordinate "0" at its top: X = 3940 + 35, Y = 500 + 0 + 35.
  EXPECT_EQ(lines[find_line(lines, "K 3975  535   70   70    0 2") + 1], "0");
  const char* labels[10] = {"K 3678 1714   50   50    0 2", "K 3291  780   50   50    0 2",
                            "K 3221  905   50   50    0 2", "K 3172  973   50   50    0 2",
                            "K 3136 1025   50   50    0 2", "K 3111 1070   50   50    0 2",
                            "K 3089 1110   50   50    0 2", "K 3066 1148   50   50    0 2",
                            "K 3039 1187   50   50    0 2", "K 3009 1226   50   50    0 2"};
  for (int k = 0; k < 10; ++k) {
    SCOPED_TRACE(k);
    const int at = find_line(lines, labels[k]);
    ASSERT_GE(at, 0);
    EXPECT_EQ(lines[at + 1], "0." + std::to_string(k));
  }
  EXPECT_EQ(lines[find_line(lines, "K 3328  716   70   70    0 2") + 1], "α\\dI\\d1");
  // The first brace about the level 450, 300 high.
  EXPECT_GE(find_line(lines, "P  560  300  560  330  530  330  2"), 0);
  EXPECT_GE(find_line(lines, "L  530  330  530  420 0 2"), 0);
  EXPECT_GE(find_line(lines, "P  530  570  560  570  560  600  2"), 0);
  // The last pair of parentheses.
  EXPECT_EQ(lines.back(), "P 2300 4000 2000 3850 2300 3700  2");
}

TEST(ImpulseChart, DesignPointWithItsLeadersAndValue) {
  HaatsuReport r;
  const std::vector<std::string> lines = chart(r, 0, 0.125, 0.625, 0.9);
  // X = 2500 + trunc(0.125·200·18) = 2950, Y = 500 + trunc(37.5·18) = 1175.
  const int at = find_line(lines, "L 2950 1175 2950 2300 0 2");
  ASSERT_GE(at, 0);
  EXPECT_EQ(lines[at + 1], "L 2950 1175 2500 1175 0 2");
  EXPECT_EQ(lines[at + 2], "K 2985 1210   70   70    0 2");
  EXPECT_EQ(lines[at + 3], "α\\dI\\d1=0.9000");
}

TEST(ImpulseChart, DesignPointOutsideTheFrameIsDrawnWhereItFalls) {
  HaatsuReport r;
  const std::vector<std::string> lines = chart(r, 0, 0.5, -0.1, -0.25);
  // X = 2500 + 1800, Y = 500 + trunc(110·18) = 2480.
  const int at = find_line(lines, "L 4300 2480 4300 2300 0 2");
  ASSERT_GE(at, 0);
  EXPECT_EQ(lines[at + 1], "L 4300 2480 2500 2480 0 2");
  EXPECT_EQ(lines[at + 3], "α\\dI\\d1=-0.2500");
}

// Every record but the design point's three is the same for every case.
TEST(ImpulseChart, OnlyTheDesignPointDependsOnTheCase) {
  HaatsuReport r;
  std::vector<std::string> a = chart(r, 0, 0.125, 0.625, 0.9);
  std::vector<std::string> b = chart(r, 0, 0.3, 0.2, 0.1);
  ASSERT_EQ(a.size(), b.size());
  int differing = 0;
  for (std::size_t i = 0; i < a.size(); ++i) differing += a[i] != b[i];
  EXPECT_EQ(differing, 4);  // two lines, the text record and its text
}

struct BadNami {
  const char* name;
  std::string bytes;
  bool present;
  std::string message;
};

TEST(ImpulseChart, BadChartFileEndsTheRunWithItsMessage) {
  NamiBytes too_many;
  too_many.count(1001);
  NamiBytes negative;
  negative.count(2).point(1, 2).point(3, 4).count(-1);
  NamiBytes short_points;
  short_points.count(2).point(1, 2);
  NamiBytes ten_curves;
  for (int c = 0; c < 10; ++c) ten_curves.count(0);
  const std::string range = "error|NAMI の 曲線の点数 (";
  const BadNami cases[] = {
      {"missing", "", false, std::string("error|") + kNamiMissingMessage},
      {"count above 1000", too_many.bytes, true, range + "1001) が範囲 0～1000 を外れています。\n計算を中止します。"},
      {"negative count", negative.bytes, true, range + "-1) が範囲 0～1000 を外れています。\n計算を中止します。"},
      {"points cut short", short_points.bytes, true, std::string("error|") + kNamiDamagedMessage},
      {"ten curves only", ten_curves.bytes, true, std::string("error|") + kNamiDamagedMessage},
  };
  for (const BadNami& c : cases) {
    SCOPED_TRACE(c.name);
    HaatsuReport r;
    std::filesystem::remove(r.dir.file("NAMI"));
    if (c.present) r.dir.write("NAMI", c.bytes);
    Captured captured;
    EXPECT_EQ(ending_status([&] { draw_impulse_chart(*r.run, 0, r.wave(0, 0)); }), -1);
    EXPECT_EQ(captured.messages, std::vector<std::string>{c.message});
    EXPECT_FALSE(r.dir.exists("B_SH00.PZK"));
  }
}

// A point that is no number cannot be placed: the two lines that would
// meet it are left out, the rest of the curve is drawn.
TEST(ImpulseChart, PointThatIsNoNumberDrawsNoLine) {
  HaatsuReport r;
  NamiBytes n;
  n.count(3).point(std::nan(""), 10).point(40, 20).point(30, 30);
  for (int c = 1; c < 11; ++c) n.count(0);
  r.dir.write("NAMI", n.bytes);
  const std::vector<std::string> lines = chart(r, 0, 0.125, 0.625, 0.9);
  EXPECT_EQ(lines[2], "L 2860 1580 3040 1760 0 2");
  EXPECT_EQ(lines[3], "L 2680 2300 2680 2264 0 2");
}

TEST(ImpulseChart, ChartFileMayHoldMoreThanItsElevenCurves) {
  HaatsuReport r;
  r.dir.write("NAMI", small_nami() + "trailing bytes");
  EXPECT_EQ(chart(r, 0, 0.125, 0.625, 0.9)[2], "L 2680 1400 2860 1580 0 2");
}

}  // namespace
}  // namespace qdx::engine::testing
