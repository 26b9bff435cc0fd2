#include "main/datastore/design_data.h"

#include <gtest/gtest.h>

#include <memory>

namespace qdx::data {
namespace {

// A document with something in every group, as a previous one would leave.
std::unique_ptr<DesignData> used_document() {
  auto d = std::make_unique<DesignData>();
  d->blocks.block_table[3].block_type = 2;
  d->blocks.block_table[3].caisson.footing_type = 5;
  d->blocks.block_labels[3] = 7;
  d->blocks.block_count = 1;
  d->check_points[0].point_number = 0;
  d->forces.other_forces.entry_counts[5] = 2;
  d->forces.other_forces.entries[5][1].partial_factors[2] = 1.3;
  d->conditions.rounding_rule = 0;
  d->memory.rounding_digits = 1;
  d->memory.floating_study_done = -1;
  d->memory.levels_from_walls = 1;
  d->ground.sections[2].ground_type = 3;
  d->ground.ground_edit_copy[2].ground_type = 4;
  d->time_history.sample_count = 3;
  d->time_history.front_level.assign(4, 1.5);
  d->time_history.time_step = 0.5;
  return d;
}

TEST(InitData, NewDocumentHasEmptyTablesAndDefaults) {
  auto d = used_document();
  subInitData(*d);

  EXPECT_EQ(d->blocks.block_count, 0);
  for (int s = 0; s < kBlockSlots; ++s) {
    const BlockRecord& b = d->blocks.block_table[s];
    EXPECT_EQ(b.block_type, -1);
    EXPECT_EQ(d->blocks.block_labels[s], 0);
    EXPECT_EQ(b.caisson.footing_type, 1);
    EXPECT_EQ(b.caisson.specific_weights[0], 24.0);
    EXPECT_EQ(b.caisson.specific_weights[1], 13.9);
    EXPECT_EQ(b.polygon.weight_class, -1);
    EXPECT_EQ(b.polygon.weight_length, 1.0);
    EXPECT_EQ(b.polygon.metre_length, 1.0);
    EXPECT_EQ(b.absorber.weight_class, 1);
    EXPECT_EQ(b.catalogue_block.weight_class, 1);
    EXPECT_EQ(b.catalogue_block.specific_weights[0], 22.6);
    EXPECT_EQ(b.catalogue_block.specific_weights[1], 12.5);
    EXPECT_EQ(b.catalogue_block.shape_index, -1);
  }
  for (const CheckPoint& p : d->check_points) {
    EXPECT_EQ(p.point_number, -1);
    EXPECT_EQ(p.point_x[0], 9999.0);
    EXPECT_EQ(p.friction_coefficient, 0.6);
    EXPECT_EQ(p.backfill_kind, 1);
  }
  for (int16_t c : d->forces.other_forces.entry_counts) EXPECT_EQ(c, 0);
  EXPECT_EQ(d->forces.other_forces.entries[5][1].partial_factors[2], 1.0);
  EXPECT_EQ(d->conditions.rounding_rule, 1);
  // The two-digit switch belongs to the program folder ("MARUME.DAT"), so
  // that the main program and the engine keep rounding alike.
  EXPECT_EQ(d->memory.rounding_digits, 1);
  EXPECT_EQ(d->memory.floating_study_done, 0);
}

TEST(InitData, EditCopyEqualsDefaultSections) {
  auto d = used_document();
  subInitData(*d);
  for (int i = 0; i < kGroundSections; ++i) {
    EXPECT_EQ(d->ground.ground_edit_copy[i], GroundSection{});
    EXPECT_EQ(d->ground.sections[i], GroundSection{});
  }
  EXPECT_EQ(d->ground.sections[0].rubble_unit_weight[1], 10.0);
  EXPECT_EQ(d->ground.sections[0].n_value_profile.row_unit_weight[51], 10.0);
}

TEST(InitData, TimeHistoryStartsWithOneElementAndUnitStep) {
  auto d = used_document();
  subInitData(*d);
  const TimeHistory& h = d->time_history;
  EXPECT_EQ(h.sample_count, 0);
  EXPECT_EQ(h.time_step, 1.0);
  for (const auto* a : {&h.sample_time, &h.front_level, &h.back_level, &h.front_minus_back}) {
    ASSERT_EQ(a->size(), 1u);
    EXPECT_EQ((*a)[0], 0.0);
  }
}

TEST(InitData, LeavesTheOldFileFlagAlone) {
  auto d = used_document();
  subInitData(*d);
  EXPECT_EQ(d->memory.levels_from_walls, 1);
}

TEST(InitData, RoundingViewFollowsTheDocument) {
  auto d = std::make_unique<DesignData>();
  d->conditions.rounding_rule = 0;
  d->memory.rounding_digits = 1;
  RoundingSettings s = rounding_settings(*d);
  EXPECT_EQ(s.rounding_rule, 0);
  EXPECT_EQ(s.rounding_digits, 1);
  EXPECT_EQ(&design_data(), &design_data());
}

}  // namespace
}  // namespace qdx::data

