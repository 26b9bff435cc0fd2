#include "main/app/input_checks.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "main/app/form1.h"
#include "main/datastore/block_outline.h"
#include "main/datastore/fixed_width_text.h"
#include "platform/text/number_text.h"
#include "platform/ui/dialogs.h"
#include "shared/outline_crossing.h"

namespace qdx::app {

namespace {

constexpr int kBlockSlots = 20;
constexpr int kTides = 4;
constexpr int16_t kStudied = 1;
constexpr int kWave = 0, kTsunami = 2;
constexpr int kCrest = 0, kTrough = 1;

std::string join(std::initializer_list<std::string> parts) {
  std::string out;
  bool first = true;
  for (const std::string& p : parts) {
    if (!first) out += "\r\n";
    out += p;
    first = false;
  }
  return out;
}

// Lines gathered one by one, each ended by CR LF.
struct Lines {
  std::string text;
  bool empty() const { return text.empty(); }
  void add(const std::string& line) { text += line + "\r\n"; }
};

std::string num(double v) { return data::funStrNum(v, 8, 3, 1, 0); }
std::string fixed3(double v) { return text::format_fixed(v, 3); }

int point_count(const data::DesignData& d) {
  return std::clamp<int>(d.conditions.check_point_count, 0, static_cast<int>(d.check_points.size()));
}

bool block_present(const data::DesignData& d, int slot) {
  return d.blocks.block_table[static_cast<size_t>(slot)].block_type >= 0;
}

std::string point_label(const data::DesignData& d, int i) {
  if (d.conditions.point_label_style == 1) return "Sec." + std::to_string(i + 1);
  return std::string(1, static_cast<char>('a' + i)) + "点";
}

std::string block_letter(const data::DesignData& d, int slot) {
  int label = std::clamp<int>(d.blocks.block_labels[static_cast<size_t>(slot)], 0, 25);
  return std::string(1, static_cast<char>('A' + label));
}

bool studied(const data::DesignData& d, int tide, int situation, int side) {
  return d.conditions.case_switches[static_cast<size_t>(tide)][static_cast<size_t>(situation)]
                                   [static_cast<size_t>(side)] == kStudied;
}

bool any_studied(const data::DesignData& d, int situation, int side) {
  for (int t = 0; t < kTides; ++t)
    if (studied(d, t, situation, side)) return true;
  return false;
}

double wall_base(const data::DesignData& d) { return data::wall_extents(d.blocks).wall_base; }

// ---- stage 1: check points ----
int check_points(data::DesignData& d, CheckDialogs& dlg) {
  int result = 0;
  int n = point_count(d);
  if (d.conditions.check_point_count < 1) {
    dlg.inform(join({"検討点が未設定です。", "検討位置、前趾／後趾点（揚圧力作用）の設定を行ってください。"}), "検討点");
    return 1;
  }
  bool unrelated = false, no_friction = false, reversed = false;
  for (int i = 0; i < n; ++i) {
    data::CheckPoint& p = d.check_points[static_cast<size_t>(i)];
    if (p.point_number < 0) continue;
    int16_t count = 0;
    for (int j = 0; j < kBlockSlots; ++j) count += p.related_blocks[static_cast<size_t>(j)] == 1 && block_present(d, j);
    p.related_block_count = count;
    unrelated = unrelated || count < 1;
    no_friction = no_friction || !(p.friction_coefficient > 0);
  }
  for (int i = 1; i < n; ++i)
    reversed = reversed || d.check_points[static_cast<size_t>(i)].point_y[0] -
                                   d.check_points[static_cast<size_t>(i - 1)].point_y[0] >= 0.0001;
  if (unrelated) {
    dlg.inform(join({"検討点に対する関連ブロックが未設定です。", "関連ブロックの設定を行ってください。"}), "検討点：関連ブロック");
    result = 1;
  }
  if (no_friction) {
    dlg.inform("摩擦係数が未設定です。設定を行ってください。", "検討点：摩擦係数");
    result = 1;
  }
  if (reversed) {
    dlg.inform(join({"検討レベルが上下逆転している箇所があります。", "", "検討点は標高の高いレベルから低いレベルに設定して下さい。"}),
               "検討点");
    result = 1;
  }
  return result;
}

// ---- stage 3: ground, backfill and positions ----
int ground_widths(const data::DesignData& d, CheckDialogs& dlg) {
  if (d.conditions.design_standard != 2) return 0;
  Lines lines;
  int sections = std::clamp<int>(d.ground.ground_section_count, 0, static_cast<int>(d.ground.sections.size()));
  for (int s = 0; s < sections; ++s) {
    const data::GroundSection& g = d.ground.sections[static_cast<size_t>(s)];
    if (g.fishing_bearing_method != 1) continue;
    const data::Pair* depths = g.ground_type == 1 ? &g.sand_embedment : g.ground_type == 3 ? &g.clay_embedment : nullptr;
    if (!depths) continue;
    bool mound = (*depths)[0] - (*depths)[1] >= 0.0001;
    bool trench = !mound || (*depths)[1] != 0;
    auto any_zero = [](std::initializer_list<double> v) {
      return std::any_of(v.begin(), v.end(), [](double x) { return x == 0; });
    };
    std::string letter(1, static_cast<char>('A' + s));
    if (mound && any_zero({g.mound_shoulder_sea, g.mound_slope_sea, g.mound_shoulder_harbour, g.mound_slope_harbour}))
      lines.add("  マウンド幅（" + letter + "断面）");
    if (trench && any_zero({g.trench_shoulder_sea, g.trench_slope_sea, g.trench_shoulder_land, g.trench_slope_land}))
      lines.add("  床掘り幅（" + letter + "断面）");
  }
  if (lines.empty()) return 0;
  dlg.inform("マウンド形状または床掘り形状を設定して下さい。\r\n" + lines.text, "地盤条件");
  return 1;
}

// A polygon whose outline crosses itself cannot be weighed: the engine
// refuses it. Its outline as the section shows it and the engine divides it:
// every stored vertex from its reference point.
int crossed_outlines(const data::DesignData& d, CheckDialogs& dlg) {
  Lines lines;
  for (int slot = 0; slot < kBlockSlots; ++slot) {
    const data::BlockRecord& b = d.blocks.block_table[static_cast<size_t>(slot)];
    if (b.type() != BlockType::Polygon) continue;
    const data::PolygonBlockData& p = b.polygon;
    const int n = std::clamp<int>(p.vertex_count, 0, data::kPolygonVertices);
    std::vector<double> x, y;
    for (int k = 0; k < n; ++k) {
      x.push_back(p.vertex_x[static_cast<size_t>(k)] + p.ref_x);
      y.push_back(p.vertex_y[static_cast<size_t>(k)] + p.ref_y);
    }
    if (outline_crosses_itself(x, y)) lines.add("   ブロック" + block_letter(d, slot));
  }
  if (lines.empty()) return 0;
  dlg.inform("以下のブロックの外形線が交差しています。\r\n" + lines.text + "\r\nブロックの構成点の順序を確認して下さい。",
             "壁体構成");
  return 1;
}

int anchor_and_backfill(const data::DesignData& d, CheckDialogs& dlg) {
  if (d.conditions.anchor.anchor_study != 1) return 0;
  for (int i = 0; i < point_count(d); ++i) {
    if (d.check_points[static_cast<size_t>(i)].backfill_kind > 1) {
      dlg.inform(join({"アンカー工法と暫定裏込の検討を同時に行うことはできません。", "", "どちらかの検討として下さい。"}),
                 "アンカー、暫定裏込");
      return 1;
    }
  }
  return 0;
}

int backfill_crown(const data::DesignData& d, CheckDialogs& dlg) {
  Lines lines;
  for (int i = 0; i < point_count(d); ++i) {
    const data::CheckPoint& p = d.check_points[static_cast<size_t>(i)];
    if (p.backfill_kind != 2 && p.backfill_kind != 3 && p.backfill_kind != 5) continue;
    if (!(p.point_y[0] > p.backfill_values[0])) continue;
    lines.add("  検討面(" + point_label(d, i) + ") " + fixed3(p.point_y[0]) + "(m)  ,  裏込天端高 " +
              fixed3(p.backfill_values[0]) + "(m)");
  }
  if (lines.empty()) return 0;
  dlg.inform("裏込形状の天端高が検討面より下側に設定されています。\r\n" + lines.text + "\r\n裏込形状を確認して下さい。",
             "検討点：暫定裏込");
  return 1;
}

int positions(const data::DesignData& d, CheckDialogs& dlg) {
  Lines lines;
  for (int i = 0; i < point_count(d); ++i) {
    const data::CheckPoint& p = d.check_points[static_cast<size_t>(i)];
    const struct {
      double x, y;
      const char* kind;
    } spots[] = {{p.point_x[0], p.point_y[0], ") 検討点"},
                 {p.front_toe[0], p.front_toe[1], ") 前趾点"},
                 {p.rear_toe[0], p.rear_toe[1], ") 後趾点"},
                 {p.point_x[1], p.point_y[1], ") 検討点負"}};
    bool any = false;
    for (const auto& s : spots) {
      if (funBlkPntChk(d.blocks, s.x, s.y)) continue;
      lines.add("   " + point_label(d, i) + "  (" + num(s.x) + "," + num(s.y) + s.kind);
      any = true;
    }
    if (any) lines.add("");
  }
  if (lines.empty()) return 0;
  return dlg.ask("以下の検討点がブロック構成点からずれています。\r\n\r\n" + lines.text + "このまま処理を続けますか？",
                 "検討点：検討点位置")
             ? 0
             : 1;
}

int unrelated_blocks(const data::DesignData& d, CheckDialogs& dlg) {
  Lines lines;
  for (int slot = 0; slot < kBlockSlots; ++slot) {
    if (!block_present(d, slot)) continue;
    bool related = false;
    for (int i = 0; i < point_count(d); ++i)
      related = related || d.check_points[static_cast<size_t>(i)].related_blocks[static_cast<size_t>(slot)] == 1;
    if (!related) lines.add("   ブロック" + block_letter(d, slot));
  }
  if (lines.empty()) return 0;
  return dlg.ask("検討点に関連付けられていないブロックがあります。\r\n" + lines.text +
                     "\r\nこれらのブロックは重量計算に考慮されません。\r\nこのまま処理を続けますか？\r\n\r\n"
                     " ※重量を考慮するには[いいえ]をクリックし、検討点の関連ブロック設定を行って下さい。",
                 "検討点：関連ブロック設定")
             ? 0
             : 1;
}

// The period T, or the wave length L when it is typed in, is missing.
bool period_missing(const data::ConditionsData& c, int t) {
  double v = c.wave_length_input[static_cast<size_t>(t)] == 0 ? c.wave_period[static_cast<size_t>(t)]
                                                               : c.wave_length[static_cast<size_t>(t)];
  return v < 0.00001;
}

}  // namespace

int funBlkPntChk(const data::BlocksData& blocks, double x, double y) {
  for (int slot = 0; slot < kBlockSlots; ++slot) {
    if (blocks.block_table[static_cast<size_t>(slot)].block_type < 0) continue;
    int first = 0, end = 0;
    data::subGetBlkPtRange(blocks, slot, first, end);
    for (int i = first; i < end; ++i) {
      double vx = 0, vy = 0;
      data::subGetBlkPt(blocks, slot, i, vx, vy);
      if (vx == data::kUnsetCoordinate || vy == data::kUnsetCoordinate) continue;
      if (std::fabs(vx - x) < 0.0001 && std::fabs(vy - y) < 0.0001) return 1;
    }
  }
  return 0;
}

int funChkKowan(data::DesignData& d, CheckDialogs& dlg, bool crest_studied) {
  const data::ConditionsData& c = d.conditions;
  if (c.intensity_input == 1 && c.upper_slope_formula == 0) return 0;
  auto crest_tides = [&] {
    std::vector<int> out;
    for (int t = 0; t < kTides; ++t)
      if (studied(d, t, kWave, kCrest)) out.push_back(t);
    return out;
  }();
  auto level = [&](int t) { return c.tide_level[static_cast<size_t>(t)]; };
  auto name = [&](int t) { return c.tide_name[static_cast<size_t>(t)]; };
  const char* goda = "波浪条件:港湾基準-合田式";
  if (c.tanimoto_kojima == 0) {
    Lines lines;
    for (int t : crest_tides) {
      double h = level(t) - c.ground_h[static_cast<size_t>(t)], hb = level(t) - c.ground_hb[static_cast<size_t>(t)];
      if (h < 0.0001) lines.add(" " + name(t) + "時  水深h = " + num(h));
      if (hb < 0.0001) lines.add(" " + name(t) + "時  水深hb = " + num(hb));
    }
    if (!lines.empty()) {
      dlg.inform("水深がマイナス値になります。\r\n" + lines.text + "各水深における地盤高、潮位の設定を確認して下さい。", goda);
      return 1;
    }
    for (int t : crest_tides) {
      double dd = level(t) - c.ground_d, hp = level(t) - c.ground_h_prime;
      if (dd < -0.0001) lines.add("  " + name(t) + "時  水深d = " + num(dd));
      if (hp < -0.0001) lines.add("  " + name(t) + "時  水深h' = " + num(hp));
    }
    if (!lines.empty() &&
        !dlg.ask("水深がマイナス値になります。計算を行いますか？\r\n" + lines.text +
                     "計算を行う場合、α2=0.0 , α3=0.0として計算します。(適用には十分注意して下さい)",
                 goda))
      return 1;
  } else {
    for (int t : crest_tides) {
      if (level(t) - c.ground_h[static_cast<size_t>(t)] < 0.0001) {
        dlg.inform(join({"水深hがマイナス値になります。", "水深hにおける地盤高、潮位の設定を確認して下さい。"}),
                   "波浪条件:港湾基準-谷本･小島");
        return 1;
      }
    }
  }
  for (int t : crest_tides) {
    if (period_missing(c, t)) {
      dlg.inform("周期又は波長の設定を確認して下さい。", "波浪条件");
      return 1;
    }
  }
  double base = wall_base(d);
  if (crest_studied && std::fabs(c.ground_h_prime - base) > 0.0001 &&
      !dlg.ask(join({"h'：直立壁底面の高さと、登録した壁体の底面高さが一致しません。", "  h'の地盤高 = " + num(c.ground_h_prime),
                     "  壁体底面高 = " + num(base), "", "このまま処理を続けますか？"}),
               goda))
    return 1;
  for (int t : crest_tides) {
    if (c.lambda_mode[static_cast<size_t>(t)] == 1 && c.wave_hmax[static_cast<size_t>(t)] < 0.00001) {
      dlg.inform("補正係数λの計算にはHmaxが必要です。設定を確認して下さい。", "波浪条件:港湾基準");
      return 1;
    }
  }
  if (c.upper_slope_formula == 1 && crest_studied && std::fabs(c.slope_lower_x - c.slope_upper_x) < 0.0001 &&
      std::fabs(c.slope_lower_y - c.slope_upper_y) < 0.0001) {
    dlg.inform("上部斜面堤の斜面部構成点の設定を確認して下さい。\r\n  斜面部下端(" + fixed3(c.slope_lower_x) + " , " +
                   fixed3(c.slope_lower_y) + ")  斜面部上端(" + fixed3(c.slope_upper_x) + " , " +
                   fixed3(c.slope_upper_y) + ")",
               "検討点：斜面部");
    return 1;
  }
  return 0;
}

int funChkGyoko(data::DesignData& d, CheckDialogs& dlg, const std::function<void()>& clear_trough_boxes) {
  data::ConditionsData& c = d.conditions;
  if (c.intensity_input == 1) return 0;
  bool special = c.absorber_mode == 1 || c.oblique_wave == 1 || c.absorbing_block_formula == 1 ||
                 c.chamber_absorber_formula == 1 || c.submerged_breakwater_formula == 1;
  if (special && any_studied(d, kWave, kTrough) && c.fishing_trough_mode == 0) {
    dlg.inform(join({"消波工あり、沿い波、直立消波、遊水部付き、潜堤の波圧式の場合、",
                     "波の谷に対応する波圧式がないので処理をキャンセルします。"}),
               "設計条件");
    for (int t = 0; t < kTides; ++t) c.case_switches[static_cast<size_t>(t)][kWave][kTrough] = 2;
    if (clear_trough_boxes) clear_trough_boxes();
  }
  auto h_of = [&](int t) { return c.tide_level[static_cast<size_t>(t)] - c.ground_h[static_cast<size_t>(t)]; };
  auto d_of = [&](int t) { return c.tide_level[static_cast<size_t>(t)] - c.ground_d; };
  bool trough_formulas = c.absorber_mode == 1 || c.oblique_wave == 1 || c.chamber_absorber_formula == 1 ||
                         c.submerged_breakwater_formula == 1;
  auto check = [&](bool trough_only, double limit, const char* title) {
    for (int t = 0; t < kTides; ++t) {
      bool use = trough_only ? studied(d, t, kWave, kTrough)
                             : studied(d, t, kWave, kCrest) || studied(d, t, kWave, kTrough);
      if (!use) continue;
      if (h_of(t) < limit || d_of(t) < limit) {
        dlg.inform(join({"水深h、または、dがマイナス値になります。", "各水深における地盤高、潮位の設定を確認して下さい。"}), title);
        return 1;
      }
    }
    for (int t = 0; t < kTides; ++t) {
      bool use = trough_only ? studied(d, t, kWave, kTrough)
                             : studied(d, t, kWave, kCrest) || studied(d, t, kWave, kTrough);
      if (use && period_missing(c, t)) {
        dlg.inform("周期又は波長の設定を確認して下さい。", title);
        return 1;
      }
    }
    return 0;
  };
  if (trough_formulas) return check(true, 0.0001, "波浪条件:漁港基準-波の谷");
  return check(false, -0.0001, "波浪条件:漁港基準");
}

int funChkTsunami(data::DesignData& d, CheckDialogs& dlg) {
  const data::ConditionsData& c = d.conditions;
  const char* title = "津波諸元";
  double base = wall_base(d);
  for (int t = 0; t < kTides; ++t) {
    if (c.tide_level[static_cast<size_t>(t)] < base) {
      if (!dlg.ask(join({"検討潮位が壁体底面より低く設定されています。", "このまま処理を続けますか？"}), title)) return 1;
      break;
    }
  }
  auto hydrostatic = [](int f) { return f == 2 || f == 3 || f == 4; };
  bool low = false, bad_coefficient = false;
  for (int t = 0; t < kTides; ++t) {
    if (!studied(d, t, kTsunami, kCrest)) continue;
    size_t s = static_cast<size_t>(t);
    int f = c.tsunami_push_formula[s];
    double level = c.tide_level[s];
    if (hydrostatic(f)) {
      low = low || level + c.tsunami_eta_front[s] < base || level + c.tsunami_eta_rear[s] < base;
      bad_coefficient = bad_coefficient || std::fabs(c.tsunami_alpha_front[s]) < 0.0001 ||
                        std::fabs(c.tsunami_alpha_rear[s]) < 0.0001;
    } else if (f == 0 || f == 1) {
      low = low || level + c.tsunami_eta_rear[s] < base;
      bad_coefficient = bad_coefficient || c.tsunami_amplitude[s] < -0.0001;
    }
  }
  if (low && !dlg.ask(join({"津波検討時のηまたはηBにより、前面または背面水位が壁体底面より低くなります。",
                            "このまま処理を続けますか？"}),
                      title))
    return 1;
  if (bad_coefficient) {
    dlg.inform("津波高又は補正係数の設定を確認して下さい。", title);
    return 1;
  }
  return 0;
}

int funInpDtChk(data::DesignData& d, CheckDialogs& dlg, const std::function<void()>& clear_trough_boxes) {
  int result = check_points(d, dlg);
  if (result == 0) {
    bool crest = any_studied(d, kWave, kCrest), trough = any_studied(d, kWave, kTrough);
    bool push = any_studied(d, kTsunami, kCrest), pull = any_studied(d, kTsunami, kTrough);
    int wave = 0, tsunami = 0;
    if (crest || trough)
      wave = d.conditions.design_standard == 2 ? funChkGyoko(d, dlg, clear_trough_boxes) : funChkKowan(d, dlg, crest);
    if (push || pull) tsunami = funChkTsunami(d, dlg);
    result = wave == 1 || tsunami == 1 ? 1 : 0;
  }
  if (result == 0) {
    result |= crossed_outlines(d, dlg);
    result |= ground_widths(d, dlg);
    result |= anchor_and_backfill(d, dlg);
    result |= backfill_crown(d, dlg);
  }
  if (result == 0) {
    // Both questions are asked, also after No to the first.
    int a = positions(d, dlg);
    int b = unrelated_blocks(d, dlg);
    result = a | b;
  }
  return result;
}

namespace {

class MessageBoxChecks : public CheckDialogs {
 public:
  void inform(const std::string& text, const std::string& title) override {
    ui::msg_box(text, ui::Buttons::OK, ui::Icon::None, title);
  }
  bool ask(const std::string& text, const std::string& title) override {
    return ui::msg_box(text, ui::Buttons::YesNo, ui::Icon::None, title, 2) == ui::Answer::Yes;
  }
};

}  // namespace

int Form1::funInpDtChk() {
  MessageBoxChecks dialogs;
  return app::funInpDtChk(data::design_data(), dialogs, [this] {
    for (int k : {1, 7, 13, 19}) chk_gm1(k).set_value(0);
  });
}

}  // namespace qdx::app
