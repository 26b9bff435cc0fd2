#include "main/loads/force_rows.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace qdx::loads {
namespace {

const ForceGridSpec& screen() { return force_grid_spec(ForceGrid::Screen); }
const ForceGridSpec& limit_state() { return force_grid_spec(ForceGrid::LimitState); }
const ForceGridSpec& trial() { return force_grid_spec(ForceGrid::Trial); }

// An empty grid of `spec` with `point_cols` check-point columns.
GridText empty_grid(const ForceGridSpec& spec, int point_cols) {
  GridText g;
  g.cols = spec.first_point_col() + point_cols;
  g.cells.assign(static_cast<size_t>(spec.data_rows + 1), std::vector<std::string>(static_cast<size_t>(g.cols)));
  return g;
}

void set_cells(GridText& g, int row, const std::map<int, std::string>& cells) {
  for (const auto& [c, t] : cells) g.cells[static_cast<size_t>(row)][static_cast<size_t>(c)] = t;
}

std::vector<std::string> split_tabs(const std::string& s) {
  std::vector<std::string> out;
  std::stringstream in(s);
  std::string f;
  while (std::getline(in, f, '\t')) out.push_back(f);
  return out;
}

struct PackCase {
  const char* what;
  int row;
  std::map<int, std::string> cells;
  int count;
  int16_t mode;  // of entry 0 when kept
};

TEST(PackForceRows, KeepsExactlyTheRowsThatCarryAForce) {
  const PackCase cases[] = {
      {"V at the threshold is dropped", 1, {{1, "a"}, {2, "0.0001"}}, 0, 0},
      {"V just above it is kept", 1, {{2, "0.00011"}, {6, "計算値"}}, 1, 0},
      {"negative H is kept", 1, {{3, "-0.0002"}, {6, "計算値"}}, 1, 0},
      {"an empty switch with MV is a moment entered", 1, {{7, "5"}}, 1, 1},
      {"computed moments do not carry a force", 1, {{6, "計算値"}, {8, "3"}}, 0, 0},
      {"entered MH carries a force", 1, {{6, "入力値"}, {8, "-3"}}, 1, 1},
      {"any other switch text is mode 1", 1, {{6, "計算"}, {2, "1"}}, 1, 1},
      {"a name, position, factors and switches alone are dropped", 1,
       {{1, "crane"}, {4, "3"}, {5, "2"}, {9, "1.2"}, {13, "1"}}, 0, 0},
      {"text in a number cell reads as 0", 1, {{2, "abc"}, {3, "x1"}}, 0, 0},
      {"a leading number is read", 1, {{2, " 12.5kN"}, {6, "計算値"}}, 1, 0},
      {"a force too large for a real reads as 0", 1, {{2, "1e400"}, {6, "計算値"}}, 0, 0},
      {"row 5 of an empty grid becomes entry 0", 5, {{2, "10"}, {6, "計算値"}}, 1, 0},
      {"row 20 is the last one read", 20, {{2, "10"}}, 1, 1},
  };
  for (const PackCase& c : cases) {
    GridText g = empty_grid(screen(), 2);
    set_cells(g, c.row, c.cells);
    data::OtherForceTable t{};
    PackedGrid p = pack_force_rows(g, screen(), 2, t.entries[0]);
    EXPECT_EQ(p.count, c.count) << c.what;
    EXPECT_FALSE(p.missing_point_column) << c.what;
    if (p.count == 1) {
      EXPECT_EQ(t.entries[0][0].moment_mode, c.mode) << c.what;
    }
  }
}

TEST(PackForceRows, StoresTheCellsOfAKeptRowInPackedOrder) {
  GridText g = empty_grid(screen(), 3);
  set_cells(g, 2, {{1, "  crane on the crest deck  "}, {2, "12.5"}, {3, "-4"}, {4, "3.25"}, {5, "-1.5"},
                   {6, "計算値"}, {7, "7"}, {8, "8"}, {9, "1.1"}, {10, "1.2"}, {11, "0.95"}, {12, ""},
                   {13, "1"}, {14, "0.5"}, {15, "1.5"}});
  set_cells(g, 4, {{1, "lost"}, {5, "9"}});
  set_cells(g, 7, {{1, "mooring"}, {3, "2"}, {6, "入力値"}, {7, "-6.5"}, {8, "1.25"}, {13, "-2.5"}});
  data::OtherForceTable t{};
  PackedGrid p = pack_force_rows(g, screen(), 3, t.entries[0]);
  ASSERT_EQ(p.count, 2);
  const data::OtherForce& a = t.entries[0][0];
  EXPECT_EQ(a.force_name, "crane on the crest deck");  // longer than 20 characters, kept
  EXPECT_DOUBLE_EQ(a.vertical_force, 12.5);
  EXPECT_DOUBLE_EQ(a.horizontal_force, -4);
  EXPECT_DOUBLE_EQ(a.action_x, 3.25);
  EXPECT_DOUBLE_EQ(a.action_y, -1.5);
  EXPECT_EQ(a.moment_mode, 0);
  EXPECT_DOUBLE_EQ(a.vertical_moment, 7);  // kept in either mode
  EXPECT_DOUBLE_EQ(a.horizontal_moment, 8);
  EXPECT_DOUBLE_EQ(a.partial_factors[0], 1.0);
  EXPECT_DOUBLE_EQ(a.partial_factors[1], 1.1);
  EXPECT_DOUBLE_EQ(a.partial_factors[2], 1.2);
  EXPECT_DOUBLE_EQ(a.partial_factors[3], 0.95);
  EXPECT_DOUBLE_EQ(a.partial_factors[4], 0.0);  // an empty factor cell
  EXPECT_EQ(a.point_switches[0], 1);
  EXPECT_EQ(a.point_switches[1], 0);  // 0.5 to the even 0
  EXPECT_EQ(a.point_switches[2], 2);  // 1.5 to the even 2
  const data::OtherForce& b = t.entries[0][1];
  EXPECT_EQ(b.force_name, "mooring");
  EXPECT_EQ(b.moment_mode, 1);
  EXPECT_DOUBLE_EQ(b.vertical_moment, -6.5);
  EXPECT_EQ(b.point_switches[0], -2);  // -2.5 to the even -2
  EXPECT_EQ(t.entries[0][2], data::OtherForce{});  // untouched
}

TEST(PackForceRows, PointSwitchesRoundHalfToEvenAndStayIn16Bits) {
  const std::pair<const char*, int16_t> cases[] = {
      {"0.5", 0},         {"1.5", 2},         {"2.5", 2},          {"0.51", 1},   {"-0.5", 0},    {"", 0},
      {"x", 0},           {"32767", 32767},   {"32767.4", 32767},  {"40000", 32767},
      {"-40000", -32768}, {"1e400", 0},       {"-1e30", -32768},
  };
  for (const auto& [cell, expected] : cases) EXPECT_EQ(point_switch(cell), expected) << cell;
}

TEST(PackForceRows, OnlyCheckPointsInUseAreReadAndTheRestStayZero) {
  GridText g = empty_grid(trial(), 15);
  std::map<int, std::string> row{{2, "1"}};
  for (int k = 0; k < 15; ++k) row[13 + k] = "1";
  set_cells(g, 1, row);
  data::TrialForceTable t{};
  PackedGrid p = pack_force_rows(g, trial(), 3, t.entries[0]);
  ASSERT_EQ(p.count, 1);
  for (int k = 0; k < 15; ++k) EXPECT_EQ(t.entries[0][0].point_switches[static_cast<size_t>(k)], k < 3 ? 1 : 0) << k;
}

TEST(PackForceRows, LimitStateGridsHoldNoFactorsAndTheirPointsFromColumn9) {
  GridText g = empty_grid(limit_state(), 15);
  set_cells(g, 1, {{2, "5"}, {6, "計算値"}, {9, "1"}, {10, "0"}, {11, "1"}, {12, "7"}});
  data::LimitStateForceTable t{};
  PackedGrid p = pack_force_rows(g, limit_state(), 4, t.entries[0]);
  ASSERT_EQ(p.count, 1);
  const data::OtherForce& f = t.entries[0][0];
  for (double factor : f.partial_factors) EXPECT_DOUBLE_EQ(factor, 1.0);
  EXPECT_EQ(f.point_switches[0], 1);
  EXPECT_EQ(f.point_switches[1], 0);
  EXPECT_EQ(f.point_switches[2], 1);
  EXPECT_EQ(f.point_switches[3], 7);
}

TEST(PackForceRows, AMissingPointColumnGivesZeroAndMarksOnlyAGridWithKeptRows) {
  GridText g = empty_grid(screen(), 2);  // built while 2 points were in use
  set_cells(g, 1, {{2, "1"}, {13, "1"}, {14, "1"}});
  data::OtherForceTable t{};
  PackedGrid p = pack_force_rows(g, screen(), 3, t.entries[0]);
  EXPECT_TRUE(p.missing_point_column);
  EXPECT_EQ(t.entries[0][0].point_switches[0], 1);
  EXPECT_EQ(t.entries[0][0].point_switches[1], 1);
  EXPECT_EQ(t.entries[0][0].point_switches[2], 0);

  GridText names_only = empty_grid(screen(), 2);
  set_cells(names_only, 1, {{1, "name only"}});
  EXPECT_FALSE(pack_force_rows(names_only, screen(), 3, t.entries[1]).missing_point_column);
  EXPECT_FALSE(pack_force_rows(empty_grid(screen(), 0), screen(), 0, t.entries[2]).missing_point_column);
}

data::OtherForce sample_force() {
  data::OtherForce f;
  f.force_name = " crane ";
  f.vertical_force = 12.34567;
  f.horizontal_force = -3;
  f.action_x = 1.5;
  f.action_y = 0;
  f.moment_mode = 1;
  f.vertical_moment = 2.3456;
  f.horizontal_moment = -0.25;
  f.partial_factors = {1.0, 1.234, 1.1, 0.9876, 2};
  f.point_switches[0] = 1;
  f.point_switches[2] = 1;
  f.point_switches[3] = 1;  // beyond the points in use
  return f;
}

TEST(ForceRowText, ShowsTheEntryWithTheDecimalsOfEachKindOfGrid) {
  data::OtherForce f = sample_force();
  EXPECT_EQ(force_row_text(2, f, screen(), 3),
            "3\tcrane\t12.346\t-3.000\t1.500\t0.000\t入力値\t2.346\t-0.250\t1.23\t1.10\t0.988\t2.00\t1\t0\t1");
  EXPECT_EQ(force_row_text(0, f, limit_state(), 3),
            "1\tcrane\t12.346\t-3.000\t1.500\t0.000\t入力値\t2.346\t-0.250\t1\t0\t1");
  EXPECT_EQ(force_row_text(0, f, trial(), 0),
            "1\tcrane\t12.346\t-3.000\t1.500\t0.000\t入力値\t2.35\t-0.25\t1.23\t1.10\t0.988\t2.00");
  f.moment_mode = 0;
  EXPECT_EQ(split_tabs(force_row_text(0, f, screen(), 0))[6], "計算値");
}

TEST(ForceRowText, ValuesPassThroughTheDecimalsShown) {
  data::OtherForce f = sample_force();
  GridText g = empty_grid(screen(), 3);
  g.cells[1] = split_tabs(force_row_text(0, f, screen(), 3));
  data::OtherForceTable t{};
  ASSERT_EQ(pack_force_rows(g, screen(), 3, t.entries[0]).count, 1);
  const data::OtherForce& back = t.entries[0][0];
  EXPECT_DOUBLE_EQ(back.vertical_force, 12.346);
  EXPECT_DOUBLE_EQ(back.vertical_moment, 2.346);
  EXPECT_DOUBLE_EQ(back.partial_factors[1], 1.23);
  EXPECT_DOUBLE_EQ(back.partial_factors[3], 0.988);
  EXPECT_EQ(back.point_switches[3], 0);
}

TEST(ForceGridLayout, CheckPointLabels) {
  EXPECT_EQ(point_label(0, 0), "a");
  EXPECT_EQ(point_label(14, 0), "o");
  EXPECT_EQ(point_label(0, 1), "1");
  EXPECT_EQ(point_label(14, 2), "15");
}

}  // namespace
}  // namespace qdx::loads
