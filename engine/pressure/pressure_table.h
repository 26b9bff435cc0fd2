// The wave-pressure tables: per TideLevel slot and side, the pressure
// distributions on the two faces of the wall, the resultants above every
// check point, the uplift under every check plane and the forces of an upper
// sloped part. Every generator (harbour, fishing port, tsunami) fills the same
// record; the reports, the buoyancy rules and the force totals read it.
#pragma once

#include "engine/run/prefix_table.h"
#include "shared/codes.h"

namespace qdx::engine {

// Capacities follow from what the inputs can produce, so that no case of a
// valid document overflows: a distribution starts with at most the 8 rows of
// the user's intensity table (every generator makes fewer), then gains one
// split at the foot of an upper sloped part, one per check point and two at
// the reduction levels.
constexpr int kIntensityRows = 8;
constexpr int kSlopeSplits = 1;
constexpr int kReductionLevels = 2;
constexpr int kSegmentCapacity = kIntensityRows + kSlopeSplits + kCheckPoints + kReductionLevels;
// Two triangles per segment, from the front and from the back face, all of
// which may lie above one check point.
constexpr int kPointPieceCapacity = 2 * 2 * kSegmentCapacity;
// The sloped-part integration walks the front face only.
constexpr int kSlopePieceCapacity = 2 * kSegmentCapacity;
// Bottom uplift as one or two triangles plus two crown triangles.
constexpr int kUpliftPieceCapacity = 4;
constexpr int kPressureTables = 16;

// Segment kinds, also the piece kinds of the resultants.
constexpr int kLinearSegment = 3;   // trapezoid, integrated as two triangles
constexpr int kUniformSegment = 4;  // rectangle

// Levels and lengths closer than this are the same.
constexpr double kLevelTolerance = 0.0001;
// Level a lies at or below level b, within the tolerance.
constexpr bool at_or_below(double a, double b) { return a < b + kLevelTolerance; }

// Rows of the partial-factor table that the wave pressures and the uplift
// take their factors from.
constexpr int kHorizontalWaveRow = 1;
constexpr int kVerticalWaveRow = 2;
constexpr int kUpliftRow = 3;

// Table index of a wave case (side 0 crest, 1 trough) and of a tsunami case
// (side 0 push, 1 pull).
constexpr int wave_table_index(int slot, int side) { return 2 * slot + side; }
constexpr int tsunami_table_index(int slot, int side) { return 8 + 2 * slot + side; }

// Harbour-standard formula of a wave-crest table.
enum HarbourFormula : int { kGodaFormula = 0, kTanimotoKojimaFormula = 1 };

// Fishing-port formula (`fishing_code`).
enum FishingCode : int {
  kStandingWave = 0,
  kBreakingWave = 1,
  kAlongWallWave = 2,
  kAbsorberCover = 3,
  kAbsorbingBlock = 4,
  kWaterChamber = 5,
  kSubmergedBreakwater = 6,
};

// `TsunamiFormula`.
enum TsunamiFormula : int {
  kTanimoto = 0,
  kModifiedTanimoto = 1,
  kHydrostaticDifference = 2,
  kFisheriesInstitute = 3,
  kHydrostaticNoOverflow = 4,
};

struct WaveSetup {
  int formula_code = 0;
  double design_height = 0, design_length = 0;
  double depth_h = 0, depth_hb = 0, depth_h2 = 0, depth_d = 0;
  double eta_star = 0;
  double goda_alpha1 = 0, goda_alpha2 = 0, goda_alpha3 = 0;
  double p1 = 0, p2 = 0, p3 = 0, pu = 0;
  double p_negative = 0;
  double alpha_i = 0, alpha_i0 = 0, alpha_i1 = 0, delta1 = 0, delta2 = 0, delta11 = 0, delta22 = 0;
  double alpha_star = 0;
  double bm_ratio = 0, depth_ratio = 0, height_ratio = 0;
  // 1 over a mound crest at the tide level (d = 0): H/d has no bound and
  // height_ratio holds 0.
  int height_ratio_unbounded = 0;
  double alpha2_a = 0, alpha2_b = 0;
  double impulsive_h = 0, impulsive_l = 0;
  double lambda1 = 0, lambda2 = 0, lambda3 = 0;
  double lambda_ratio = 0;
  int lambda_range = 0;
  double slope_height = 0;
  double lambda_sl = 0, lambda_sl_raw = 0, lambda_sl_low = 0, lambda_sl_cap = 0;
  double lambda_v = 0, lambda_v_raw = 0, lambda_v_low = 0, lambda_v_mid = 0, lambda_v_unclamped = 0;
  int slope_range = 0;
  double slope_ratio = 0;
  double hmax_input = 0;
  double tk_width = 0, tk_base = 0, tk_length = 0;
  int tk_submerged = 0;
  int fishing_code = 0;
  int overtop_flag = 0;
  double eta_top = 0;
  double p_partial = 0;
  double breaking_height = 0;
};

struct TsunamiSetup {
  int formula = 0;
  double crest = 0, rear_limit = 0, bottom = 0, level = 0;
  double depth_below = 0, crest_height = 0, rear_limit_height = 0;
  double amplitude = 0, alpha_f = 0, alpha_r = 0, eta_f = 0, eta_r = 0;
  double coefficient = 0;
  double front_top = 0, rear_top = 0;
  double p_front = 0, p_front_top = 0, p_rear = 0, p_rear_top = 0;
  double uplift_heel = 0, uplift_toe = 0, uplift_back = 0;
  int overflow = 0;
};

// Vertical segments from top to bottom.
struct PressureDistribution {
  int count = 0;
  int kind[kSegmentCapacity] = {};
  double p_top[kSegmentCapacity] = {}, p_bottom[kSegmentCapacity] = {};
  double z_top[kSegmentCapacity] = {}, z_bottom[kSegmentCapacity] = {};
  double p_top_orig[kSegmentCapacity] = {}, p_bottom_orig[kSegmentCapacity] = {};
  int owner[kSegmentCapacity];

