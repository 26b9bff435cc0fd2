// The predecessor's data sets (versions 1000 to 1130): values whose meaning
// changed or that it lacked, then its gravitational units (tf, tf/m2,
// tf/m3) turned into kN.
#include "main/datastore/older_data.h"

#include <algorithm>

namespace qdx::data {
namespace {

// Both limits are inclusive: a version of 1120 or less gets both conversions, 1121 to 1130 only
// the second, and later versions neither.
constexpr int kLastShortPredecessor = 1120;
constexpr int kLastPredecessor = 1130;

constexpr double kGravityForces = 9.81;    // tf and tf/m2 to kN and kN/m2
constexpr double kGravityWeights = 9.8;    // soil unit weights
constexpr double kGravityCohesion = 9.80665;
constexpr double kSiWater = 10.1;
constexpr double kHeavyUnitWeight = 2.0;  // tf/m3: above it, concrete
constexpr int kStoredInfillLayers = 8;    // the layer slots a file carries

// The predecessor stored its infill layers from the top down, with the
// level of each layer's bottom in the saturated column.
void reverse_infill_layers(CaissonBlockData& c) {
  // The copy is needed because slot i is written before its mirror slot j = n − 1 − i is read;
  // reading from `c` itself would pick up values already reversed. With n = 3, slot 0 takes old
  // slot 2 and slot 2 takes old slot 0, while slots from n on stay as they were.
  const CaissonBlockData old = c;
  const int n = std::clamp<int>(c.layer_count, 0, kInfillLayers);
  for (int i = 0; i < n; ++i) {
    const int j = n - 1 - i;
    // The new thickness is the mirrored slot's old saturated-column value minus its old first-room
    // thickness.
    c.layer_thickness[i][0] = old.layer_saturated[j] - old.layer_thickness[j][0];
    c.layer_saturated[i] = old.layer_wet[j];
    c.layer_wet[i] = old.layer_wet[j];
    c.layer_submerged[i] = old.layer_submerged[j];
    c.layer_names[i] = old.layer_names[j];
  }
}

void convert_up_to_1120(DesignData& d) {
  for (GroundSection& g : d.ground.sections) g.cover_unit_weight = g.subsoil_unit_weight;
  for (int slot = 0; slot < kBlockSlots; ++slot) {
    BlockRecord& b = d.blocks.block_table[slot];
    if (b.is_caisson_or_cellular())
      reverse_infill_layers(b.caisson);
    else if (b.is_polygon_or_rectangle())
      b.polygon.specific_weights[2] = b.polygon.specific_weights[0];
  }
  auto& toe = d.conditions.safety_factors.sf_toe_pressure;
  toe[kEarthquake] = toe[kWave];
}

void convert_up_to_1130(DesignData& d) {
  ConditionsData& c = d.conditions;
  std::fill(c.wave_period.begin() + 1, c.wave_period.end(), c.wave_period[0]);
  auto& lambda = c.common_lambda_factors;
  // With absorber mode 1, the second factor is cleared and the third copies the first; any other
  // mode sets all three to 1.0.
  if (c.absorber_mode == 1) {
    lambda[1] = 0;
    lambda[2] = lambda[0];
  } else {
    lambda = {1.0, 1.0, 1.0};
  }
  c.wave_length_input.fill(0);
  c.wave_length.fill(0);
  for (int s : {kWave, kEarthquake}) {
    c.safety_factors.sf_bearing_clay[s] = 1.5;
    c.safety_factors.sf_bearing_scp_sand[s] = 2.5;
  }
}

class SiConversion {
 public:
  explicit SiConversion(const DesignData& d) : rounding_(rounding_settings(d)) {}

  // Multiplies, then hands the product to funMarume with the step `unit`, using the rounding
  // settings taken once from the document.
  void times(double& v, double factor, double unit) const { v = funMarume(rounding_, v * factor, unit, 0); }

  // A unit weight of a block: concrete (above 2.0 tf/m3, tested on
  // `tested`) keeps one decimal, lighter material none.
  void weight(double& v, double tested) const {
    // For example, 2.3 tf/m3 passes the test, and 2.3 × 9.81 = 22.563 is rounded at 0.1; 1.8 fails
    // it, and 1.8 × 9.8 = 17.64 is rounded at 1.
    if (tested > kHeavyUnitWeight)
      times(v, kGravityForces, 0.1);
    else
      times(v, kGravityWeights, 1);
  }
  void first_three_weights(std::array<double, 7>& w) const {
    // This is read before the loop because, once w[0] is converted, it is in kN/m3 and would pass
    // the 2.0 test, so all three weights would be treated as concrete.
    const double tested = w[0];
    for (int k = 0; k < 3; ++k) weight(w[k], tested);
  }

 private:
  RoundingSettings rounding_;
};

void convert_blocks_to_si(BlocksData& blocks, const SiConversion& si) {
  for (int slot = 0; slot < kBlockSlots; ++slot) {
    BlockRecord& b = blocks.block_table[slot];
    if (b.is_polygon_or_rectangle()) {
      si.first_three_weights(b.polygon.specific_weights);
    } else if (b.is_caisson_or_cellular()) {
      CaissonBlockData& c = b.caisson;
      si.first_three_weights(c.specific_weights);
      for (int j = 0; j < kStoredInfillLayers; ++j) {
        // The wet weight is taken before conversion for the same reason, and it decides the step
        // for all three values of the layer.
        const double tested = c.layer_wet[j];
        si.weight(c.layer_wet[j], tested);
        si.weight(c.layer_submerged[j], tested);
        si.weight(c.layer_saturated[j], tested);
      }
    } else if (b.type() == BlockType::Absorber) {
      si.first_three_weights(b.absorber.specific_weights);
      si.weight(b.absorber.weight, b.absorber.weight);
    }
  }
}

}  // namespace

void subConvOldData(DesignData& data, int version) {
  if (version <= kLastShortPredecessor) convert_up_to_1120(data);
  if (version <= kLastPredecessor) convert_up_to_1130(data);
}

void subConvSiUnits(DesignData& data) {
  const SiConversion si(data);
  ConditionsData& c = data.conditions;
  c.water_unit_weight = kSiWater;
  // The toe-pressure factors of the wave and earthquake states use the force factor and are
  // rounded at 1.
  for (int s : {kWave, kEarthquake}) si.times(c.safety_factors.sf_toe_pressure[s], kGravityForces, 1);
  for (GroundSection& g : data.ground.sections) {
    for (Pair* p : {&g.rubble_unit_weight, &g.subsoil_unit_weight, &g.cover_unit_weight})
      for (double& v : *p) si.times(v, kGravityWeights, 1);
    si.times(g.scp_pile_unit_weight, kGravityWeights, 1);
    for (double* v : {&g.clay_cohesion_gradient, &g.clay_cohesion, &g.scp_clay_cohesion_gradient, &g.scp_clay_cohesion})
      si.times(*v, kGravityCohesion, 0.001);
  }
  for (CheckPoint& p : data.check_points)
    for (int k : {3, 4}) si.times(p.backfill_values[k], kGravityWeights, 1);
  convert_blocks_to_si(data.blocks, si);
}

}  // namespace qdx::data
