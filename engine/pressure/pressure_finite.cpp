#include "engine/pressure/pressure_finite.h"

#include <cmath>
#include <string>

#include "engine/pressure/pressure_fault.h"

namespace qdx::engine {
namespace {

template <typename Record>
struct NamedValue {
  double Record::*value;
  const char* name;
};

// The terms as the wave-pressure report names them.
constexpr NamedValue<WaveSetup> kWaveTerms[] = {
    {&WaveSetup::design_height, "波高 H"},
    {&WaveSetup::design_length, "波長 L"},
    {&WaveSetup::depth_h, "水深 h"},
    {&WaveSetup::depth_hb, "水深 hb"},
    {&WaveSetup::depth_h2, "水深 h'"},
    {&WaveSetup::depth_d, "水深 d"},
    {&WaveSetup::eta_star, "η*"},
    {&WaveSetup::goda_alpha1, "α1"},
    {&WaveSetup::goda_alpha2, "α2"},
    {&WaveSetup::goda_alpha3, "α3"},
    {&WaveSetup::p1, "波圧強度 p1"},
    {&WaveSetup::p2, "波圧強度 p2"},
    {&WaveSetup::p3, "波圧強度 p3"},
    {&WaveSetup::pu, "揚圧力強度 pu"},
    {&WaveSetup::p_negative, "波の谷の波圧強度"},
    {&WaveSetup::alpha_i, "αI"},
    {&WaveSetup::alpha_i0, "αI0"},
    {&WaveSetup::alpha_i1, "αI1"},
    {&WaveSetup::delta1, "δ1"},
    {&WaveSetup::delta2, "δ2"},
    {&WaveSetup::delta11, "δ11"},
    {&WaveSetup::delta22, "δ22"},
    {&WaveSetup::alpha_star, "α*"},
    {&WaveSetup::bm_ratio, "BM/L"},
    {&WaveSetup::depth_ratio, "(h-d)/h"},
    {&WaveSetup::height_ratio, "H/d"},
    {&WaveSetup::alpha2_a, "(hb-d)/3hb・(H/d)²"},
    {&WaveSetup::alpha2_b, "2d/H"},
    {&WaveSetup::impulsive_h, "衝撃砕波圧の水深 h"},
    {&WaveSetup::impulsive_l, "衝撃砕波圧の波長 L"},
    {&WaveSetup::lambda1, "λ1"},
    {&WaveSetup::lambda2, "λ2"},
    {&WaveSetup::lambda3, "λ3"},
    {&WaveSetup::lambda_ratio, "λ の比"},
    {&WaveSetup::slope_height, "上部斜面部の高さ"},
    {&WaveSetup::lambda_sl, "λSL"},
    {&WaveSetup::lambda_sl_raw, "λSL"},
    {&WaveSetup::lambda_sl_low, "λSL"},
    {&WaveSetup::lambda_sl_cap, "λSL"},
    {&WaveSetup::lambda_v, "λV"},
    {&WaveSetup::lambda_v_raw, "λV"},
    {&WaveSetup::lambda_v_low, "λV"},
    {&WaveSetup::lambda_v_mid, "λV"},
    {&WaveSetup::lambda_v_unclamped, "λV"},
    {&WaveSetup::slope_ratio, "上部斜面部の勾配"},
    {&WaveSetup::hmax_input, "Hmax"},
    {&WaveSetup::tk_width, "谷本・小島式の作用幅"},
    {&WaveSetup::tk_base, "谷本・小島式の作用幅"},
    {&WaveSetup::tk_length, "谷本・小島式の作用幅"},
    {&WaveSetup::eta_top, "波圧の作用高"},
    {&WaveSetup::p_partial, "部分砕波圧"},
    {&WaveSetup::breaking_height, "砕波高"},
};

constexpr NamedValue<TsunamiSetup> kTsunamiTerms[] = {
    {&TsunamiSetup::crest, "津波波力の作用上限"},
    {&TsunamiSetup::rear_limit, "背面の作用上限"},
    {&TsunamiSetup::bottom, "津波波力の作用下限"},
    {&TsunamiSetup::level, "津波の静水面"},
    {&TsunamiSetup::depth_below, "静水面下の深さ"},
    {&TsunamiSetup::crest_height, "天端高"},
    {&TsunamiSetup::rear_limit_height, "背面の作用高"},
    {&TsunamiSetup::amplitude, "入射津波の振幅 aI"},
    {&TsunamiSetup::alpha_f, "αf"},
    {&TsunamiSetup::alpha_r, "αr"},
    {&TsunamiSetup::eta_f, "ηf"},
    {&TsunamiSetup::eta_r, "ηr"},
    {&TsunamiSetup::coefficient, "津波波圧の係数"},
    {&TsunamiSetup::front_top, "前面の作用高"},
    {&TsunamiSetup::rear_top, "背面の作用高"},
    {&TsunamiSetup::p_front, "前面の津波波圧"},
    {&TsunamiSetup::p_front_top, "前面の津波波圧"},
    {&TsunamiSetup::p_rear, "背面の津波波圧"},
    {&TsunamiSetup::p_rear_top, "背面の津波波圧"},
    {&TsunamiSetup::uplift_heel, "津波の揚圧力"},
    {&TsunamiSetup::uplift_toe, "津波の揚圧力"},
    {&TsunamiSetup::uplift_back, "津波の揚圧力"},
};

constexpr NamedValue<UpliftRecord> kUpliftValues[] = {
    {&UpliftRecord::d, "揚圧力の d"},
    {&UpliftRecord::pu_unreduced, "揚圧力強度 pu"},
    {&UpliftRecord::pu, "揚圧力強度 pu"},
    {&UpliftRecord::pu_back, "揚圧力強度 pu"},
    {&UpliftRecord::base_x1, "揚圧力の作用位置"},
    {&UpliftRecord::base_y1, "揚圧力の作用位置"},
    {&UpliftRecord::base_x2, "揚圧力の作用位置"},
    {&UpliftRecord::base_y2, "揚圧力の作用位置"},
    {&UpliftRecord::crown_front, "天端の揚圧力強度"},
    {&UpliftRecord::crown_back, "天端の揚圧力強度"},
    {&UpliftRecord::crown_x1, "天端の揚圧力の作用位置"},
    {&UpliftRecord::crown_y1, "天端の揚圧力の作用位置"},
    {&UpliftRecord::crown_x2, "天端の揚圧力の作用位置"},
    {&UpliftRecord::crown_y2, "天端の揚圧力の作用位置"},
    {&UpliftRecord::sum_force, "揚圧力の合力"},
    {&UpliftRecord::sum_moment, "揚圧力のモーメント"},
};

constexpr NamedValue<SlopeResult> kSlopeValues[] = {
    {&SlopeResult::slope_force, "上部斜面部の波力"},
    {&SlopeResult::upright_force, "直立部の波力"},
    {&SlopeResult::slope_horizontal, "上部斜面部の水平波力"},
    {&SlopeResult::slope_vertical, "上部斜面部の鉛直波力"},
    {&SlopeResult::upright_force_used, "直立部の波力"},
    {&SlopeResult::slope_arm, "上部斜面部の作用位置"},
    {&SlopeResult::vertical_arm, "上部斜面部の作用位置"},
    {&SlopeResult::upright_arm, "直立部の作用位置"},
    {&SlopeResult::slope_h_moment, "上部斜面部のモーメント"},
    {&SlopeResult::slope_v_moment, "上部斜面部のモーメント"},
    {&SlopeResult::upright_moment, "直立部のモーメント"},
    {&SlopeResult::total_horizontal, "水平波力の合計"},
    {&SlopeResult::total_h_moment, "水平波力のモーメントの合計"},
    {&SlopeResult::total_vertical, "鉛直波力の合計"},
    {&SlopeResult::total_v_moment, "鉛直波力のモーメントの合計"},
};

[[noreturn]] void not_finite(const char* name) { throw PressureFault(PressureFaultKind::NotFinite, std::string(name)); }

void require(double value, const char* name) {
  if (!std::isfinite(value)) not_finite(name);
}

template <typename Record, size_t N>
void require_all(const Record& r, const NamedValue<Record> (&values)[N]) {
  for (const NamedValue<Record>& v : values) require(r.*(v.value), v.name);
}

void require_values(const double* values, int count, const char* name) {
  for (int i = 0; i < count; ++i) require(values[i], name);
}

int within(int count, int capacity) { return count < 0 ? 0 : (count > capacity ? capacity : count); }

void require_face(const PressureDistribution& d) {
  const int n = within(d.count, kSegmentCapacity);
  require_values(d.z_top, n, "波圧分布の高さ");
  require_values(d.z_bottom, n, "波圧分布の高さ");
  require_values(d.p_top, n, "波圧分布の波圧強度");
  require_values(d.p_bottom, n, "波圧分布の波圧強度");
  require_values(d.p_top_orig, n, "波圧分布の波圧強度");
  require_values(d.p_bottom_orig, n, "波圧分布の波圧強度");
}

void require_resultant(const PointResultant& r) {
  const int n = within(r.piece_count, kPointPieceCapacity);
  require_values(r.piece_pressure, n, "波圧合力の算定の波圧強度");
  require_values(r.piece_height, n, "波圧合力の算定の高さ");
  require_values(r.piece_force, n, "波圧合力");
  require_values(r.piece_arm, n, "波圧合力の作用位置");
  require_values(r.piece_moment, n, "波圧のモーメント");
  require(r.sum_force, "波圧合力");
  require(r.sum_moment, "波圧のモーメント");
  require(r.level_drop, "検討面の高低差");
  require(r.transfer_moment, "波圧のモーメント");
}

void require_uplift(const UpliftRecord& u) {
  require_all(u, kUpliftValues);
  const int n = within(u.piece_count, kUpliftPieceCapacity);
  require_values(u.piece_pressure, n, "揚圧力強度");
  require_values(u.piece_width, n, "揚圧力の作用幅");
  require_values(u.piece_force, n, "揚圧力の合力");
  require_values(u.piece_arm, n, "揚圧力の作用位置");
  require_values(u.piece_moment, n, "揚圧力のモーメント");
}

void require_slope(const SlopeResult& s) {
  require_all(s, kSlopeValues);
  const int n = within(s.piece_count, kSlopePieceCapacity);
  require_values(s.piece_pressure, n, "上部斜面部の波圧強度");
  require_values(s.piece_height, n, "上部斜面部の高さ");
  require_values(s.piece_force, n, "上部斜面部の波力");
  require_values(s.piece_arm, n, "上部斜面部の作用位置");
  require_values(s.piece_moment, n, "上部斜面部のモーメント");
  require_values(s.part_force, 2, "上部斜面部の波力");
  require_values(s.part_arm, 2, "上部斜面部の作用位置");
  require_values(s.part_moment, 2, "上部斜面部のモーメント");
}

}  // namespace

void require_finite_pressures(const PressureTable& t) {
  require_all(t.setup, kWaveTerms);
  require_all(t.tsunami, kTsunamiTerms);
  require_face(t.front);
  require_face(t.back);
  for (int p = 0; p < t.point.size(); ++p) require_resultant(t.point[p]);
  for (int p = 0; p < t.uplift.size(); ++p) require_uplift(t.uplift[p]);
  for (int p = 0; p < t.slope.size(); ++p) require_slope(t.slope[p]);
}

}  // namespace qdx::engine
