// The buoyancy rule of every kind of LoadCase and the sums each rule names.
#include <gtest/gtest.h>

#include "engine/weights/buoyancy_rules.h"
#include "engine/weights/tests/weight_fixture.h"

namespace qdx::engine {
namespace {

constexpr int kWave = 0, kQuake = 1, kTsunami = 2;

struct RuleCase {
  const char* what;
  int situation, side;
  int rock_founded;     // fishing_rock_founded
  int intensity_input;
  int formula;          // tsunami formula of the case
  int input_switch;     // buoyancy switch of the tsunami input
  int overtop, below_crest;
  int expected;
};

const RuleCase kRuleCases[] = {
    {"wave crest", kWave, 0, 0, 0, 0, 0, 0, 0, 1},
    {"wave trough", kWave, 1, 0, 0, 0, 0, 0, 0, 1},
    {"harbour standard ignores overtopping", kWave, 0, 0, 0, 0, 0, 1, 0, 1},
    {"rock-founded crest overtopped", kWave, 0, 1, 0, 0, 0, 1, 0, 6},
    {"rock-founded crest not overtopped", kWave, 0, 1, 0, 0, 0, 0, 0, 7},
    {"rock-founded trough", kWave, 1, 1, 0, 0, 0, 1, 0, 1},
    {"earthquake sea side", kQuake, 0, 0, 0, 0, 0, 0, 0, 1},
    {"earthquake rock-founded", kQuake, 1, 1, 0, 0, 0, 0, 0, 1},
    {"tsunami formula 0", kTsunami, 0, 0, 0, 0, 0, 0, 0, 1},
    {"tsunami formula 1 pull", kTsunami, 1, 0, 0, 1, 0, 0, 0, 1},
    {"tsunami formula 2", kTsunami, 0, 0, 0, 2, 0, 0, 0, 4},
    {"tsunami formula 3", kTsunami, 0, 0, 0, 3, 0, 0, 0, 2},
    {"tsunami formula 4 push", kTsunami, 0, 0, 0, 4, 0, 0, 0, 9},
    {"tsunami formula 4 pull", kTsunami, 1, 0, 0, 4, 0, 0, 0, 10},
    {"rock-founded formula 0 below the crest", kTsunami, 0, 1, 0, 0, 0, 0, 1, 8},
    {"rock-founded formula 1 pull below the crest", kTsunami, 1, 1, 0, 1, 0, 0, 1, 8},
    {"rock-founded formula 0 overflowing", kTsunami, 0, 1, 0, 0, 0, 0, 0, 6},
    {"rock-founded formula 2", kTsunami, 0, 1, 0, 2, 0, 0, 1, 4},
    {"rock-founded formula 3", kTsunami, 0, 1, 0, 3, 0, 0, 1, 2},
    {"rock-founded formula 4", kTsunami, 1, 1, 0, 4, 0, 0, 1, 2},
    {"input below the still water level", kTsunami, 0, 0, 1, 4, 0, 0, 0, 1},
    {"input whole section", kTsunami, 1, 0, 1, 0, 1, 0, 0, 5},
    {"input no buoyancy", kTsunami, 0, 0, 1, 0, 2, 0, 0, 3},
    {"input line", kTsunami, 0, 0, 1, 0, 3, 0, 0, 11},
    {"input ignores rock-founded", kTsunami, 0, 1, 1, 0, 1, 0, 1, 5},
    {"input leaves the wave cases alone", kWave, 0, 1, 1, 0, 2, 0, 0, 7},
};

class BuoyancyRules : public ::testing::Test {
 protected:
  testing::RunInFolder f;
  engine::Run& run = *f.run;
  PressureResults pressure;
  const int slot = 2;

