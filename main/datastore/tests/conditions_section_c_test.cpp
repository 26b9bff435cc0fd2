// Section C of the conditions file and the fix-ups after the file is read.
#include <gtest/gtest.h>

#include "main/datastore/tests/conditions_support.h"

namespace qdx::data {
namespace {

using testing::conditions_text;
using testing::joined;
using testing::lines_of;
using testing::new_document;
using testing::read_conditions;

// Reading as Open does: the file, then its fix-ups.
int load(const std::string& file, DesignData& d) {
  // read_conditions leaves the version-dependent adjustments to conditions_fixups, which needs the
  // version read. Tests of values that those adjustments change must go through this helper.
  int version = read_conditions(file, d);
  conditions_fixups(d, version);
  return version;
}

TEST(SectionC, MarkerIsQuotedWithTheFullWidthTilde) {
  auto d = new_document();
  std::string file = conditions_text(*d);
  // The quoted marker must sit alone between CR LFs, and the file must contain no ASCII tilde
  // anywhere.
  EXPECT_NE(file.find("\r\n\"Ver2.0.0\x81\x60\"\r\n"), std::string::npos);
  EXPECT_EQ(file.find('~'), std::string::npos);
}

TEST(SectionC, MarkerContentIsNotChecked) {
  auto d = new_document();
  d->conditions.case_switches[3][2][1] = 1;
  std::string file = conditions_text(*d);
  size_t at = file.find("\"Ver2.0.0");
  size_t end = file.find("\r\n", at);
  auto back = new_document();
  // Everything on the marker line is removed, leaving an empty line. The reader does not check the
  // marker's content, so the section-C switch after it still comes back.
  read_conditions(file.substr(0, at) + file.substr(end), *back);  // an empty marker line
  EXPECT_EQ(back->conditions.case_switches[3][2][1], 1);
}

TEST(SectionC, TsunamiColumnsAndForcesComeBack) {
  auto d = new_document();
  ConditionsData& c = d->conditions;
  c.case_switches[1][2][0] = 1;
  // Values are set across the section-C tables, including a case-5 force with a moment and a
  // per-force partial factor, and a blank-padded limit-state name. This lets whole tables be
  // compared.
  c.partial_factors.pf_unit_weight[3][12] = 1.25;
  c.partial_factors.pf_sliding_resistance[0] = 0.5;
  c.partial_factors.pf_slip_cohesion[2] = 0.95;
  c.safety_factors.sf_toe_pressure[2] = 350;
  OtherForceTable& t = d->forces.other_forces;
  t.entry_counts[5] = 3;
  t.entries[5][2].force_name = "引き波時外力";
  t.entries[5][2].moment_mode = 1;
  t.entries[5][2].vertical_moment = 12.5;
  t.entries[5][2].partial_factors[4] = 1.1;
  d->forces.limit_state_force_table.entry_counts[12] = 2;
  d->forces.limit_state_force_table.entries[12][1].force_name = "  余白 ";
  d->forces.limit_state_force_table.entries[12][1].horizontal_moment = -3;
  d->forces.trial_force_table.entry_counts[1] = 1;
  d->forces.trial_force_table.entries[1][0].force_name = "";
  auto back = new_document();
  // Going through load also runs conditions_fixups, which must leave these current-version values
  // unchanged.
  EXPECT_EQ(load(conditions_text(*d), *back), 4004);
  EXPECT_EQ(back->conditions.case_switches, c.case_switches);
  EXPECT_EQ(back->conditions.partial_factors, c.partial_factors);
  EXPECT_EQ(back->conditions.safety_factors, c.safety_factors);
  EXPECT_EQ(back->forces.other_forces, t);
  EXPECT_EQ(back->forces.limit_state_force_table, d->forces.limit_state_force_table);
  EXPECT_EQ(back->forces.trial_force_table, d->forces.trial_force_table);
}

TEST(SectionC, NameFormsOfTheThreeTables) {
  auto d = new_document();
  d->forces.other_forces.entry_counts[23] = 1;
  d->forces.limit_state_force_table.entry_counts[0] = 1;
  d->forces.limit_state_force_table.entries[0][0].force_name = " 前後 ";
  auto lines = lines_of(conditions_text(*d));
  // Block 5 starts 21 lines after the marker: row 23 is its last count.
  const size_t block5 = 575 + 21;
  EXPECT_EQ(lines[block5 + 23], "1");
  // The empty other-force name after the count is written as 22 blanks. The limit-state name below
  // is instead written with its own blanks intact.
  EXPECT_EQ(lines[block5 + 24], std::string(22, ' '));
  const size_t block7 = block5 + 24 + 3 + 26;
  EXPECT_EQ(lines[block7], "1");
  EXPECT_EQ(lines[block7 + 1], " \x91\x4f\x8c\xe3 ");  // " 前後 " in CP932, blanks kept
  // Emptying one short name checks that an empty name reads back empty instead of taking the
  // default, while its neighbour keeps the default text.
  d->conditions.load_case_names.outward_short[2] = "";
  auto back = new_document();
  read_conditions(conditions_text(*d), *back);
  EXPECT_EQ(back->forces.limit_state_force_table.entries[0][0].force_name, " 前後 ");
  EXPECT_EQ(back->conditions.load_case_names.outward_short[2], "");
  EXPECT_EQ(back->conditions.load_case_names.outward_short[1], "港内側");
}

// A report name has no length limit in the file: a name of any length is one
// line, written whole and read back whole, so every line after it stays in
// place (the engine keeps the start of such a line); a line break typed into
// a name is written as a blank.
TEST(SectionC, NamesOfAnyLengthAreOneLineEach) {
  struct Case {
    const char* what;
    std::string name;
    std::string read_back;
  };
  // 300 two-byte characters make a 600-byte line, well past the 255/256 boundary cases.
  std::string kanji_300;  // 600 CP932 bytes
  for (int i = 0; i < 300; ++i) kanji_300 += "波";
  const Case cases[] = {
      {"255 bytes", std::string(255, 'a'), std::string(255, 'a')},
      {"256 bytes", std::string(256, 'b'), std::string(256, 'b')},
      {"600 bytes", kanji_300, kanji_300},
      {"a line break", "上\r\n下", "上  下"},
  };
  for (const Case& c : cases) {
    auto d = new_document();
    for (SituationTexts* kind : d->conditions.load_case_names.kinds())
      for (std::string& name : *kind) name = c.name;
    const std::string file = conditions_text(*d);
    const std::string fresh = conditions_text(*new_document());
    // The line count matches a fresh document, so each name stays one line.
    EXPECT_EQ(lines_of(file).size(), lines_of(fresh).size()) << c.what;
    auto back = new_document();
    EXPECT_EQ(load(file, *back), 4004) << c.what;
    for (SituationTexts* kind : back->conditions.load_case_names.kinds())
      for (const std::string& name : *kind) EXPECT_EQ(name, c.read_back) << c.what;
    // Records after the names still read their own values, which shows that nothing shifted.
    EXPECT_EQ(back->conditions.result_list_figure, d->conditions.result_list_figure) << c.what;
    EXPECT_EQ(back->conditions.trial.trial_formula, d->conditions.trial.trial_formula) << c.what;
  }
}

// What a document has when its file lacks the blocks: the texts and values
// of the tables the screens were built from, typed here again.
TEST(SectionC, OlderFileKeepsTheDefaultsOfNamesTrialAndAnchor) {
  auto d = new_document();
  d->conditions.load_case_names.state_name_partial[0] = "変更";
  d->conditions.anchor.anchor_study = 1;
  d->conditions.trial.trial_spare_a = 4;
  auto back = new_document();
  // A 3999 file has no names, trial or anchor blocks. The edits made to those before writing are
  // lost and the built-in values come back after loading.
  load(conditions_text(*d, 3999), *back);
  const LoadCaseNames& n = back->conditions.load_case_names;
  const SituationTexts expected[8] = {
      {"波浪に関する変動状態", "Lv1地震動に関する変動状態", "津波に関する偶発状態"},
      {"変動状態(波浪)", "変動状態(L1地震動)", "偶発状態(津波)"},
      {"波圧作用時", "地震動作用時", "津波作用時"},
      {"波圧時", "地震時", "津波時"},
      {"波の山が作用する場合", "港外側から作用する場合", "押し波が作用する場合"},
      {"波の山", "港外側", "押し波"},
      {"波の谷が作用する場合", "港内側から作用する場合", "引き波が作用する場合"},
      {"波の谷", "港内側", "引き波"},
  };
  const SituationTexts* got[8] = {&n.state_name_partial, &n.state_short_partial, &n.state_name_safety,
                                  &n.state_short_safety, &n.inward_name,         &n.inward_short,
                                  &n.outward_name,       &n.outward_short};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(*got[k], expected[k]) << k;

  const TrialSettings& t = back->conditions.trial;
  // The trial spare value of 4 falls back to 0.
  EXPECT_EQ(t.trial_spare_a, 0);
  EXPECT_EQ(t.trial_formula, (std::array<int16_t, 6>{3, 3, 3, 3, 3, 3}));
  // Front factors are 1.1 on the first three patterns and 0.9 on the last three; the rear factors
  // mirror them.
  EXPECT_EQ(t.trial_alpha_front, (std::array<double, 6>{1.1, 1.1, 1.1, 0.9, 0.9, 0.9}));
  EXPECT_EQ(t.trial_alpha_rear, (std::array<double, 6>{0.9, 0.9, 0.9, 1.1, 1.1, 1.1}));
  EXPECT_EQ(back->conditions.tsunami_pull_formula, (std::array<int16_t, 4>{2, 2, 2, 2}));
  EXPECT_EQ(back->conditions.result_list_figure, 1);
  EXPECT_EQ(back->conditions.reduction_rate, 1.0);

  // A 4002 file carries the names but not the anchor block. The edited name comes back, while
  // every anchor value returns to its default even though anchor_study was 1.
  auto v4002 = new_document();
  load(conditions_text(*d, 4002), *v4002);
  EXPECT_EQ(v4002->conditions.load_case_names.state_name_partial[0], "変更");
  const AnchorMethod& a = v4002->conditions.anchor;
  EXPECT_EQ(a.anchor_study, 0);
  EXPECT_EQ(a.anchor_angle, 90.0);
  EXPECT_EQ(a.anchor_bond_stress, 1.6);
  EXPECT_EQ(a.anchor_skin_friction, 0.1);
  EXPECT_EQ(a.anchor_safety, (SafetyRow{2.5, 2.0, 2.5}));
  EXPECT_EQ(a.anchor_length_unit, 0.5);
  EXPECT_EQ(a.anchor_min_length, 3.0);
  EXPECT_EQ(a.anchor_tas_safety, (SafetyRow{3.8, 2.5, 3.8}));
}

TEST(SectionC, AnchorWithSwitchesComesBack) {
  auto d = new_document();
  AnchorMethod& a = d->conditions.anchor;
  a.anchor_study = 1;
  a.anchor_per_point = 1;
  a.anchor_point_switches[0] = a.anchor_point_switches[2] = 1;
  a.anchor_tension = {120, 80.5, 0};
  auto back = new_document();
  read_conditions(conditions_text(*d), *back);
  EXPECT_EQ(back->conditions.anchor, a);
  // The third-last line of the file holds the 15 per-point anchor switches, with points 0 and 2
  // set.
  EXPECT_EQ(lines_of(conditions_text(*d)).end()[-3], "1,0,1,0,0,0,0,0,0,0,0,0,0,0,0");
}

// Fix-up 1: the second direction of older files.
TEST(ConditionsFixups, TroughCaseGetsTheCrestForcesNegated) {
  auto d = new_document();
  OtherForceTable& t = d->forces.other_forces;
  t.entry_counts[0] = 2;
  t.entries[0][0].force_name = "a";
  t.entries[0][0].horizontal_force = 5;
  t.entries[0][0].vertical_force = 2;
  t.entries[0][1].force_name = "b";
  t.entries[0][1].horizontal_force = -3;
  // Trough switch 1 for slot 0 makes conditions_fixups fill case 1 from case 0, negating the
  // horizontal forces and keeping the vertical ones. The tsunami switch never causes a copy.
  d->conditions.case_switches[0][0][1] = 1;  // the wave trough of slot 0
  d->conditions.case_switches[0][2][0] = 1;  // the tsunami push of slot 0
  auto back = new_document();
  EXPECT_EQ(load(conditions_text(*d, 3030), *back), 3030);
  const OtherForceTable& b = back->forces.other_forces;
  EXPECT_EQ(b.entry_counts[1], 2);
  EXPECT_EQ(b.entries[1][0].force_name, "a");
  // 5 becomes -5, and the second force's -3 becomes 3; the source case keeps its original signs.
  EXPECT_EQ(b.entries[1][0].horizontal_force, -5);
  EXPECT_EQ(b.entries[1][0].vertical_force, 2);
  EXPECT_EQ(b.entries[1][1].horizontal_force, 3);
  EXPECT_EQ(b.entries[0][0].horizontal_force, 5);
  EXPECT_EQ(b.entry_counts[4], 0);  // tsunami cases are never filled
  EXPECT_EQ(b.entry_counts[5], 0);

  // With switch 2 instead, no copy is made and case 1 stays empty.
  d->conditions.case_switches[0][0][1] = 2;
  d->forces.other_forces.entries[0][0].spare_flag = 0;
  auto skipped = new_document();
  load(conditions_text(*d, 3030), *skipped);
  EXPECT_EQ(skipped->forces.other_forces.entry_counts[1], 0);
  EXPECT_EQ(skipped->forces.other_forces.entries[1][0].force_name, "");
}

TEST(ConditionsFixups, FlaggedForceKeepsItsSign) {
  auto d = new_document();
  // Written as stored rows 2 and 3: the crest and the sea-side earthquake of
  // slot 1 (LoadCases 6 and 8).
  d->forces.other_forces.entry_counts[2] = 1;
  d->forces.other_forces.entries[2][0].horizontal_force = 4;
  d->forces.other_forces.entries[2][0].spare_flag = 1;
  d->conditions.case_switches[1][0][1] = 1;
  d->forces.other_forces.entry_counts[3] = 1;
  d->forces.other_forces.entries[3][0].horizontal_force = 4;
  d->conditions.case_switches[1][1][1] = 1;
  auto back = new_document();
  load(conditions_text(*d, 3030), *back);
  // The copies go to cases 7 and 9. The force with spare_flag 1 keeps +4, while the unflagged one
  // is negated to -4.
  EXPECT_EQ(back->forces.other_forces.entries[7][0].horizontal_force, 4);
  EXPECT_EQ(back->forces.other_forces.entries[9][0].horizontal_force, -4);
}

TEST(ConditionsFixups, Version3020ForcesActAtEveryPointInUse) {
  auto d = new_document();
  d->conditions.check_point_count = 3;
  d->forces.other_forces.entry_counts[0] = 1;
  d->conditions.case_switches[0][0][1] = 1;
  auto back = new_document();
  load(conditions_text(*d, 3020), *back);
  // The copy in case 1 carries the same switches at points 0..2 as the original in case 0.
  for (int c : {0, 1}) {
    const auto& s = back->forces.other_forces.entries[c][0].point_switches;
    EXPECT_EQ(s[0] + s[1] + s[2], 3) << c;
    EXPECT_EQ(s[3], 0) << c;
  }
}

TEST(ConditionsFixups, Version4001TrialPatternsComeFromThePairs) {
  auto d = new_document();
  TrialSettings& t = d->conditions.trial;
  t.trial_push_alpha_front = 1.3;
  t.trial_pull_alpha_rear = 1.2;
  // At 4001 the stored formulas and per-pattern factors are ignored. All six patterns get formula
  // 3, the push front factor 1.3 on the first three and the pull rear factor 1.2 on the last
  // three, and 0.9 everywhere else.
  t.trial_formula = {0, 1, 2, 4, 4, 0};
  auto back = new_document();
  load(conditions_text(*d, 4001), *back);
  const TrialSettings& b = back->conditions.trial;
  EXPECT_EQ(b.trial_formula, (std::array<int16_t, 6>{3, 3, 3, 3, 3, 3}));
  EXPECT_EQ(b.trial_alpha_front, (std::array<double, 6>{1.3, 1.3, 1.3, 0.9, 0.9, 0.9}));
  EXPECT_EQ(b.trial_alpha_rear, (std::array<double, 6>{0.9, 0.9, 0.9, 1.2, 1.2, 1.2}));
  auto current = new_document();
  load(conditions_text(*d, 4002), *current);
  // A 4002 file stores the patterns themselves, so they come back unchanged.
  EXPECT_EQ(current->conditions.trial.trial_formula, t.trial_formula);
}

TEST(ConditionsFixups, Version4000EndingAfterBlock9HasNoMoments) {
  auto d = new_document();
  d->forces.other_forces.entry_counts[3] = 1;
  d->forces.other_forces.entries[3][0].moment_mode = 1;
  d->forces.other_forces.entries[3][0].vertical_moment = 9;
  d->forces.limit_state_force_table.entry_counts[0] = 1;
  d->forces.limit_state_force_table.entries[0][0].moment_mode = 1;
  auto lines = lines_of(conditions_text(*d, 4000));
  EXPECT_EQ(lines.back(), "0");  // the count of the last trial row
  auto back = new_document();
  back->forces.other_forces.entries[3][0].moment_mode = 1;  // left by the earlier sections
  EXPECT_EQ(load(joined(lines, lines.size()), *back), 4000);
  EXPECT_EQ(back->forces.other_forces.entry_counts[3], 1);
  // A 4000 file carries no moments. After loading, moment_mode and the moment are 0 even where the
  // document held 1 before reading, while the count still comes back.
  EXPECT_EQ(back->forces.other_forces.entries[3][0].moment_mode, 0);
  EXPECT_EQ(back->forces.other_forces.entries[3][0].vertical_moment, 0);
  EXPECT_EQ(back->forces.limit_state_force_table.entries[0][0].moment_mode, 0);
}

TEST(ConditionsFixups, LimitStateRowsGetTheirFixedUse) {
  auto d = new_document();
  d->conditions.ls_tide_used = {1, 1, 1, 1, 1, 1, 1, 1};
  d->conditions.ls_case_switches[5][0][0] = 1;
  d->conditions.ls_case_switches[2][1][1] = 1;
  d->conditions.ls_case_switches[1][0][1] = 2;
  d->conditions.ls_case_switches[1][2][0] = 1;  // tsunami elements are not touched
  auto back = new_document();
  load(conditions_text(*d), *back);
  const ConditionsData& b = back->conditions;
  // After loading, the first four tide slots are 1 and the last four are 2, whatever was stored.
  // The stored switches are overwritten: 1 becomes 2 at slots 5 and 2, and 2 becomes 1 at slot 1.
  EXPECT_EQ(b.ls_tide_used, (TideRow<int16_t>{1, 1, 1, 1, 2, 2, 2, 2}));
  EXPECT_EQ(b.ls_case_switches[5][0][0], 2);
  EXPECT_EQ(b.ls_case_switches[2][1][1], 2);
  EXPECT_EQ(b.ls_case_switches[1][0][1], 1);
  EXPECT_EQ(b.ls_case_switches[1][2][0], 2);  // not stored in the file: the default stays
}

TEST(ConditionsFixups, FrontBandsOfTheWaveTableAreCleared) {
  auto d = new_document();
  d->intensity.wave_intensity_table[7].band_count = {5, 4};
  // Called directly: the front band count of wave case 7 goes to 0 while the rear count stays 4.
  conditions_fixups(*d, 4004);
  EXPECT_EQ(d->intensity.wave_intensity_table[7].band_count[0], 0);
  EXPECT_EQ(d->intensity.wave_intensity_table[7].band_count[1], 4);
}

// Files before 4000 whose wave cases carried the tsunami.
TEST(ConditionsFixups, TanimotoKojimaTwoMovesTheCrestIntoTheTsunami) {
  auto d = new_document();
  ConditionsData& c = d->conditions;
  // With mode 2 in a 3500 file, slot 1's wave crest moves into its tsunami push, and the crest
  // switch becomes 2.
  c.tanimoto_kojima = 2;
  c.case_switches[1][0][0] = 1;
  c.tsunami_push_formula = {0, 5, 3, 2, 0};
  c.tsunami_alpha_front = {0.5, 0.25, 0.75, 0.125, 0};
  c.safety_factors.sf_sliding = {1.3, 1.0, 1.2};
  c.partial_factors.pf_uplift[3] = 0.7;
  d->forces.other_forces.entry_counts[4] = 2;  // stored row 4 of the full rows: LoadCase 6
  d->forces.other_forces.entries[4][1].vertical_force = 8;
  auto back = new_document();
  load(conditions_text(*d, 3500), *back);
  const ConditionsData& b = back->conditions;
  EXPECT_EQ(b.tanimoto_kojima, 0);
  EXPECT_EQ(b.case_switches[1][2][0], 1);
  EXPECT_EQ(b.case_switches[1][0][0], 2);
  EXPECT_EQ(b.case_switches[0][0][0], 2);
  // The amplitude takes the front factor 0.5, and the front factor is then cleared. Formula 3
  // keeps its factor 0.75 and gets no amplitude, and formula 5 becomes 3.
  EXPECT_EQ(b.tsunami_amplitude[0], 0.5);
  EXPECT_EQ(b.tsunami_alpha_front[0], 0.0);
  EXPECT_EQ(b.tsunami_amplitude[2], 0.0);  // formula 3 keeps its factor
  EXPECT_EQ(b.tsunami_alpha_front[2], 0.75);
  EXPECT_EQ(b.tsunami_push_formula, (std::array<int16_t, 5>{0, 3, 3, 2, 0}));
  // The tsunami column of the sliding safety row copies the wave value 1.3, and the uplift partial
  // factor at index 3 reappears at index 11.
  EXPECT_EQ(b.safety_factors.sf_sliding[2], 1.3);
  EXPECT_EQ(b.partial_factors.pf_uplift[11], 0.7);
  // The forces filed under case 6 are copied to case 10 and also stay where they were.
  EXPECT_EQ(back->forces.other_forces.entry_counts[10], 2);
  EXPECT_EQ(back->forces.other_forces.entries[10][1].vertical_force, 8);
  EXPECT_EQ(back->forces.other_forces.entry_counts[6], 2);

  // With mode 1 in a 3999 file nothing moves and the mode is kept.
  c.tanimoto_kojima = 1;
  auto v3999 = new_document();
  load(conditions_text(*d, 3999), *v3999);
  EXPECT_EQ(v3999->conditions.tanimoto_kojima, 1);
  EXPECT_EQ(v3999->conditions.case_switches[1][2][0], 2);
}

}  // namespace
}  // namespace qdx::data
