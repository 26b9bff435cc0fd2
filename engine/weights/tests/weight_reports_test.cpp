// The self-weight and buoyancy reports: which sections each writes under
// which method, rules and factors, and their lines worked out by hand from
// small hand-filled result tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/run/tests/drawing_capture.h"
#include "engine/run/tests/run_fixture.h"
#include "engine/weights/buoyancy_stage.h"
#include "engine/weights/furyoku_reports.h"
#include "engine/weights/jijyu_report.h"
#include "engine/weights/self_weight.h"
#include "engine/weights/tests/weight_fixture.h"
#include "engine/weights/weight_sums.h"
#include "platform/text/c_text.h"
#include "platform/text/cp932.h"

namespace qdx::engine {
namespace {

using testing::contains;
using testing::starting_with;

// The lines between `first` and the next line starting with `until`.
std::vector<std::string> section(const std::vector<std::string>& lines, const std::string& first,
                                 const std::string& until) {
  // The search for `until` starts after `first`. rfind(until, 0) == 0 is a prefix test, and with
  // no later match the section runs to the end. A missing `first` gives an empty result.
  auto from = std::find(lines.begin(), lines.end(), first);
  if (from == lines.end()) return {};
  auto to = std::find_if(from + 1, lines.end(), [&](const std::string& l) { return l.rfind(until, 0) == 0; });
  return std::vector<std::string>(from, to);
}

class ReportFixture : public ::testing::Test {
 protected:
  testing::RunInFolder f;
  engine::Run& run = *f.run;

  // Only slots 0 and 1 get names and only slot 0 a level here. Each test that uses other slots
  // sets them itself.
  void SetUp() override {
    testing::basic_conditions(run);
    run.design.tide_name[0] = "H.W.L.";
    run.design.tide_name[1] = "L.W.L.";
    run.design.tide_level[0] = 1.8;
    run.check_points[0].check_level = 2.0;
    run.design.load_case_names[0][kStateShortPartial] = text::sj("波浪");
    run.design.load_case_names[1][kStateShortPartial] = text::sj("地震");
    run.design.load_case_names[2][kStateShortPartial] = text::sj("津波");
    run.design.load_case_names[0][kStateNamePartial] = text::sj("波浪時");
  }
  std::string path(int entry, const char* name) const {
    // Reports are looked for in the run's folder under the name that report_numbers gives for the
    // entry.
    return f.dir.path() + "/" + run.report_numbers.file_name(entry, name);
  }
  bool exists(int entry, const char* name) const { return std::ifstream(path(entry, name)).good(); }
  // The report's lines in UTF-8.
  std::vector<std::string> lines(int entry, const char* name) const {
    // Opened in binary so the bytes reach split_lines unchanged before each line is converted from
    // CP932.
    std::ifstream in(path(entry, name), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    std::vector<std::string> out;
    for (const std::string& l : testing::split_lines(s.str())) out.push_back(text::from_cp932(l));
    return out;
  }
};

// One piece "A" of 100 kN at the check point, factor 1.10 in every design
// column.
class JijyuReport : public ReportFixture {
 protected:
  // Every tide slot and factor column holds one entry at point 0. Column 0 has factor 1.0 and
  // weight 100; the others have 1.1, giving 110. The moments are 1.5 x 100 = 150 and 1.5 x 110 =
  // 165. Inertia is 100 x 0.15 = 15, and with lever 2 its moment is 30.
  WeightResults w;

