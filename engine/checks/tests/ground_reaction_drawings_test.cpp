// The ground-reaction diagram and the friction-angle chart, with the records
// of small cases worked out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/checks/ground_reaction_drawings.h"
#include "engine/checks/jib_elements.h"
#include "engine/checks/tests/check_fixture.h"
#include "platform/text/cp932.h"

namespace qdx::engine::testing {
namespace {

// What a writer put into a scratch file, as text lines.
template <typename Write>
std::vector<std::string> written(Write write) {
  std::FILE* f = std::tmpfile();
  write(f);
  std::string bytes;
  std::rewind(f);
  for (int c = std::fgetc(f); c != EOF; c = std::fgetc(f)) bytes.push_back(static_cast<char>(c));
  std::fclose(f);
  std::vector<std::string> out;
  for (const std::string& l : crlf_lines(bytes)) out.push_back(text::from_cp932(l));
  return out;
}

std::vector<std::string> range(const std::vector<std::string>& l, size_t from, size_t to) {
  if (to > l.size() || from > to) return {};
  return {l.begin() + static_cast<long>(from), l.begin() + static_cast<long>(to)};
}

// B 20 m, trapezoid p1 200 / p2 100 over the whole base, base at −10 m,
// side 0, no ground section: k = 200/2/0.7, the toe ordinate 1.4 m, extents
// 0..20 × −11.4..−7, S = 125, H = 550, x = 0 at 400.
BaseReaction trapezoid() {
  BaseReaction b;
  b.p1 = 200, b.p2 = 100, b.b = 20, b.base_width = 20, b.x = 9, b.e = 1, b.lever_b = 9;
  return b;
}

TEST(GroundReactionDiagram, StandardLayoutWithoutGroundSection) {
  CaissonCase c;  // check levels −10 on both sides
  const BaseReaction base = trapezoid();
  const auto l = written([&](std::FILE* f) { write_jib_pzk(*c.run, f, 2, 0, 0, base, {}, {}, {}, {}); });
  ASSERT_EQ(l.size(), 9u + 24 + 23);
  const std::vector<std::string> head = {
      "JIB02A.PZK", "46 10",
      "L 2900  575  400  575 0 2", "L  400  575  400  200 0 2", "L 2900  200 2900  575 0 2",  // wall
      "L  400  575 2900  575 0 2", "L 2900  575 2900  750 0 2", "L 2900  750  400  663 0 2",  // diagram
      "L  400  663  400  575 0 2"};
  EXPECT_EQ(range(l, 0, 9), head);
  // 24 arrows at 500 … 2800 towards the line from (400, 663) to (2900, 750).
  EXPECT_EQ(l[9], "Y  500  575  500  666   25   12 1");
  EXPECT_EQ(l[32], "Y 2800  575 2800  746   25   12 1");
  const std::vector<std::string> tail = {
      "K  395  688   50   50   90 2", "p\\D2=100.000 kN/m\\U2",  // heel at x = 0
      "K 2955  775   50   50   90 2", "p\\D1=200.000 kN/m\\U2",  // toe at x = B
      "L 1650  150 1650  575 3 2", "L 1775  387 1775  575 1 2",  // centre line, resultant
      "Y 1775  542 2900  542   25   12 2", "K 2237  537   50   50    0 2", "x=9.000m",
      "Y 1775  442 1650  442   25   12 2", "K 1612  437   50   50    0 2", "e=1.000m",
      "Y  400  342 2900  342   25   12 2", "K 1538  337   50   50    0 2", "b=20.000m",
      "L 3000  575 3300  575 0 2", "K 3050  570   50   50    0 2", "-10.000 m",
      "K 1638  125   50   50    0 2", "C", "K 1648  145   50   50    0 2", "L"};
  EXPECT_EQ(range(l, 33, 55), tail);
  EXPECT_EQ(l.back(), "$E");
}

// p1 = 0 and no mound thickness give no pressure scale: every ordinate is
// drawn with zero height, never from an infinite or NaN coordinate.
TEST(GroundReactionDiagram, NoPressureScaleDrawsFlatOrdinates) {
  CaissonCase c;
  BaseReaction base = trapezoid();
  base.p1 = 0, base.p2 = 0;
  LoadSpread first;
  first.p1s = 50, first.b1 = 24, first.top_level = -10, first.bottom_level = -12;
  const auto l = written([&](std::FILE* f) { write_jib_pzk(*c.run, f, 2, 0, 0, base, {}, {}, first, {}); });
  ASSERT_GT(l.size(), 10u);
  for (const std::string& line : l) {
    EXPECT_EQ(line.find("nan"), std::string::npos) << line;
    EXPECT_EQ(line.find("inf"), std::string::npos) << line;
    EXPECT_EQ(line.find("-2147483648"), std::string::npos) << line;
  }
  // The toe ordinate 7–8 of the base reaction collapses onto the base line.
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  ASSERT_EQ(std::sscanf(l[6].c_str(), "L %d %d %d %d 0 2", &x1, &y1, &x2, &y2), 4) << l[6];
  EXPECT_EQ(x1, x2);
  EXPECT_EQ(y1, y2);
}

// Boundary layout (limit case 2) by hand: B 10 m, p1 90 / p2 45 over the
// whole base at −10 m, side 1 (toe at x = 0), mound d 2 over an excavation
// DS2 1 deep, spread p1' 80 / p2' 40 over B' 10 with α1 0, crest +2.
// k = 90/2/0.9 = 50; extents −4..15 × −13.6..2, S = 2500/19, H = 2052.
struct BoundaryCase {
  CaissonCase c;
  BaseReaction base;
  GroundLevels levels;
  LoadSpread first;
  BoundaryCase(double d, double ds2) {
    c.run->wave_crest_level = 2;
    GroundSection& g = c.run->design.ground[0];
    g.l1 = 2, g.s1 = 2, g.l2 = 3, g.s2 = 2, g.tl1 = 1, g.ts1 = 1, g.tl2 = 1, g.ts2 = 1;
    base.p1 = 90, base.p2 = 45, base.b = 10, base.base_width = 10, base.e = 1, base.e_used = 1, base.lever_b = 4;
    base.state = 2, base.state_before = 2;
    levels.limit_case = 2, levels.d = d, levels.ds2 = ds2;
    first.b1 = 10, first.p1s = 80, first.p2s = 40;
  }
  std::vector<std::string> lines() const {
    return written([&](std::FILE* f) { write_jib_pzk(*c.run, f, 2, 1, 0, base, levels, {}, first, {}); });
  }
};

TEST(GroundReactionDiagram, BoundaryLayoutByHand) {
  const auto l = BoundaryCase(2, 1).lines();
  ASSERT_EQ(l.size(), 124u);
  const std::vector<std::string> head = {
      "JIB02A.PZK", "46 27",
      "L 2042 1778  726 1778 0 2", "L  726 1778  726  200 0 2", "L  726  200 2042  200 0 2",
      "L 2042  200 2042 1778 0 2",                                                            // wall
      "L  463 1909  594 2041 0 2", "L  594 2041 2173 2041 0 2", "L 2173 2041 2305 1909 0 2",  // excavation
      "L  200 1909  463 1778 0 2", "L  463 1778 2436 1778 0 2", "L 2436 1778 2700 1909 0 2",  // mound
      "L  363 1909  463 1909 0 2", "L 2405 1909 2305 1909 0 2",                               // sea-bed ticks
      "L  726 1778  726 2041 0 2", "L 2042 1778 2042 2041 0 2",                               // spread
      "L  726 1778  726 2015 0 2", "L  726 2015 2042 1896 0 2", "L 2042 1896 2042 1778 0 2",  // reaction
      "Y  784 1778  784 2010   25   12 1"};
  EXPECT_EQ(range(l, 0, 20), head);
  const std::vector<std::string> labels = {
      "K  351 1921   50   50    0 2", "p\\D1=90.000 kN/m\\U2", "K 2067 1862   50   50    0 2",
      "p\\D2=45.000 kN/m\\U2",
      "L  726 2041 2042 2041 0 2", "L  726 2041  726 2252 0 2", "L  726 2252 2042 2146 0 2",
      "L 2042 2146 2042 2041 0 2"};
  EXPECT_EQ(range(l, 32, 40), labels);
  const std::vector<std::string> tail = {
      "K  326 2171   50   50    0 2", "p\\D1'=80.000 kN/m\\U2", "K 2067 2118   50   50    0 2",
      "p\\D2'=40.000 kN/m\\U2",
      "Y  726 2327 2042 2327   25   12 2", "K 1297 2322   50   50    0 2", "10.000m",
      "L  726 2267  726 2342 0 2", "L 2042 2161 2042 2342 0 2",
      "L 1384  150 1384 1778 3 2", "L 1252  989 1252 1778 1 2",  // centre line, resultant
      "Y  726 1745 1252 1745   25   12 2", "K 1027 1740   50   50    0 2", "x=4.000m",
      "Y 1252 1645 1384 1645   25   12 2", "K 1218 1640   50   50    0 2", "e=1.000m",
      "Y  726 1545 2042 1545   25   12 2", "K 1272 1540   50   50    0 2", "b=10.000m",
      // mound shoulders and slopes on the row of b
      "Y  200 1545  463 1545   25   12 2", "K  256 1540   50   50    0 2", "2.000m", "L  200 1894  200 1530 0 2",
      "Y  463 1545  726 1545   25   12 2", "K  519 1540   50   50    0 2", "2.000m", "L  463 1763  463 1530 0 2",
      "Y 2042 1545 2436 1545   25   12 2", "K 2164 1540   50   50    0 2", "3.000m", "L 2436 1763 2436 1530 0 2",
      "Y 2436 1545 2700 1545   25   12 2", "K 2493 1540   50   50    0 2", "2.000m", "L 2700 1894 2700 1530 0 2",
      // excavation row under the diagrams
      "Y  463 2552  594 2552   25   12 2", "K  453 2547   50   50    0 2", "1.000m", "L  463 1924  463 2567 0 2",
      "Y  594 2552  726 2552   25   12 2", "K  585 2547   50   50    0 2", "1.000m", "L  594 2056  594 2567 0 2",
      "Y  726 2552 2042 2552   25   12 2", "K 1297 2547   50   50    0 2", "10.000m",
      "L  726 2477  726 2567 0 2", "L 2042 2477 2042 2567 0 2",
      "Y 2042 2552 2173 2552   25   12 2", "K 2032 2547   50   50    0 2", "1.000m", "L 2173 2056 2173 2567 0 2",
      "Y 2173 2552 2305 2552   25   12 2", "K 2164 2547   50   50    0 2", "1.000m", "L 2305 1924 2305 2567 0 2",
      // levels: base, excavation bottom, sea bed
      "L 2315 1778 2605 1778 0 2", "K 2355 1773   50   50    0 2", "-10.000 m",
      "L 2315 2041 2605 2041 0 2", "K 2355 2036   50   50    0 2", "-12.000 m",
      "L 2315 1909 2605 1909 0 2", "K 2355 1904   50   50    0 2", "-11.000 m",
      "K 1372  125   50   50    0 2", "C", "K 1382  145   50   50    0 2", "L", "$E"};
  EXPECT_EQ(range(l, 53, 124), tail);
}

// The rows and labels that depend on where the base lies against the
// excavation: the mound row (l2 "3.000m") needs d − DS2 > 0.0001, the row
// of the mound ends inside the excavation (two "0.500m") needs d < DS2,
// the excavation row ("1.000m") DS2 > 0.0001; the sea-bed label repeats
// the excavation-bottom level unless d equals DS2.
TEST(GroundReactionDiagram, BoundaryLayoutAgainstTheExcavation) {
  struct Row {
    double d, ds2;
    int mound, inside, excavation;
    std::vector<std::string> levels;
  };
  const Row rows[] = {
      {2, 1, 1, 0, 4, {"-10.000 m", "-12.000 m", "-11.000 m"}},
      {1, 2, 0, 2, 4, {"-10.000 m", "-11.000 m", "-9.000 m"}},
      {1, 1, 0, 0, 4, {"-10.000 m", "-11.000 m"}},
      {2, 0, 1, 0, 0, {"-10.000 m", "-12.000 m", "-12.000 m"}},
  };
  for (const Row& r : rows) {
    const auto l = BoundaryCase(r.d, r.ds2).lines();
    auto count = [&](const std::string& s) { return std::count(l.begin(), l.end(), s); };
    EXPECT_EQ(count("3.000m"), r.mound) << r.d << " " << r.ds2;
    EXPECT_EQ(count("0.500m"), r.inside) << r.d << " " << r.ds2;
    EXPECT_EQ(count("1.000m"), r.excavation) << r.d << " " << r.ds2;
    std::vector<std::string> levels;
    for (const std::string& s : l)
      if (s.size() > 2 && s.compare(s.size() - 2, 2, " m") == 0) levels.push_back(s);
    EXPECT_EQ(levels, r.levels) << r.d << " " << r.ds2;
    for (const std::string& s : l) EXPECT_EQ(s.find("nan"), std::string::npos) << s;
  }
}

// Mound-bottom layout (limit case 1) by hand: the wall, mound and
// excavation of the boundary case (d 2, DS2 1, side 1), q 45 over 2b' 8,
// q' 25 over Lf1 4 / Lf2 5, qR 20 over LR1 6 / LR2 7, qG 40 over L1 5 /
// L2 6. k = 50; extents −4..15 × −17.7..2, S = 3000/19.7, H = 3000; the
// second and third bands are pushed down by 550 and 1000.
struct MoundBottomCase {
  CaissonCase c;
  BaseReaction base;
  GroundLevels levels;
  MoundBottomReaction mound;
  explicit MoundBottomCase(double ds2) {
    c.run->wave_crest_level = 2;
    GroundSection& g = c.run->design.ground[0];
    g.l1 = 2, g.s1 = 2, g.l2 = 3, g.s2 = 2, g.tl1 = 1, g.ts1 = 1, g.tl2 = 1, g.ts2 = 1;
    base.p1 = 90, base.p2 = 45, base.b = 10, base.base_width = 10, base.e = 1, base.e_used = 1, base.lever_b = 4;
    base.width_2b = 8, base.q_dash = 45;
    base.state = 2, base.state_before = 2;
    levels.limit_case = 1, levels.d = 2, levels.ds2 = ds2;
    mound.q_mb = 25, mound.lf1 = 4, mound.lf2 = 5;
    mound.q_r = 20, mound.lr1 = 6, mound.lr2 = 7;
    mound.q_g = 40, mound.l1g = 5, mound.l2g = 6;
  }
  std::vector<std::string> lines() const {
    return written([&](std::FILE* f) { write_jib_pzk(*c.run, f, 2, 1, 0, base, levels, mound, {}, {}); });
  }
};

TEST(GroundReactionDiagram, MoundBottomLayoutByHand) {
  const auto l = MoundBottomCase(1).lines();
  ASSERT_EQ(l.size(), 211u);
  const std::vector<std::string> head = {
      "JIB02A.PZK", "46 46",
      "L 2431 2027  909 2027 0 2", "L  909 2027  909  200 0 2", "L  909  200 2431  200 0 2",
      "L 2431  200 2431 2027 0 2",  // wall
      "L  300 2179  604 2027 0 2", "L  604 2027 2888 2027 0 2", "L 2888 2027 3193 2179 0 2",  // mound
      "L  604 2179  756 2331 0 2", "L  756 2331 2584 2331 0 2", "L 2584 2331 2736 2179 0 2",  // excavation
      "L 3193 2179  300 2179 1 2", "L  200 2179  300 2179 0 2", "L 3293 2179 3193 2179 0 2",  // sea bed
      "L  909 2027 2127 2027 0 2", "L 2127 2027 2279 2331 0 2", "L 2279 2331  909 2331 0 2",
      "L  909 2331  909 2027 0 2",  // spread
      // band 2
      "L  300 3110  604 2958 0 2", "L  604 2958 2888 2958 0 2", "L 2888 2958 3193 3110 0 2",
      "L  604 3110  756 3262 0 2", "L  756 3262 2584 3262 0 2", "L 2584 3262 2736 3110 0 2",
      "L 3193 3110  300 3110 1 2", "L  200 3110  300 3110 0 2", "L 3293 3110 3193 3110 0 2"};
  EXPECT_EQ(range(l, 0, 28), head);
  const std::vector<std::string> reaction = {
      "L  909 2027 2431 2027 1 1", "L 2431 2027 2431 2164 1 1", "L 2431 2164  909 2301 1 1",
      "L  909 2301  909 2027 1 1",  // base reaction without arrows
      "L  909 2027 2127 2027 0 2", "L 2127 2027 2127 2164 0 2", "L 2127 2164  909 2164 0 2",
      "L  909 2164  909 2027 0 2", "Y  968 2027  968 2164   25   12 1"};
  EXPECT_EQ(range(l, 37, 46), reaction);
  EXPECT_EQ(range(l, 57, 59), (std::vector<std::string>{"K 2152 2120   50   50    0 2", "ｑ=45.000 kN/m\\U2"}));
  const std::vector<std::string> q_mb = {
      "Y  909 2483 1518 2483   25   12 2", "K 1138 2478   50   50    0 2", "4.000m", "L  909 2423  909 2498 0 2",
      "Y 1518 2483 2279 2483   25   12 2", "K 1823 2478   50   50    0 2", "5.000m", "L 2279 2423 2279 2498 0 2",
      "K  909 2548   50   50    0 2", "ｑ'=25.000 kN/m\\U2"};
  EXPECT_EQ(range(l, 76, 86), q_mb);
  const std::vector<std::string> q_r = {
      "Y  756 3398 1670 3398   25   12 2", "K 1138 3393   50   50    0 2", "6.000m", "L  756 3338  756 3413 0 2",
      "Y 1670 3398 2736 3398   25   12 2", "K 2128 3393   50   50    0 2", "7.000m", "L 2736 3338 2736 3413 0 2",
      "K  756 3463   50   50    0 2", "ｑ\\DR=20.000 kN/m\\U2"};
  EXPECT_EQ(range(l, 109, 119), q_r);
  const std::vector<std::string> tail = {
      "Y  756 4275 1518 4275   25   12 2", "K 1062 4270   50   50    0 2", "5.000m", "L  756 4215  756 4290 0 2",
      "Y 1518 4275 2431 4275   25   12 2", "K 1899 4270   50   50    0 2", "6.000m", "L 2431 4215 2431 4290 0 2",
      "K  756 4340   50   50    0 2", "ｑ\\DG=40.000 kN/m\\U2",
      "L 1670  150 1670 3517 3 2", "L 1518 1113 1518 4350 1 2",  // centre line, resultant
      "Y  909 1994 1518 1994   25   12 2", "K 1293 1989   50   50    0 2", "x=4.000m",
      "Y 1518 1894 1670 1894   25   12 2", "K 1494 1889   50   50    0 2", "e=1.000m",
      "Y  909 1794 2431 1794   25   12 2", "K 1558 1789   50   50    0 2", "b=10.000m",
      "Y  300 1794  604 1794   25   12 2", "K  377 1789   50   50    0 2", "2.000m", "L  300 2164  300 1779 0 2",
      "Y  604 1794  909 1794   25   12 2", "K  681 1789   50   50    0 2", "2.000m", "L  604 2012  604 1779 0 2",
      "Y 2431 1794 2888 1794   25   12 2", "K 2584 1789   50   50    0 2", "3.000m", "L 2888 2012 2888 1779 0 2",
      "Y 2888 1794 3193 1794   25   12 2", "K 2965 1789   50   50    0 2", "2.000m", "L 3193 2164 3193 1779 0 2",
      // excavation row
      "Y  604 2708  756 2708   25   12 2", "K  605 2703   50   50    0 2", "1.000m",
      "Y  756 2708  909 2708   25   12 2", "K  757 2703   50   50    0 2", "1.000m",
      "Y  909 2708 2431 2708   25   12 2", "K 1583 2703   50   50    0 2", "10.000m",
      "Y 2431 2708 2584 2708   25   12 2", "K 2432 2703   50   50    0 2", "1.000m",
      "Y 2584 2708 2736 2708   25   12 2", "K 2585 2703   50   50    0 2", "1.000m",
      "L  604 2194  604 2723 0 2", "L  756 2346  756 2723 0 2", "L 2584 2346 2584 2723 0 2",
      "L 2736 2194 2736 2723 0 2", "L  909 2633  909 2723 0 2", "L 2431 2633 2431 2723 0 2",
      // levels: base, excavation bottom, sea bed
      "L 3203 2027 3493 2027 0 2", "K 3243 2022   50   50    0 2", "-10.000 m",
      "L 3203 2331 3493 2331 0 2", "K 3243 2326   50   50    0 2", "-12.000 m",
      "L 3203 2179 3493 2179 0 2", "K 3243 2174   50   50    0 2", "-11.000 m",
      "K 1658  125   50   50    0 2", "C", "K 1668  145   50   50    0 2", "L", "$E"};
  EXPECT_EQ(range(l, 139, 211), tail);
}

// Without excavation the bands close up (400 / 900), the height line adds
// 15, and neither the excavation row nor the sea-bed label is written.
TEST(GroundReactionDiagram, MoundBottomLayoutWithoutExcavation) {
  const auto l = MoundBottomCase(0).lines();
  ASSERT_GT(l.size(), 20u);
  for (const std::string& s : l) EXPECT_NE(s, "1.000m");
  std::vector<std::string> levels;
  for (const std::string& s : l)
    if (s.size() > 2 && s.compare(s.size() - 2, 2, " m") == 0) levels.push_back(s);
  EXPECT_EQ(levels, (std::vector<std::string>{"-10.000 m", "-12.000 m"}));
  // The mound now fills the 2 m the excavation took: the extents stay
  // −4..15 × −17.7..2, H = 3000.
  EXPECT_EQ(l[1], "46 45");
}

TEST(GroundReactionDiagram, ArrowsNeedOneAndAHalfStepsAndAnOrdinate) {
  EXPECT_EQ(written([](std::FILE* f) { EXPECT_EQ(draw_hanryoku_arrows(f, 100, 249, 500, 600, 600, 100), -1); }),
            std::vector<std::string>{});
  // w 250, r 50: arrows at 175 and 275; the second ordinate is 20 below the line.
  const auto l = written([](std::FILE* f) { EXPECT_EQ(draw_hanryoku_arrows(f, 100, 350, 500, 540, 515, 100), 0); });
  EXPECT_EQ(l, (std::vector<std::string>{"Y  175  500  175  533   25   12 1", "L  275  500  275  523 0 2"}));
}

// One layer (count 2) at −15 m under the surface at −12 m, φ 26, adopted
// 30: bounds 20..30 and −20..−5, sx 110, sy 100.
TEST(FrictionAngleChart, SingleLayerByHand) {
  CaissonCase c;
  GroundSection& g = c.run->design.ground[0];
  g.layer_count = 2;
  g.layers[0].elevation = -12;
  g.layers[1].elevation = -15, g.layers[1].phi = 26;
  g.adopted_phi = 30;
  std::FILE* report = std::tmpfile();
  const auto l = written([&](std::FILE* f) { write_jibf_pzk(*c.run, report, g, 3, 1, f); });
  std::fclose(report);
  const std::vector<std::string> expected = {
      "JIBF03B.PZK", "46 20",
      "L  700 1800  700  300 0 2", "L  700  300 1800  300 0 2", "L 1800  300 1800 1800 0 2",
      "L 1800 1800  700 1800 0 2",
      "L 1250 1800 1250  300 0 1",
      "K  675  275   50   50    0 2", "20", "K 1225  275   50   50    0 2", "25", "K 1775  275   50   50    0 2", "30",
      "L  700 1300 1800 1300 0 1", "L  700  800 1800  800 0 1",
      "K  600 1825   50   50    0 2", "-20", "K  600 1325   50   50    0 2", "-15",
      "K  600  825   50   50    0 2", "-10", "K  625  325   50   50    0 2", "-5",
      "A 1360 1300   10 1",
      "L 1800 1800 1800  300 1 2", "K 1675 1875   50   50    0 2", "採用φ=30.0",
      "K 1210  200   80   80    0 2", "φ", "K  550 1130   80   80   90 2", "標高",
      "$E"};
  EXPECT_EQ(l, expected);
}

TEST(FrictionAngleChart, NoLayerBelowTheSurfaceWritesNothing) {
  CaissonCase c;
  GroundSection& g = c.run->design.ground[0];
  g.layer_count = 1;
  std::FILE* report = std::tmpfile();
  EXPECT_EQ(written([&](std::FILE* f) { write_jibf_pzk(*c.run, report, g, 0, 0, f); }), std::vector<std::string>{});
  EXPECT_EQ(std::ftell(report), 0);
  std::fclose(report);
}

}  // namespace
}  // namespace qdx::engine::testing
