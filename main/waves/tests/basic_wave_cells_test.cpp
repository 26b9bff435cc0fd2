// The cells of the basic wave grids without a window: the read-back of
// drop-down and number cells, the rows a new document shows, and a row
// whose tide name holds a TAB.
#include "main/waves/basic_wave_cells.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main/datastore/design_data.h"
#include "main/waves/tests/wave_cells_fixture.h"

namespace qdx::waves {
namespace {

TEST(BasicWaveCellsTest, DropDownCellsReadByOneComparison) {
  struct Case {
    int16_t (*read)(std::string_view);
    const char* cell;
    int16_t code;
  };
  const Case cases[] = {
      {breaking_code, "受けない", 1},    {breaking_code, "受ける", 2},       {breaking_code, "", 2},
      {wavelength_code, "Tより計算", 0}, {wavelength_code, "L直接入力", 1},  {wavelength_code, "", 1},
      {wavelength_code, "Ｔより計算", 1},  // full-width T is another text
      {impulsive_code, "考慮しない", 0}, {impulsive_code, "考慮する", 1},    {impulsive_code, "", 1},
      {hl_mode_code, "専用値", 1},       {hl_mode_code, "基本値", 0},        {hl_mode_code, "", 0},
      {lambda_mode_code, "入力値", 0},   {lambda_mode_code, "自動計算", 1},  {lambda_mode_code, "", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(c.read(c.cell), c.code) << c.cell;
}

TEST(BasicWaveCellsTest, NumberCellsGiveTheirLeadingNumber) {
  const std::pair<const char*, double> cases[] = {
      {"1.5m", 1.5}, {"abc", 0}, {"", 0}, {"  -6.500", -6.5}, {"12", 12}, {".25", 0.25},
  };
  for (auto [cell, v] : cases) EXPECT_DOUBLE_EQ(cell_number(cell), v) << cell;
}

TEST(BasicWaveCellsTest, ListEntriesByIndexAndNothingOutsideTheList) {
  EXPECT_EQ(list_entry(kBreakingList, 0), "受けない");
  EXPECT_EQ(list_entry(kBreakingList, 1), "受ける");
  EXPECT_EQ(list_entry(kBreakingList, 2), "");
  EXPECT_EQ(list_entry(kBreakingList, -1), "");
}

TEST(BasicWaveCellsTest, ANewDocumentShowsTheDefaultRowsOfBothStandards) {
  data::ConditionsData c = new_document();
  const Cells harbour{"H.W.L.", "0.000", "受けない", "0.000", "0.000", "Tより計算", "0.000", "0.000", "0.000", "0.000",
                      "0.000", "考慮しない", "基本値", "0.000", "0.000", "入力値", "1.000", "1.000", "1.000"};
  EXPECT_EQ(basic_row_cells(c, kHarbour, 0), harbour);
  const Cells fishing{"", "0.000", "0.000", "0.000", "Tより計算", "0.000", "0.000", "1.500", "0.750", "0.000"};
  EXPECT_EQ(basic_row_cells(c, kFishingPort, 3), fishing);
}

TEST(BasicWaveCellsTest, StoredValuesAndCodesShowInTheirColumns) {
  data::ConditionsData c = new_document();
  c.tide_level[1] = -6.5;
  c.breaking_effect[1] = 2;
  c.wave_length_input[1] = 1;
  c.wave_period[1] = 11.0;
  c.ground_hb[1] = -16.5;
  c.ground_h[1] = -15.0;
  c.lambda_values[2][1] = 0.8;
  c.max_wave_height_5h[1] = 7.25;
  c.impulsive_breaking[1] = 3;  // outside its list: an empty cell
  Cells a = basic_row_cells(c, kHarbour, 1);
  EXPECT_EQ(a[1], "-6.500");
  EXPECT_EQ(a[2], "受ける");
  EXPECT_EQ(a[5], "L直接入力");
  EXPECT_EQ(a[6], "11.000");
  EXPECT_EQ(a[8], "-16.500");
  EXPECT_EQ(a[9], "-15.000");
  EXPECT_EQ(a[11], "");
  EXPECT_EQ(a[18], "0.800");
  EXPECT_EQ(basic_row_cells(c, kFishingPort, 1)[3], "7.250");
}

TEST(BasicWaveCellsTest, ATabInATideNameDoesNotShiftTheRow) {
  data::ConditionsData c = new_document();
  c.tide_name[0] = "H\tW\r\nL";
  std::string text = row_text(basic_row_cells(c, kHarbour, 0));
  int tabs = 0;
  for (char ch : text) tabs += ch == '\t';
  EXPECT_EQ(tabs, kNamiACols - 1);
  EXPECT_EQ(text.substr(0, 8), "H W  L\t0");
}

TEST(BasicWaveCellsTest, ARowReadsBackIntoItsSlotOnly) {
  data::ConditionsData c = new_document();
  const Cells typed{"x", "9", "受ける", "3.5", "6.3", "L直接入力", "", "88.8", "-16.5", "-15",
                    "20", "考慮する", "専用値", "12.25", "90", "自動計算", "0.8", "0", "0.8"};
  collect_basic_row(c, kHarbour, 2, [&](int col) { return typed[static_cast<size_t>(col)]; });
  EXPECT_EQ(c.breaking_effect[2], 2);
  EXPECT_DOUBLE_EQ(c.wave_h13[2], 3.5);
  EXPECT_DOUBLE_EQ(c.wave_hmax[2], 6.3);
  EXPECT_EQ(c.wave_length_input[2], 1);
  EXPECT_DOUBLE_EQ(c.wave_period[2], 0);
  EXPECT_DOUBLE_EQ(c.wave_length[2], 88.8);
  EXPECT_DOUBLE_EQ(c.ground_hb[2], -16.5);
  EXPECT_DOUBLE_EQ(c.ground_h[2], -15);
  EXPECT_DOUBLE_EQ(c.incidence_angle[2], 20);
  EXPECT_EQ(c.impulsive_breaking[2], 1);
  EXPECT_EQ(c.impulsive_hl_mode[2], 1);
  EXPECT_DOUBLE_EQ(c.impulsive_depth[2], 12.25);
  EXPECT_DOUBLE_EQ(c.impulsive_wavelength[2], 90);
  EXPECT_EQ(c.lambda_mode[2], 1);
  EXPECT_DOUBLE_EQ(c.lambda_values[0][2], 0.8);
  EXPECT_DOUBLE_EQ(c.lambda_values[1][2], 0);
  EXPECT_DOUBLE_EQ(c.lambda_values[2][2], 0.8);
  // The tide level (column 1) is not read, nor are other slots.
  EXPECT_DOUBLE_EQ(c.tide_level[2], 0);
  EXPECT_DOUBLE_EQ(c.wave_h13[1], 0);
  // The fishing-port fields are left alone.
  EXPECT_DOUBLE_EQ(c.pressure_alpha1[2], 1.5);
}

}  // namespace
}  // namespace qdx::waves
