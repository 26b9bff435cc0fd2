// The figure of the floating caisson: the box caisson's records worked by
// hand, and the edge cases of the mat, the chains along the base, the
// dimensions of G, M and C and the filling of the chambers.
#include "main/floating/floating_figure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "main/datastore/block_outline.h"
#include "main/floating/tests/caisson_fixture.h"
#include "platform/text/cp932.h"
#include "shared/report_file.h"

namespace qdx::floating {
namespace {

using testing::caisson;

std::vector<std::string> figure_lines(const std::string& cp932) {
  std::vector<std::string> out;
  const std::string all = text::from_cp932(cp932);
  for (size_t start = 0; start < all.size();) {
    const size_t end = all.find("\r\n", start);
    out.push_back(all.substr(start, end - start));
    start = end + 2;
  }
  return out;
}

std::string L(int x1, int y1, int x2, int y2) {
  char b[64];
  std::snprintf(b, sizeof b, "L%5d%5d%5d%5d 0 2", x1, y1, x2, y2);
  return b;
}
std::string Y(int x1, int y1, int x2, int y2, int len = 30, int width = 18, int pen = 2) {
  char b[64];
  std::snprintf(b, sizeof b, "Y%5d%5d%5d%5d%4d%4d%4d", x1, y1, x2, y2, len, width, pen);
  return b;
}
std::string A(int x, int y) {
  char b[64];
  std::snprintf(b, sizeof b, "A%5d%5d  10 2", x, y);
  return b;
}
std::string K(int x, int y, int angle) {
  char b[64];
  std::snprintf(b, sizeof b, "K%5d%5d  60  60%4d 2", x, y, angle);
  return b;
}

// The state of the box caisson as built (its report): G (8, 3.198),
// C (8, 1.696), d 3.391, GM 4.789.
struct State {
  data::CaissonBlockData caisson;
  FloatingTotals totals;
  SolidList displaced, mat;
  FloatingControl control;
  FloatingSummary summary;
  State() {
    data::BlocksData blocks;
    blocks.block_table[0].block_type = 2;
    blocks.block_table[0].caisson =
        testing::caisson({.B = 16, .L = 20, .H = 10, .F = 0.6, .s = 0.4, .e = 0.4, .widths = {15.2}});
    data::subSetBlkPts(blocks, 0);
    caisson = blocks.block_table[0].caisson;
    totals.GravityX = 8, totals.GravityY = 3.198;
    displaced.TotalCentreX = 8, displaced.TotalCentreY = 1.696;
    summary.Draught = 3.391, summary.GM = 4.789;
  }
  void with_mat(double t) {
    append_part(mat, {"摩擦増大", "マット", 16, 20, t, 8, t / 2, 1, 1, 0});
    mat.TotalWeight = 1;
  }
  std::vector<std::string> figure(report::ReportFile* doc = nullptr) const {
    report::ReportFile own;
    const auto f = subMakeFuyuPZK(caisson, 3, doc ? *doc : own, totals, displaced, control, summary, mat, 0);
    return f ? figure_lines(f->file.bytes()) : std::vector<std::string>{};
  }
};

bool has(const std::vector<std::string>& lines, const std::string& l) {
  return std::find(lines.begin(), lines.end(), l) != lines.end();
}
// The record followed by its text line.
bool has_text(const std::vector<std::string>& lines, const std::string& k, const std::string& text) {
  for (size_t i = 0; i + 1 < lines.size(); ++i)
    if (lines[i] == k && lines[i + 1] == text) return true;
  return false;
}

TEST(FloatingFigure, TheBoxCaissonAsBuilt) {
  const State s;
  report::ReportFile doc;
  // Extents 0..16 by 0..10: s = min(3000/16, 2000/10) = 187.5; X(x) =
  // trunc(187.5·x) + 500, Y(y) = trunc(187.5·(10 − y)) + 200; Yb = 2075.
  // Chamber: walls at x 0.4 and 15.6 (575, 3425), floor y 0.6 (1962).
  // G: (2000, 1475); M at 3.198 + 4.789 = 7.987: 377 + 200 = 577;
  // C: Y(1.696) = trunc(1557) + 200 = 1757; d: Y(3.391) = 1239 + 200.
  // Upright labels at the middle plus 15 per byte, centred ones minus.
  const std::vector<std::string> expected = {
      "M_FU030.PZK", "46  26",
      L(500, 2075, 500, 200), L(500, 200, 3500, 200), L(3500, 200, 3500, 2075), L(3500, 2075, 500, 2075),
      L(575, 200, 575, 1962), L(575, 1962, 3425, 1962), L(3425, 1962, 3425, 200),
      K(2000 - 45, 881 + 200 + 30, 0), "A室",  // the chamber's middle (8, 5.3)
      A(2000, 1475), K(2020, 1505, 0), "G", Y(440, 1475, 440, 2075), L(2000, 1475, 415, 1475),
      L(415, 2075, 465, 2075), K(428, (1475 + 2075) / 2 + 15 * 8, 90), "Gy=3.198",
      A(2000, 577), K(2020, 571, 0), "M", Y(440, 577, 440, 1475), L(2000, 577, 415, 577), L(415, 1475, 465, 1475),
      K(428, (577 + 1475) / 2 + 15 * 5, 90), "4.789",
      A(2000, 1757), K(2020, 1751, 0), "C", Y(3608, 1757, 3608, 2075), L(2000, 1757, 3633, 1757),
      L(3583, 2075, 3633, 2075), K(3596, (1757 + 2075) / 2 + 15 * 8, 90), "Cy=1.696",
      Y(2000, 1877, 500, 1877), L(500, 1847, 500, 1907), L(2000, 1757, 2000, 1907),
      K((500 + 2000) / 2 - 15 * 11, 1871, 0), "Gx=Cx=8.000",
      Y(3740, 2075, 3740, 1439), L(3715, 2075, 3765, 2075), L(3715, 1439, 3765, 1439),
      K(3728, (2075 + 1439) / 2 + 15 * 9, 90), "d = 3.391",
      L(500, 2105, 500, 2285), Y(500, 2255, 3500, 2255), L(3500, 2105, 3500, 2285),
      K(2000 - 15 * 6, 2249, 0), "16.000"};
  EXPECT_EQ(s.figure(&doc), expected);
  EXPECT_EQ(doc.bytes(), "$0                  M_FU030.PZK\r\n");
  EXPECT_EQ(doc.bytes().size(), 31u + 2u);
  EXPECT_EQ(figure_name(0, 1), "M_FU001.PZK");
}

TEST(FloatingFigure, AMatUnderTheCaisson) {
  State s;
  s.with_mat(0.5);
  // Everything rises by t: ymax 10.5, s still 187.5; Yb = 1968 + 200;
  // the caisson base Y(0.5) = 2075.
  const std::vector<std::string> f = s.figure();
  EXPECT_TRUE(has(f, L(500, 2075, 500, 2168)));
  EXPECT_TRUE(has(f, L(500, 2168, 3500, 2168)));
  EXPECT_TRUE(has(f, L(3500, 2168, 3500, 2075)));
  EXPECT_TRUE(has(f, Y(3860, 2228, 3860, 2168, 30, 18, 1)));
  EXPECT_TRUE(has(f, Y(3860, 2015, 3860, 2075, 30, 18, 1)));
  EXPECT_TRUE(has(f, L(3835, 2075, 3885, 2075)));
  EXPECT_TRUE(has_text(f, K(3950, 2168, 90), "マット厚 = 0.500"));
}

TEST(FloatingFigure, TheChainsAlongTheBase) {
  // B 10, f 1, H 8: with both footings s = min(3000/12, 2000/8) = 250,
  // with one min(3000/11, 250) = 250; Yb = 2200.
  struct Case {
    int footing_type;
    std::vector<int> x;  // drawing x of the positions along the base
  };
  for (const Case& c : {Case{1, {500, 750, 3250, 3500}}, Case{3, {500, 750, 3250}}, Case{6, {500, 3000, 3250}}}) {
    SCOPED_TRACE(c.footing_type);
    State s;
    data::BlocksData blocks;
    blocks.block_table[0].block_type = 2;
    blocks.block_table[0].caisson =
        caisson({.footing_type = c.footing_type, .B = 10, .L = 12, .H = 8, .tf = 1, .f = 1, .widths = {9.2}});
    data::subSetBlkPts(blocks, 0);
    s.caisson = blocks.block_table[0].caisson;
    const std::vector<std::string> f = s.figure();
    EXPECT_TRUE(has(f, L(500, 2230, 500, 2410)));
    for (size_t i = 1; i < c.x.size(); ++i) EXPECT_TRUE(has(f, Y(c.x[i - 1], 2380, c.x[i], 2380))) << i;
    const int first = c.x.front(), last = c.x.back();
    EXPECT_TRUE(has(f, L(first, 2230, first, 2500)));
    EXPECT_TRUE(has(f, Y(first, 2470, last, 2470)));
    EXPECT_TRUE(has_text(f, K((first + last) / 2 - 15 * 6, 2464, 0),
                         c.footing_type == 1 ? "12.000" : "11.000"));
  }
}

TEST(FloatingFigure, GAndCApartGiveTwoDimensions) {
  State s;
  s.totals.GravityX = 8.2;  // X = trunc(1537.5) + 500
  const std::vector<std::string> f = s.figure();
  EXPECT_TRUE(has_text(f, K((500 + 2000) / 2 - 15 * 8, 1871, 0), "Cx=8.000"));
  EXPECT_TRUE(has(f, Y(2037, 1997, 500, 1997)));
  // (500 + 2037) / 2 − 120 = 1148.5: a half goes to the even neighbour.
  EXPECT_TRUE(has_text(f, K(1148, 1991, 0), "Gx=8.200"));
}

TEST(FloatingFigure, AMetacentreAboveTheTopSetsTheFrame) {
  State s;
  s.summary.GM = 8;  // M at 11.198: s = 2000 / 11.198
  const std::vector<std::string> f = s.figure();
  EXPECT_TRUE(has(f, A(1928, 200)));  // trunc(8 · 178.603) + 500
}

TEST(FloatingFigure, ANegativeMetacentricHeightNearG) {
  State s;
  s.summary.GM = -0.2;  // M at 2.998: Y = trunc(1312.875) + 200 = 1512
  const std::vector<std::string> f = s.figure();
  EXPECT_TRUE(has(f, L(440, 1512, 440, 1475)));
  EXPECT_TRUE(has(f, Y(440, 1415, 440, 1475, 30, 18, 1)));
  EXPECT_TRUE(has(f, Y(440, 1572, 440, 1512, 30, 18, 1)));
  EXPECT_TRUE(has_text(f, K(428, 1584, 90), "-0.200"));  // 1493.5 + 90 to the even 1584
}

TEST(FloatingFigure, ThinAndThickLayers) {
  State s;
  s.control.Stabilizer1Thickness = 0.1;  // 19 units: two arrows from outside
  s.control.Stabilizer2Thickness = 1.0;  // 187 units: one arrow
  const std::vector<std::string> f = s.figure();
  EXPECT_TRUE(has(f, L(575, 1943, 3425, 1943)));
  EXPECT_TRUE(has(f, L(600, 1943, 600, 1962)));
  EXPECT_TRUE(has(f, Y(600, 1893, 600, 1943, 20, 15, 1)));
  EXPECT_TRUE(has(f, Y(600, 2012, 600, 1962, 20, 15, 1)));
  EXPECT_TRUE(has_text(f, K(630, 1982, 0), "0.100m"));  // (1943 + 1962) / 2 + 30 = 1982.5
  EXPECT_TRUE(has(f, L(575, 1756, 3425, 1756)));
  EXPECT_TRUE(has(f, Y(600, 1756, 600, 1943)));
  EXPECT_TRUE(has_text(f, K(630, 1750, 0), "1.000m"));
}

TEST(FloatingFigure, HalvesWithoutBallastOrStabilizer) {
  State s;
  s.control.BallastHalf = 1;
  s.control.BallastChamber = 1;
  s.control.Stabilizer1Thickness = 0.0005;  // H ≤ 0.001: nothing of H
  const std::vector<std::string> f = s.figure();
  EXPECT_TRUE(has(f, L(2000, 1962, 575, 1962)));  // level G on the floor
  EXPECT_FALSE(has(f, L(2000, 1962, 3425, 1962)));  // no level H
  EXPECT_TRUE(has_text(f, K(665, 1992, 0), "0.000m"));
  int labels = 0;
  for (const std::string& l : f) {
    EXPECT_NE(l.rfind("Y  635", 0), 0u) << l;  // the zero arrow is dropped
    labels += l.size() > 1 && l.back() == 'm' && l[0] != 'M';
  }
  EXPECT_EQ(labels, 1);
}

TEST(FloatingFigure, BallastInTheHarbourSideHalf) {
  State s;
  s.control.BallastHalf = 2;
  s.control.BallastChamber = 1;
  s.control.BallastThickness = 1.0;      // G: Y(1.6) = 1575 + 200
  s.control.Stabilizer1Thickness = 0.5;  // H: Y(1.1) = 1668 + 200
  const std::vector<std::string> f = s.figure();
  EXPECT_TRUE(has(f, L(2000, 1775, 3425, 1775)));
  EXPECT_TRUE(has(f, L(2000, 1775, 2000, 1962)));
  EXPECT_TRUE(has(f, L(2000, 1868, 575, 1868)));
  EXPECT_TRUE(has(f, Y(635, 1868, 635, 1962)));
  EXPECT_TRUE(has_text(f, K(665, 1945, 0), "0.500m"));
  EXPECT_TRUE(has(f, Y(2060, 1775, 2060, 1962)));
  EXPECT_TRUE(has_text(f, K(2090, 1898, 0), "1.000m"));  // 1898.5 to the even neighbour
}

TEST(FloatingFigure, NoWidthOrHeightNoFigure) {
  State s;
  s.caisson.outline_count = 0;
  report::ReportFile doc;
  EXPECT_TRUE(s.figure(&doc).empty());
  EXPECT_EQ(doc.bytes(), "");
  s.caisson.outline_count = 30000;  // a count past the stored points
  EXPECT_TRUE(s.figure(&doc).empty());
}

}  // namespace
}  // namespace qdx::floating