  void SetUp() override {
    ReportFixture::SetUp();
    for (int s = 0; s < kTideSlots; ++s) {
      for (int c = 0; c < kFactorColumns; ++c) {
        KentotenWeight& r = w.jijyu_sums(s, 0, c)[0];
        resize_entries(r, 1);
        r.entry_letter[0] = "A";
        r.entry_name[0] = text::sj("壁");
        r.entry_weight_base[0] = r.char_weight[0] = 100;
        r.weight_factor[0] = c == 0 ? 1.0 : 1.1;
        r.design_weight[0] = r.sum_weight = c == 0 ? 100 : 110;
        r.arm_point[0] = 1.5, r.moment_point[0] = r.sum_moment_point = 1.5 * r.design_weight[0];
        r.kh = 0.15, r.kh_factor = 1.0, r.kh_design = 0.15;
        r.inertia[0] = r.sum_inertia = 15;
        r.lever_point[0] = 2, r.inertia_moment_point[0] = r.sum_inertia_moment_point = 30;
      }
    }
    run.activity.active_sides = 1;
    for (int s = 0; s < kTideSlots; ++s) run.activity.active_sides_slot[s] = 1;
  }
  std::vector<std::string> report() {
    write_jijyu_pdt(run, w);
    return lines(8, "JIJYU.PDT");
  }
  void seismic() {
    run.activity.seismic_active = 1;
    for (int s = 0; s < kTideSlots; ++s) run.activity.seismic_active_slot[s] = 1;
  }
  void wave() {
    run.activity.wave_active = 1;
    for (int s = 0; s < kTideSlots; ++s) run.activity.wave_active_slot[s] = 1;
  }
  // Sets both the weight and the seismic flags of slot 0 for each listed column.
  void factors_one(std::initializer_list<int> columns) {
    for (int c : columns) w.weight_factor_one[0][c] = w.seismic_factor_one[0][c] = 1;
  }
};

// Left at its default, weight_level_independent gives the single pass: one drawing BDV00 and no
// level heading. The companion .PZA file is written next to the report.
TEST_F(JijyuReport, LevelIndependentWeightsHaveNoWaterLevelHeading) {
  const std::vector<std::string> l = report();
  ASSERT_GE(l.size(), 5u);
  EXPECT_EQ(l[0], "自重の算定");
  EXPECT_EQ(l[2], "$M0 自重の算定");
  EXPECT_EQ(l[3], "$1  1行.PFM");
  EXPECT_EQ(l[4], "$M1 各ブロックの重量、重心");
  EXPECT_TRUE(contains(l, "$0                  BDV00.PZK"));
  EXPECT_TRUE(contains(l, "$M1 検討点毎の重量"));
  EXPECT_TRUE(starting_with(l, "$M1 H.W.L.").empty());
  EXPECT_EQ(l.back(), "$E");
  EXPECT_TRUE(exists(8, "JIJYU.PZA"));
}

TEST_F(JijyuReport, OnePassPerWaterLevelInUse) {
  // With 0 the report makes one pass per slot in use. Slot 1 is set to 2 and is skipped despite
  // its switches. Slots 0, 2 and 3 keep the 1 of basic_conditions, so their drawings are numbered
  // by slot.
  w.weight_level_independent = 0;
  run.design.tide_used[1] = 2;
  run.activity.wave_active_slot[1] = run.activity.seismic_active_slot[1] = 1;  // switches on, slot unused
  run.design.tide_name[2] = "H.H.W.L.";
  run.design.tide_name[3] = "A";
  run.design.tide_level[2] = 2.5, run.design.tide_level[3] = -0.75;
  const std::vector<std::string> l = report();
  EXPECT_EQ(starting_with(l, "$M1 "),
            (std::vector<std::string>{"$M1 H.W.L. +1.800m ", "$M1 H.H.W.L. +2.500m ", "$M1 A -0.750m "}));
  // The first level heading is followed by the "$0" spacer; the two later ones use "$1  1行",
  // counted at 559.
  EXPECT_EQ(l[5], "$0  1行.PFM");
  EXPECT_EQ(starting_with(l, "$M2 各ブロック").size(), 3u);
  EXPECT_EQ(starting_with(l, "$0                  BDV"),
            (std::vector<std::string>{"$0                  BDV00.PZK", "$0                  BDV02.PZK",
                                      "$0                  BDV03.PZK"}));
  EXPECT_EQ(std::count(l.begin(), l.end(), "$1  1行.PFM"), 3);  // the report's and two later levels
}

TEST_F(JijyuReport, SafetyFactorMethodShowsTheCharacteristicTablesOnly) {
  // partial_factor_method is left at its default here. Even with wave, seismic and tsunami on,
  // only the characteristic weight and inertia tables appear.
  wave();
  seismic();
  run.activity.tsunami_active = 1;
  const std::vector<std::string> l = report();
  EXPECT_EQ(starting_with(l, "$M"), (std::vector<std::string>{"$M0 自重の算定", "$M1 各ブロックの重量、重心",
                                                              "$M1 検討点毎の重量", "$M1 検討点毎の慣性力"}));
  // The inertia table of one side, by hand: R = 2 + 2 + (1 + 1 + 0) + 1.
  const std::vector<std::string> inertia = section(l, "$M1 検討点毎の慣性力", "$E");
  // Rows by hand: weight 100, Kh 0.150, inertia 100 x 0.15 = 15, lever 2.000 and moment 15 x 2 =
  // 30. The point total repeats 15 and 30.
  const std::vector<std::string> expected = {
      "$M1 検討点毎の慣性力", "$0  1行.PFM",      "$0  MBM_BH01.PFM", "01  W",         "02  P$SF$Z",
      "03  P$SF$Z・y",        "$0  MBM_BH02.PFM", "01  A",            "02  壁",        "03     100.000",
      "04  0.150",            "05      15.000",   "06     2.000",     "07      30.000", "$0  MBM_BH03.PFM",
      "01   a点( +2.000m)",   "05      15.000",   "07      30.000",   "$0  1行.PFM"};
  EXPECT_EQ(inertia, expected);
  const auto at = std::find(l.begin(), l.end(), "$M1 検討点毎の慣性力");
  // The keep line comes immediately before the table's heading.
  EXPECT_EQ(*(at - 1), "$R  7");
}

TEST_F(JijyuReport, WaveDesignTablesByHand) {
  // Method 1 with wave gives design tables in which the column-1 factor 1.10 turns 100 into 110.
  // The overturning table adds arm 1.5 and 110 x 1.5 = 165.
  run.design.partial_factor_method = 1;
  wave();
  const std::vector<std::string> l = report();
  // Sliding: R = 2 + 3 + (1 + 1 + 0) + 1 = 8.
  const std::string heading = "$M1 重量およびモーメント(設計用値:波浪)";
  const auto at = std::find(l.begin(), l.end(), heading);
  ASSERT_NE(at, l.end());
  EXPECT_EQ(*(at - 1), "$R  8");
  const std::vector<std::string> slide = section(l, heading, "$R");
  const std::vector<std::string> expected = {"$M1 重量およびモーメント(設計用値:波浪)",
                                             "$0  1行.PFM",
                                             "$0  1行.PFM",
                                             "00  ［滑動］",
                                             "$0  MBM_BV09.PFM",
                                             "$0  MBM_BV10.PFM",
                                             "01  A",
                                             "02  壁",
                                             "03     100.000",
                                             "04  1.10",
                                             "05     110.000",
                                             "$0  MBM_BV11.PFM",
                                             "01   a点( +2.000m)",
                                             "05\t   110.000",
                                             "$0  1行.PFM"};
  EXPECT_EQ(slide, expected);
  // Overturning: R = 1 + 2 + (1 + 1) + 1 = 6; mean: 1 + 3 + 2 + 2 = 8.
  const std::vector<std::string> turn = section(l, "00  ［転倒］", "$R");
  EXPECT_EQ(turn, (std::vector<std::string>{"00  ［転倒］", "$0  MBM_BV13.PFM", "$0  MBM_BV14.PFM", "01  A", "02  壁",
                                            "03     100.000", "04  1.10", "05     110.000", "06    1.500",
                                            "07     165.000", "$0  MBM_BV15.PFM", "01   a点( +2.000m)",
                                            "05     110.000", "07     165.000", "$0  1行.PFM"}));
  // The overturning keep of 6 is checked only for presence, since "$R" lines also come before
  // other tables.
  EXPECT_TRUE(contains(l, "$R  6"));
  const std::vector<std::string> mean = section(l, "00  ［支持力:平均値］", "$E");
  ASSERT_GE(mean.size(), 2u);
  // The mean bearing section has its own form and ends on the "2行" spacer instead of "1行".
  EXPECT_EQ(mean[1], "$0  MBM_BV17.PFM");
  EXPECT_EQ(mean.back(), "$0  2行.PFM");
}

TEST_F(JijyuReport, SeismicFactorsOfOneGiveTheNoteAndNoDesignInertia) {
  run.design.partial_factor_method = 1;
  seismic();
  // Flags in columns 5, 6 and 8 yield the two notes naming the checks whose factor is 1.0. No
  // design weight table is written, and no design inertia table with a γKh line.
  factors_one({5, 6, 8});
  const std::vector<std::string> l = report();
  EXPECT_TRUE(contains(l, "00    ※ 滑動、転倒照査時の部分係数は1.0のため、設計用値として特性値を使用する。"));
  EXPECT_TRUE(contains(l, "00    ※ 滑動、転倒、支持力照査時の部分係数は1.0のため、設計用値として特性値を使用する。"));
  EXPECT_TRUE(contains(l, "$M1 慣性力およびモーメント(特性値)"));
  EXPECT_TRUE(contains(l, "$M1 慣性力およびモーメント(設計用値:地震)"));
  EXPECT_TRUE(starting_with(l, "00   [").empty());  // no γKh line of a design inertia table
  EXPECT_TRUE(starting_with(l, "00  ［").empty());  // no design weight table
}

TEST_F(JijyuReport, FactoredSeismicChecksGetTheirTables) {
  run.design.partial_factor_method = 1;
  seismic();
  // Column 6's factor 1.2 on Kh 0.15 gives 0.18 for overturning. Bearing keeps the fixture's 1.00
  // x 0.150 = 0.150.
  factors_one({5});  // sliding unfactored: overturning and bearing get inertia tables
  w.jijyu_sums(0, 0, 6)[0].kh_factor = 1.2;
  w.jijyu_sums(0, 0, 6)[0].kh_design = 0.18;
  const std::vector<std::string> l = report();
  EXPECT_TRUE(contains(l, "00    ※ 滑動照査時の部分係数は1.0のため、設計用値として特性値を使用する。"));
  EXPECT_TRUE(contains(l, "00  ［転倒］"));
  EXPECT_FALSE(contains(l, "00  ［滑動］"));
  EXPECT_EQ(starting_with(l, "00   ["),
            (std::vector<std::string>{"00   [転倒]  γ$SKh$Z・Kh = 1.20 × 0.150 = 0.180",
                                      "00   [支持力]  γ$SKh$Z・Kh = 1.00 × 0.150 = 0.150"}));
  // The note heads the design inertia tables, which then have none of their own.
  EXPECT_EQ(std::count(l.begin(), l.end(), "$M1 慣性力およびモーメント(設計用値:地震)"), 1);
}

// Pieces of the class "その他" weigh with row 11: a factor there is a design
// value, not the characteristic one.
TEST_F(JijyuReport, RowElevenFactorGivesDesignTablesAndNoNote) {
  for (auto& row : run.design.partial_factor)
    for (double& v : row) v = 1.0;
  // Only row 11 is raised, in columns 1, 5 and 6. set_factor_one_flags then clears those columns'
  // flags, while column 2 stays at 1.
  run.design.partial_factor[11][1] = 1.10;
  run.design.partial_factor[11][5] = 1.10;
  run.design.partial_factor[11][6] = 1.10;
  set_factor_one_flags(run, w);
  EXPECT_EQ(w.weight_factor_one[0][1], 0);
  EXPECT_EQ(w.weight_factor_one[0][5], 0);
  EXPECT_EQ(w.weight_factor_one[0][2], 1);
  run.design.partial_factor_method = 1;
  wave();
  seismic();
  const std::vector<std::string> l = report();
  // With the factors above 1.0, both the wave and the seismic sliding tables are written and no
  // sliding or overturning note appears.
  EXPECT_EQ(std::count(l.begin(), l.end(), "00  ［滑動］"), 2);  // wave and seismic
  EXPECT_TRUE(contains(l, "$M1 重量およびモーメント(設計用値:地震)"));
  EXPECT_TRUE(starting_with(l, "00    ※ 滑動").empty());
  EXPECT_TRUE(starting_with(l, "00    ※ 転倒").empty());
}

TEST_F(JijyuReport, ReportWrittenWithoutRelatedBlocks) {
  // Default-built results with no entries still give a full report up to "$E", with the heading of
  // the point table but no block headings.
  WeightResults empty;
  write_jijyu_pdt(run, empty);
  const std::vector<std::string> l = lines(8, "JIJYU.PDT");
  EXPECT_TRUE(contains(l, "$M1 検討点毎の重量"));
  EXPECT_TRUE(starting_with(l, "00  《").empty());
  EXPECT_EQ(l.back(), "$E");
}

TEST(ShousaNames, EveryCombination) {
  const struct {
    int slide, turn, bearing;
    const char* text;
  } rows[] = {{0, 0, 0, "滑動、転倒、支持力"}, {0, 0, 1, "滑動、転倒"}, {0, 1, 0, "滑動、支持力"},
              {1, 0, 0, "転倒、支持力"},       {0, 1, 1, "滑動"},       {1, 0, 1, "転倒"},
              {1, 1, 0, "支持力"},             {1, 1, 1, ""}};
  // Each flag set to 1 removes that check's name from the list. The names keep the order sliding,
  // overturning, bearing, joined by "、".
  for (const auto& r : rows) EXPECT_EQ(make_shousa_names(r.slide, r.turn, r.bearing), r.text);
}

// ---------------------------------------------------------------------------

class FuryokuReports : public ReportFixture {
 protected:
  BuoyancyResults b;
  PressureResults pressure;

