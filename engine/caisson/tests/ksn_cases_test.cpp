/*
 * Tests how KsnCaseTables records are filled from pressure and check results. take_front_points
 * turns a front pressure distribution into level/pressure points, and set_ksn_cases fills normal,
 * limit or fatigue records from a start index under a mode. set_ksn_limit_cases appends calm-sea
 * records and raises the case count of its mode, while clear_ksn_cases resets records and counts.
 * The fixture gives each tide slot its own level, period and angle and puts the wall base at check
 * point 1, so each expected value traces back to one source.
 */
#include "engine/caisson/ksn_cases.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/run/tests/run_fixture.h"

namespace qdx::engine {
namespace {

// Owns one set of pressure results, check results and case tables; sources() bundles the first two
// as the input that set_ksn_cases reads, and the tables receive the records.
struct Results {
  std::unique_ptr<PressureResults> pressure = std::make_unique<PressureResults>();
  std::unique_ptr<CheckResults> checks = std::make_unique<CheckResults>();
  std::unique_ptr<KsnCaseTables> tables = std::make_unique<KsnCaseTables>();
  KsnSources sources() const { return {*pressure, *checks}; }
};

// Appends one linear segment that runs down from (z_top, p_top) to (z_bottom, p_bottom).
void add(PressureDistribution& d, double z_top, double p_top, double z_bottom, double p_bottom) {
  append_segment(d, {z_top, p_top, z_bottom, p_bottom, kLinearSegment});
}

TEST(KsnFrontPoints, SegmentsThatMeetShareTheirPoint) {
  // second_top is where the second segment starts, below the first, which ends at 2.0. A gap under
  // 0.0001 still counts as meeting (3 points), but a gap of 0.5 does not (4 points).
  struct Case { const char* what; double second_top; int count; };
  const Case cases[] = {
      {"meeting exactly", 2.0, 3},
      {"within 0.0001", 2.00009, 3},
      {"apart", 1.5, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PressureDistribution d;
    add(d, 6.0, 10.0, 2.0, 20.0);
    add(d, c.second_top, 25.0, -10.0, 30.0);
    KsnCase k;
    take_front_points(d, k);
    ASSERT_EQ(k.point_count, c.count);
    EXPECT_EQ(k.point_level[0], 6.0);
    EXPECT_EQ(k.point_pressure[0], 10.0);
    EXPECT_EQ(k.point_level[1], 2.0);  // the lower end of the first segment is always taken
    EXPECT_EQ(k.point_pressure[1], 20.0);
    // Only when the segments are apart is the second segment's top stored as its own point.
    if (c.count == 4) {
      EXPECT_EQ(k.point_level[2], 1.5);
      EXPECT_EQ(k.point_pressure[2], 25.0);
    }
    EXPECT_EQ(k.point_level[c.count - 1], -10.0);
    EXPECT_EQ(k.point_pressure[c.count - 1], 30.0);
  }
}

// A distribution split at every check point and both reduction levels keeps
// all its points, beyond what the export file holds.
TEST(KsnFrontPoints, EveryPointOfAFullDistributionIsKept) {
  PressureDistribution d;
  // Segment s runs from level -s to -(s + 1) with pressure s to s + 1, so all segments meet and
  // point p lies at (-p, p).
  for (int s = 0; s < kSegmentCapacity; ++s) add(d, -s, s, -(s + 1), s + 1);
  KsnCase k;
  take_front_points(d, k);
  ASSERT_EQ(k.point_count, kSegmentCapacity + 1);
  for (int p = 0; p <= kSegmentCapacity; ++p) {
    EXPECT_EQ(k.point_level[p], -p);
    EXPECT_EQ(k.point_pressure[p], p);
  }
}

class KsnCases : public ::testing::Test {
 protected:
  testing::RunInFolder r;
  engine::Run& run = *r.run;
  Results res;

  KsnCases() {
    run.design.design_standard = 1;
    run.design.check_point_count = 2;  // the wall base is check point 1
    // Slot s gets tide 1.5 - s, period 10 + s and angle 15s, so slot 1 gives 0.5, 11 and 15; a
    // record of slot i/2 is checked against these.
    for (int s = 0; s < kTideSlots; ++s) {
      run.design.tide_level[s] = 1.5 - s;
      run.design.wave[s].wave_period = 10.0 + s;
      run.design.wave[s].incidence_angle = 15.0 * s;
    }
    // The toe positions of check point 1 are what the records copy as front_toe_x and rear_toe_x.
    run.check_points[1].front_toe[0] = 2.5;
    run.check_points[1].rear_toe[0] = 20.5;
  }
};

TEST_F(KsnCases, NormalPassTakesTheWaveForcesAndReactionOfEachCase) {
  for (int i = 0; i < 4; ++i) {
    // Record i is slot i/2, side i%2; its check results sit at c = slot * kLoadPatterns + side,
    // and its pressure table at wave_table_index(slot, side).
    const int slot = i / 2, side = i % 2, c = slot * kLoadPatterns + side;
    PressureTable& p = res.pressure->table[wave_table_index(slot, side)];
    // Each setup value is offset by i, so each record shows that it took its own table.
    p.setup.design_height = 9.9 + i;
    p.setup.design_length = 100 + i;
    p.setup.depth_h = 16 + i;
    p.setup.depth_h2 = 11 + i;
    p.setup.depth_hb = 17 + i;
    p.setup.depth_d = 10 + i;
    p.setup.p1 = 200 + i;
    p.setup.p_negative = 50 + i;
    p.setup.lambda3 = 0.8;
    p.setup.goda_alpha2 = 0.3;
    // The uplift at check point 1 becomes the record's pu_toe.
    p.uplift[1].pu = 40.0 + i;
    // A single segment from 6 down to -10 yields two front points.
    add(p.front, 6.0, 10.0, -10.0, 20.0);
    // Only the totals of check point 1 at index 0 are exported.
    ForceTotals& t = res.checks->cases[c].totals[1];
    t.ph[0] = 1000 + i;
    t.ph_moment[0] = 5000 + i;
    t.ph[1] = 7777;  // a design value: not exported
    t.sum_mh[0] = 3000 + i;
    BaseReaction& b = res.checks->bearing[c].base;
    b.p1 = 400;
    b.p2 = 100;
    b.b = 15.5;
    // The reaction state decides which of p1 and p2 goes to q1 and which to q2.
    b.state = side == 0 ? kTrapezoid : kReversedTrapezoid;
  }
  run.limit_wave_h13[0] = 0;  // the normal pass has no H1/3 nor Hmax
  // Mode 0 fills normal records, starting at index 0.
  set_ksn_cases(run, res.sources(), records_of(*res.tables, KsnCaseTable::Normal), 0, 0);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const KsnCase& k = res.tables->normal[i];
    EXPECT_EQ(k.group, i / 2);
    EXPECT_EQ(k.subgroup, 0);
    EXPECT_EQ(k.side, i % 2);
    EXPECT_EQ(k.tide_level, 1.5 - i / 2);
    // The period and beta come from the slot's wave; beta is its incidence angle, 0 or 15 here.
    EXPECT_EQ(k.period_t, 10.0 + i / 2);
    EXPECT_EQ(k.beta, 15.0 * (i / 2));
    EXPECT_EQ(k.wave_hd, 9.9 + i);
    EXPECT_EQ(k.wave_h13, 0.0);
    EXPECT_EQ(k.wave_hmax, 0.0);
    // h' is taken from depth_h2, and pn from p_negative.
    EXPECT_EQ(k.depth_h_prime, 11 + i);
    EXPECT_EQ(k.depth_hb, 17 + i);
    EXPECT_EQ(k.pn, 50 + i);
    EXPECT_EQ(k.alpha2, 0.3);
    EXPECT_EQ(k.lambda3, 0.8);
    EXPECT_EQ(k.ph, 1000 + i);
    EXPECT_EQ(k.mph, 5000 + i);
    EXPECT_EQ(k.sum_mh, 3000 + i);
    // Crest: P1 at the harbour-side toe; the reversed trough: at the seaward toe.
    EXPECT_EQ(k.q1, i % 2 == 0 ? 100 : 400);
    EXPECT_EQ(k.q2, i % 2 == 0 ? 400 : 100);
    EXPECT_EQ(k.action_width, 15.5);
    EXPECT_EQ(k.point_count, 2);
    // A trough carries its uplift negated, so record 1 gets -41.
    EXPECT_EQ(k.pu_toe, i % 2 == 0 ? 40.0 + i : -(40.0 + i));
    EXPECT_EQ(k.front_toe_x, 2.5);
    EXPECT_EQ(k.rear_toe_x, 20.5);
  }
  EXPECT_EQ(res.tables->normal[4].group, 0);  // nothing beyond the four
}

// A slot that is not studied keeps its two records: its level and period,
// and zero results.
TEST_F(KsnCases, SlotNotStudiedKeepsItsRecords) {
  // Nothing is set in the results, so slot 1's records hold only what the design supplies.
  set_ksn_cases(run, res.sources(), records_of(*res.tables, KsnCaseTable::Normal), 0, 0);
  for (int i = 2; i < 4; ++i) {
    const KsnCase& k = res.tables->normal[i];
    EXPECT_EQ(k.group, 1);
    EXPECT_EQ(k.side, i % 2);
    EXPECT_EQ(k.tide_level, 0.5);
    EXPECT_EQ(k.period_t, 11.0);
    EXPECT_EQ(k.wave_hd, 0.0);
    EXPECT_EQ(k.sum_v, 0.0);
    EXPECT_EQ(k.point_count, 0);
    EXPECT_EQ(k.pu_toe, 0.0);
  }
}

TEST_F(KsnCases, IdentityOfTheLimitAndFatigueRecords) {
  for (int s = 0; s < kTideSlots; ++s) {
    // Limit records take H1/3 and Hmax from these per-slot values, not from the pressure setup.
    run.limit_wave_h13[s] = 3.0 + s;
    run.limit_wave_hmax[s] = 5.0 + s;
  }
  // Mode 1 fills limit records from index 0, and mode 2 fills fatigue records from index 8.
  set_ksn_cases(run, res.sources(), records_of(*res.tables, KsnCaseTable::Limit), 0, 1);
  set_ksn_cases(run, res.sources(), records_of(*res.tables, KsnCaseTable::Fatigue), 8, 2);
  // The expected group, subgroup and side of limit records 0-7, the same order as group i/4,
  // subgroup (i%4)/2 and side i%2.
  const int limit[8][3] = {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}, {0, 1, 1}, {1, 0, 0}, {1, 0, 1}, {1, 1, 0}, {1, 1, 1}};
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    const KsnCase& k = res.tables->limit[i];
    EXPECT_EQ(k.group, limit[i][0]);
    EXPECT_EQ(k.subgroup, limit[i][1]);
    EXPECT_EQ(k.side, limit[i][2]);
    // Each pair of limit records takes slot i/2, so record 5 gets 5.0 and 7.0.
    EXPECT_EQ(k.wave_h13, 3.0 + i / 2);
    EXPECT_EQ(k.wave_hmax, 5.0 + i / 2);
    const KsnCase& f = res.tables->fatigue[8 + i];
    // Fatigue records all fall in group 3, subgroup 0, with crest and trough alternating, two per
    // slot from the start index on.
    EXPECT_EQ(f.group, 3);
    EXPECT_EQ(f.subgroup, 0);
    EXPECT_EQ(f.side, i % 2);
    EXPECT_EQ(f.tide_level, 1.5 - i / 2);
  }
}

