// A trial whose steps lose their ground reaction: a dry block 10 m wide
// from +1.0 up to +6.0 m (W = 1000 kN/m, allowable toe pressure 500) under
// a push force of 470 kN/m 5 m above its base and 24 samples of the
// hydrostatic-difference tsunami (front coefficient 1.1) whose front level
// reaches the crest +6.0 at 12 s and +5.5 at 24 s. The values are those of
// dry_block_trial_hand_check.py, kept beside this file:
//   12 s: the front triangle h = 5.0, p = round(5.0 × 10.1043 × 1.1) = 55.574,
//         P = 138.935 at round(5 / 3) = 1.667: ΣH = 608.935, ΣMH = 2350 +
//         231.605 = 2581.605; ΣV = 1000 − 500 (whole-section buoyancy) = 500,
//         ΣMV = 2500; x = (2500 − 2581.605) / 500 = −0.163 beyond the toe,
//         Fo = 0.968, Fs = 0.492;
//   24 s: h = 4.5, p = 50.016, P = 112.536 at 1.5: ΣMH = 2518.804,
//         x = −0.038, Fo = 0.992, Fs = 0.514;
// every other step keeps its resultant inside the base (a triangle, p1 =
// 2V / 3x rounded up; the dry steps x = 0.300, p1 = 1111.112).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/run/stage_trace.h"
#include "engine/run/tests/file_lines.h"
#include "engine/run/tests/trial_fixture.h"
#include "engine/run/trial_files.h"
#include "platform/text/cp932.h"

