// Sliding and overturning factors, their judgements and the anchor passes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/run/end_calc.h"
#include "engine/run/messages.h"

#include "engine/checks/tests/check_fixture.h"

namespace qdx::engine::testing {
namespace {

TEST(StabilityCheck, FactorsAreRoundedDownAndJudgedWithinATenThousandth) {
  struct Row { double resist, action, required, fs; int judgement; };
  const Row rows[] = {
      {1200.99, 1000, 1.2, 1.200, kJudgeOk},   // 1.20099 rounded down
      {1200, 1000, 1.2, 1.200, kJudgeOk},      // equal passes
      {1199, 1000, 1.2, 1.199, kJudgeNg},      // 0.001 short fails
      {1500, 1000, 1.2, 1.500, kJudgeOk},
      {-300, 1000, 1.2, -0.300, kJudgeNg},
      {1500, 0.0001, 1.2, 0, kJudgeNotComputed},  // no action
      {1500, -0.0001, 1.2, 0, kJudgeNotComputed},
  };
  for (const Row& r : rows) {
    CaissonCase c;
    sum_gairyoku(*c.run, *c.sums, *c.results);
    ForceTotals& t = c.results->cases[0].totals[0];
    StabilityResult& s = c.results->cases[0].stability[0];
    t = ForceTotals{};
    for (int k = 0; k < kValueColumns; ++k) {
      t.sum_v[k] = r.resist, t.sum_h[k] = r.action;
      t.sum_mv[k] = r.resist, t.sum_mh[k] = r.action;
      s.mu_d[k] = 1, s.gamma_a[k] = 1;
      s.fs_required[k] = s.fo_required[k] = r.required;
    }
    calc_fs_fo(*c.run, *c.results);
    for (int k = 0; k < kValueColumns; ++k) {
      EXPECT_DOUBLE_EQ(s.fs[k], r.fs) << r.resist << "/" << r.action;
      EXPECT_EQ(s.fs_judge[k], r.judgement) << r.resist << "/" << r.action;
      EXPECT_DOUBLE_EQ(s.fo[k], r.fs) << r.resist << "/" << r.action;
      EXPECT_EQ(s.fo_judge[k], r.judgement) << r.resist << "/" << r.action;
    }
  }
}

// A factor or a required value that is not a number is never judged OK:
// the run stops with a message.
TEST(StabilityCheck, AFactorThatIsNotANumberStopsTheRun) {
  const double nan = std::nan(""), inf = std::numeric_limits<double>::infinity();
  struct Row { double resist, action, required; };
  for (const Row& r : {Row{nan, 1000, 1.2}, Row{1200, nan, 1.2}, Row{inf, 1000, 1.2}, Row{1200, 1000, nan}}) {
    CaissonCase c;
    sum_gairyoku(*c.run, *c.sums, *c.results);
    ForceTotals& t = c.results->cases[0].totals[0];
    StabilityResult& s = c.results->cases[0].stability[0];
    t = ForceTotals{};
    t.sum_v[0] = t.sum_mv[0] = r.resist;
    t.sum_h[0] = t.sum_mh[0] = r.action;
    s.mu_d[0] = s.gamma_a[0] = 1;
    s.fs_required[0] = s.fo_required[0] = r.required;
    std::vector<std::string> shown;
    set_message_sink([&](const std::string& kind, const std::string& title, const std::string&) {
      if (kind == "MSG") shown.push_back(title);
    });
    int status = 99;
    try {
      calc_fs_fo(*c.run, *c.results);
    } catch (const EndOfRun& e) {
      status = e.status;
    }
    set_message_sink({});
    EXPECT_EQ(status, -1) << r.resist << "/" << r.action << " " << r.required;
    EXPECT_EQ(shown, std::vector<std::string>{"error"});
  }
}

TEST(StabilityCheck, ResistanceTakesPassiveResistanceAndTheAnchorBySide) {
  CaissonCase c;
  sum_gairyoku(*c.run, *c.sums, *c.results);
  for (int pattern : {kSeaQuake, kHarbourQuake}) {
    ForceTotals& t = c.results->cases[pattern].totals[0];
    t.passive[0] = 100, t.passive_moment[0] = 400;
    t.anchor_tv[0] = 50, t.anchor_tv_moment[0] = 200;
    t.anchor_th[0] = 80, t.anchor_th_moment[0] = 300;  // towards the harbour
  }
  calc_fs_fo(*c.run, *c.results);
  const ForceTotals& sea = c.results->cases[kSeaQuake].totals[0];
  const ForceTotals& harbour = c.results->cases[kHarbourQuake].totals[0];
  EXPECT_DOUBLE_EQ(sea.resist_r[0], (3778 + 50) * 0.6 + 100);
  EXPECT_DOUBLE_EQ(sea.resist_mr[0], 37780 + 200 + 400);
  EXPECT_DOUBLE_EQ(sea.action_s[0], 805.547 + 80);
  EXPECT_DOUBLE_EQ(harbour.action_s[0], 805.547 - 80);
  EXPECT_DOUBLE_EQ(sea.action_ms[0], 5964.610 + 300);
  EXPECT_DOUBLE_EQ(harbour.action_ms[0], 5964.610 - 300);
  EXPECT_DOUBLE_EQ(sea.resist_r[1], 3778 * 0.6);  // anchors act in column 0 only
}

// A stand-in for the anchor method: a vertical anchor force at every point
// of every case.
int press_down(Run&, CheckResults& results) {
  results.anchor.present = 1;
  for (CaseResult& r : results.cases) r.totals[0].anchor_tv[0] = 1000, r.totals[0].anchor_used[0] = 1;
  return 0;
}

TEST(StabilityCheck, WithTheAnchorStudyTheFirstPassIsKeptAndOnlyColumnZeroChanges) {
  CaissonCase c;
  c.run->design.anchor.anchor_method = 1;
  sum_gairyoku(*c.run, *c.sums, *c.results);
  calc_antei(*c.run, *c.results, &press_down);
  const StabilityResult& s = c.results->cases[0].stability[0];
  EXPECT_DOUBLE_EQ(s.fs_before[0], 1.191);
  EXPECT_EQ(s.fs_before_judge[0], kJudgeNg);
  EXPECT_DOUBLE_EQ(s.fo_before[0], 3.012);
  EXPECT_DOUBLE_EQ(s.fs[0], 1.591);  // 0.6 × 3978 / 1500 = 1.5912
  EXPECT_EQ(s.fs_judge[0], kJudgeOk);
  EXPECT_DOUBLE_EQ(s.fs_before[1], 0.851);
  EXPECT_DOUBLE_EQ(s.fs[1], 0.851);
  EXPECT_EQ(c.results->anchor.present, 1);  // set by the method after calc_antei's reset
}

TEST(StabilityCheck, WithoutTheAnchorStudyTheValuesBeforeAnchorsStayZero) {
  CaissonCase c;
  c.results->anchor.present = 1, c.results->anchor.chosen = 3;
  sum_gairyoku(*c.run, *c.sums, *c.results);
  c.results->anchor.chosen = 3;
  calc_antei(*c.run, *c.results, &press_down);
  const StabilityResult& s = c.results->cases[0].stability[0];
  EXPECT_EQ(s.fs_before[0], 0);
  EXPECT_EQ(s.fo_before[0], 0);
  EXPECT_DOUBLE_EQ(s.fs[0], 1.191);
  EXPECT_EQ(c.results->anchor.present, 0);
  EXPECT_EQ(c.results->anchor.chosen, -1);
}

}  // namespace
}  // namespace qdx::engine::testing
