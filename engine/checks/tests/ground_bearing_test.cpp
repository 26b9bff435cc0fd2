// The dispatch of the bearing capacity over the ground sections of a case:
// the steps per ground type, the clay section's depths, the sections that
// are skipped, the limit width only where the fishing-port method asks for
// it, and the cases whose base reaction is negative.
#include <gtest/gtest.h>

#include "engine/checks/ground_bearing.h"
#include "engine/checks/tests/bearing_fixture.h"

namespace qdx::engine::testing {
namespace {

// These are indices into results->cases and results->bearing for the three studied cases.
constexpr int kCrestCase = 0, kSeaQuakeCase = 2, kHarbourQuakeCase = 3;

// Three studied cases with hand-made totals at the base: the wave crest a
// uniform 100 kN/m2, the harbour-side earthquake a trapezoid 160/40.
struct DispatchCase : BearingCase {
  // Sets safety_factor rows 2 to 5 to 2.5 in every situation. Each ground section is copied from
  // section 0 and given the same strength and shape data. The base totals are written last.
  DispatchCase() {
    DesignConditions& dc = run->design;
    for (int s = 0; s < kSituations; ++s) {
      for (int row = 2; row <= 5; ++row) dc.safety_factor[row][s] = 2.5;
    }
    for (int i = 0; i < kGroundSections; ++i) {
      GroundSection& g = section(i);
      g = section(0);
      g.phi = 30, g.bearing_factor_mode = 1;
      g.cohesion_c = 50, g.scp_c = 50, g.scp_alpha = 0.7, g.scp_n_gamma = 15, g.scp_n_q = 20;
      g.l1 = g.l2 = 3, g.s1 = g.s2 = 2;
    }
    totals(kCrestCase, 2000, 20000);
    totals(kSeaQuakeCase, 2000, 20000);
    totals(kHarbourQuakeCase, 2000, 16000);
  }
  // Writes only column 0 of the vertical sum and its moment, at check point 0.
  void totals(int load_case, double v, double mv) {
    ForceTotals& t = results->cases[load_case].totals[0];
    t.sum_v[0] = v, t.sum_mv[0] = mv;
  }
  // Gives sections 0, 1, … the listed types in order and sets ground_section_count to their
  // number. For example, types({1, 3}) uses two sections.
  void types(std::initializer_list<int> list) {
    int i = 0;
    for (int t : list) section(i++).section_type = t;
    run->design.ground_section_count = i;
  }
  // Runs calc_shiji with calc_jiban_shiji as the routine applied to each ground section.
  void bear() { calc_shiji(*run, *results, &calc_jiban_shiji); }
  const BearingResult& bearing(int load_case = kCrestCase) { return results->bearing[load_case]; }
};

// A clay section (type 3) overwrites its own ds1 and ds2 with dn1 and dn2, so 7 and 5 become 3 and
// 1. A second calculation therefore finds them unchanged.
TEST(GroundBearingDispatch, ClaySectionTakesItsDnDepthsForTheRestOfTheRun) {
  DispatchCase c;
  c.types({3});
  c.section().ds1 = 7, c.section().ds2 = 5, c.section().dn1 = 3, c.section().dn2 = 1;
  c.bear();
  EXPECT_DOUBLE_EQ(c.section().ds1, 3);
  EXPECT_DOUBLE_EQ(c.section().ds2, 1);
  const BearingResult& b = c.bearing();
  EXPECT_DOUBLE_EQ(b.levels[0].d, 3);
  EXPECT_DOUBLE_EQ(b.levels[0].ds2, 1);
  // The base at −10 less the depth 3 gives −13 for both the upper and the lower level.
  EXPECT_DOUBLE_EQ(b.levels[0].upper_level, -13);
  EXPECT_DOUBLE_EQ(b.levels[0].lower_level, -13);
  EXPECT_DOUBLE_EQ(b.spread[0][0].depth, 3);
  EXPECT_GT(b.clay[0].qa, 0);
  EXPECT_DOUBLE_EQ(b.clay[0].width, b.spread[0][0].b1);
  // A clay section yields no sand capacity.
  EXPECT_DOUBLE_EQ(b.sand[0].qa, 0);
  // A second calculation changes nothing more.
  c.bear();
  EXPECT_DOUBLE_EQ(c.section().ds1, 3);
  EXPECT_DOUBLE_EQ(c.bearing().levels[0].d, 3);
}

// Types 1 to 5 sit in sections 0 to 4. Types 2 and 4 have two layers and draw a second spread.
// Types 1, 3 and 5 yield only sand, clay or scp capacity respectively.
TEST(GroundBearingDispatch, StepsOfEachGroundType) {
  DispatchCase c;
  c.types({1, 2, 3, 4, 5});
  c.bear();
  const BearingResult& b = c.bearing();
  struct Row {
    bool sand, clay, scp, second;
  };
  const Row rows[] = {{true, false, false, false}, {true, true, false, true}, {false, true, false, false},
                      {true, false, true, true},  {false, false, true, false}};
  for (int i = 0; i < 5; ++i) {
    const Row& r = rows[i];
    EXPECT_EQ(b.sand[i].qa > 0, r.sand) << i;
    EXPECT_EQ(b.clay[i].qa > 0, r.clay) << i;
    EXPECT_EQ(b.scp[i].qa > 0, r.scp) << i;
    EXPECT_EQ(b.spread[i][1].b1 > 0, r.second) << i;
    EXPECT_GT(b.spread[i][0].b1, 0) << i;
    EXPECT_EQ(b.levels[i].limit_case, 0) << i;
    // The lower layer is loaded by the second spread, a single layer by the first.
    const double loaded = b.spread[i][r.second ? 1 : 0].b1;
    if (r.clay) {
      EXPECT_DOUBLE_EQ(b.clay[i].width, loaded) << i;
    }
    if (r.scp) {
      EXPECT_DOUBLE_EQ(b.scp[i].width, loaded) << i;
    }
  }
  // Section 1's lower level −15 lies below section 0's −12.
  EXPECT_DOUBLE_EQ(b.levels[1].lower_level, -10 - 2 - 3);
  EXPECT_DOUBLE_EQ(b.levels[0].lower_level, -12);
}

// Types 0 and 6 fall outside 1..5, so their sections stay all zero. The calculation still goes on
// to section 2.
TEST(GroundBearingDispatch, SectionTypesOutOfRangeAreSkippedAndTheNextComputed) {
  DispatchCase c;
  c.types({0, 6, 1});
  c.bear();
  const BearingResult& b = c.bearing();
  for (int i : {0, 1}) {
    EXPECT_DOUBLE_EQ(b.levels[i].base_level, 0) << i;
    EXPECT_DOUBLE_EQ(b.spread[i][0].b1, 0) << i;
    EXPECT_DOUBLE_EQ(b.sand[i].qa, 0) << i;
  }
  EXPECT_DOUBLE_EQ(b.levels[2].base_level, -10);
  EXPECT_DOUBLE_EQ(b.sand[2].width, 22.309);
  EXPECT_DOUBLE_EQ(b.sand[2].p1, 109.65);
  EXPECT_GT(b.sand[2].qa, 0);
}

// The limit width is judged only with design_standard 2 and bearing_method 1. Even then it applies
// only to the single-layer types 1 and 3, in sections 0 and 2.
TEST(GroundBearingDispatch, LimitWidthOnlyUnderTheFishingPortMethod) {
  struct Row {
    const char* what;
    int standard, method;
    bool judged;
  };
  const Row rows[] = {{"harbour", 1, 1, false}, {"fishing port, old method", 2, 0, false},
                      {"fishing port, limit width", 2, 1, true}};
  for (const Row& r : rows) {
    DispatchCase c;
    c.types({1, 2, 3, 4, 5});
    c.run->design.design_standard = r.standard;
    for (int i = 0; i < 5; ++i) c.section(i).bearing_method = r.method;
    c.bear();
    const BearingResult& b = c.bearing();
    for (int i = 0; i < 5; ++i) {
      const bool single = i == 0 || i == 2;
      // Where the limit width is not judged, limit_case and ln stay 0.
      EXPECT_EQ(b.levels[i].limit_case != 0, r.judged && single) << r.what << " type " << i + 1;
      EXPECT_EQ(b.limit[i].ln > 0, r.judged && single) << r.what << " type " << i + 1;
    }
  }
}

// A mound 3 m wide beside the wall is finite for sand and clay: the
// composite reaction replaces the first spread, which stays zero.
TEST(GroundBearingDispatch, CompositeReactionReplacesTheFirstSpread) {
  DispatchCase c;
  c.types({1, 3});
  c.run->design.design_standard = 2;
  for (int i = 0; i < 2; ++i) c.section(i).bearing_method = 1, c.section(i).dn1 = 2;
  c.bear();
  const BearingResult& b = c.bearing();
  for (int i = 0; i < 2; ++i) {
    // limit_case 1 with composite_used set means the mound-bottom reaction replaces the first
    // spread.
    EXPECT_EQ(b.levels[i].limit_case, 1) << i;
    EXPECT_EQ(b.levels[i].composite_used, 1) << i;
    EXPECT_DOUBLE_EQ(b.spread[i][0].b1, 0) << i;
    EXPECT_GT(b.mound_bottom[i].q_g, 0) << i;
  }
  // The sand width is the mound-bottom widths l1g + l2g, and both p1 values take its q_g.
  EXPECT_DOUBLE_EQ(b.sand[0].width, b.mound_bottom[0].l1g + b.mound_bottom[0].l2g);
  EXPECT_DOUBLE_EQ(b.sand[0].p1, b.mound_bottom[0].q_g);
  EXPECT_DOUBLE_EQ(b.clay[1].p1, b.mound_bottom[1].q_g);
}

// With no section, the base reaction is still computed: p1 is 100 for the crest's uniform load. No
// section gets levels or capacity.
TEST(GroundBearingDispatch, NoGroundSectionLeavesTheBaseReactionAlone) {
  DispatchCase c;
  c.run->design.ground_section_count = 0;
  c.bear();
  const BearingResult& b = c.bearing();
  EXPECT_DOUBLE_EQ(b.base.p1, 100);
  for (int i = 0; i < kGroundSections; ++i) {
    EXPECT_DOUBLE_EQ(b.levels[i].base_level, 0) << i;
    EXPECT_DOUBLE_EQ(b.sand[i].qa, 0) << i;
  }
}

// A negative vertical sum in the sea-quake case sets the run's negative_reaction_flag and that
// case's base.negative, and its capacity and levels stay zero. The other cases are still computed
// and no message is captured.
TEST(GroundBearingDispatch, NegativeCaseGetsNoCapacityAndTheOthersDo) {
  DispatchCase c;
  c.types({1});
  c.totals(kSeaQuakeCase, -100, -1000);
  c.bear();
  EXPECT_EQ(c.run->negative_reaction_flag, 1);
  EXPECT_EQ(c.bearing(kSeaQuakeCase).base.negative, 1);
  EXPECT_DOUBLE_EQ(c.bearing(kSeaQuakeCase).sand[0].qa, 0);
  EXPECT_DOUBLE_EQ(c.bearing(kSeaQuakeCase).levels[0].base_level, 0);
  EXPECT_GT(c.bearing(kCrestCase).sand[0].qa, 0);
  EXPECT_GT(c.bearing(kHarbourQuakeCase).sand[0].qa, 0);
  EXPECT_TRUE(c.captured.messages.empty());
}

}  // namespace
}  // namespace qdx::engine::testing
