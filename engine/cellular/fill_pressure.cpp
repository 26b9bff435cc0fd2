/*
 * Builds the fill-pressure profile of one check point. calc_saikaju gathers the surcharge entries
 * and sets q. calc_doatsu_kyodo then builds the level table from the stack levels dl and segment
 * widths, adds the water level, and walks the table top down. On that walk it accumulates the
 * intensity p, the sub-layer force and the owning block. The first p is q × k, so q must be set
 * beforehand. Levels are compared through nearly_equal.
 */
#include "engine/cellular/fill_pressure.h"

#include <algorithm>
#include <cmath>

#include "engine/checks/check_numbers.h"

namespace qdx::engine {
namespace {

// Only fill layers with this pull-out switch add to the surcharge.
constexpr int kLidSwitch = 2;

bool at_or_above(double a, double b) { return a > b || nearly_equal(a, b); }
bool strictly_above(double a, double b) { return a > b && !nearly_equal(a, b); }

void add_surcharge(CellularPointResult& point, double thickness, double gamma) {
  if (point.surcharge_count >= kCellularSurcharges) return;
  point.surcharge[point.surcharge_count++] = {thickness, gamma};
}

// One layer of the surcharge: whole, or in two at the water level.
void add_surcharge_layer(CellularPointResult& point, double top, double bottom, double gamma_wet, double gamma_sub) {
  const double w = point.water_level;
  // A cut layer is split in two. With top +1.0, bottom -3.0 and water -1.25, that gives 2.25 wet
  // and 1.75 submerged.
  switch (check_suii_layer(top, bottom, w)) {
    case 0: add_surcharge(point, top - bottom, gamma_wet); break;
    case 2: add_surcharge(point, top - bottom, gamma_sub); break;
    default:
      add_surcharge(point, top - w, gamma_wet);
      add_surcharge(point, w - bottom, gamma_sub);
  }
}

void insert_level(CellularPointResult& point, int at, const CellularPressureLevel& entry) {
  if (point.level_count >= kCellularPressureLevels) return;
  // The full-table check above keeps the shift inside the array.
  for (int j = point.level_count; j > at; --j) point.level[j] = point.level[j - 1];
  point.level[at] = entry;
  ++point.level_count;
}

void build_levels(CellularPointResult& point) {
  point.level_count = 0;
  // With dl +5, +1, -9 and widths 4, 4, 5, the loop adds +5, +1 (grows), then stack level +1. Next
  // it adds -3 (constant, 4 below +1), -4 (grows, since 5 > 4), and stack level -9.
  add_doatsu_level(point, point.dl[0], kStackLevel);
  for (int i = 0; i + 1 < point.nl; ++i) {
    const double x_here = point.segment[i].width, x_next = point.segment[i + 1].width;
    if (i > 0) add_doatsu_level(point, point.dl[i] - x_here, kPressureConstant);
    if (i == 0 || x_next > x_here) add_doatsu_level(point, point.dl[i] - x_next, kPressureGrows);
    add_doatsu_level(point, point.dl[i + 1], kStackLevel);
  }
  int last = point.level_count - 1;
  // The bottom stack level becomes constant. Every other stack level except the top takes the kind
  // of the entry below it; scanning upward means that entry is already resolved.
  if (point.level[last].kind == kStackLevel) point.level[last].kind = kPressureConstant;
  for (int j = last - 1; j >= 1; --j)
    if (point.level[j].kind == kStackLevel) point.level[j].kind = point.level[j + 1].kind;
  // Levels of dl[i] minus a width can fall under the base, so the table ends at the first entry
  // equal to the bottom.
  const double bottom = point.dl[point.nl - 1];
  for (int j = 0; j < point.level_count; ++j)
    if (nearly_equal(point.level[j].level, bottom)) {
      point.level_count = j + 1;
      break;
    }
}

// Inserts the water level when it lies inside the levels; returns which
// sub-layers are submerged: all (2), none (0) or those below it (1).
int place_water_level(CellularPointResult& point) {
  const double w = point.water_level;
  // Water at or above the top level means everything is submerged, and water at or below the
  // bottom means nothing is. Otherwise the water is inserted before the first level strictly below
  // it, taking that level's kind so both halves of the split sub-layer follow the same law.
  if (at_or_above(w, point.level[0].level)) return 2;
  if (at_or_above(point.level[point.level_count - 1].level, w)) return 0;
  for (int j = 1; j < point.level_count; ++j) {
    const double l = point.level[j].level;
    if (nearly_equal(l, w) || l > w) continue;
    CellularPressureLevel entry;
    entry.kind = point.level[j].kind;
    entry.level = w;
    insert_level(point, j, entry);
    break;
  }
  return 1;
}

bool submerged(const CellularPointResult& point, int j, int water) {
  // A sub-layer is submerged when its lower level lies strictly below the water. The inserted
  // water level itself therefore counts as dry.
  if (water != 1) return water == 2;
  const double l = point.level[j].level;
  return l < point.water_level && !nearly_equal(l, point.water_level);
}

double unit_weight(const CellularPointResult& point, int j, bool under_water) {
  // The first dl[k] at or below level j picks the segment that holds the sub-layer ending there;
  // no match gives 0.
  for (int k = 1; k < point.nl; ++k)
    if (at_or_above(point.level[j].level, point.dl[k]))
      return under_water ? point.segment[k].gamma_sub : point.segment[k].gamma_wet;
  return 0;
}

int owner_of(const Run& run, const CellularPointResult& point, double level) {
  // stack lists blocks top first, so the first block whose base is at or below the level owns it.
  for (int k = 0; k < point.nb; ++k)
    if (at_or_above(level, run.blocks.block[point.stack[k]].caisson.ref_y)) return k;
  return -1;
}

}  // namespace

int check_suii_layer(double top, double bottom, double water_level) {
  // Water equal to a layer's top or bottom leaves the layer whole, never split into a
  // zero-thickness part.
  if (at_or_above(water_level, top)) return 2;
  if (at_or_above(bottom, water_level)) return 0;
  return 1;
}

void calc_saikaju(const Run& run, const CaissonPart& top_block, CellularPointResult& point) {
  const DesignConditions& dc = run.design;
  point.surcharge_count = 0;
  // Clamping makes a negative count add nothing.
  const int rows = std::clamp(dc.surcharge_layer_count, 0, kSurchargeLayers);
  for (int r = 0; r < rows; ++r) {
    const SurchargeLayer& s = dc.surcharge_layers[r];
    add_surcharge_layer(point, s.from, s.to, s.gamma, s.gamma_sub);
  }
  double top = top_block.ref_y + top_block.height;
  const int layers = std::clamp(top_block.fill_layers, 0, kFillLayers);
  for (int j = 0; j < layers; ++j) {
    // Room 0's thickness is used, and every layer, lid or not, moves top down.
    const double bottom = top - top_block.fill_thickness[j][0];
    if (top_block.fill_pullout[j] == kLidSwitch)
      add_surcharge_layer(point, top, bottom, top_block.fill_gamma_wet[j], top_block.fill_gamma_sub[j]);
    top = bottom;
  }
  point.gamma_h = 0;
  for (int e = 0; e < point.surcharge_count; ++e) point.gamma_h += point.surcharge[e].thickness * point.surcharge[e].gamma;
  point.omega = dc.surcharge;
  point.q = point.omega + point.gamma_h;
}

bool add_doatsu_level(CellularPointResult& point, double level, int kind) {
  if (point.level_count >= kCellularPressureLevels) return false;
  int at = point.level_count;
  for (int j = 0; j < point.level_count; ++j)
    if (strictly_above(level, point.level[j].level)) {
      at = j;
      break;
    }
  CellularPressureLevel entry;
  entry.kind = kind;
  entry.level = level;
  insert_level(point, at, entry);
  return true;
}

void calc_doatsu_kyodo(const Run& run, CellularPointResult& point) {
  build_levels(point);
  const int water = place_water_level(point);
  CellularPressureLevel& first = point.level[0];
  // The top level has no sub-layer above it, so its owner is -1.
  first.p = run.marume(point.q * point.k, 0.001, 0);
  first.owner = -1;
  for (int j = 1; j < point.level_count; ++j) {
    CellularPressureLevel& l = point.level[j];
    const CellularPressureLevel& above = point.level[j - 1];
    l.gamma = unit_weight(point, j, submerged(point, j, water));
    l.thickness = above.level - l.level;
    // A growing sub-layer adds thickness × γ × k to the p above: 4.0 × 10 × 0.6 + 0 = 24.000. The
    // force is 1/2 × (0 + 24) × 4 = 48.
    l.p = l.kind == kPressureGrows ? run.marume(l.thickness * l.gamma * point.k + above.p, 0.001, 0) : above.p;
    l.force = 0.5 * (above.p + l.p) * l.thickness;
    l.owner = owner_of(run, point, l.level);
  }
}

}  // namespace qdx::engine
