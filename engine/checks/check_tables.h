// The result tables of the check stage: per LoadCase the force totals and
// the sliding and overturning results of every check point, the eccentric
// inclined load and the base values, and the bearing record with the
// reaction under the wall base. Every later stage, report and result file
// reads them.
#pragma once

#include <array>

#include "engine/input/blocks.h"
#include "engine/input/design_conditions.h"
#include "engine/run/prefix_table.h"
#include "shared/codes.h"

namespace qdx::engine {

// ValueColumn k: 0 characteristic, 1 sliding, 2 overturning, 3 mean value,
// 4 bearing.
constexpr int kValueColumns = 5;
constexpr int kCharacteristic = 0;
constexpr int kSlidingColumn = 1;
constexpr int kOverturningColumn = 2;
constexpr int kMeanColumn = 3;
constexpr int kBearingColumn = 4;
constexpr int kPressureSituations = 2;  // wave and tsunami tables

// The FactorColumn of ValueColumn k in LoadSituation s: column 0 for the
// characteristic values, 4s + k for the design values.
constexpr int factor_column_of(int situation, int k) { return k == 0 ? 0 : 4 * situation + k; }

// Judgement codes of every check.
constexpr int kJudgeOk = 0;
constexpr int kJudgeNg = 1;
constexpr int kJudgeNotComputed = 2;

using Column = double[kValueColumns];

// Forces in kN/m, moments in kN·m/m about the moment reference point of the
// case's side; vertical forces positive downwards, horizontal forces
// positive in the direction in which the case acts.
struct ForceTotals {
  Column ph{}, ph_moment{};            // horizontal wave force
  Column pv{}, pv_moment{};            // vertical wave force on an upper sloped part
  Column uplift{}, uplift_moment{};
  Column weight{}, weight_moment{};
  Column inertia{}, inertia_moment{};  // seismic inertia force
  Column buoyancy{}, buoyancy_moment{};
  Column dynamic{}, dynamic_moment{};  // dynamic water pressure
  Column other_v{}, other_v_moment{};
  Column other_h{}, other_h_moment{};
  int anchor_used[kValueColumns] = {};
  Column anchor_tv{}, anchor_th{};
  Column anchor_tv_moment{}, anchor_th_moment{};
  Column passive{}, passive_moment{};  // passive resistance Pr, Mpr
  Column sum_v{}, sum_mv{}, sum_h{}, sum_mh{};
  Column resist_r{}, action_s{};       // sliding: R and S
  Column resist_mr{}, action_ms{};     // overturning: Mr and Ms
};

struct StabilityResult {
  Column mu{}, gamma_mu{}, mu_d{}, gamma_a{};
  Column fs_required{}, fo_required{};
  Column fs{};
  int fs_judge[kValueColumns] = {};
  Column fo{};
  int fo_judge[kValueColumns] = {};
  Column fs_before{};                  // before anchors
  int fs_before_judge[kValueColumns] = {};
  Column fo_before{};
  int fo_before_judge[kValueColumns] = {};
};

// One check point of one case after the backfill stage, in the order of the
// record: the geometry of the method that ran, its resistance or earth
// pressure, and the sliding (and, for the provisional backfill, overturning)
// check. Fields of other methods stay cleared.
struct BackfillResult {
  int method = 0;             // 0 none, 1 provisional backfill, 2 trial wedges, 3 blocks, 4 wave-height rule
  double tan_angle = 0;       // 1: tan ζ; 2: tan θ of the governing wedge
  double h1 = 0, h2 = 0;      // backfill height above the check plane, mound thickness
  double h_above = 0, h_below = 0;  // 1, split case: heights above and below the water level
  int split_flag = 0;
  double d1 = 0, d2 = 0, d3 = 0;
  double d4 = 0;              // where the failure plane meets the back slope (or its extension)
  double d_top = 0;           // 2: where it meets the top surface
  double pa = 0, p_dash = 0;  // 1: earth pressure of the full and of the reduced wedge
  double r = 0;               // resistance; for method 1 the horizontal earth pressure PH
  double ya = 0, mh = 0;      // lever arm of PH and MH = PH × ya
  double gamma = 0, gamma_sub = 0;
  int wedge_flag = 0;         // 0 the plane meets the back slope, 1 the top surface
  int vertical_flag = 0;      // method 1: the vertical component is considered
  double pv = 0, pv_arm = 0, mv = 0;
  double theta_deg = 0;       // 2: angle of the governing wedge
  double area = 0, weight = 0;
  double friction_angle = 0;  // degrees: 2 δm = atan μ2, 1 φ
  double n = 0, b = 0, hb = 0, mu_b = 0;                     // 3
  int material = 0;                                          // 4: 0 rubble, 1 blocks
  double wave_height = 0, depth = 0, mu_dash = 0;            // 4
  double delta_s_deg = 0, cot_zeta = 0, theta_k = 0, k = 0;  // 1 (θk in radians)
  double gamma_used = 0;                                     // 1
  double sum_v0 = 0, sum_vd = 0, sum_h0 = 0, sum_hd = 0;
  double mu = 0, mu_factor = 0, fd = 0;
  double gamma_r = 0, rd = 0, resistance = 0, gamma_a = 0, action = 0;
  double fs = 0;              // sliding factor with backfill
  double ratio = 0;           // resistance-to-action ratio
  int fs_judge = 0, ratio_judge = 0;
  double fs_required = 0, ratio_required = 0;
  double sum_mv0 = 0, mv_reserved = 0, sum_mh0 = 0, mh_reserved = 0;
  double fo = 0, fo_reserved = 0;
  int fo_judge = 0, reserved_judge = 0;
  double fo_required = 0, reserved_required = 0;
  // 2: no trial wedge gave a positive resistance, so none is counted (R = 0)
  // and the wedge fields are those of the first trial.
  int no_positive_wedge = 0;
};

// The mean-value resultant at the wall base (partial-factor method).
struct EccentricLoad {
  double mv = 0, mh = 0, v = 0, h = 0;
  double pr = 0, mpr = 0;
  int passive_flag = 0;
  double tan_theta = 0;
  double two_x = 0;
  double base_width = 0;
  double width_2b = 0;        // equivalent load width 2b'
  int width_state = 0;        // 0 x < B/2, 1 reversed, 2 whole base
  // 2x, 2(B - x) or B by the width state, before a width at or below 0 (the
  // resultant at the toe or outside the base) is taken as 2b' = 0.
  double width_arm = 0;
  double q = 0;               // mean pressure
  double surcharge_factor = 0, surcharge_q = 0;
  double h4 = 0, ph4 = 0, inertia4 = 0, dynamic4 = 0, other_h4 = 0, passive4 = 0;
};

// Diagram states of the reaction under the wall base.
constexpr int kTrapezoid = 0;
constexpr int kTriangle = 1;
constexpr int kUniform = 2;
constexpr int kReversedTrapezoid = 3;
constexpr int kReversedTriangle = 4;

struct BaseReaction {
  double v = 0, h = 0, mv = 0, mh = 0;
  double pr = 0, mpr = 0;
  int passive_flag = 0;
  double p1 = 0, p2 = 0;
  double b = 0;               // reaction width
  double base_width = 0;      // B
  double x = 0, e = 0;
  double theta_deg = 0;
  double x_dash = 0;
  int state = 0;              // after the mirror of side 1
  double theta1 = 0, theta2 = 0, theta1_deg = 0, theta2_deg = 0;
  double spread_front = 0, spread_back = 0;
  int negative = 0;           // p1 or p2 below 0
  int state_before = 0;       // before the mirror
  double e_used = 0;
  double lever_b = 0;         // b'
  double q_dash = 0;
  double width_2b = 0;
};

struct BaseValues {
  BaseReaction reaction;
  double tan_theta = 0, q = 0, width_2b = 0, h_net = 0;
};

// totals and stability hold the check points the force totals computed for
// the case; the others read as cleared.
struct CaseResult {
  PrefixTable<ForceTotals, kCheckPoints> totals;
  PrefixTable<StabilityResult, kCheckPoints> stability;
  int backfill_flag = 0;
  BackfillResult backfill[kCheckPoints];
  EccentricLoad eccentric;
  BaseValues base;
};

// Per ground section, what the bearing calculation leaves for the reports
// and the result file; the bearing stage of each ground type fills them.
struct GroundLevels {
  double d = 0, ds2 = 0, d_above = 0;
  int limit_case = 0;         // 0 not judged, 1 finite (composite), 2 finite (boundary), 3 infinite
  int composite_used = 0;
  double base_level = 0, upper_level = 0, lower_level = 0;
};

// A reaction spread through a layer: the reaction b, p1, p2 carried down
// through `depth` to the width b1 with the pressures p1s, p2s, and the weight
// terms (thickness and unit weight) it picked up on the way.
struct LoadSpread {
  double b1 = 0, p1s = 0, p2s = 0;
  double b = 0, p1 = 0, p2 = 0;
  double depth = 0;
  double top_level = 0, bottom_level = 0, lower_level = 0;
  int terms = 0;
  double t1 = 0, t2 = 0, t3 = 0;
  double g1 = 0, g2 = 0, g3 = 0;
};

struct LimitShoulderWidth {
  int lower_kind = 0;         // 0 sand, 1 clay
  double ln_ratio = 0, ln = 0;
  double avail = 0;           // horizontal width of the upper ground l + s/2
  double l = 0, s = 0;
  double phi = 0, k_factor = 0;
};

// The composite reaction at the mound bottom.
struct MoundBottomReaction {
  double q_mb = 0, lf1 = 0, lf2 = 0;
  double q_r = 0, lr1 = 0, lr2 = 0;
  double t_dry = 0, t_wet = 0, g_dry = 0, g_wet = 0;
  int split = 0;              // 0 submerged, 1 cut by the tide level, 2 dry
  double l_toe = 0, s_toe = 0, l_heel = 0, s_heel = 0;
  double p = 0, m1 = 0, m2 = 0;
  double q_g = 0, l1g = 0, l2g = 0;
};

// The section's N-value layers are not copied per case: the reports read
// them from the ground section, which the run never changes.
struct SandBearing {
  double qa = 0;
  double f = 0;               // safety factor, or γR under the partial-factor method
  double n = 0;
  int phi_a = 0, phi_b = 0;
  double phi_calc = 0, phi = 0;
  int phi_formula = 0, factor_mode = 0;
  double beta = 0, n_gamma = 0, n_q = 0;
  double gamma_1 = 0;
  double g1 = 0, g1_sub = 0, t1_dry = 0, t1_wet = 0;
  int split1 = 0;
  double g2 = 0, g2_sub = 0, t2_dry = 0, t2_wet = 0;
  int split2 = 0;
  double width = 0;           // loaded width B'
  double p1 = 0, p2 = 0;      // acting pressures
};

struct ClayBearing {
  double qa = 0, f = 0;
  double g2 = 0, g2_sub = 0, t2_dry = 0, t2_wet = 0;
  int split = 0;
  int formula = 0;            // 3 harbour; fishing port 1 H/B >= 0.4, 2 H/B < 0.4, 0 k = 0
  double coef_kb = 0, coef_c = 0, k = 0, c0 = 0;
  double width = 0;
  double p1 = 0, p2 = 0;
};

struct ScpBearing {
  double qa = 0, qas = 0, qac = 0, overburden = 0;
  double fs = 0, fc = 0;
  double alpha = 0, beta = 0, n_gamma = 0, n_q = 0, gamma_s = 0, phi_s = 0;
  double t_a = 0, g_a = 0, t_a_sub = 0, g_a_sub = 0;
  double t_b = 0, g_b = 0, t_b_sub = 0, g_b_sub = 0;
  int layer_case = 0;         // 1..7
  double coef_kb = 0, coef_c = 0, k = 0, c0 = 0;
  int formula = 0;
  double ob_dry = 0, ob_g = 0, ob_wet = 0, ob_g_sub = 0;
  int ob_split = 0;
  double width = 0;
  double p1 = 0, p2 = 0;
};

struct BearingResult {
  BaseReaction base;
  GroundLevels levels[kGroundSections];
  LoadSpread spread[kGroundSections][2];  // to the mound bottom, to the second layer
  SandBearing sand[kGroundSections];
  ClayBearing clay[kGroundSections];
  ScpBearing scp[kGroundSections];
  LimitShoulderWidth limit[kGroundSections];
  MoundBottomReaction mound_bottom[kGroundSections];
};

// The cellular pull-out check. A column stacks at most every block slot;
// each block has two wall faces per room across the section; the surcharge
// takes every row of the design conditions' table and every lid layer of
// the top block, each split in two where the water level cuts it; the
// pressure levels are the top of the fill, at most three per stack segment
// and the water level.
constexpr int kCellularFaces = 2 * kRooms;
constexpr int kCellularStackLevels = kBlockSlots + 1;
constexpr int kCellularSurcharges = 2 * (kSurchargeLayers + kFillLayers);
constexpr int kCellularPressureLevels = 1 + 3 * kBlockSlots + 1;

// The fill between stack levels DL[k-1] and DL[k]: the first room's width
// across the section, the height, and the unit weights of the fill layer.
struct CellularSegment {
  double width = 0, height = 0, gamma_wet = 0, gamma_sub = 0;
};

struct CellularSurcharge {
  double thickness = 0, gamma = 0;
};

// Kinds of a pressure level: what the pressure does in the sub-layer above.
constexpr int kStackLevel = 0;
constexpr int kPressureGrows = 3;
constexpr int kPressureConstant = 4;

// One pressure level; gamma, thickness and force belong to the sub-layer
// above it (level 0 has none).
struct CellularPressureLevel {
  int kind = kStackLevel;
  double level = 0, gamma = 0, thickness = 0, p = 0, force = 0;
  int owner = -1;  // index into the stacked blocks
};

// The wall friction of one stacked block.
struct BlockFriction {
  double p = 0, f = 0;  // earth-pressure resultant P and friction F = P·f (kN/m)
  int face_count = 0;
  double arm[kCellularFaces] = {}, moment[kCellularFaces] = {};
  double mf = 0;
};

// One check point of one case. The first four fields are those the result
// file reads.
struct CellularPointResult {
  int computed = 0;
  double f = 0, f_required = 0, ratio = 0;  // safety factor, its requirement, design ratio R / S