  void SetUp() override {
    ReportFixture::SetUp();
    clear_buoyancy_results(b);
    // Every slot is marked computed, and list [0][0] gets base and cut levels equal to slot 0's
    // tide level of 1.8.
    for (int t = 0; t < kTideSlots; ++t) b.buoyancy_computed[t] = 1;
    b.buoyancy_list[0][0].base_level = b.buoyancy_list[0][0].cut_level = 1.8;
  }
  // Runs all four writers with related_ok 1, so a test can check which of the eight files exist.
  void write_all() {
    write_furyoku_pdt(run, b, 1);
    write_furyoku_tsunami_pdt(run, b, 1);
    write_furyoku_ganchaku_pdt(run, b, pressure, 1);
    write_furyoku_ganchaku_tsunami_pdt(run, b, pressure, 1);
  }
  std::vector<std::string> ordinary() {
    write_furyoku_pdt(run, b, 1);
    return lines(9, "FURYOKU.PDT");
  }
};

TEST_F(FuryokuReports, NoBuoyancyRuleWritesNothing) {
  // Every rule is set to 2 or 3 and one to -1. None of these values leads any writer to create its
  // report or bundle.
  for (auto& slot : b.buoyancy_rule)
    for (auto& situation : slot) situation[0] = 2, situation[1] = 3;
  b.buoyancy_rule[1][0][0] = -1;
  write_all();
  for (const char* name : {"FURYOKU.PDT", "FURYOKUA.PDT", "FURYOKUB.PDT", "FURYOKUC.PDT", "FURYOKUA.PZA",
                           "FURYOKUB.PZA", "FURYOKUC.PZA", "FURYOKUD.PZA"})
    EXPECT_FALSE(exists(9, name)) << name;
}

TEST_F(FuryokuReports, SafetyFactorMethodShowsColumnZeroPerLevel) {
  b.buoyancy_rule[0][0][0] = 1;
  // Only column 0 is reported per level, with the drawing FDVA00 and the bundle FURYOKUA.PZA.
  b.tide_factored[0][1] = 1;  // ignored under the safety-factor method
  const std::vector<std::string> l = ordinary();
  EXPECT_EQ(l[0], "浮力の算定");
  EXPECT_EQ(starting_with(l, "$M"), (std::vector<std::string>{"$M0 浮力の算定", "$M1 H.W.L. +1.800m ",
                                                              "$M2 各ブロックの浮力、浮心", "$M2 検討点毎の浮力"}));
  EXPECT_EQ(starting_with(l, "$0                  "), (std::vector<std::string>{"$0                  FDVA00.PZK"}));
  EXPECT_EQ(l.back(), "$E");
  EXPECT_TRUE(exists(9, "FURYOKUA.PZA"));
}

TEST_F(FuryokuReports, LevelAtOrBelowTheWallBottomHasItsNoteOnly) {
  b.buoyancy_rule[0][0][0] = 1;
  // A slot that is not computed keeps only its level heading and the three-line note. l.begin() +
  // 4 skips the report's own opening lines.
  b.buoyancy_computed[0] = 0;
  const std::vector<std::string> l = ordinary();
  const std::vector<std::string> expected = {
      "$M1 H.W.L. +1.800m ", "$0  1行.PFM", "$0  3行.PFM",
      "00   検討潮位は堤体底面以下に位置するため浮力は作用しない", "$E"};
  EXPECT_EQ(std::vector<std::string>(l.begin() + 4, l.end()), expected);
}

TEST_F(FuryokuReports, TideAtZeroUnderThePartialFactorMethodGivesTheThreeLineNote) {
  run.design.partial_factor_method = 1;
  run.activity.wave_active_slot[0] = 1;
  b.buoyancy_rule[0][0][0] = 1;
  // A characteristic tide of 0 makes every factored level 0 too. The three-line note then replaces
  // the list of unfactored cases.
  b.buoyancy_list[0][0].base_level = b.buoyancy_list[0][0].cut_level = 0;
  const std::vector<std::string> l = ordinary();
  const std::vector<std::string> note = section(l, "$2  3行.PFM", "$2");
  EXPECT_EQ(note, (std::vector<std::string>{
                      "$2  3行.PFM",
                      "00   ※ 検討潮位が±0.000mのため、部分係数を考慮した滑動、転倒、支持力照査時における",
                      "01      潮位の設計用値は±0.000mとなる。よって、各照査時の浮力の設計用値として特性値",
                      "02      を使用する。"}));
  EXPECT_TRUE(starting_with(l, "00   ※ 以下").empty());
  EXPECT_TRUE(contains(l, "$M2 基本潮位(特性値)  +0.000m"));
}

TEST_F(FuryokuReports, PartialFactorMethodListsFactoredColumnsAndNamesTheOthers) {
  run.design.partial_factor_method = 1;
  run.activity.wave_active_slot[0] = 1;
  // The rule sits in column 1 and the factor 1.1 on the characteristic 1.8 gives 1.98, the level
  // in the design heading. The cases with a factor of 1.00 are named under the note.
  b.buoyancy_rule[0][0][1] = 1;
  b.tide_factored[0][1] = 1;
  b.tide_factored[0][5] = 1;  // seismic: no case of the ordinary rule
  PieceList& slide = b.buoyancy_list[1][0];
  slide.level_factor = 1.1, slide.base_level = 1.8, slide.cut_level = 1.98;
  const std::vector<std::string> l = ordinary();
  EXPECT_EQ(starting_with(l, "$0                  "),
            (std::vector<std::string>{"$0                  FDVA00.PZK", "$0                  FDVA01.PZK"}));
  EXPECT_TRUE(contains(l, "$M2 基本潮位(特性値)  +1.800m"));
  EXPECT_TRUE(contains(l, "$M3 浮力およびモーメント(特性値)"));
  EXPECT_TRUE(contains(l, "$M3 浮力およびモーメント(滑動用:波浪)"));
  const std::vector<std::string> header = section(l, "$M2 滑動用(設計用値:波浪)潮位  +1.980m", "$M3");
  EXPECT_EQ(header, (std::vector<std::string>{"$M2 滑動用(設計用値:波浪)潮位  +1.980m", "$1  2行.PFM",
                                              "00     γ$SWL$Z・WL = 1.10 ×1.800 = +1.980 (m)"}));
  EXPECT_EQ(section(l, "$2  2行.PFM", "$M"),
            (std::vector<std::string>{"$2  2行.PFM",
                                      "00   ※ 以下のケースでは各係数が1.0のため、潮位の設計用値は特性値と同値となる。",
                                      "01      よって、各照査時の浮力の設計用値として特性値を使用する。",
                                      "$2  1行.PFM", "00        波浪時  転倒 γ$SWL$Z = 1.00", "$2  1行.PFM",
                                      "00        波浪時  支持力(平均値) μ$SWL$Z/WL$Sk$Z = 1.00", "$2  2行.PFM"}));
}

TEST_F(FuryokuReports, DesignTideHeaderByHand) {
  testing::Capture c;
  // Arithmetic by hand: 1.10 x 2.000 = 2.200 and 0.95 x 2.000 = 1.900. The two calls differ in
  // their last three arguments, and these change the check name, the case name and the spacer form
  // between them.
  put_design_tide_header(run, c.file(), 2.2, 2.0, 1.10, 0, 0, 0);
  put_design_tide_header(run, c.file(), 1.9, 2.0, 0.95, 1, 2, 1);
  std::vector<std::string> l;
  for (const std::string& s : c.lines()) l.push_back(text::from_cp932(s));
  EXPECT_EQ(l, (std::vector<std::string>{"$M2 滑動用(設計用値:波浪)潮位  +2.200m", "$0  2行.PFM",
                                         "00     γ$SWL$Z・WL = 1.10 ×2.000 = +2.200 (m)",
                                         "$M2 平均値(設計用値:地震)潮位  +1.900m", "$1  2行.PFM",
                                         "00     μ$SWL$Z/WL$Sk$Z・WL = 0.95 ×2.000 = +1.900 (m)"}));
}

TEST_F(FuryokuReports, WholeSectionWithInputIntensitiesHasAnEmptyForm) {
  // Rule 5 with input intensities gives the whole-section heading and then the block table
  // directly, with the drawing FDVA-ALL.
  run.design.intensity_input = 1;
  b.buoyancy_rule[2][2][0] = 5;
  const std::vector<std::string> l = ordinary();
  EXPECT_EQ(std::vector<std::string>(l.begin() + 4, l.begin() + 7),
            (std::vector<std::string>{"$M1 全断面浮力", "$0  1行.PFM", "$M2 各ブロックの浮力、浮心"}));
  EXPECT_TRUE(contains(l, "$0                  FDVA-ALL.PZK"));
}

TEST_F(FuryokuReports, WholeSectionNotesByRule) {
  b.buoyancy_rule[0][0][0] = 1;
  // Rules 4 and 6 each add their own note under the whole-section heading; rule 1 keeps slot 0's
  // ordinary section.
  b.buoyancy_rule[0][2][0] = 4;
  b.buoyancy_rule[1][0][1] = 6;
  const std::vector<std::string> l = ordinary();
  EXPECT_EQ(section(l, "$M1 全断面浮力", "$M2"),
            (std::vector<std::string>{"$M1 全断面浮力", "$1  3行.PFM",
                                      "00   ※静水圧差式による津波検討では全断面に浮力を考慮する",
                                      "01   ※岩着式構造物で越波する場合は全断面に浮力を考慮する"}));
}

TEST_F(FuryokuReports, RockFoundedReportsAndTheirNotes) {
  run.design.tide_level[1] = 0.5;
  // Rule 7 in slot 1 and rule 8 in slot 0's tsunami situation give the rock-founded reports B and
  // C. The overtop flag of slot 1 adds the note that the whole wall takes buoyancy.
  b.buoyancy_rule[1][0][0] = 7;
  b.buoyancy_rule[0][2][0] = 8;
  pressure.wave_overtop_flag[1] = 1;
  write_all();
  const std::vector<std::string> wave = lines(9, "FURYOKUB.PDT");
  EXPECT_EQ(wave[0], "浮力(岩着式)の算定");
  EXPECT_EQ(section(wave, "$M1 L.W.L. +0.500m ", "$R"),
            (std::vector<std::string>{"$M1 L.W.L. +0.500m ", "$0  1行.PFM", "$M2 各ブロックの浮力、浮心(岩着)",
                                      "$0  2行.PFM",
                                      "00   岩着式構造物で越波するため、壁全体に浮力が作用するものとする。",
                                      "$0  2行.PFM", "$0                  FDVB01.PZK"}));
  EXPECT_TRUE(contains(wave, "$M2 検討点毎の浮力(岩着)"));
  const std::vector<std::string> tsunami = lines(9, "FURYOKUC.PDT");
  EXPECT_EQ(tsunami[2], "$M0 浮力(岩着式-津波)の算定");
  EXPECT_TRUE(contains(tsunami, "00   岩着式構造物で越流しないため、前面水位、背面水位を結んだラインで浮力を求める。"));
  EXPECT_TRUE(contains(tsunami, "$0                  FDVC00.PZK"));
  EXPECT_TRUE(exists(9, "FURYOKUB.PZA"));
  EXPECT_TRUE(exists(9, "FURYOKUC.PZA"));
  EXPECT_FALSE(exists(9, "FURYOKU.PDT"));
  EXPECT_FALSE(exists(9, "FURYOKUA.PDT"));
}

TEST_F(FuryokuReports, RaisedTsunamiLevelShowsFactoredColumnsAndNamesTheOthers) {
  run.design.partial_factor_method = 1;
  // Rule 10 with factor 1.2 in columns 1 and 4 gives 3.0 x 1.2 = 3.6 there. The other columns stay
  // at 1.0 and are named in the note, so drawings are made for columns 0, 1 and 4 only.
  b.buoyancy_rule[0][2][1] = 10;
  for (int c = 0; c < kBuoyancyValueColumns; ++c) {
    PieceList& list = b.tsunami_pull_list[c][0];
    list.level_factor = c == 1 || c == 4 ? 1.2 : 1.0;
    list.cut_level = 3.0 * list.level_factor;
  }
  write_furyoku_tsunami_pdt(run, b, 1);
  const std::vector<std::string> l = lines(9, "FURYOKUA.PDT");
  EXPECT_EQ(l[2], "$M0 津波水位による浮力の算定");
  EXPECT_EQ(starting_with(l, "$M1 "), (std::vector<std::string>{"$M1 引き波時 津波水位  +3.000m "}));
  EXPECT_EQ(starting_with(l, "$M2 "), (std::vector<std::string>{"$M2 特性値  +3.000m", "$M2 滑動照査用  +3.600m",
                                                                "$M2 支持力照査用  +3.600m"}));
  EXPECT_EQ(starting_with(l, "$0                  "),
            (std::vector<std::string>{"$0                  FDVDB00.PZK", "$0                  FDVDB01.PZK",
                                      "$0                  FDVDB04.PZK"}));
  EXPECT_EQ(starting_with(l, "00        "), (std::vector<std::string>{"00        転倒 γ$SWL$Z = 1.00",
                                                                      "00        支持力(平均値) μ$SWL$Z/WL$Sk$Z = 1.00"}));
  EXPECT_TRUE(exists(9, "FURYOKUD.PZA"));
}

// The line of the tsunami input through the real stages: the rectangle 4 x
// 5 of the buoyancy tests, the push wave's line sloped from +3.0 at the front
// to +2.0 at the back, the pull wave's level at +2.5.
TEST_F(FuryokuReports, InputLineIsReportedAndDrawnPerSide) {
  // The block is related to point 0 at x 4, and every slot after 0 is set to 2. Only case_switch
  // [0][4] and [0][5] are set to 1, which makes slot 0's push and pull cases the only ones
  // reported.
  testing::polygon_block(run, 0, {{0, 0}, {0, 5}, {4, 5}, {4, 0}}, 24.0, 24.0, 0, 0);
  testing::relate(run, 0);
  run.check_points[0].check_x = 4;
  run.check_points[0].check_level = 0;
  run.wall_bottom_level = 0;
  run.wave_crest_level = 5;
  run.design.intensity_input = 1;
  run.design.tide_level[0] = 1.0;
  for (int t = 0; t < kTideSlots; ++t) {
    if (t > 0) run.design.tide_used[t] = 2;
    for (int p = 0; p < kLoadPatterns; ++p) run.design.case_switch[t][p] = 2;
  }
  run.design.case_switch[0][4] = run.design.case_switch[0][5] = 1;
  IntensityCase& push = run.tsunami_intensity.cases[0];
  push.buoyancy_switch = 3;
  // The push line slopes from 3.0 to 2.0 and averages 2.5 over the 4 m width, like the flat pull
  // level. That is why both leave the same area under water.
  push.kept[0] = 3.0, push.kept[1] = 2.0;
  IntensityCase& pull = run.tsunami_intensity.cases[1];
  pull.buoyancy_switch = 3;
  pull.kept[0] = pull.kept[1] = 2.5;
  WeightResults weights;
  // calc_furyoku reads the weight results, so calc_jijyu must run first.
  calc_jijyu(run, weights);
  calc_furyoku(run, pressure, weights, b);
  // ASSERT stops the test before reading a report that the input-line rule would not have written.
  ASSERT_EQ(b.buoyancy_rule[0][2][0], kBuoyancyInputLine);
  write_furyoku_tsunami_pdt(run, b, weights.related_block_ok);
  const std::vector<std::string> l = lines(9, "FURYOKUA.PDT");
  EXPECT_EQ(starting_with(l, "$M1 "), (std::vector<std::string>{"$M1 押し波時 任意ライン  +2.000m ",
                                                                "$M1 引き波時 任意ライン  +2.500m "}));
  EXPECT_EQ(starting_with(l, "$0                  "),
            (std::vector<std::string>{"$0                  FDVDL00.PZK", "$0                  FDVDL01.PZK"}));
  // Both lines leave 10 m2 of the rectangle under water: 10.1 x 10 = 101 kN/m.
  EXPECT_EQ(std::count(l.begin(), l.end(), "04     101.000"), 4);  // entry and total of each side
  EXPECT_EQ(starting_with(l, "$0  MBM_BV01.PFM").size(), 2u);
  const std::vector<std::string> bundle = lines(9, "FURYOKUD.PZA");
  EXPECT_TRUE(contains(bundle, "FDVDL00.PZK"));
  EXPECT_TRUE(contains(bundle, "FDVDL01.PZK"));
}

}  // namespace
}  // namespace qdx::engine