namespace qdx::data {
namespace {

// Defaults of the factor tables as the design-conditions screen lists them.
TEST(InitData, FactorTablesHaveTheirListedDefaults) {
  auto d = std::make_unique<DesignData>();
  d->conditions.partial_factors.pf_friction[1] = 0.5;
  d->conditions.safety_factors.sf_sliding[2] = 3.0;
  subInitData(*d);
  const PartialFactorTable& pf = d->conditions.partial_factors;
  EXPECT_EQ(pf.pf_friction[1], 0.79);
  EXPECT_EQ(pf.pf_friction[0], 1.0);
  EXPECT_EQ(pf.pf_wave_horizontal[4], 1.12);
  EXPECT_EQ(pf.pf_tide[1][2], 1.04);
  EXPECT_EQ(pf.pf_tide[2][1], 1.0);
  EXPECT_EQ(pf.pf_tide[4][1], 0.0);
  EXPECT_EQ(pf.pf_unit_weight[2][1], 1.01);
  EXPECT_EQ(pf.pf_unit_weight[2][3], 1.02);
  EXPECT_EQ(pf.pf_unit_weight[4][0], 0.0);
  const double structure[] = {1, 1, 1, 1, 1, 1.2, 1.1, 1, 1, 1.2, 1.2, 1, 1};
  for (int k = 0; k < 13; ++k) EXPECT_EQ(pf.pf_structure[k], structure[k]) << k;
  EXPECT_EQ(pf.pf_dynamic_pressure, pf.pf_seismic);
  EXPECT_EQ(pf.pf_slip_surcharge[0], 0.91);
  EXPECT_EQ(pf.pf_slip_tan_phi[0], 0.96);
  EXPECT_EQ(pf.pf_bearing_clay[2], 0.66);
  EXPECT_EQ(pf.pf_backfill_structure, 1.2);
  SafetyFactorTable sf = d->conditions.safety_factors;
  const double tsunami[] = {1.2, 1.2, 2.5, 1.5, 2.5, 2.5, 400.0, 1.0, 1.0, 1.0};
  for (int r = 0; r < SafetyFactorTable::kRows; ++r) EXPECT_EQ(sf.row(r)[2], tsunami[r]) << r;
  EXPECT_EQ(sf.sf_backfill_overturning[1], 1.1);
  EXPECT_EQ(d->conditions.ls_case_switches[3][0][1], 1);
  EXPECT_EQ(d->conditions.ls_case_switches[4][0][0], 2);
  EXPECT_EQ(d->conditions.fatigue_alpha2[15], 0.75);
  EXPECT_EQ(d->conditions.lambda_values[3][0], 0.0);
  EXPECT_EQ(d->conditions.cellular_friction_f, 0.7);
}

}  // namespace
}  // namespace qdx::data
