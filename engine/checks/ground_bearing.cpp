/*
 * Works out the bearing capacity of each ground section for one case. calc_jiban_shiji skips
 * sections whose type is not 1 to 5 and bundles the run, the case indices and the result record
 * into a SectionCase. It then fills that section's levels and dispatches by ground type. Two-layer
 * types spread the load to the mound bottom, check the sand, spread again to the second layer and
 * check clay or SCP there. Single-layer types may first pass through the limit-width check.
 * Results go into BearingResult arrays indexed by section, with spread slot 0 as the first spread
 * and slot 1 as the second.
 */
#include "engine/checks/ground_bearing.h"

#include "engine/checks/bearing_capacity.h"
#include "engine/checks/case_scope.h"
#include "engine/checks/limit_shoulder_width.h"
#include "engine/checks/load_spread.h"

namespace qdx::engine {
namespace {

// Codes of GroundSection::section_type; any other value is skipped by calc_jiban_shiji.
constexpr int kSand = 1, kSandOverClay = 2, kClay = 3, kSandOverScp = 4, kScp = 5;

// One section of one case: where it is computed, and its records.
struct SectionCase {
  Run& run;
  int section, slot, situation, side, point;
  BearingResult& bearing;

  GroundLevels& levels() const { return bearing.levels[section]; }
  LoadSpread& first() const { return bearing.spread[section][0]; }
  LoadSpread& second() const { return bearing.spread[section][1]; }
};

// Example: y = −5 and DS1 = 2 give upper −7. For sand over clay with DN1 = 3, lower is −10;
// single-layer types keep lower equal to upper. limit_case and composite_used are reset on each
// call so flags from an earlier case do not survive when the limit-width check is not run.
void fill_levels(const SectionCase& c) {
  const GroundSection& g = c.run.design.ground[c.section];
  const double y = reference_y(c.run, c.point, c.side);
  GroundLevels& l = c.levels();
  l.d = g.ds1;
  l.ds2 = g.ds2;
  l.d_above = g.ds1 - g.ds2;
  l.base_level = y;
  l.upper_level = y - g.ds1;
  const bool two_layers = g.section_type == kSandOverClay || g.section_type == kSandOverScp;
  l.lower_level = two_layers ? l.upper_level - g.dn1 : l.upper_level;
  l.limit_case = 0;
  l.composite_used = 0;
}

// Only the fishing-port standard with its newer method judges whether the
// mound is a finite upper layer.
bool judges_limit_width(const Run& run, int section) {
  return run.design.design_standard == 2 && run.design.ground[section].bearing_method != 0;
}

void spread_to_mound_bottom(const SectionCase& c) {
  calc_suteishi_hanryoku(c.run, c.section, c.slot, c.side, c.point, c.first(), c.bearing.base);
}

// Flag 1 picks the variant driven by point and side. The other variant derives the second spread
// from the first, which the two-layer paths compute just before.
void spread_to_second_layer(const SectionCase& c) {
  if (c.run.design.second_layer_reaction == 1) {
    calc_nisou_hanryoku_teimen(c.run, c.section, c.slot, c.side, c.point, c.second(), c.bearing.base);
  } else {
    calc_nisou_hanryoku(c.run, c.section, c.slot, c.second(), c.bearing.base, c.first());
  }
}

// Types 1 and 3: the first spread, or under the fishing-port method the
// limit width first and the composite reaction when it decides so.
void load_single_layer(const SectionCase& c, bool clay) {
  if (judges_limit_width(c.run, c.section)) {
    LimitShoulderWidth& w = c.bearing.limit[c.section];
    if (clay) {
      calc_genkai_katahaba_clay(c.run, c.section, c.side, c.levels(), c.bearing.base, w);
    } else {
      calc_genkai_katahaba_sand(c.run, c.section, c.side, c.levels(), c.bearing.base, w);
    }
    // The limit-width check reports its choice through composite_used. When it is 1, the
    // mound-bottom reaction comes from the composite reaction and the ordinary first spread is
    // skipped.
    if (c.levels().composite_used == 1) {
      calc_gosei_hanryoku(c.run, c.section, c.slot, c.side, c.point, c.levels(), c.bearing.base,
                          c.bearing.mound_bottom[c.section]);
      return;
    }
  }
  spread_to_mound_bottom(c);
}

void sand(const SectionCase& c) {
  calc_shiji_sand(c.run, c.section, c.slot, c.situation, c.side, c.point, c.bearing.sand[c.section], c.levels(),
                  c.first(), c.bearing.mound_bottom[c.section]);
}

void clay(const SectionCase& c, const LoadSpread& spread) {
  calc_shiji_clay(c.run, c.section, c.slot, c.situation, c.side, c.point, c.bearing.clay[c.section], c.levels(),
                  spread, c.bearing.mound_bottom[c.section]);
}

void scp(const SectionCase& c, const LoadSpread& spread) {
  calc_shiji_scp(c.run, c.section, c.slot, c.situation, c.side, c.point, c.bearing.scp[c.section], spread);
}

// A spread always comes before the capacity that reads it. For two-layer types, the sand check
// sits between the first and second spreads.
void compute_section(const SectionCase& c) {
  switch (c.run.design.ground[c.section].section_type) {
    case kSand:
      load_single_layer(c, false);
      return sand(c);
    case kSandOverClay:
      spread_to_mound_bottom(c);
      sand(c);
      spread_to_second_layer(c);
      return clay(c, c.second());
    case kClay:
      load_single_layer(c, true);
      return clay(c, c.first());
    case kSandOverScp:
      spread_to_mound_bottom(c);
      sand(c);
      spread_to_second_layer(c);
      return scp(c, c.second());
    case kScp:
      spread_to_mound_bottom(c);
      return scp(c, c.first());
    default:
      return;
  }
}

}  // namespace

// Returns 0 in every case; the results are only in bearing and in the mutated run.
int calc_jiban_shiji(Run& run, int slot, int situation, int side, int point, BearingResult& bearing) {
  const int m = section_count(run);
  for (int i = 0; i < m; ++i) {
    GroundSection& g = run.design.ground[i];
    if (g.section_type < kSand || g.section_type > kScp) continue;
    // A clay section's mound thickness and embedment are its DN1 and DN2.
    if (g.section_type == kClay) g.ds1 = g.dn1, g.ds2 = g.dn2;
    const SectionCase c{run, i, slot, situation, side, point, bearing};
    fill_levels(c);
    compute_section(c);
  }
  return 0;
}

}  // namespace qdx::engine
