// "QBTRES.DAT" and "QBTHSK.DAT": the parts of the layouts that the caisson
// check does not reach, the mark of a bearing check that was not made, and
// the runs that must leave no result file.
#include <gtest/gtest.h>

#include "engine/checks/tests/check_fixture.h"

namespace qdx::engine::testing {
namespace {

// Fills every ground section of a case with recognisable values.
int fake_bearing(engine::Run& run, int, int, int, int, BearingResult& b) {
  for (int i = 0; i < run.design.ground_section_count; ++i) {
    b.levels[i].upper_level = -12, b.levels[i].lower_level = -15, b.levels[i].composite_used = i == 1 ? 1 : 0;
    b.sand[i].qa = 300, b.sand[i].width = 25, b.sand[i].p1 = 200, b.sand[i].p2 = 100;
    b.clay[i].qa = 150, b.clay[i].width = 30, b.clay[i].p1 = 120, b.clay[i].p2 = 60;
    b.scp[i].qa = 250, b.scp[i].width = 31, b.scp[i].p1 = 110, b.scp[i].p2 = 50;
  }
  return 0;
}

int bearing_calls = 0;
int counting_bearing(engine::Run& run, int slot, int situation, int side, int point, BearingResult& b) {
  ++bearing_calls;
  return fake_bearing(run, slot, situation, side, point, b);
}

TEST(QbtresFile, GroundLinesByGroundType) {
  CaissonCase c;
  c.run->design.ground_section_count = 5;
  const int types[5] = {2, 0, 3, 4, 5};
  for (int i = 0; i < 5; ++i) c.run->design.ground[i].section_type = types[i];
  c.run->design.case_switch[0][kSeaQuake] = c.run->design.case_switch[0][kHarbourQuake] = kCaseSkipped;
  sum_gairyoku(*c.run, *c.sums, *c.results);
  calc_antei(*c.run, *c.results);
  calc_shiji_kihon(*c.run, *c.results);
  calc_shiji(*c.run, *c.results, &fake_bearing);
  write_res_dat(*c.run, *c.results);
  const std::vector<std::string> lines = crlf_lines(c.file("QBTRES.DAT"));
  ASSERT_EQ(lines.size(), 13u);  // header, 8 lines of the case, 4 ground lines (type 0 writes none)
  EXPECT_EQ(lines[0].substr(0, 15), "   1,   5,   0,");
  const std::string zeros = "   0.000,   0.000,   0.000,   0.000,   0.000,";
  const std::string sand = " -12.000, 300.000, 200.000, 100.000,  25.000,";
  EXPECT_EQ(lines[9], "1," + sand + " -15.000, 150.000, 120.000,  60.000,  30.000," + zeros + "       0");
  EXPECT_EQ(lines[10], "2," + zeros + " -12.000, 150.000, 120.000,  60.000,  30.000," + zeros + "       0");
  EXPECT_EQ(lines[11], "3," + sand + zeros + " -15.000, 250.000, 110.000,  50.000,  31.000,       0");
  EXPECT_EQ(lines[12], "4," + zeros + zeros + " -12.000, 250.000, 110.000,  50.000,  31.000,       0");
}

TEST(QbtresFile, ANegativeBaseReactionMarksItsGroundLinesAsNotChecked) {
  CaissonCase c;
  c.sums->wave[0][0].horizontal_moment[0] = 40000;  // the resultant leaves the base: x = -4.327
  bearing_calls = 0;
  sum_gairyoku(*c.run, *c.sums, *c.results);
  calc_antei(*c.run, *c.results);
  calc_shiji_kihon(*c.run, *c.results);
  calc_shiji(*c.run, *c.results, &counting_bearing);
  write_res_dat(*c.run, *c.results);
  write_hsk_dat(*c.run, *c.results);
  EXPECT_EQ(bearing_calls, 2);  // both earthquake cases, not the crest
  EXPECT_EQ(c.run->negative_reaction_flag, 1);
  EXPECT_TRUE(c.captured.messages.empty());  // the run control shows the message at the end

  const std::vector<std::string> lines = crlf_lines(c.file("QBTRES.DAT"));
  ASSERT_EQ(lines.size(), 28u);
  // Beyond the toe 2V / 3x would give p1 = 2 × 2978 / (3 × −4.327) =
  // −458.824 and b = −12.981: no toe pressure or width is negative, the
  // values are those of a resultant at the toe.
  const std::vector<std::string> base = fields(lines[8]);
  EXPECT_EQ(std::vector<std::string>(base.begin() + 1, base.end()),
            (std::vector<std::string>{"0.000", "0.000", "500.000", "0.000"}));
  EXPECT_EQ(lines[9], "0,   0.000,   0.000,   0.000,   0.000,   0.000,   0.000,   0.000,   0.000,   0.000,   0.000,"
                      "   0.000,   0.000,   0.000,   0.000,   0.000,      -1");
  // The checked cases keep their values and flag.
  EXPECT_EQ(fields(lines[18]).back(), "0");
  EXPECT_EQ(fields(lines[18])[2], "300.000");

  // The eccentric-load file still carries the case: x and e as the forces
  // give them in the value of e, b', the lever arm, p1, q and 2b' as at the
  // toe.
  const std::vector<std::string> hsk = fields(crlf_lines(c.file("QBTHSK.DAT"))[2]);
  EXPECT_EQ(hsk[9], "14.327");  // e = B / 2 − x = 10 + 4.327
  for (int k : {7, 10, 11, 18, 20}) EXPECT_EQ(hsk[static_cast<size_t>(k)], "0.000") << k;
  EXPECT_EQ(hsk[8], "0.0000");
}

TEST(QbtresFile, FormulaFieldByStandardAndSituation) {
  struct Row { int standard, intensity, pattern, expected; };
  const Row rows[] = {
      {1, 0, kCrest, 1},  {1, 0, kTrough, 0}, {2, 0, kCrest, 5}, {2, 0, kTrough, 8}, {1, 1, kCrest, 9},
      {1, 0, kSeaQuake, 0}, {2, 1, kHarbourQuake, 0}, {1, 0, kPush, 12}, {2, 0, kPull, 14}, {1, 1, kPush, 9},
  };
  for (const Row& r : rows) {
    CaissonCase c;
    c.run->design.design_standard = r.standard;
    c.run->design.intensity_input = r.intensity;
    c.sums->wave[0][0].head = {1, 3, 4};
    c.sums->wave[0][1].head = {0, 6, 4};
    c.sums->tsunami[0][0].head = {1, 1, 2};
    c.sums->tsunami[0][1].head = {1, 1, 4};
    sum_gairyoku(*c.run, *c.sums, *c.results);
    EXPECT_EQ(result_formula_code(*c.run, *c.results, r.pattern), r.expected)
        << r.standard << " " << r.intensity << " " << r.pattern;
  }
}

TEST(QbtresFile, BackfillCellularAndAnchorLines) {
  CaissonCase c;
  c.run->design.case_switch[0][kSeaQuake] = c.run->design.case_switch[0][kHarbourQuake] = kCaseSkipped;
  c.run->design.anchor.anchor_method = 1;
  sum_gairyoku(*c.run, *c.sums, *c.results);
  calc_antei(*c.run, *c.results);
  calc_shiji_kihon(*c.run, *c.results);
  calc_shiji(*c.run, *c.results);
  CaseResult& r = c.results->cases[0];
  r.backfill_flag = 1;
  BackfillResult& b = r.backfill[0];
  b.method = 1, b.fs = 1.3, b.fs_required = 1.2, b.fs_judge = 0, b.ratio = 0.9, b.ratio_required = 1.0;
  b.ratio_judge = 1, b.fo = 2.5, b.fo_required = 1.2, b.fo_judge = 0;
  c.results->cellular[0].flag = 1;
  c.results->cellular[0].point[0] = {1, 1.35, 1.2, 1.05};
  r.totals[0].anchor_used[0] = 1;
  write_res_dat(*c.run, *c.results);
  const std::vector<std::string> lines = crlf_lines(c.file("QBTRES.DAT"));
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[5], "   1");
  EXPECT_EQ(lines[6], "   1,   1.300,   1.200,   0,   0.900,   1.000,   1,   2.500,   1.200,   0,   0.000,   0.000,   0");
  EXPECT_EQ(lines[7], "   1");
  EXPECT_EQ(lines[8], "   1,   1.350,   1.200,   1.050,   1.000");
  // With the anchor study on, the first pass and its required values.
  EXPECT_EQ(lines[9], "   1.191,   1.200,   3.012,   1.200,1");
}

TEST(CheckResultFiles, NoStudiedCaseGivesTheHeadersOnly) {
  CaissonCase c;
  for (auto& slot : c.run->design.case_switch)
    for (int& s : slot) s = kCaseSkipped;
  c.run->design.design_standard = 2;
  c.run_chain();
  EXPECT_EQ(crlf_lines(c.file("QBTRES.DAT")).size(), 1u);
  const std::vector<std::string> hsk = crlf_lines(c.file("QBTHSK.DAT"));
  ASSERT_EQ(hsk.size(), 2u);
  EXPECT_EQ(hsk[1].substr(0, 15), "   1,   0,   1,");
}

TEST(CheckResultFiles, AZeroBaseWidthEndsTheRunWithoutResultFiles) {
  CaissonCase c;
  c.run->check_points[0].check_level = -9.5;  // no block point on the base level of side 0
  EXPECT_EQ(ending_status([&] { c.run_chain(); }), -1);
  ASSERT_EQ(c.captured.messages.size(), 1u);
  EXPECT_EQ(c.captured.messages[0], "error|底面幅が計算できません。処理を中止します。");
  EXPECT_FALSE(c.dir.exists("QBTRES.DAT"));
  EXPECT_FALSE(c.dir.exists("QBTHSK.DAT"));
}

TEST(CheckResultFiles, AFileThatCannotBeCreatedEndsTheRun) {
  CaissonCase c;
  sum_gairyoku(*c.run, *c.sums, *c.results);
  c.run->folder = c.dir.path() + "/missing";
  EXPECT_EQ(ending_status([&] { write_res_dat(*c.run, *c.results); }), -1);
  EXPECT_EQ(ending_status([&] { write_hsk_dat(*c.run, *c.results); }), -1);
  ASSERT_EQ(c.captured.messages.size(), 2u);
  EXPECT_EQ(c.captured.messages[0], "error|ファイル (QBTRES.DAT) が作成できません。\n計算を中止します。");
}

}  // namespace
}  // namespace qdx::engine::testing
