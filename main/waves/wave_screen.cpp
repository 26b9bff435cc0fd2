#include "main/waves/wave_screen.h"

#include <algorithm>
#include <string>

#include "main/app/form1.h"
#include "main/datastore/block_outline.h"
#include "main/datastore/design_data.h"
#include "main/datastore/fixed_width_text.h"
#include "main/waves/basic_wave_cells.h"
#include "main/waves/basic_wave_grids.h"
#include "main/waves/limit_state_cells.h"
#include "main/waves/limit_state_flags.h"
#include "main/waves/limit_state_grids.h"
#include "main/waves/open_conditions.h"
#include "main/waves/wave_grid_layout.h"
#include "main/waves/wave_sketch.h"

namespace qdx::waves {

namespace {

WaveScreen* g_screen = nullptr;

// Where the standard switch puts the common-items frame of the standard.
constexpr double kItemsLeft = 4260, kItemsTop = 2760;
constexpr double kItemsWidth = 7200, kItemsHeight = 3060;
constexpr double kRow = 360;    // pitch of the rows of a frame
constexpr double kBoxWidth = 1100;
// One line of the crest and base label: the 195 twips the screen was laid out with
// cut the lower part of the glyphs of the installed fonts.
constexpr double kLevelsLineHeight = 240;
// The wall's levels: one line above the harbour grid, two lines beside the
// narrower fishing-port grid, as wide as the page leaves them there (the
// longer line, "壁体底面高 -10.000m", takes 1710 twips).
constexpr double kLevelsWidth = 4200;
constexpr double kFishingLevelsLeft = 9300;
constexpr double kFishingLevelsWidth = 2250;

const char* const kUsedNotUsed[] = {"使用しない", "使用する"};

// Status-bar hints of the text boxes 0 to 10 (11 has none).
const char* const kTextHints[11] = {
    "補正後の入射角",
    "直立壁前面における海底高さ",
    "根固め工、又はマウンド天端のいずれか高い方の海底高さ",
    "直立壁底面における海底高さ",
    "波圧､揚圧力で考慮する補正係数",
    "波圧､揚圧力で考慮する補正係数",
    "波圧､揚圧力で考慮する補正係数",
    "マウンド前肩幅 衝撃砕波力係数を計算する場合に使用します。",
    "補正後の入射角",
    "直立壁前面における海底高さ",
    "根固め工、又はマウンド天端のいずれか高い方の海底高さ",
};

// Status-bar hints of the combo boxes; nullptr leaves the panel as it is.
const char* const kComboHints[10] = {
    "｢あり｣は、p=1.0･w･H･cosβ or p=0.7･w･H を無条件に使用。｢砕波領域で使用｣は、砕波領域のみ使用。",
    "「はい」の場合、波圧式 p=1.0･w･H を使用します。",
    nullptr,
    "重複波の部分砕波を考慮する or 考慮しない",
    "波圧式 p=1.25･w･H･cosβ^2 (砕波領域)を使用します。揚圧力は「揚圧力その１,２」SW参照。重複波領域では重複波の波圧式を使用します。",
    "「上部斜面堤に作用する波力」による波圧式を使用します。",
    nullptr,
    "「傾斜堤上部工に作用する波力」による波圧式を使用します。",
    "波圧式 p=1.30･w･H を使用します。",
    "波圧式 p=1.0･w･H を使用します。",
};

// A stored code outside the list selects nothing.
void select(ui::ComboBox& combo, int index) { combo.set_list_index(index >= 0 && index < combo.list_count() ? index : -1); }

}  // namespace

WaveScreen* wave_screen() { return g_screen; }

WaveScreen::WaveScreen(app::Form1& form) : form_(form) {
  ui::Frame& page = form.page(6, 0);
  for (int k : {kHarbour, kFishingPort}) {
    ui::XqvGrid& g = Aflg_namiK.add(k, page);
    if (k == kHarbour)
      g.move(300, 420, 10935, 2145 + kExtraHeaderHeight);
    else
      g.move(720, 420, 9495, 1905 + kExtraHeaderHeight);
    // The harbour grid's columns pass its width: a larger window shows
    // more of them (every row shows already). The fishing-port grid is as
    // wide as its columns.
    if (k == kHarbour) g.follow_room({0, 0, 1, 0});
    g.set_visible(false);
  }
  img_gm2 = std::make_unique<ui::PictureBox>(page);
  img_gm2->move(300, kItemsTop + 60, 3840, kItemsHeight - 60);
  build_harbour_items();
  build_fishing_items();
  fra_gm2(1).set_visible(false);
  ui::Label& levels = lbl_gm2.add(22, page);
  levels.move(7200, 180, kLevelsWidth, kLevelsLineHeight);
  levels.bring_to_front();
  build_limit_state_page();
  build_fatigue_page();
  tsunami = std::make_unique<TsunamiPage>(form);
  for (ui::PictureBox* p : {img_gm2.get(), img_gm20.get(), img_gm21.get()}) draw_wave_sketch(*p, kHarbour);

  txt_gm2.on(&ui::TextBox::on_got_focus, [this](int i) { txt_gm2_GotFocus(i); });
  txt_gm2.on(&ui::TextBox::on_lost_focus, [this](int i) { txt_gm2_LostFocus(i); });
  cbo_gm2.on(&ui::ComboBox::on_click, [this](int i) { cbo_gm2_Click(i); });
  cbo_gm2.on(&ui::ComboBox::on_got_focus, [this](int i) { cbo_gm2_GotFocus(i); });
  g_screen = this;
}

WaveScreen::~WaveScreen() {
  if (g_screen == this) g_screen = nullptr;
}

ui::Label& WaveScreen::add_label(int index, ui::Container& parent, const char* caption, double left, double top,
                                 double width) {
  ui::Label& l = lbl_gm2.add(index, parent, caption);
  l.move(left, top + 45, width, 240);
  return l;
}

ui::ComboBox& WaveScreen::add_combo(int index, ui::Container& parent, const char* caption,
                                    std::initializer_list<const char*> entries, double left, double top,
                                    double label_width, double width) {
  add_label(12 + index, parent, caption, left, top, label_width);
  ui::ComboBox& c = cbo_gm2.add(index, parent);
  for (const char* e : entries) c.add_item(e);
  c.move(left + label_width, top, width, 300);
  return c;
}

void WaveScreen::build_harbour_items() {
  ui::Frame& f = fra_gm2.add(0, form_.page(6, 0), "潮位共通設定項目");
  f.move(kItemsLeft, kItemsTop, kItemsWidth, kItemsHeight);
  const double x = 180, lw = 3000, bx = x + lw;
  struct Box {
    int index;
    const char* caption;
    bool shown;
  };
  const Box boxes[] = {
      {2, "Ｃ位置（水深d）の標高 (m)", true}, {3, "Ｄ位置（水深h'）の標高 (m)", true},
      {7, "ﾏｳﾝﾄﾞ前肩幅  Ｂm", true},           {0, "入射角度  β (度)", false},
      {1, "Ｂ位置（水深h）の標高 (m)", false}, {4, "補正係数λ1", false},
      {5, "補正係数λ2", false},                {6, "補正係数λ3", false},
  };
  double top = 300;
  for (const Box& b : boxes) {
    ui::Label& l = add_label(b.index, f, b.caption, x, top, lw);
    ui::NumberBox& t = txt_gm2.add(b.index, f);
    t.move(bx, top, kBoxWidth, 300);
    l.set_visible(b.shown);
    t.set_visible(b.shown);
    if (b.shown) top += kRow;
  }
  add_combo(5, f, "上部斜面堤波圧式", {"使用しない", "使用（細山田）", "使用（森平）", "使用（佐藤）"}, x, top, lw, 1800);
  top += kRow;
  add_combo(7, f, "谷本・小島の式", {kUsedNotUsed[0], kUsedNotUsed[1]}, x, top, lw, 1800);
  top += kRow + 60;
  ui::Frame& slope = fra_gm2.add(2, f, "有義波高の5倍離れた地点の地盤高");
  slope.move(x - 60, top, kItemsWidth - 240, 720);
  add_label(11, slope, "海底面勾配 1/X    X=", 120, 300, lw - 120);
  txt_gm2.add(11, slope).move(lw, 300, kBoxWidth, 300);
  Cmd_gm2 = std::make_unique<ui::CommandButton>(slope, "計 算");
  Cmd_gm2->move(lw + kBoxWidth + 240, 270, 1095, 360);
  Cmd_gm2->on_click = [this] { Cmd_gm2_Click(); };
}

void WaveScreen::build_fishing_items() {
  ui::Frame& f = fra_gm2.add(1, form_.page(6, 0), "潮位共通設定項目");
  f.move(kItemsLeft, kItemsTop, kItemsWidth, kItemsHeight);
  const double x = 120, lw = 1920, cw = 1560;
  double top = 300;
  for (auto [index, caption] : {std::pair{9, "Ａ位置の標高 (m)"}, std::pair{10, "Ｂ位置の標高 (m)"}}) {
    add_label(index, f, caption, x, top, lw);
    txt_gm2.add(index, f).move(x + lw, top, kBoxWidth, 300);
    top += kRow;
  }
  add_combo(0, f, "消波工の有無", {"あり(無条件)", "なし", "砕波領域で使用"}, x, top, lw, cw);
  add_combo(1, f, "沿い波ですか？", {"はい", "いいえ"}, x, top += kRow, lw, cw);
  add_combo(2, f, "岩着構造物ですか？", {"はい", "いいえ"}, x, top += kRow, lw, cw);
  add_combo(3, f, "重複波の部分砕波", {"考慮する", "考慮しない"}, x, top += kRow, lw, cw);
  add_combo(4, f, "直立消波ﾌﾞﾛｯｸ波圧式", {kUsedNotUsed[0], kUsedNotUsed[1]}, x, top += kRow, lw, cw);

  // Right column: the long captions stand above their boxes.
  const double rx = 3780, rw = kItemsWidth - rx - 120;
  ui::ComboBox& trough = add_combo(6, f, "消波工あり、沿い波、直立消波、遊水部付き、潜堤の波圧式での「波の谷」検討",
                                   {"計算キャンセル", "重複波、砕波の負圧式使用"}, rx, 300, 0, 2700);
  lbl_gm2(18).move(rx, 300, rw, 480);
  lbl_gm2(18).set_word_wrap(true);
  trough.move(rx, 820, 2700, 300);
  struct Below {
    int index;
    const char* caption;
    double top;
  };
  for (const Below& b : {Below{8, "遊水部付き消波工を有する場合の波圧式", 1180}, Below{9, "潜堤を有する場合の波圧式", 1780}}) {
    ui::ComboBox& c = add_combo(b.index, f, b.caption, {kUsedNotUsed[0], kUsedNotUsed[1]}, rx, b.top, 0, 2700);
    lbl_gm2(12 + b.index).move(rx, b.top, rw, 240);
    c.move(rx, b.top + 240, 2700, 300);
  }
  ui::Frame& over = fra_gm2.add(3, f, "波圧作用高＝天端高での取扱");
  over.move(rx, 2380, rw, 600);
  Opt_gm2.add(0, over, "越波しない").move(120, 270, 1400, 270);
  Opt_gm2.add(1, over, "越波する").move(1560, 270, 1300, 270);
  add_label(8, over, "入射角度  β (度)", 120, 270, 1500).set_visible(false);
  ui::NumberBox& beta = txt_gm2.add(8, over);
  beta.move(1700, 270, kBoxWidth, 300);
  beta.set_visible(false);
}

void WaveScreen::subDispNami() {
  const bool harbour = conditions().design_standard == 1;
  if (harbour)
    show_harbour_items();
  else
    show_fishing_items();
  show_notes(harbour);
  txt_gm21->show_value(conditions().fatigue_tide_level[0], 3);
  subSetNamiGrid(conditions().design_standard - 1);
  tsunami->subSetTsunamiGrid();
  show_levels_label(harbour);
}

void WaveScreen::show_harbour_items() {
  const data::ConditionsData& c = conditions();
  txt_gm2(2).show_value(c.ground_d, 3);
  txt_gm2(3).show_value(c.ground_h_prime, 3);
  for (int k = 0; k < 3; ++k) txt_gm2(4 + k).show_value(c.common_lambda_factors[static_cast<size_t>(k)], 3);
  txt_gm2(7).show_value(c.berm_width, 3);
  select(cbo_gm2(5), c.upper_slope_formula);
  select(cbo_gm2(7), c.tanimoto_kojima != 0 ? 1 : 0);
  txt_gm2(11).show_value(c.seabed_slope, 3);
}

void WaveScreen::show_fishing_items() {
  const data::ConditionsData& c = conditions();
  txt_gm2(9).show_value(c.ground_h[0], 3);
  txt_gm2(10).show_value(c.ground_d, 3);
  select(cbo_gm2(0), c.absorber_mode - 1);
  select(cbo_gm2(1), c.oblique_wave - 1);
  select(cbo_gm2(2), c.rock_founded - 1);
  select(cbo_gm2(3), c.standing_partial_breaking);
  select(cbo_gm2(4), c.absorbing_block_formula);
  select(cbo_gm2(6), c.fishing_trough_mode);
  select(cbo_gm2(8), c.chamber_absorber_formula);
  select(cbo_gm2(9), c.submerged_breakwater_formula);
  Opt_gm2(c.overtopping_at_crest != 0 ? 1 : 0).set_value(true);
}

void WaveScreen::show_levels_label(bool harbour) {
  const data::WallExtents w = data::wall_extents(data::design_data().blocks);
  const std::string crest = "壁体天端高 " + data::funStrNum(w.wall_crest, 7, 3, 1, 0) + "m";
  const std::string base = "壁体底面高 " + data::funStrNum(w.wall_base, 7, 3, 1, 0) + "m";
  ui::Label& l = lbl_gm2(22);
  if (harbour) {
    l.move(7200, 180, kLevelsWidth, kLevelsLineHeight);
    l.set_caption(crest + "   " + base);
  } else {
    l.move(kFishingLevelsLeft, 720, kFishingLevelsWidth, 2 * kLevelsLineHeight);
    l.set_caption(crest + "\r\n" + base);
  }
}

void WaveScreen::subSetNamiGrid(int standard) {
  const int k = standard != 0 ? kFishingPort : kHarbour;
  for (auto* grids : {&Aflg_namiK, &Aflg_namiS, &Aflg_namiH})
    for (int i : {kHarbour, kFishingPort}) (*grids)(i).set_visible(false);
  for (auto* grids : {&Aflg_namiK, &Aflg_namiS, &Aflg_namiH})
    for (int i : {kHarbour, kFishingPort}) (*grids)(i).set_redraw(false);
  build_basic_grid(Aflg_namiK(k), k, conditions(), status_tip());
  build_limit_state_grid(Aflg_namiS(k), k, conditions(), status_tip());
  build_fatigue_grid(Aflg_namiH(k), k, conditions(), status_tip());
  Aflg_namiH(k).set_redraw(true);
  Aflg_namiH(k).set_visible(true);
}

std::function<void(const std::string&)> WaveScreen::status_tip() {
  app::Form1* f = &form_;
  return [f](const std::string& tip) { f->stv_gm.set_panel_text(1, tip); };
}

void WaveScreen::switch_standard(int standard) {
  subSetNamiGrid(standard);
  const int shown = standard != 0 ? 1 : 0;
  fra_gm2(shown).move(kItemsLeft, kItemsTop);
  fra_gm2(shown).set_visible(true);
  fra_gm2(1 - shown).set_visible(false);
  for (ui::PictureBox* p : {img_gm2.get(), img_gm20.get(), img_gm21.get()}) draw_wave_sketch(*p, shown);
}

void WaveScreen::subGetNami() {
  data::ConditionsData& c = conditions();
  const int standard = c.design_standard == 1 ? kHarbour : kFishingPort;
  ui::XqvGrid& g = Aflg_namiK(standard);
  g.end_edit();
  for (int slot = 0; slot < kBasicRows; ++slot)
    collect_basic_row(c, standard, slot, [&g, slot](int col) { return g.text(slot + 1, col); });
  if (standard == kHarbour)
    collect_harbour_items();
  else
    collect_fishing_items();
  collect_limit_state_waves();
  tsunami->subGetTsunami();
}

void WaveScreen::collect_limit_state_waves() {
  data::ConditionsData& c = conditions();
  const int standard = c.design_standard == 1 ? kHarbour : kFishingPort;
  ui::XqvGrid& s = Aflg_namiS(standard);
  s.end_edit();
  for (int r = 0; r < kLimitStateCaseRows; ++r) {
    collect_limit_state_row(c, standard, r, [&s, r](int col) { return s.text(r + 1, col); });
    if (standard == kFishingPort) c.ls_ground_h[static_cast<size_t>(r)] = c.ground_h[0];
  }
  c.fatigue_tide_level[0] = txt_gm21->value();
  ui::XqvGrid& h = Aflg_namiH(standard);
  h.end_edit();
  // The grid has one row per band the document holds: it cannot report more.
  const int bands = std::min(h.data_row_count(), kFatigueRankRows);
  c.fatigue_wave_count = static_cast<int16_t>(bands);
  for (int b = 0; b < bands; ++b) {
    collect_fatigue_row(c, standard, b, [&h, b](int col) { return h.text(b + 1, col); });
    if (standard == kFishingPort) c.fatigue_ground_h[static_cast<size_t>(b)] = c.ground_h[0];
  }
  copy_common_items(c);
  mark_limit_state_cases(c);
  mark_fatigue_bands(c, bands);
}

void WaveScreen::collect_harbour_items() {
  data::ConditionsData& c = conditions();
  c.ground_d = txt_gm2(2).value();
  c.ground_h_prime = txt_gm2(3).value();
  for (int k = 0; k < 3; ++k) c.common_lambda_factors[static_cast<size_t>(k)] = txt_gm2(4 + k).value();
  c.berm_width = txt_gm2(7).value();
  c.upper_slope_formula = static_cast<int16_t>(cbo_gm2(5).list_index());
  c.tanimoto_kojima = cbo_gm2(7).list_index() == 1 ? 1 : 0;
  c.seabed_slope = txt_gm2(11).value();
  // The engine reads these switches under the harbour standard too.
  c.absorber_mode = 2;
  c.oblique_wave = 2;
  c.rock_founded = 2;
  c.standing_partial_breaking = 0;
  c.absorbing_block_formula = 0;
}

void WaveScreen::collect_fishing_items() {
  data::ConditionsData& c = conditions();
  c.ground_h.fill(txt_gm2(9).value());
  c.ground_d = txt_gm2(10).value();
  auto index = [this](int k) { return static_cast<int16_t>(cbo_gm2(k).list_index()); };
  c.absorber_mode = static_cast<int16_t>(index(0) + 1);
  c.oblique_wave = static_cast<int16_t>(index(1) + 1);
  c.rock_founded = static_cast<int16_t>(index(2) + 1);
  c.standing_partial_breaking = index(3);
  c.absorbing_block_formula = index(4);
  c.fishing_trough_mode = index(6);
  c.chamber_absorber_formula = index(8);
  c.submerged_breakwater_formula = index(9);
  c.overtopping_at_crest = Opt_gm2(0).value() ? 0 : 1;
}

void WaveScreen::cbo_gm2_Click(int index) {
  if (index != 2) return;
  const bool on = cbo_gm2(2).list_index() == 0;
  fra_gm2(3).set_enabled(on);
  Opt_gm2(0).set_enabled(on);
  Opt_gm2(1).set_enabled(on);
}

void WaveScreen::cbo_gm2_GotFocus(int index) {
  if (index < 0 || index >= 10 || !kComboHints[index]) return;
  form_.stv_gm.set_panel_text(1, kComboHints[index]);
}

void WaveScreen::txt_gm2_GotFocus(int index) {
  txt_gm2(index).select_all();
  if (index >= 0 && index <= 10) form_.stv_gm.set_panel_text(1, kTextHints[index]);
}

void WaveScreen::txt_gm2_LostFocus(int index) {
  txt_gm2(index).reformat(3, ui::NumberPolicy::LeadingNumber);
  form_.stv_gm.set_panel_text(1, "");
}

}  // namespace qdx::waves