  PressureDistribution();
  void clear();
};

// One segment as the generators produce it.
struct Segment {
  double z_top = 0, p_top = 0, z_bottom = 0, p_bottom = 0;
  int kind = kLinearSegment;
};

// Appends a segment (unowned, no reduction yet); a full list is a fault.
void append_segment(PressureDistribution& d, const Segment& s);
// Kind 3 when the end pressures differ by at least 1e-05, else kind 4.
int kind_by_pressures(double p_top, double p_bottom);

struct PointResultant {
  int piece_count = 0;
  int piece_number[kPointPieceCapacity] = {};
  int piece_kind[kPointPieceCapacity] = {};
  double piece_pressure[kPointPieceCapacity] = {}, piece_height[kPointPieceCapacity] = {};
  double piece_force[kPointPieceCapacity] = {}, piece_arm[kPointPieceCapacity] = {};
  double piece_moment[kPointPieceCapacity] = {};
  double sum_force = 0, sum_moment = 0;
  double level_drop = 0, transfer_moment = 0;
};

struct UpliftRecord {
  int dw_flag = 0;
  double d = 0;
  int width_flag = 0;
  double pu_unreduced = 0;
  int state = 0;
  double pu = 0, pu_back = 0;
  double base_x1 = 0, base_y1 = 0, base_x2 = 0, base_y2 = 0;
  double crown_front = 0, crown_back = 0;
  double crown_x1 = 0, crown_y1 = 0, crown_x2 = 0, crown_y2 = 0;
  int piece_count = 0;
  double piece_pressure[kUpliftPieceCapacity] = {}, piece_width[kUpliftPieceCapacity] = {};
  double piece_force[kUpliftPieceCapacity] = {}, piece_arm[kUpliftPieceCapacity] = {};
  double piece_moment[kUpliftPieceCapacity] = {};
  double sum_force = 0, sum_moment = 0;
};

struct SlopeResult {
  double piece_pressure[kSlopePieceCapacity] = {}, piece_height[kSlopePieceCapacity] = {};
  double piece_force[kSlopePieceCapacity] = {}, piece_arm[kSlopePieceCapacity] = {};
  double piece_moment[kSlopePieceCapacity] = {};
  int piece_part[kSlopePieceCapacity] = {};
  int piece_kind[kSlopePieceCapacity] = {};
  int piece_count = 0;
  double part_force[2] = {}, part_arm[2] = {}, part_moment[2] = {};
  double slope_force = 0, upright_force = 0, slope_horizontal = 0, slope_vertical = 0;
  double upright_force_used = 0, slope_arm = 0, vertical_arm = 0, upright_arm = 0;
  double slope_h_moment = 0, slope_v_moment = 0, upright_moment = 0;
  double total_horizontal = 0, total_h_moment = 0, total_vertical = 0, total_v_moment = 0;
};

// Per check point; the check points a case was not computed for read as
// cleared records.
using PointResultants = PrefixTable<PointResultant, kCheckPoints>;
using UpliftRecords = PrefixTable<UpliftRecord, kCheckPoints>;
using SlopeResults = PrefixTable<SlopeResult, kCheckPoints>;

struct PressureTable {
  WaveSetup setup;
  TsunamiSetup tsunami;
  PressureDistribution front;
  PressureDistribution back;
  PointResultants point;
  UpliftRecords uplift;
  SlopeResults slope;
};

// Every number 0, every owner -1 (a field added to PressureTable is cleared
// here too).
void clear_pressure_table(PressureTable& t);

// The formula code of a LoadCase as the result files report it.
constexpr int kSeismicFormulaCode = 0;
constexpr int kIntensityInputFormulaCode = 9;
constexpr int kFishingFormulaCodeBase = 2;
constexpr int kTsunamiFormulaCodeBase = 10;
// situation: 0 wave, 1 earthquake, 2 tsunami; design_standard 1 harbour.
int wave_formula_code(LoadSituation situation, int intensity_input, int design_standard,
                      const PressureTable& table);
// The name of a formula code ("合田式", ..., "静水圧差式(非越流)"), UTF-8;
// code 0 names the Goda-type formula; empty for 9 and unknown codes.
const char* wave_formula_name(int formula_code);

}  // namespace qdx::engine
