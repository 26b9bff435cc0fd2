// The cells of the limit-state and fatigue grids without a window, and what
// the collect derives for the limit-state sets: copies, case flags and band
// flags.
#include "main/waves/limit_state_cells.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "main/datastore/design_data.h"
#include "main/waves/basic_wave_cells.h"
#include "main/waves/limit_state_flags.h"
#include "main/waves/tests/wave_cells_fixture.h"

namespace qdx::waves {
namespace {

// The two standards lay out different columns: a harbour limit-state row has 19 cells and a
// fishing-port row 10, so the same column index names a different item under each standard.
TEST(LimitStateCellsTest, ANewDocumentShowsTheDefaultCaseRowsOfBothStandards) {
  data::ConditionsData c = new_document();
  const Cells harbour{"終局限界／H.W.L.", "0.000", "受けない", "0.000", "0.000", "Tより計算", "0.000",
                      "0.000", "0.000", "0.000", "0.000", "考慮しない", "基本値", "0.000", "0.000", "入力値",
                      "1.000", "1.000", "1.000"};
  EXPECT_EQ(limit_state_row_cells(c, kHarbour, 0), harbour);
  const Cells fishing{"使用限界／L.W.L.", "0.000", "0.000", "0.000", "Tより計算", "0.000", "0.000", "1.500", "0.750",
                      "0.000"};
  EXPECT_EQ(limit_state_row_cells(c, kFishingPort, 3), fishing);
}

TEST(LimitStateCellsTest, StoredValuesShowInTheirColumnsWithThreeDecimals) {
  data::ConditionsData c = new_document();
  // Row 1 is set throughout, so its label changes to L.W.L. while row 0 stays H.W.L.
  c.ls_tide_level[1] = -1.2;
  c.ls_wave_h13[1] = 2.3456;
  // A breaking-effect code of 2 reads "受ける"; the new document's row shows "受けない".
  c.ls_breaking_effect[1] = 2;
  c.ls_ground_hb[1] = -16.5;
  c.ls_ground_h[1] = -15.0;
  c.ls_lambda_mode[1] = 1;
  c.ls_lambda_factors[1][1] = 0.25;
  c.ls_max_wave_height_5h[1] = 7.125;
  c.ls_impulsive_breaking[1] = 3;  // outside its list: an empty cell
  Cells a = limit_state_row_cells(c, kHarbour, 1);
  EXPECT_EQ(a[0], "終局限界／L.W.L.");
  EXPECT_EQ(a[1], "-1.200");
  EXPECT_EQ(a[2], "受ける");
  // 2.3456 is rounded to three decimals, 2.346, not cut to 2.345.
  EXPECT_EQ(a[3], "2.346");
  EXPECT_EQ(a[8], "-16.500");
  EXPECT_EQ(a[9], "-15.000");
  EXPECT_EQ(a[11], "");
  // A lambda mode of 1 shows "自動計算"; the new document's 0 shows "入力値".
  EXPECT_EQ(a[15], "自動計算");
  EXPECT_EQ(a[17], "0.250");
  // The fishing-port row puts H1/3 in column 2 and the maximum height in column 3, where the
  // harbour row has H1/3 in column 3.
  Cells d = limit_state_row_cells(c, kFishingPort, 1);
  EXPECT_EQ(d[2], "2.346");
  EXPECT_EQ(d[3], "7.125");
}

TEST(LimitStateCellsTest, FatigueRowsBeginWithTheirRankNumber) {
  data::ConditionsData c = new_document();
  // Index 2 is the third rank, so its row shows "3"; index 15 below shows "16".
  c.fatigue_h13[2] = 3.5;
  c.fatigue_ground_hb[2] = -12.25;
  c.fatigue_ground_h[2] = -11.0;
  // A wave-length input of 1 shows "L直接入力" in place of the default "Tより計算".
  c.fatigue_wave_length_input[2] = 1;
  c.fatigue_alpha1[2] = 1.25;
  c.fatigue_max_wave_height_5h[2] = 4.0;
  const Cells harbour{"3", "受けない", "3.500", "0.000", "L直接入力", "0.000", "0.000", "-12.250", "-11.000",
                      "0.000", "考慮しない", "基本値", "0.000", "0.000", "入力値", "1.000", "1.000", "1.000"};
  EXPECT_EQ(fatigue_row_cells(c, kHarbour, 2), harbour);
  const Cells fishing{"3", "3.500", "4.000", "L直接入力", "0.000", "0.000", "1.250", "0.750", "0.000"};
  EXPECT_EQ(fatigue_row_cells(c, kFishingPort, 2), fishing);
  EXPECT_EQ(fatigue_row_cells(c, kHarbour, 15)[0], "16");
}

// Cells typed into a row, by column; the others empty.
std::function<std::string(int)> typed(std::map<int, std::string> cells) {
  // A column missing from the map reads as an empty string, as an untouched cell does.
  return [cells](int col) {
    auto it = cells.find(col);
    return it == cells.end() ? std::string() : it->second;
  };
}

TEST(LimitStateCellsTest, TypedCellsAreCollectedIntoTheirFields) {
  data::ConditionsData c = new_document();
  collect_limit_state_row(c, kHarbour, 2,
                          typed({{1, "1.5"}, {2, "受ける"}, {3, "4"}, {5, "Tより計算"}, {8, "-16.5"}, {9, "-15"},
                                 {11, "考慮しない"}, {12, "専用値"}, {15, "入力値"}, {16, "0.8"}, {18, "x"}}));
  EXPECT_DOUBLE_EQ(c.ls_tide_level[2], 1.5);
  EXPECT_EQ(c.ls_breaking_effect[2], 2);
  EXPECT_DOUBLE_EQ(c.ls_wave_h13[2], 4);
  EXPECT_EQ(c.ls_wave_length_input[2], 0);
  EXPECT_DOUBLE_EQ(c.ls_ground_hb[2], -16.5);
  EXPECT_DOUBLE_EQ(c.ls_ground_h[2], -15);
  EXPECT_EQ(c.ls_impulsive_breaking[2], 0);
  EXPECT_EQ(c.ls_impulsive_hl_mode[2], 1);
  EXPECT_EQ(c.ls_lambda_mode[2], 0);
  // The lambda factors are stored by factor and then by row: column 16 feeds factor 0, and column
  // 18 feeds factor 2.
  EXPECT_DOUBLE_EQ(c.ls_lambda_factors[0][2], 0.8);
  // The "x" in column 18 is not a number and is collected as 0.
  EXPECT_DOUBLE_EQ(c.ls_lambda_factors[2][2], 0);

  // On a fishing-port row, column 3 is the maximum wave height, columns 7 and 8 are the two
  // alphas, and column 9 is the incidence angle.
  collect_limit_state_row(c, kFishingPort, 0, typed({{1, "2"}, {3, "6.5"}, {7, "1.1"}, {8, "0.9"}, {9, "15"}}));
  EXPECT_DOUBLE_EQ(c.ls_tide_level[0], 2);
  EXPECT_DOUBLE_EQ(c.ls_max_wave_height_5h[0], 6.5);
  EXPECT_DOUBLE_EQ(c.ls_pressure_alpha1[0], 1.1);
  EXPECT_DOUBLE_EQ(c.ls_pressure_alpha2[0], 0.9);
  EXPECT_DOUBLE_EQ(c.ls_incidence_angle[0], 15);

  // A fatigue harbour row begins with its rank, so H1/3 sits in column 2 and the grounds in 7 and
  // 8.
  collect_fatigue_row(c, kHarbour, 4, typed({{2, "3.25"}, {7, "-12"}, {8, "-11"}, {9, "10"}, {17, "0.5"}}));
  EXPECT_DOUBLE_EQ(c.fatigue_h13[4], 3.25);
  EXPECT_DOUBLE_EQ(c.fatigue_ground_hb[4], -12);
  EXPECT_DOUBLE_EQ(c.fatigue_ground_h[4], -11);
  EXPECT_DOUBLE_EQ(c.fatigue_incidence_angle[4], 10);
  EXPECT_DOUBLE_EQ(c.fatigue_lambda_factors[2][4], 0.5);
  collect_fatigue_row(c, kFishingPort, 5, typed({{1, "2.5"}, {2, "3"}, {6, "1.2"}, {8, "20"}}));
  EXPECT_DOUBLE_EQ(c.fatigue_h13[5], 2.5);
  EXPECT_DOUBLE_EQ(c.fatigue_max_wave_height_5h[5], 3);
  EXPECT_DOUBLE_EQ(c.fatigue_alpha1[5], 1.2);
  EXPECT_DOUBLE_EQ(c.fatigue_incidence_angle[5], 20);
}

// A rank typed into an empty row leaves its drop-down cells blank: each is
// read by its one comparison.
TEST(LimitStateCellsTest, BlankDropDownCellsOfANewRankGetTheOtherCodeOfTheirPair) {
  data::ConditionsData c = new_document();
  collect_fatigue_row(c, kHarbour, 0, typed({{2, "1"}}));
  // Each code set here is the one that the pair's matched text does not give: "受ける" also gives 2,
  // but "Tより計算" gives 0, "考慮しない" 0, "専用値" 1 and "入力値" 0.
  EXPECT_EQ(c.fatigue_breaking_effect[0], 2);
  EXPECT_EQ(c.fatigue_wave_length_input[0], 1);
  EXPECT_EQ(c.fatigue_impulsive[0], 1);
  EXPECT_EQ(c.fatigue_impulsive_hl_mode[0], 0);
  EXPECT_EQ(c.fatigue_lambda_mode[0], 1);
}

TEST(LimitStateFlagsTest, BandFlagsFollowTheBandCount) {
  struct Case {
    int before, count;
  };
  for (const Case& k : {Case{8, 5}, Case{0, 0}, Case{3, 16}, Case{16, 1}}) {
    data::ConditionsData c = new_document();
    // The first call leaves the flags from an earlier band count, so each case starts from a prior
    // state.
    mark_fatigue_bands(c, k.before);
    // The tsunami switches, index 2, are set before the second call and must come through it
    // unchanged.
    for (auto& band : c.fatigue_case_switches) band[2][0] = band[2][1] = 1;  // tsunami
    // This 1 must be overwritten: switch 1 ends as 2 for every band, used or not.
    c.fatigue_case_switches[0][1][0] = 1;
    c.fatigue_h13[6] = 2.5;
    c.fatigue_tide_level[0] = 1.5;
    for (size_t b = 1; b < 16; ++b) c.fatigue_tide_level[b] = -9;
    // With count 5, bands 0 to 4 are marked 1 and bands 5 to 15 are marked 2.
    mark_fatigue_bands(c, k.count);
    for (size_t b = 0; b < 16; ++b) {
      const bool used = static_cast<int>(b) < k.count;
      EXPECT_EQ(c.fatigue_tide_used[b], used ? 1 : 2) << k.count << " band " << b;
      for (int side : {0, 1}) {
        EXPECT_EQ(c.fatigue_case_switches[b][0][side], used ? 1 : 2) << k.count << " band " << b;
        EXPECT_EQ(c.fatigue_case_switches[b][1][side], 2) << k.count << " band " << b;
        EXPECT_EQ(c.fatigue_case_switches[b][2][side], 1) << k.count << " band " << b;
      }
      // A used band takes band 0's tide level, 1.5. An unused band keeps its own -9. Band 0 keeps
      // 1.5 even when the count is 0.
      EXPECT_DOUBLE_EQ(c.fatigue_tide_level[b], b == 0 ? 1.5 : used ? 1.5 : -9) << k.count << " band " << b;
    }
    EXPECT_DOUBLE_EQ(c.fatigue_h13[6], 2.5);  // values of a band no longer used stay
  }
}

TEST(LimitStateFlagsTest, CasesStudyTheWavesOnlyAndKeepTheirTsunamiSwitches) {
  data::ConditionsData c = new_document();
  // Only the first four rows are the limit-state cases; row 4 is set below to show that it is left
  // alone.
  for (size_t r = 0; r < 4; ++r) {
    c.ls_tide_used[r] = 2;
    c.ls_case_switches[r][0][1] = 2;
    c.ls_case_switches[r][1][0] = 1;
    c.ls_case_switches[r][2][1] = 1;
  }
  c.ls_tide_used[4] = 2;
  mark_limit_state_cases(c);
  for (size_t r = 0; r < 4; ++r) {
    EXPECT_EQ(c.ls_tide_used[r], 1);
    // Switch 0, the waves, is turned on and switch 1 turned off on both sides; switch 2 keeps the
    // value set above.
    EXPECT_EQ(c.ls_case_switches[r][0][0], 1);
    EXPECT_EQ(c.ls_case_switches[r][0][1], 1);
    EXPECT_EQ(c.ls_case_switches[r][1][0], 2);
    EXPECT_EQ(c.ls_case_switches[r][1][1], 2);
    EXPECT_EQ(c.ls_case_switches[r][2][1], 1);
  }
  EXPECT_EQ(c.ls_tide_used[4], 2);
}

TEST(LimitStateFlagsTest, BothSetsCarryTheCommonItems) {
  data::ConditionsData c = new_document();
  c.ground_h_prime = -10;
  c.ground_d = -8.5;
  c.berm_width = 12;
  c.absorber_mode = 3;
  c.oblique_wave = 1;
  c.rock_founded = 1;
  c.limit_state_forces = 1;
  // One call copies the ground, berm, absorber, oblique-wave and rock items into both sets. The
  // limit-state forces flag goes into the fatigue set as fatigue_forces.
  copy_common_items(c);
  EXPECT_DOUBLE_EQ(c.ls_ground_h_prime, -10);
  EXPECT_DOUBLE_EQ(c.ls_ground_d, -8.5);
  EXPECT_DOUBLE_EQ(c.ls_berm_width, 12);
  EXPECT_EQ(c.ls_absorber_mode, 3);
  EXPECT_EQ(c.ls_oblique_wave, 1);
  EXPECT_EQ(c.ls_rock_founded, 1);
  EXPECT_EQ(c.fatigue_forces, 1);
  EXPECT_DOUBLE_EQ(c.fatigue_ground_h_prime, -10);
  EXPECT_DOUBLE_EQ(c.fatigue_ground_d, -8.5);
  EXPECT_DOUBLE_EQ(c.fatigue_berm_width, 12);
  EXPECT_EQ(c.fatigue_absorber_mode, 3);
  EXPECT_EQ(c.fatigue_oblique_wave, 1);
  EXPECT_EQ(c.fatigue_rock_founded, 1);
}

}  // namespace
}  // namespace qdx::waves