  void set(const RuleCase& c) {
    run.design.case_switch[slot][2 * c.situation + c.side] = 1;
    run.activity.fishing_rock_founded = c.rock_founded;
    run.design.intensity_input = c.intensity_input;
    run.design.tsunami.slot[slot][c.side].tsunami_formula = c.formula;
    run.tsunami_intensity.cases[2 * slot + c.side].buoyancy_switch = c.input_switch;
    run.wave_intensity.cases[2 * slot + c.side].buoyancy_switch = 2;  // read, never used
    pressure.wave_overtop_flag[slot] = c.overtop;
    pressure.tsunami_below_crest[slot] = c.below_crest;
  }
};

TEST_F(BuoyancyRules, EveryKindOfCaseGetsItsCode) {
  for (const RuleCase& c : kRuleCases) {
    SCOPED_TRACE(c.what);
    set(c);
    EXPECT_EQ(buoyancy_rule_of_case(run, pressure, slot, c.situation, c.side), c.expected);
  }
}

TEST_F(BuoyancyRules, OnlyASwitchOfExactlyOneIsStudied) {
  for (const RuleCase& c : kRuleCases) {
    for (int value : {0, 2, 3, -1}) {
      SCOPED_TRACE(std::string(c.what) + " switch " + std::to_string(value));
      set(c);
      run.design.case_switch[slot][2 * c.situation + c.side] = value;
      EXPECT_EQ(buoyancy_rule_of_case(run, pressure, slot, c.situation, c.side), -1);
    }
  }
}

TEST_F(BuoyancyRules, InputSwitchWithoutAnOptionEndsTheRun) {
  set({"bad switch", kTsunami, 1, 0, 1, 0, 7, 0, 0, 0});
  run.design.tide_name[slot] = text::sj("H.W.L.");
  testing::Captured captured;
  EXPECT_EQ(testing::ending_status([&] { buoyancy_rule_of_case(run, pressure, slot, kTsunami, 1); }), -1);
  ASSERT_EQ(captured.messages.size(), 1u);
  EXPECT_NE(captured.messages[0].find("(7)"), std::string::npos);
  EXPECT_NE(captured.messages[0].find("H.W.L.、引き波"), std::string::npos);
}

TEST_F(BuoyancyRules, AllCasesAreDecidedAndEachRuleNamesItsSums) {
  BuoyancyResults out;
  clear_buoyancy_results(out);
  run.design.case_switch[1][0] = 1;  // wave crest of slot 1
  run.design.case_switch[1][3] = 1;  // earthquake harbour side of slot 1
  run.design.case_switch[3][4] = 1;  // push of slot 3 by formula 4
  run.design.tsunami.slot[3][0].tsunami_formula = 4;
  run.design.case_switch[0][4] = 1;  // push of slot 0 by formula 2
  run.design.tsunami.slot[0][0].tsunami_formula = 2;
  decide_buoyancy_rules(run, pressure, out);
  EXPECT_EQ(out.buoyancy_rule[1][0][0], 1);
  EXPECT_EQ(out.buoyancy_rule[1][1][1], 1);
  EXPECT_EQ(out.buoyancy_rule[3][2][0], 9);
  EXPECT_EQ(out.buoyancy_rule[0][2][0], 4);
  EXPECT_EQ(out.buoyancy_rule[1][0][1], -1);
  EXPECT_EQ(out.buoyancy_rule[2][2][1], -1);

  // Value column k of situation j takes FactorColumn 4j + k, the
  // characteristic column 0.
  EXPECT_EQ(buoyancy_sums_of_case(out, 1, 0, 0, 0), &out.buoyancy_sum(1, 0));
  EXPECT_EQ(buoyancy_sums_of_case(out, 1, 0, 0, 3), &out.buoyancy_sum(1, 3));
  EXPECT_EQ(buoyancy_sums_of_case(out, 1, 1, 1, 2), &out.buoyancy_sum(1, 6));
  EXPECT_EQ(buoyancy_sums_of_case(out, 3, 2, 0, 4), &out.tsunami_push_sum(3, 4));
  EXPECT_EQ(buoyancy_sums_of_case(out, 0, 2, 0, 1), &out.whole_section_sum());
  EXPECT_EQ(buoyancy_sums_of_case(out, 1, 0, 1, 0), nullptr);
  out.buoyancy_rule[2][2][1] = kBuoyancyInputLine;
  EXPECT_EQ(buoyancy_sums_of_case(out, 2, 2, 1, 3), &out.line_sum(2, 1));
  out.buoyancy_rule[2][2][1] = kBuoyancyRockTsunami;
  EXPECT_EQ(buoyancy_sums_of_case(out, 2, 2, 1, 3), &out.rock_tsunami_sum(2));
  for (int rule : {kBuoyancyNoneFormula, kBuoyancyNoneByInput, kBuoyancyNotStudied}) {
    out.buoyancy_rule[2][2][1] = rule;
    EXPECT_EQ(buoyancy_sums_of_case(out, 2, 2, 1, 3), nullptr);
  }
}

}  // namespace
}  // namespace qdx::engine
