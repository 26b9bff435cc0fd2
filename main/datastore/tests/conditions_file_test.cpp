// The conditions file: line layout, the first and the second section with
// their version gates, and the reading failures.
#include <gtest/gtest.h>

#include <memory>

#include "main/datastore/case_conversion.h"
#include "main/datastore/tests/conditions_support.h"

namespace qdx::data {
namespace {

using testing::conditions_text;
using testing::joined;
using testing::lines_of;
using testing::new_document;
using testing::read_conditions;

// Lines of a new document, counted by hand from the record tables:
//   first section, records 1..45: 1 + 10 (2..11) + 8 (12) + 16 (13..28)
//     + 4 (29..32) + 7 (33..39) + 40 (40) + 12 (41) + 1 + 10 + 10 (42..44)
//     + 5 (45) = 124
//   records 46..87: 29 (46..67) + 49 (68..84) + 4 (85..87) = 82 -> 206
//   records 88..114: 5 + 30 (93, 94) + 5 + 24 (100, 101) + 6 + 2 (108)
//     + 6 = 78 -> 284
//   second section with no forces and no ground section in use: B1 1,
//     B2 160, B3 1, B4 5, B5 5, B6 1, B7 26, B8 1, B9 15, B10 1, B11 1,
//     B12 2, B13 0, B14 22, B15 1, B16 1, B17 0, B18 1, B19 1, B20 1,
//     B21 0, B22 3, B23 1, B24 0, B25 3, B26 1, B27 1, B28 10, B29 1,
//     B30 1, B31 1, B32 7, B33 16 = 291 -> 575
//   section C: 21 + 24 + 26 + 13 + 8 + 2 + 39 (24 + 13 + 2) + 3 + 8 = 144
constexpr size_t kNewDocumentLines = 719;
// The marker follows the 575 lines of the first and second sections. So lines[575] is the marker
// itself and lines[576] is the line after it.
constexpr size_t kMarkerLine = 576;  // 1-based
// Records 1..87 only: the 124 + 82 lines of the tally above.
constexpr size_t kLinesOfVersion2199 = 206;
// 124 less the version line, records 25..28, 36, 37 (from 2000 on) and 45.
constexpr size_t kPredecessorLinesWithout45 = 112;

TEST(ConditionsLayout, NewDocumentHasTheLinesOfEveryRecord) {
  auto d = new_document();
  auto lines = lines_of(conditions_text(*d));
  ASSERT_EQ(lines.size(), kNewDocumentLines);
  EXPECT_EQ(lines[0], "4004");
  EXPECT_EQ(lines[1], "untitled");
  // lines[4] of a new document is 64 blanks.
  EXPECT_EQ(lines[4], std::string(64, ' '));
  EXPECT_EQ(lines[kMarkerLine - 1], "\"Ver2.0.0\x81\x60\"");
  // The first section-C line of a new document is eight 2s.
  EXPECT_EQ(lines[kMarkerLine], "2,2,2,2,2,2,2,2");
  EXPECT_EQ(lines.back(), "0,0");  // anchor_spare_b, anchor_spare_c
}

TEST(ConditionsLayout, OlderVersionsStopAtTheirLastRecord) {
  auto d = new_document();
  EXPECT_EQ(lines_of(conditions_text(*d, 2199)).size(), kLinesOfVersion2199);
  auto predecessor = lines_of(conditions_text(*d, 1000));
  // A version-1000 file has no version line and none of the records added from 2000 on, but it
  // keeps record 45: 112 + 5 = 117 lines. Its first line is therefore the title.
  EXPECT_EQ(predecessor.size(), kPredecessorLinesWithout45 + 5);
  EXPECT_EQ(predecessor[0], "untitled");
}

TEST(ConditionsLayout, HarbourStandardWritesNoRockFoundation) {
  auto d = new_document();
  d->conditions.rock_founded = 1;
  d->conditions.project_name = "  港湾  ";
  d->forces.other_forces.entries[0][0].force_name = " 外力 ";
  // prepare_conditions_for_writing changes the document itself. rock_founded 1 becomes 2, and
  // surrounding blanks are trimmed from the project name and from force names.
  prepare_conditions_for_writing(*d);
  EXPECT_EQ(d->conditions.rock_founded, 2);
  EXPECT_EQ(d->conditions.project_name, "港湾");
  EXPECT_EQ(d->forces.other_forces.entries[0][0].force_name, "外力");
  auto lines = lines_of(conditions_text(*d));
  // lines[10] holds rock_founded, written as the adjusted 2.
  EXPECT_EQ(lines[10], "2");
}

TEST(ConditionsRead, DocumentComesBackWithItsValues) {
  auto d = new_document();
  ConditionsData& c = d->conditions;
  c.saved_title = "護岸";
  c.wave_h13[3] = 4.25;
  c.case_switches[2][1][1] = 1;
  c.ls_lambda_factors[2][5] = 0.8;
  c.fatigue_wave_count = 4;
  c.fatigue_alpha2[15] = 0.5;
  c.tide_name[3] = "";
  c.partial_factors.pf_tide[3][8] = 1.3;
  c.safety_factors.sf_backfill_overturning[1] = 1.05;
  c.cellular_load_count = 2;
  c.cellular_load_top[1] = 3.5;
  // Two ground sections with a three-row profile, so the stored counts decide how many rows are
  // written and read back.
  d->ground.ground_section_count = 2;
  d->ground.sections[1].n_value_profile.row_count = 3;
  d->ground.sections[1].n_value_profile.row_friction_angle[2] = 33.5;
  auto back = new_document();
  // read_conditions returns the version taken from the file's first line.
  EXPECT_EQ(read_conditions(conditions_text(*d), *back), 4004);
  EXPECT_EQ(back->conditions.saved_title, "護岸");
  EXPECT_EQ(back->conditions.wave_h13, c.wave_h13);
  EXPECT_EQ(back->conditions.case_switches, c.case_switches);
  EXPECT_EQ(back->conditions.ls_lambda_factors, c.ls_lambda_factors);
  EXPECT_EQ(back->conditions.fatigue_alpha2, c.fatigue_alpha2);
  EXPECT_EQ(back->conditions.tide_name, c.tide_name);
  EXPECT_EQ(back->conditions.partial_factors, c.partial_factors);
  EXPECT_EQ(back->conditions.safety_factors, c.safety_factors);
  EXPECT_EQ(back->conditions.cellular_load_top, c.cellular_load_top);
  EXPECT_EQ(back->ground.sections, d->ground.sections);
}

// Version 2199 under the harbour standard: the Hmax of a slot affected by
// breaking is its H1/3, the others keep 0; the levels come from the walls.
TEST(ConditionsFirstSection, Version2199CompletesTheHarbourWaves) {
  auto d = new_document();
  ConditionsData& c = d->conditions;
  c.breaking_effect[1] = 2;
  c.wave_h13[1] = 3.5;
  c.wave_h13[2] = 2.5;
  c.incidence_angle = {15, 0, 0, 0, 0, 0, 0, 0};
  c.ls_lambda_factors[0][0] = 0.9;
  c.ls_incidence_angle[0] = 10;
  c.fatigue_wave_count = 3;
  c.fatigue_lambda_factors[1][0] = 0.7;
  c.fatigue_incidence_angle[0] = 20;
  // A 2199 file ends at record 87, so the reader must derive the fields that later records would
  // carry.
  std::string file = conditions_text(*d, 2199);

  auto back = new_document();
  EXPECT_EQ(read_conditions(file, *back), 2199);
  const ConditionsData& b = back->conditions;
  // Files before 2200 are read with levels_from_walls set to 1.
  EXPECT_EQ(back->memory.levels_from_walls, 1);
  // wave_hmax[1] copies the H1/3 of 3.5 because breaking_effect[1] is 2. Slot 2 has no breaking
  // setting, so its Hmax stays 0 even though its H1/3 is 2.5.
  EXPECT_EQ(b.wave_hmax[1], 3.5);
  EXPECT_EQ(b.wave_hmax[2], 0.0);
  // The first limit-state row's factor 0.9 and angle 10 are copied into rows 1..3. Row 4 keeps the
  // default 1.0.
  for (int row = 1; row <= 3; ++row) {
    EXPECT_EQ(b.ls_lambda_factors[0][row], 0.9);
    EXPECT_EQ(b.ls_incidence_angle[row], 10);
  }
  EXPECT_EQ(b.ls_lambda_factors[0][4], 1.0);
  // With three fatigue waves, fatigue row 0 is copied into rows 1 and 2 only; row 3 stays 0.
  EXPECT_EQ(b.fatigue_lambda_factors[1][2], 0.7);
  EXPECT_EQ(b.fatigue_incidence_angle[2], 20);
  EXPECT_EQ(b.fatigue_incidence_angle[3], 0);
  for (double angle : b.incidence_angle) EXPECT_EQ(angle, 15);  // before 2201: slot 0 for all
  EXPECT_EQ(b.dynamic_ground_level_harbour, b.dynamic_ground_level_sea);

  // With design_standard 2 the Hmax and angle completion does not happen, but levels_from_walls is
  // still set.
  c.design_standard = 2;
  auto fishing = new_document();
  read_conditions(conditions_text(*d, 2199), *fishing);
  EXPECT_EQ(fishing->memory.levels_from_walls, 1);
  EXPECT_EQ(fishing->conditions.wave_hmax[1], 0.0);
  EXPECT_EQ(fishing->conditions.ls_incidence_angle[1], 0.0);
}

TEST(ConditionsFirstSection, Version2200ReadsItsOwnHmaxAndLevels) {
  auto d = new_document();
  d->conditions.breaking_effect[1] = 2;
  d->conditions.wave_h13[1] = 3.5;
  d->conditions.wave_hmax[1] = 6.0;
  d->conditions.incidence_angle = {15, 5, 0, 0, 0, 0, 0, 0};
  auto back = new_document();
  // Preset to 1 to show that reading a 2200 file clears it rather than leaving it as it was.
  back->memory.levels_from_walls = 1;
  read_conditions(conditions_text(*d, 2200), *back);
  EXPECT_EQ(back->memory.levels_from_walls, 0);
  EXPECT_EQ(back->conditions.wave_hmax[1], 6.0);
  EXPECT_EQ(back->conditions.incidence_angle[1], 15);  // 2200 still has one angle
  auto newer = new_document();
  read_conditions(conditions_text(*d, 2201), *newer);
  // From 2201 each slot's angle is read on its own.
  EXPECT_EQ(newer->conditions.incidence_angle[1], 5);
}

TEST(ConditionsFirstSection, PointLabelsNeedVersion2202AndTheRecord) {
  auto d = new_document();
  d->conditions.point_label_style = 1;
  d->conditions.uplift1_fishing = 1;
  auto back = new_document();
  read_conditions(conditions_text(*d, 2202), *back);
  EXPECT_EQ(back->conditions.point_label_style, 1);
  EXPECT_EQ(back->conditions.uplift1_fishing, 1);
  auto lines = lines_of(conditions_text(*d, 2202));
  auto cut = new_document();
  // Dropping the last two lines removes the point-label record. The read still reports 2202, and
  // point_label_style stays 0 instead of the read failing.
  EXPECT_EQ(read_conditions(joined(lines, lines.size() - 2), *cut), 2202);
  EXPECT_EQ(cut->conditions.point_label_style, 0);
}

// A predecessor file tells its version by where it ends.
TEST(ConditionsFirstSection, PredecessorEndingAfterRecord44IsVersion1120) {
  auto d = new_document();
  d->conditions.wave_period = {8, 9, 9, 9, 9, 9, 9, 9};
  d->conditions.common_lambda_factors = {0.8, 0.7, 0.6};
  // Cover weights of 17/9 differ from the 18/10 that a shorter file falls back to.
  for (GroundSection& g : d->ground.sections) g.cover_unit_weight = {17.0, 9.0};
  auto lines = lines_of(conditions_text(*d, 1000));

  auto shorter = new_document();
  // These files start with the title instead of a version line and are read with the third
  // argument true. Cut to 112 lines, the file ends after record 44 and is reported as 1120; the
  // full file, with record 45, is reported as 1130.
  EXPECT_EQ(read_conditions(joined(lines, kPredecessorLinesWithout45), *shorter, true), 1120);
  EXPECT_EQ(shorter->ground.sections[4].cover_unit_weight, (Pair{18.0, 10.0}));
  EXPECT_EQ(shorter->conditions.wave_period[0], 8);
  EXPECT_EQ(shorter->conditions.wave_period[1], 0);  // one period only
  // A 1120 file keeps only the first common factor; the other two become 1.0.
  EXPECT_EQ(shorter->conditions.common_lambda_factors, (std::array<double, 3>{0.8, 1.0, 1.0}));

  auto longer = new_document();
  EXPECT_EQ(read_conditions(joined(lines, lines.size()), *longer, true), 1130);
  EXPECT_EQ(longer->ground.sections[4].cover_unit_weight, (Pair{17.0, 9.0}));
  // A predecessor file is also read with levels_from_walls set.
  EXPECT_EQ(longer->memory.levels_from_walls, 1);
}

TEST(ConditionsFirstSection, EarthquakeToePressureZeroTakesTheWaveValue) {
  auto d = new_document();
  d->conditions.safety_factors.sf_toe_pressure = {350.0, 0.0, 400.0};
  auto back = new_document();
  read_conditions(conditions_text(*d), *back);
  // An earthquake toe pressure of 0 is replaced on reading by the wave column's 350.
  EXPECT_EQ(back->conditions.safety_factors.sf_toe_pressure[1], 350.0);
}

TEST(ConditionsSecondSection, Version2202LeavesTheSectionUnread) {
  auto d = new_document();
  d->conditions.dynamic_ground_level_sea = -12.5;
  d->conditions.dynamic_ground_level_harbour = -3.0;
  d->conditions.rounding_rule = 0;
  auto back = new_document();
  read_conditions(conditions_text(*d, 2202), *back);
  // A 2202 file has no second section. The harbour level takes the sea level (-12.5) and
  // rounding_rule returns to 1. From 3002 both stored values come back.
  EXPECT_EQ(back->conditions.dynamic_ground_level_harbour, -12.5);
  EXPECT_EQ(back->conditions.rounding_rule, 1);
  auto newer = new_document();
  read_conditions(conditions_text(*d, 3002), *newer);
  EXPECT_EQ(newer->conditions.dynamic_ground_level_harbour, -3.0);
  EXPECT_EQ(newer->conditions.rounding_rule, 0);
}

TEST(ConditionsSecondSection, FileEndingAfterB6ReadsAsVersion2312) {
  auto d = new_document();
  d->conditions.dynamic_ground_level_harbour = -3.0;
  d->conditions.fishing_trough_mode = 1;
  d->conditions.rounding_rule = 0;
  std::string v2312 = conditions_text(*d, 2312);
  std::string v3002 = conditions_text(*d, 3002);
  // The 3002 file cut where the 2312 file ends (after its version line).
  std::string cut = "3002" + v2312.substr(4);
  auto back = new_document();
  // The first line says 3002 but the body ends after B6, and the read is accepted. Values up to B6
  // come back, while rounding_rule, which is not reached, takes 1.
  EXPECT_EQ(read_conditions(cut, *back), 3002);
  EXPECT_EQ(back->conditions.dynamic_ground_level_harbour, -3.0);
  EXPECT_EQ(back->conditions.fishing_trough_mode, 1);
  EXPECT_EQ(back->conditions.rounding_rule, 1);
  EXPECT_LT(cut.size(), v3002.size());
}

TEST(ConditionsSecondSection, MissingRecordsTakeTheValuesOfOlderFiles) {
  auto d = new_document();
  ConditionsData& c = d->conditions;
  c.common_lambda_factors = {0.9, 0.8, 0.7};
  c.wave_h13 = {5, 4, 3, 2, 1, 0, 0, 0};
  c.fatigue_h13[15] = 1.5;
  c.ground_h[0] = 1.5;
  c.ls_ground_h[0] = -1.5;
  c.safety_factors.sf_bearing_scp_sand = {2.2, 2.1, 2.5};
  c.tsunami_alpha_front[1] = 0.5;
  c.cellular_check = 0;
  auto back = new_document();
  // A 3003 file lacks the records for these fields, so each one is derived from older fields. Each
  // column of lambda_values comes from the common factor at the same index, and the 5H heights
  // come from H1/3. Both ground heights come from slot 0, and the SCP clay bearing factors come
  // from the sand ones. cellular_check becomes 1 and the partial factors stay default.
  read_conditions(conditions_text(*d, 3003), *back);
  const ConditionsData& b = back->conditions;
  for (int slot = 0; slot < kTideRows; ++slot) {
    EXPECT_EQ(b.lambda_values[0][slot], 0.9);
    EXPECT_EQ(b.lambda_values[2][slot], 0.7);
    EXPECT_EQ(b.max_wave_height_5h[slot], c.wave_h13[slot]);
    EXPECT_EQ(b.ground_h[slot], 1.5);
    EXPECT_EQ(b.ls_ground_h[slot], -1.5);
  }
  EXPECT_EQ(b.fatigue_max_wave_height_5h[15], 1.5);
  EXPECT_EQ(b.cellular_check, 1);
  EXPECT_EQ(b.safety_factors.sf_bearing_scp_clay, (SafetyRow{2.2, 2.1, 2.5}));
  EXPECT_EQ(b.partial_factors, PartialFactorTable{});

  // Version 3035: the front rise is the stored factor plus the rear rise.
  auto v3035 = new_document();
  read_conditions(conditions_text(*d, 3035), *v3035);
  // At 3035 eta_front takes the stored 0.5 and alpha_front also stays 0.5. At 3037 eta_front is
  // read as stored, which is 0.
  EXPECT_EQ(v3035->conditions.tsunami_eta_front[1], 0.5);
  EXPECT_EQ(v3035->conditions.tsunami_alpha_front[1], 0.5);
  auto v3037 = new_document();
  read_conditions(conditions_text(*d, 3037), *v3037);
  EXPECT_EQ(v3037->conditions.tsunami_eta_front[1], 0.0);
}

TEST(ConditionsSecondSection, FishingBearingMethodTwoIsReadAsOne) {
  auto d = new_document();
  d->ground.sections[3].fishing_bearing_method = 2;
  auto back = new_document();
  read_conditions(conditions_text(*d), *back);
  // A current file storing method 2 is read back as 1.
  EXPECT_EQ(back->ground.sections[3].fishing_bearing_method, 1);
}

TEST(CaseNumbers, RenumberingMaps) {
  // Eight rows map in pairs stepping by 6: 6*(k/2) + 2*(k%2), so k=5 gives 6+2=8 is not right for
  // k=5, it gives 14 (6*2+2). Sixteen rows map in fours: 6*(k/4) + k%4, so k=5 gives 7.
  const int16_t m8[] = {0, 2, 6, 8, 12, 14, 18, 20};
  const int16_t m16[] = {0, 1, 2, 3, 6, 7, 8, 9, 12, 13, 14, 15, 18, 19, 20, 21};
  for (int16_t k = 0; k < 8; ++k) EXPECT_EQ(funConvCaseNo8(k), m8[k]);
  for (int16_t k = 0; k < 16; ++k) EXPECT_EQ(funConvCaseNo16(k), m16[k]);
  // Indexes outside either table, including negative ones, map to 0 rather than failing.
  EXPECT_EQ(funConvCaseNo8(8), 0);
  EXPECT_EQ(funConvCaseNo8(-1), 0);
  EXPECT_EQ(funConvCaseNo16(16), 0);
}

// Sets only the name and the vertical and horizontal components; every other field keeps its
// default.
OtherForce force(const char* name, double v, double h) {
  OtherForce f;
  f.force_name = name;
  f.vertical_force = v;
  f.horizontal_force = h;
  return f;
}

// Older files number their rows 0..7 (records B1 to B24) or 0..15 (B33).
TEST(ConditionsOtherForces, StoredRowsAreFiledUnderTheirLoadCase) {
  auto d = new_document();
  OtherForceTable& t = d->forces.other_forces;
  t.entry_counts[2] = 3;
  for (int j = 0; j < 3; ++j) t.entries[2][j] = force("横力", j, 10 + j);
  t.entry_counts[5] = 1;
  t.entries[5][0] = force("杭", 7, 0);

  auto v3037 = new_document();
  read_conditions(conditions_text(*d, 3037), *v3037);
  // Up to 3037 the stored rows 0..7 come from B1..B24 and are filed through funConvCaseNo8: row 2
  // goes to case 6 and row 5 to case 14. Case 2 itself ends empty.
  EXPECT_EQ(v3037->forces.other_forces.entry_counts[6], 3);  // stored row 2
  EXPECT_EQ(v3037->forces.other_forces.entries[6][2].horizontal_force, 12);
  EXPECT_EQ(v3037->forces.other_forces.entries[6][2].force_name, "横力");
  EXPECT_EQ(v3037->forces.other_forces.entry_counts[14], 1);  // stored row 5
  EXPECT_EQ(v3037->forces.other_forces.entry_counts[2], 0);

  auto v3038 = new_document();
  read_conditions(conditions_text(*d, 3038), *v3038);
  // From 3038, B33 takes over with funConvCaseNo16: row 2 goes to case 2 and row 5 to case 7. The
  // B1..B24 placements are no longer filled.
  EXPECT_EQ(v3038->forces.other_forces.entry_counts[2], 3);  // B33: stored row 2
  EXPECT_EQ(v3038->forces.other_forces.entry_counts[7], 1);  // B33: stored row 5
  EXPECT_EQ(v3038->forces.other_forces.entry_counts[6], 0);  // B1 to B24 superseded
  EXPECT_EQ(v3038->forces.other_forces.entry_counts[14], 0);

  auto current = new_document();
  read_conditions(conditions_text(*d), *current);
  // Current files store each row under its own case, so the table comes back unchanged.
  EXPECT_EQ(current->forces.other_forces, d->forces.other_forces);
}

TEST(ConditionsOtherForces, TwelveForcesOfStoredRowZeroComeInTwoRecords) {
  auto d = new_document();
  OtherForceTable& t = d->forces.other_forces;
  // The twelve forces of stored row 0 are written as two records. The last force's flag and point
  // switch must still survive the split.
  t.entry_counts[0] = 12;
  for (int j = 0; j < 12; ++j) t.entries[0][j] = force(j < 10 ? "前" : "後", j, -j);
  t.entries[0][11].spare_flag = 1;
  t.entries[0][11].point_switches[4] = 1;
  auto back = new_document();
  read_conditions(conditions_text(*d, 3024), *back);
  const OtherForceTable& b = back->forces.other_forces;
  EXPECT_EQ(b.entry_counts[0], 12);
  EXPECT_EQ(b.entries[0][11].force_name, "後");
  EXPECT_EQ(b.entries[0][11].vertical_force, 11);
  EXPECT_EQ(b.entries[0][11].spare_flag, 1);
  EXPECT_EQ(b.entries[0][11].point_switches[4], 1);
}

TEST(ConditionsOtherForces, BeforeSwitchesEveryForceActsAtThePointsInUse) {
  auto d = new_document();
  d->forces.other_forces.entry_counts[1] = 2;  // written as stored row 1: LoadCase 2
  d->forces.other_forces.entries[1][1] = force("x", 1, 1);
  d->conditions.check_point_count = 3;
  auto back = new_document();
  // 3020 files carry no point switches. Each force gets switch 1 at points 0..check_point_count-1
  // (here 0..2) and 0 beyond. Stored row 1 is filed as case 2.
  read_conditions(conditions_text(*d, 3020), *back);
  const auto& switches = back->forces.other_forces.entries[2][1].point_switches;
  EXPECT_EQ(switches[0], 1);
  EXPECT_EQ(switches[2], 1);
  EXPECT_EQ(switches[3], 0);

  // With no check points in use, no switch is set.
  d->conditions.check_point_count = 0;
  auto none = new_document();
  read_conditions(conditions_text(*d, 3020), *none);
  EXPECT_EQ(none->forces.other_forces.entries[2][1].point_switches[0], 0);
}

TEST(ConditionsOtherForces, OlderThan2203HasNoOtherForces) {
  auto d = new_document();
  d->forces.other_forces.entry_counts[1] = 2;
  d->forces.other_forces.entries[1][0] = force("旧", 3, 4);
  auto back = new_document();
  // A 2202 file ends before the other-force records. Reading leaves every count at zero and the
  // entries cleared, even though the written document had forces.
  read_conditions(conditions_text(*d, 2202), *back);
  EXPECT_EQ(back->forces.other_forces.entry_counts[1], 0);
  EXPECT_EQ(back->forces.other_forces.entries[1][0].force_name, "");
  EXPECT_EQ(back->forces.other_forces.entries[1][0].vertical_force, 0);
}

// Counts index fixed tables: a count beyond its table is a read failure.
// Line numbers of a new document's file (0-based, counted as above).
TEST(ConditionsRead, CountsBeyondTheirTablesFail) {
  struct Case {
    size_t line;
    const char* stored;  // what the new document has there
    const char* bad;
  };
  // Each case writes a count one past its table, or a negative count, at a known line of a new
  // document's file and expects ReadFailure. The original value is asserted first, so a layout
  // change fails that case instead of silently corrupting some other line.
  const Case cases[] = {
      {35, "0", "6"},                       // ground sections
      {37, "0", "16"},                      // check points
      {38, "0,0", "0,21"},                  // forces of cases 0, 1
      {154, "0", "17"},                     // fatigue waves
      {210, "0,0,0", "0,51,0"},             // dimension points
      {284, "0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,-1"},  // B1
      {501, "0.6,0.7,0", "0.6,0.7,4"},      // cellular layers
      {658, "0", "12"},                     // limit-state forces of case 12
      {668, "0", "12"},                     // trial forces of the pull wave
  };
  auto d = new_document();
  auto lines = lines_of(conditions_text(*d));
  for (const Case& c : cases) {
    ASSERT_EQ(lines[c.line], c.stored) << c.line;
    auto changed = lines;
    changed[c.line] = c.bad;
    auto back = new_document();
    EXPECT_THROW(read_conditions(joined(changed, changed.size()), *back), text::ReadFailure) << c.line;
  }
}

TEST(ConditionsRead, ElevenLimitStateAndTrialForcesAreKept) {
  auto d = new_document();
  // A count of 11 fits in these tables. A count of 12 for limit-state case 12 and for trial row 1
  // is what fails above.
  d->forces.limit_state_force_table.entry_counts[12] = 11;
  d->forces.limit_state_force_table.entries[12][10] = force(" 端 ", 1, 2);
  d->forces.trial_force_table.entry_counts[1] = 11;
  d->forces.trial_force_table.entries[1][10] = force("引", 3, 4);
  auto back = new_document();
  read_conditions(conditions_text(*d), *back);
  EXPECT_EQ(back->forces.limit_state_force_table, d->forces.limit_state_force_table);
  EXPECT_EQ(back->forces.trial_force_table, d->forces.trial_force_table);
}

TEST(ConditionsRead, NewerVersionIsRefused) {
  auto d = new_document();
  std::string file = conditions_text(*d);
  auto back = new_document();
  // Only the version line is changed, to 4005, one above the newest version written; the read
  // throws. The unchanged 4004 file reads without error.
  EXPECT_THROW(read_conditions("4005" + file.substr(4), *back), text::ReadFailure);
  EXPECT_NO_THROW(read_conditions(file, *back));
}

}  // namespace
}  // namespace qdx::data