// Under the fishing-port standard what a record takes depends on the
// formula and the side.
TEST_F(KsnCases, FishingPortFieldsByFormulaAndSide) {
  run.design.design_standard = 2;
  struct Case { int formula, side; double p1, p2, pb, p_crest, p1_trough, p2_trough, pn, delta0, pu; };
  // Setup of every table: p1 = 11, p2 = 12, p_partial = 13, p_negative = 14, eta_top = 0.5, pu = 15.
  const Case cases[] = {
      {kStandingWave, 0, 11, 12, 13, 0, 0, 0, 0, 0.5, 15},
      {kStandingWave, 1, 0, 0, 0, 0, 11, 12, 0, 0.5, 15},
      {kBreakingWave, 0, 0, 0, 0, 11, 0, 0, 0, 0, 15},
      {kBreakingWave, 1, 0, 0, 0, 0, 0, 0, 14, 0.5, 15},
      {kAlongWallWave, 0, 0, 0, 0, 11, 0, 0, 0, 0, 15},
      {kAbsorberCover, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {kSubmergedBreakwater, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.formula) + "/" + std::to_string(c.side));
    // Fresh results for each case keep fields from carrying over; only slot 0's table on the
    // tested side is set, and the record checked is normal[side].
    Results fresh;
    WaveSetup& w = fresh.pressure->table[wave_table_index(0, c.side)].setup;
    w.fishing_code = c.formula;
    // For a standing wave, the crest takes p1, p2 and pb (from p_partial), and the trough takes p1
    // and p2 as p1' and p2'. A breaking or along-wall crest puts p1 into p, and a breaking trough
    // takes pn from p_negative. delta0 comes from eta_top on both standing sides and on the
    // breaking trough. Absorber cover and submerged breakwater troughs take nothing, not even pu.
    w.p1 = 11, w.p2 = 12, w.p_partial = 13, w.p_negative = 14, w.eta_top = 0.5, w.pu = 15;
    w.depth_h2 = 99, w.lambda1 = 99;  // harbour values: not taken
    set_ksn_cases(run, fresh.sources(), records_of(*fresh.tables, KsnCaseTable::Normal), 0, 0);
    const KsnCase& k = fresh.tables->normal[c.side];
    EXPECT_EQ(k.fishing_formula, c.formula);
    EXPECT_EQ(k.p1, c.p1);
    EXPECT_EQ(k.p2, c.p2);
    EXPECT_EQ(k.pb, c.pb);
    EXPECT_EQ(k.p_crest, c.p_crest);
    EXPECT_EQ(k.p1_trough, c.p1_trough);
    EXPECT_EQ(k.p2_trough, c.p2_trough);
    EXPECT_EQ(k.pn, c.pn);
    EXPECT_EQ(k.delta0, c.delta0);
    EXPECT_EQ(k.pu, c.pu);
    // The harbour-only fields stay zero under this standard.
    EXPECT_EQ(k.depth_h_prime, 0.0);
    EXPECT_EQ(k.lambda1, 0.0);
    EXPECT_EQ(k.beta, 0.0);
  }
}