  int nb = 0;                      // stacked blocks, top first
  int stack[kBlockSlots] = {};
  double water_level = 0;
  double k = 0.6, friction = 0.7;  // earth-pressure coefficient K, wall friction coefficient f
  int nl = 0;                      // stack levels DL[0..nl-1], nl = nb + 1
  double dl[kCellularStackLevels] = {};
  std::array<CellularSegment, kCellularStackLevels> segment{};  // 1..nl-1

  int surcharge_count = 0;
  std::array<CellularSurcharge, kCellularSurcharges> surcharge{};
  double gamma_h = 0, omega = 0, q = 0;  // Σγh, ω, q = ω + Σγh

  int level_count = 0;
  std::array<CellularPressureLevel, kCellularPressureLevels> level{};

  std::array<BlockFriction, kBlockSlots> block{};
  double mf = 0, mfd = 0, gamma_mf = 1.0;

  // [0] characteristic, [1] design values.
  double sum_mv[2] = {}, sum_mh[2] = {};
  double fill_weight_moment[2] = {}, fill_buoyancy_moment[2] = {};
  double wt[2] = {}, ph[2] = {};

  double r = 0;              // resistance Wt[1] + Mfd
  double ph_acting = 0;      // Ph[1]
  double gamma_a = 1.0;
  double s = 0;              // action γa · Ph[1]
};

// The name the result file reads the record by.
using CellularPoint = CellularPointResult;

struct CellularResult {
  int flag = 0;
  PrefixTable<CellularPointResult, kCheckPoints> point;
};

struct AnchorDesign {
  int present = 0;
  double ts[kLoadCases][kCheckPoints] = {};
  double to[kLoadCases][kCheckPoints] = {};
  double t[kSituations] = {}, tv[kSituations] = {}, th[kSituations] = {}, tl[kSituations] = {};
  int chosen = -1;
  double la1[kSituations] = {}, la2[kSituations] = {};
  double fixing_computed = 0, fixing_adopted = 0;
};

// The formula codes at the head of a PressureTable, which the result file
// reports.
struct PressureFormula {
  int formula_code = 0;       // harbour standard
  int fishing_code = 0;       // fishing-port standard
  int tsunami_formula = 0;    // TsunamiFormula 0..4
};

struct CheckResults {
  CaseResult cases[kLoadCases];
  BearingResult bearing[kLoadCases];
  CellularResult cellular[kLoadCases];
  AnchorDesign anchor;
  // [0 wave, 1 tsunami][TideLevel slot][side], as the force totals read them.
  PressureFormula formula[kPressureSituations][kTideSlots][2];
};

}  // namespace qdx::engine