namespace qdx::engine {
namespace {

using testing::TrialCase;
using testing::comma_fields;
using testing::trial_lines;

struct DryBlock : TrialCase {
  DryBlock() {
    Run& r = *run;
    DesignConditions& dc = r.design;
    dc.crest_level_input = 6.0;
    r.wave_crest_level = 6.0;
    r.wall_bottom_level = 1.0;
    PolygonPart& p = r.blocks.block[0].polygon;
    p.ref_x = 0, p.ref_y = 1;
    p.gamma_wet = p.gamma_sat = 20.0, p.gamma_sub = 10.0;
    const double ys[4] = {0, 5, 5, 0};
    for (int k = 0; k < 4; ++k) p.vertex_y[k] = ys[k];
    CheckPoint& c = r.check_points[0];
    c.check_level = c.negative_level = c.front_toe[1] = c.rear_toe[1] = 1.0;
    for (int pattern = 0; pattern < kWaterLevelPatterns; ++pattern) dc.trial.front_coeff[pattern] = 1.1;
    dc.trial_other_forces.count[0] = 1;
    OtherForce& f = dc.trial_other_forces.entry[0][0];
    f.h = 470, f.x = 5, f.y = 6;
    f.factors[0] = 1;
    for (int& s : f.point_switch) s = 1;
    const double front[24] = {1.0, 2.0, 2.5, 3.0, 3.5, 4.0, 4.25, 4.5, 4.75, 5.0, 5.25, 6.0,
                              4.5, 3.0, 1.0, 0.5, 2.0, 3.0, 4.0, 4.5, 4.75, 5.0, 5.25, 5.5};
    std::vector<TrialSample> samples;
    for (int k = 0; k < 24; ++k) samples.push_back({k + 1.0, front[k], 0.0});
    history(samples);
  }
};

// The push side's largest reactions by hand: time and p1 ("" for the mark
// of a step without ground reaction). Equal values keep the order of time;
// of the 22 steps with a reaction the 18 largest follow the two without.
struct Ranked {
  int time;
  const char* p1;
};
const Ranked kLargest[20] = {
    {12, ""},          {24, ""},          {11, "20833.334"}, {23, "20833.334"}, {10, "5291.006"},
    {22, "5291.006"},  {9, "3174.604"},   {21, "3174.604"},  {8, "2364.067"},   {13, "2364.067"},
    {20, "2364.067"},  {7, "1926.783"},   {6, "1666.667"},   {19, "1666.667"},  {5, "1377.411"},
    {4, "1234.568"},   {14, "1234.568"},  {18, "1234.568"},  {3, "1161.441"},   {2, "1126.127"}};

// A step without ground reaction fails the toe-pressure check wherever the
// run has one (OUT), under either design method; an allowable toe pressure
// of 0 cancels the judgement and leaves the toe pressure without bound.
TEST(DryBlockTrial, StepsWithoutGroundReactionRankFirstWithTheirMark) {
  struct Case {
    int partial;
    double allowable;
    const char* mark;
  };
  for (const Case& k : {Case{0, 500, "∞ OUT"}, Case{1, 500, "∞ OUT"}, Case{0, 0, "∞"}}) {
    SCOPED_TRACE(std::string("partial ") + std::to_string(k.partial) + ", allowable " + std::to_string(k.allowable));
    DryBlock c;
    c.run->design.partial_factor_method = k.partial;
    for (double& a : c.run->design.safety_factor[6]) a = k.allowable;
    // The lever arm of every step, as the base values take it before the
    // bearing check.
    std::vector<double> x;
    set_stage_trace([&](const engine::Run& run, const std::string& stage) {
      if (stage == "calc_shiji") x.push_back(run.results->checks.cases[4].base.reaction.x);
    });
    EXPECT_EQ(c.trial(), 99);
    set_stage_trace({});
    EXPECT_TRUE(c.captured.messages.empty());
    ASSERT_EQ(x.size(), 24u);
    for (int k = 0; k < 24; ++k) {
      if (k == 11) EXPECT_NEAR(x[k], -0.163, 1e-9);
      else if (k == 23) EXPECT_NEAR(x[k], -0.038, 1e-9);
      else EXPECT_GT(x[k], 0.0) << k + 1 << " s";
    }

    // The log: the rows of 12 s and 24 s carry the mark in place of p1; the
    // largest reactions list them first, then the others by p1.
    const std::vector<std::string> log = trial_lines(text::from_cp932(c.file(kTrialLogSuffix)));
    ASSERT_GE(log.size(), 26u);
    const std::vector<std::string> header = comma_fields(log[1]);
    const size_t p1_column = static_cast<size_t>(std::find(header.begin(), header.end(), "p1") - header.begin());
    ASSERT_LT(p1_column, header.size());
    EXPECT_EQ(comma_fields(log[2 + 11])[p1_column], k.mark);
    EXPECT_EQ(comma_fields(log[2 + 23])[p1_column], k.mark);
    EXPECT_EQ(comma_fields(log[2 + 0])[p1_column], "1111.112");
    EXPECT_EQ(comma_fields(log[2 + 11])[p1_column + 1], "0.000");  // p2
    EXPECT_EQ(comma_fields(log[2 + 11])[p1_column + 2], "0.000");  // b
    if (k.partial == 0) {
      // Fs, Fo, ΣV, ΣH, ΣMV, ΣMH of the two steps.
      const std::vector<std::string> at12 = comma_fields(log[2 + 11]), at24 = comma_fields(log[2 + 23]);
      EXPECT_EQ(std::vector<std::string>(at12.begin() + 10, at12.begin() + 17),
                (std::vector<std::string>{"0.492", "0.968", "", "500.000", "608.935", "2500.000", "2581.605"}));
      EXPECT_EQ(std::vector<std::string>(at24.begin() + 10, at24.begin() + 17),
                (std::vector<std::string>{"0.514", "0.992", "", "500.000", "582.536", "2500.000", "2518.804"}));
    }
    const auto heading = std::find(log.begin(), log.end(), "地盤反力 最大");
    ASSERT_LT(heading + 22, log.end());
    for (int i = 0; i < 20; ++i) {
      const std::vector<std::string> row = comma_fields(*(heading + 2 + i));
      const std::string p1 = *kLargest[i].p1 ? std::string(kLargest[i].p1) + "000" : k.mark;
      EXPECT_EQ(row[0], p1) << "rank " << i + 1;
      EXPECT_EQ(row[3], std::to_string(kLargest[i].time) + ".000000") << "rank " << i + 1;
    }
    EXPECT_EQ(*(heading + 22), "");  // the twenty and no more

    // The ranked file: the same twenty in the same order; none on the pull
    // side.
    const std::vector<std::string> ranked = trial_lines(text::from_cp932(c.file(kTrialRankedSuffix)));
    ASSERT_GE(ranked.size(), 22u);
    const auto push = ranked.end() - 22;
    EXPECT_EQ(*push, "20");
    for (int i = 0; i < 20; ++i) {
      const std::vector<std::string> row = comma_fields(*(push + 1 + i));
      const std::string p1 = *kLargest[i].p1 ? std::string(kLargest[i].p1) + "000" : k.mark;
      EXPECT_EQ(row[0], p1) << "rank " << i + 1;
      EXPECT_EQ(row[1], "0.000000") << "rank " << i + 1;
      EXPECT_EQ(row[3], std::to_string(kLargest[i].time) + ".000000") << "rank " << i + 1;
    }
    EXPECT_EQ(ranked.back(), "0");
  }
}

}  // namespace
}  // namespace qdx::engine
