// The tsunami rows as texts: what a slot shows, the result rows derived from
// the texts, the formula codes collected, the switches and used flags, and
// the repair notice of formulas no list offers.
#include "main/waves/tsunami_cells.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace qdx::waves {
namespace {

using Row = std::map<int, std::string>;

// Adapts a column-to-text map to the cell reader the functions take; any column missing from the
// map reads as an empty string.
std::function<std::string(int)> cells(const Row& row) {
  return [row](int col) {
    auto it = row.find(col);
    return it == row.end() ? std::string() : it->second;
  };
}

// Each case gives a row's texts and the η*, front and back levels expected from them; column 1 is
// the tide level, 2 the formula, 3 the amplitude, 4 and 5 the front and back η.
TEST(TsunamiCells, ResultRowsFollowTheFormulaOfTheRow) {
  struct Case {
    TsunamiDirection d;
    Row row;
    std::string eta;
    double front, back;
  };
  const Case cases[] = {
      {TsunamiDirection::Push, {{1, "1.200"}, {2, "谷本式"}, {3, "2.0"}, {4, "9"}, {5, "-0.5"}}, "7.200", 5.2, 0.7},
      {TsunamiDirection::Push, {{1, "1.200"}, {2, "修正谷本式"}, {3, "2.0"}, {5, "-0.5"}}, "7.200", 5.2, 0.7},
      {TsunamiDirection::Push, {{1, "1.200"}, {2, "静水圧差式"}, {3, "2.0"}, {4, "3.0"}, {5, "-0.5"}}, "----", 4.2, 0.7},
      {TsunamiDirection::Push, {{1, "1.200"}, {2, ""}, {3, "2.0"}, {4, "3.0"}, {5, "-0.5"}}, "----", 4.2, 0.7},
      // The pull grid ignores its formula, even a push name.
      {TsunamiDirection::Pull, {{1, "1.200"}, {2, "谷本式"}, {3, "2.0"}, {4, "3.0"}, {5, "-0.5"}}, "----", 4.2, 0.7},
      // Texts that do not begin with a number count as 0; "1.5m" as 1.5.
      {TsunamiDirection::Push, {{1, "abc"}, {2, "谷本式"}, {3, "1.5m"}, {5, "x"}}, "4.500", 3.0, 0.0},
  };
  for (const Case& c : cases) {
    const TsunamiLevels l = tsunami_levels(c.d, cells(c.row));
    EXPECT_EQ(l.eta_star, c.eta) << c.row.at(2);
    EXPECT_NEAR(l.front, c.front, 1e-12) << c.row.at(2);
    EXPECT_NEAR(l.back, c.back, 1e-12) << c.row.at(2);
  }
  // Levels are formatted with three decimals, including the sign of negative values.
  EXPECT_EQ(level_text(-7.0), "-7.000");
  EXPECT_EQ(level_text(0.7), "0.700");
}

TEST(TsunamiCells, RowsShowTheStoredFormulaByNameAndEmptyWhenNoneFits) {
  data::ConditionsData c;
  c.tide_name[1] = "L.W.L.";
  c.tide_level[1] = -0.25;
  c.tsunami_push_formula[1] = 3;
  c.tsunami_amplitude[1] = 1.5;
  c.tsunami_eta_front[1] = 2.25;
  c.tsunami_eta_rear[1] = -0.5;
  c.tsunami_alpha_front[1] = 1.1;
  c.tsunami_alpha_rear[1] = 0.9;
  EXPECT_EQ(tsunami_row_cells(c, TsunamiDirection::Push, 1),
            (std::vector<std::string>{"L.W.L.", "-0.250", "水工研提案式", "1.500", "2.250", "-0.500", "1.10", "0.90"}));
  c.tsunami_pull_formula[1] = 0;  // a push name, shown although the pull list lacks it
  c.tsunami_pull_eta_front[1] = -1;
  c.tsunami_pull_alpha_rear[1] = 1.05;
  // The pull row does not show the push amplitude of 1.5; its amplitude cell reads 0.000.
  EXPECT_EQ(tsunami_row_cells(c, TsunamiDirection::Pull, 1),
            (std::vector<std::string>{"L.W.L.", "-0.250", "谷本式", "0.000", "-1.000", "0.000", "0.00", "1.05"}));
  // Any code outside 0 to 4 has no name and shows an empty cell.
  for (int code : {5, 6, -1, 7, 32767}) EXPECT_EQ(tsunami_formula_name(code), "") << code;
  EXPECT_EQ(tsunami_formula_name(4), "静水圧差式(非越流時)");
}

TEST(TsunamiCells, FormulaTextsBecomeCodesByDirection) {
  struct Case {
    const char* text;
    int push, pull;
  };
  // Push codes run 0 to 4 in list order; the pull direction turns both Tanimoto names into 4; an
  // empty or unknown text gives 4 in both directions.
  for (const Case& k : {Case{"谷本式", 0, 4}, Case{"修正谷本式", 1, 4}, Case{"静水圧差式", 2, 2},
                        Case{"水工研提案式", 3, 3}, Case{"静水圧差式(非越流時)", 4, 4}, Case{"", 4, 4},
                        Case{"谷本", 4, 4}}) {
    EXPECT_EQ(tsunami_formula_code(TsunamiDirection::Push, k.text), k.push) << k.text;
    EXPECT_EQ(tsunami_formula_code(TsunamiDirection::Pull, k.text), k.pull) << k.text;
  }
}

TEST(TsunamiCells, CollectReadsThePullRowWithoutItsAmplitude) {
  data::ConditionsData c;
  c.tsunami_amplitude[2] = 9;
  // In the pull row, "1.5m" is read as 1.5 and "abc" as 0.
  collect_tsunami_row(c, TsunamiDirection::Pull, 2,
                      cells({{2, "水工研提案式"}, {3, "5.0"}, {4, "1.5m"}, {5, "abc"}, {6, "0.9"}, {7, "1.1"}}));
  EXPECT_EQ(c.tsunami_pull_formula[2], 3);
  EXPECT_EQ(c.tsunami_pull_eta_front[2], 1.5);
  EXPECT_EQ(c.tsunami_pull_eta_rear[2], 0);
  EXPECT_EQ(c.tsunami_pull_alpha_front[2], 0.9);
  EXPECT_EQ(c.tsunami_pull_alpha_rear[2], 1.1);
  // The pull collect never writes the amplitude, so the 9 stays.
  EXPECT_EQ(c.tsunami_amplitude[2], 9);
  collect_tsunami_row(c, TsunamiDirection::Push, 2, cells({{2, "修正谷本式"}, {3, "2.5"}, {4, "1"}, {5, "-1"}}));
  EXPECT_EQ(c.tsunami_push_formula[2], 1);
  EXPECT_EQ(c.tsunami_amplitude[2], 2.5);
  EXPECT_EQ(c.tsunami_eta_front[2], 1);
  EXPECT_EQ(c.tsunami_eta_rear[2], -1);
  // Column 6 is absent, so alpha_front is collected as 0.
  EXPECT_EQ(c.tsunami_alpha_front[2], 0);
}

TEST(TsunamiCells, ATideLevelIsUsedWhenAnyOfItsSixCasesIsStudied) {
  data::ConditionsData c;
  // Starts with every switch at 2, so every tide level is unused until a switch is set.
  for (auto& slot : c.case_switches)
    for (auto& situation : slot) situation.fill(2);
  c.case_switches[0][2][2] = 1;  // the spare side does not count
  tsunami_switch(c, TsunamiDirection::Pull, 1) = 1;
  c.case_switches[2][1][0] = 1;  // earthquake, seaward
  // A slot is flagged 1 if any of its counted cases is 1 and 2 otherwise; slots 1 and 2 are used,
  // slots 0 and 3 are not.
  mark_used_tide_levels(c);
  EXPECT_EQ(c.tide_used[0], 2);
  EXPECT_EQ(c.tide_used[1], 1);
  EXPECT_EQ(c.tide_used[2], 1);
  EXPECT_EQ(c.tide_used[3], 2);
  EXPECT_EQ(c.case_switches[1][2][1], 1);  // LoadCase 1·6 + 5
}

}  // namespace
}  // namespace qdx::waves