TEST_F(KsnCases, CalmSeaRecordsAddToTheCountOfTheirMode) {
  // Calm-sea records should pick up the weight of check case 0 (slot 0 crest), and the weight and
  // base p1 of case 6; the front segment on table 0 must not become points.
  res.checks->cases[0].totals[1].weight[0] = 500;
  res.checks->cases[6].totals[1].weight[0] = 600;
  res.checks->bearing[6].base.p1 = 70;
  add(res.pressure->table[0].front, 1, 1, 0, 2);
  // The counts stand as the wave records left them: 8 limit records and 2 fatigue records.
  run.limit_case_count = 8;
  run.fatigue_case_count = 2;
  // A fatigue group filled record 2 for a slot without a wave: the calm sea
  // that lands there carries only its own values.
  set_ksn_cases(run, res.sources(), records_of(*res.tables, KsnCaseTable::Fatigue), 0, 2);
  // Mode 2 from index 0 wrote a wave record at index 2, which carries slot 1's toe position.
  ASSERT_EQ(res.tables->fatigue[2].front_toe_x, 2.5);
  // Calm-sea records: limit mode at 8 adds two (H.W.L., L.W.L.), and fatigue mode at 2 adds one
  // that overwrites the wave record there. Each call raises its mode's count by the records it
  // adds, so 8 becomes 10 and 2 becomes 3.
  set_ksn_limit_cases(run, res.sources(), records_of(*res.tables, KsnCaseTable::Limit), 8, 1);
  set_ksn_limit_cases(run, res.sources(), records_of(*res.tables, KsnCaseTable::Fatigue), 2, 2);
  set_ksn_limit_cases(run, res.sources(), records_of(*res.tables, KsnCaseTable::Fatigue), 3, 0);
  EXPECT_EQ(run.limit_case_count, 10);
  EXPECT_EQ(run.fatigue_case_count, 3);
  const KsnCase& hwl = res.tables->limit[8];
  const KsnCase& lwl = res.tables->limit[9];
  EXPECT_EQ(hwl.group, 2);
  EXPECT_EQ(hwl.subgroup, 0);
  EXPECT_EQ(lwl.subgroup, 1);
  EXPECT_EQ(lwl.side, 0);
  // The H.W.L. calm record takes its weight from check case 0 and the L.W.L. one from case 6,
  // whose base p1 shows up as q2.
  EXPECT_EQ(hwl.weight_w, 500);
  EXPECT_EQ(lwl.weight_w, 600);
  EXPECT_EQ(lwl.q2, 70);
  EXPECT_EQ(lwl.tide_level, 0.5);
  EXPECT_EQ(hwl.point_count, 0);
  const KsnCase& calm = res.tables->fatigue[2];
  EXPECT_EQ(calm.group, 4);
  EXPECT_EQ(calm.side, 0);
  // Every wave field of the earlier record at index 2 is replaced: its period, uplift and toes now
  // read zero.
  EXPECT_EQ(calm.weight_w, 500);
  EXPECT_EQ(calm.point_count, 0);
  EXPECT_EQ(calm.period_t, 0.0);
  EXPECT_EQ(calm.pu_toe, 0.0);
  EXPECT_EQ(calm.front_toe_x, 0.0);
  EXPECT_EQ(calm.rear_toe_x, 0.0);
  EXPECT_EQ(res.tables->fatigue[3].group, 3);  // mode 0 did nothing
}

TEST_F(KsnCases, ClearEmptiesEveryTableAndCount) {
  // A record is filled so that clearing has something to reset: normal[1] had side 1 and toe 2.5.
  set_ksn_cases(run, res.sources(), records_of(*res.tables, KsnCaseTable::Normal), 0, 0);
  run.normal_case_count = 4;
  run.limit_case_count = 10;
  run.fatigue_case_count = 3;
  clear_ksn_cases(run, *res.tables);
  EXPECT_EQ(res.tables->normal[1].side, 0);
  EXPECT_EQ(res.tables->normal[1].front_toe_x, 0.0);
  EXPECT_EQ(run.normal_case_count + run.limit_case_count + run.fatigue_case_count, 0);
}

TEST_F(KsnCases, RecordsBeyondTheTableEndTheRun) {
  testing::Captured captured;
  // A start of 10 puts the limit records past the end of the table; the run ends with -1 and one
  // message.
  EXPECT_EQ(testing::ending_status([&] {
              set_ksn_cases(run, res.sources(), records_of(*res.tables, KsnCaseTable::Limit), 10, 1);
            }),
            -1);
  EXPECT_EQ(captured.messages.size(), 1u);
}

}  // namespace
}  // namespace qdx::engine
