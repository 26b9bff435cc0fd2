// The controls of the eight sub-tabs and where they sit. Sizes are worked
// out in pixels of the standard 9-point font and placed in twips.
#include <initializer_list>
#include <vector>

#include "main/app/tab_order.h"
#include "main/conditions/design_conditions_screen.h"
#include "main/conditions/pixel_layout.h"

namespace qdx::conditions {

namespace {

const char* const kSituations[] = {"波圧時", "地震時", "津波時"};

}  // namespace

ui::Frame& DesignConditionsScreen::frame(ui::Container& parent, const std::string& caption, double l, double t,
                                         double w, double h) {
  auto f = std::make_unique<ui::Frame>(parent, caption);
  place(*f, l, t, w, h);
  ui::Frame& kept = *f;
  fixed_.push_back(std::move(f));
  return kept;
}

ui::Label& DesignConditionsScreen::label(ui::Container& parent, const std::string& caption, double l, double t,
                                         double w, double h) {
  auto f = std::make_unique<ui::Label>(parent, caption);
  place(*f, l, t, w, h);
  ui::Label& kept = *f;
  fixed_.push_back(std::move(f));
  return kept;
}

DesignConditionsScreen::DesignConditionsScreen(app::Form1& f) : form(f) {
  build_basic();
  build_pressure();
  build_uplift();
  build_reaction();
  build_backfill();
  build_cellular();
  build_anchor();
  build_others();
  bind_events();
}

void DesignConditionsScreen::build_basic() {
  ui::Frame& page = form.page(0, 0);
  label(page, "業務名称", 4, 8, 60, 18);
  place(txt_gm1.add(0, page), 66, 4, 330, 22);
  ui::Frame& standard = frame(page, "設計基準", 410, 0, 200, 44);
  place(opt_gm1.add(0, standard, "港湾基準"), 10, 18, 85, 20);
  place(opt_gm1.add(1, standard, "漁港基準"), 100, 18, 85, 20);

  ui::Frame& cases = frame(page, "検討ケース", 0, 48, 474, 172);
  label(cases, "検討潮位名称半角15文字", 8, 34, 150, 18);
  label(cases, "検討潮位", 162, 34, 70, 18);
  const char* patterns[] = {"波山", "波谷", "港外", "港内", "押波", "引波"};
  for (int s = 0; s < 3; ++s) label(cases, kSituations[s], 240 + s * 76, 16, 76, 18).set_alignment(ui::Align::Center);
  for (int p = 0; p < 6; ++p) label(cases, patterns[p], 240 + p * 38, 34, 38, 18).set_alignment(ui::Align::Center);
  for (int t = 0; t < 4; ++t) {
    double y = 54 + t * 28;
    place(txt_gm1.add(8 + t, cases), 8, y, 150, 22);
    place(txt_gm1.add(12 + t, cases), 162, y, 70, 22);
    for (int p = 0; p < 6; ++p) {
      ui::CheckBox& c = form.chk_gm1(6 * t + p);
      c.set_container(cases);
      place(c, 240 + p * 38 + 11, y + 2, 20, 18);
      c.set_visible(true);
    }
  }
  label(page, "水の単位体積重量  (kN/m3)", 4, 230, 170, 18);
  place(txt_gm1.add(1, page), 176, 226, 70, 22);
  label(page, "設計震度", 270, 230, 60, 18);
  place(txt_gm1.add(2, page), 334, 226, 70, 22);

  Fra_AGm = std::make_unique<ui::Frame>(page, "部分係数を考慮した検討");
  Fra_AGm->name = "Fra_AGm";
  place(*Fra_AGm, 0, 256, 474, 76);
  place(Opt_AGm.add(0, *Fra_AGm, "検討しない"), 10, 20, 100, 20);
  place(Opt_AGm.add(1, *Fra_AGm, "検討する"), 120, 20, 90, 20);
  Cmd_AGm = std::make_unique<ui::CommandButton>(*Fra_AGm, "部分係数設定");
  Cmd_AGm->name = "Cmd_AGm";
  place(*Cmd_AGm, 230, 16, 120, 26);
  Chk_AGm = std::make_unique<ui::CheckBox>(*Fra_AGm, "安全率法の帳票作成");
  Chk_AGm->name = "Chk_AGm";
  place(*Chk_AGm, 10, 48, 200, 20);

  ui::Frame& safety = frame(page, "安全率", 478, 48, 296, 284);
  const char* rows[] = {"滑       動",           "転       倒",           "支持力（砂質土地盤）",
                        "支持力（粘性土地盤）",  "支持力（SCP地盤：砂）", "支持力（SCP地盤：粘）",
                        "許容端趾圧 (kN/㎡)",    "偏心傾斜荷重",          "滑動（裏込抵抗時）",
                        "転倒（裏込抵抗時）"};
  for (int s = 0; s < 3; ++s) label(safety, kSituations[s], 136 + s * 52, 18, 50, 18).set_alignment(ui::Align::Center);
  for (int r = 0; r < 10; ++r) {
    double y = 38 + r * 24;
    label(safety, rows[r], 6, y + 3, 130, 18);
    for (int s = 0; s < 3; ++s) place(txt_gmFa.add(10 * s + r, safety), 136 + s * 52, y, 50, 22);
  }

  // The case boxes are the main window's, built before this page: Tab takes
  // each water level's row as it reads (name, level, its six cases).
  std::vector<ui::Control*> order{&txt_gm1(0), &opt_gm1(0), &opt_gm1(1)};
  for (int t = 0; t < 4; ++t) {
    order.push_back(&txt_gm1(8 + t));
    order.push_back(&txt_gm1(12 + t));
    for (int p = 0; p < 6; ++p) order.push_back(&form.chk_gm1(6 * t + p));
  }
  for (ui::Control* c : std::initializer_list<ui::Control*>{&txt_gm1(1), &txt_gm1(2), &Opt_AGm(0), &Opt_AGm(1),
                                                            Cmd_AGm.get(), Chk_AGm.get()})
    order.push_back(c);
  for (int r = 0; r < 10; ++r)
    for (int s = 0; s < 3; ++s) order.push_back(&txt_gmFa(10 * s + r));
  app::set_tab_chain(order);
}

void DesignConditionsScreen::build_pressure() {
  ui::Frame& page = form.page(0, 1);
  ui::Frame& intensity = frame(page, "波圧強度", 0, 0, 360, 80);
  place(opt_gm1.add(7, intensity, "計算値を使用"), 10, 20, 130, 20);
  place(opt_gm1.add(8, intensity, "入力値を使用"), 10, 48, 130, 20);
  place(Cmd_gm1.add(0, intensity, "強度値入力-波圧時"), 160, 16, 170, 26);
  place(Cmd_gm1.add(1, intensity, "強度値入力-津波時"), 160, 46, 170, 26);

  ui::Frame& top = frame(page, "波圧作用上限高（天端高表示）", 0, 88, 360, 76);
  place(opt_gm1.add(9, top, "自動設定"), 10, 20, 130, 20);
  place(opt_gm1.add(10, top, "入力位置を使用"), 10, 46, 130, 20);
  place(lbl_gm1.add(15, top, "天端高"), 170, 48, 50, 18);
  place(txt_gm1.add(5, top), 224, 46, 90, 22);

  ui::Frame& bottom = frame(page, "波圧作用下限高", 0, 172, 360, 76);
  place(opt_gm1.add(11, bottom, "自動（壁体底面）"), 10, 20, 150, 20);
  place(opt_gm1.add(12, bottom, "入力位置を使用"), 10, 46, 130, 20);
  place(lbl_gm1.add(23, bottom, "地盤高"), 170, 48, 50, 18);
  place(txt_gm1.add(6, bottom), 224, 46, 90, 22);

  ui::Frame& reduction = frame(page, "波圧、動水圧の低減", 370, 0, 402, 80);
  place(opt_gm1.add(17, reduction, "低減しない"), 10, 20, 110, 20);
  place(opt_gm1.add(18, reduction, "低減する"), 130, 20, 110, 20);
  const char* limits[] = {"低減率", "上限高", "下限高"};
  for (int k = 0; k < 3; ++k) {
    place(lbl_gm1.add(37 + k, reduction, limits[k]), 10 + k * 130, 50, 48, 18);
    place(txt_gm1.add(16 + k, reduction), 58 + k * 130, 48, 70, 22);
  }

  ui::Frame& dynamic = frame(page, "動水圧 水深Hにおける地盤高", 370, 88, 402, 130);
  place(opt_gm1.add(4, dynamic, "壁体前面位置を使用(水深ｈの位置)"), 10, 20, 300, 20);
  place(opt_gm1.add(5, dynamic, "壁体底面位置を使用"), 10, 44, 300, 20);
  place(opt_gm1.add(6, dynamic, "入力位置を使用"), 10, 68, 300, 20);
  place(lbl_gm1.add(1, dynamic, "地盤高"), 10, 100, 50, 18);
  place(lbl_gm1.add(26, dynamic, "港外側"), 64, 100, 46, 18);
  place(txt_gm1.add(3, dynamic), 112, 98, 90, 22);
  place(lbl_gm1.add(27, dynamic, "港内側"), 214, 100, 46, 18);
  place(txt_gm1.add(4, dynamic), 262, 98, 90, 22);
}

void DesignConditionsScreen::build_uplift() {
  ui::Frame& page = form.page(0, 2);
  place(fra_a.add(0, page, "揚圧力その２"), 0, 0, 470, 84);
  place(opt_a.add(0, fra_a(0), "壁体底面の揚圧力はｐｕの値、底面より上の検討面は波圧強度を使用"), 10, 18, 455, 20);
  place(opt_a.add(1, fra_a(0), "全ての検討面でｐｕの値を使用"), 10, 40, 455, 20);
  place(opt_a.add(2, fra_a(0), "全ての検討面で波圧強度を使用"), 10, 62, 455, 20);
  place(fra_a.add(1, page, "重複波－部分砕波帯での揚圧力"), 0, 88, 470, 62);
  place(opt_a.add(3, fra_a(1), "ｐ１からの比例計算値を使用"), 10, 18, 455, 20);
  place(opt_a.add(4, fra_a(1), "ｐｂの値を使用（前面波圧強度）"), 10, 40, 455, 20);
  place(fra_a.add(2, page, "設計潮位より検討面が上にある場合の揚圧力（波圧時-波の山）"), 0, 154, 470, 90);
  place(opt_a.add(5, fra_a(2), "ｐu又は、波圧強度を使用する（上記の設定）"), 10, 18, 455, 20);
  place(opt_a.add(6, fra_a(2), "ｐu = d･w を使用する"), 10, 40, 455, 20);
  label(fra_a(2), "└→設計潮位より＋", 24, 64, 130, 18);
  txt_Yk = std::make_unique<ui::NumberBox>(fra_a(2));
  txt_Yk->name = "txt_Yk";
  place(*txt_Yk, 156, 62, 70, 22);
  label(fra_a(2), "m 以上の検討面で使用", 230, 64, 200, 18);
  place(Fra_ykSw.add(0, page, "越波する場合のｄ の取扱い"), 0, 248, 232, 62);
  place(Opt_ykSw.add(0, Fra_ykSw(0), "壁体天端からの距離"), 10, 18, 215, 20);
  place(Opt_ykSw.add(1, Fra_ykSw(0), "波圧作用高からの距離"), 10, 40, 215, 20);
  place(Fra_ykSw.add(1, page, "ｄ の下限高"), 238, 248, 232, 62);
  place(Opt_ykSw.add(2, Fra_ykSw(1), "検討面"), 10, 18, 215, 20);
  place(Opt_ykSw.add(3, Fra_ykSw(1), "前趾点"), 10, 40, 215, 20);
  ui::Frame& fishing = frame(page, "揚圧力その１（漁港基準）", 0, 314, 470, 46);
  Chk_Yat = std::make_unique<ui::CheckBox>(fishing, "重複波では前面波圧強度、砕波ではｐｕ式の値を使用");
  Chk_Yat->name = "Chk_Yat";
  place(*Chk_Yat, 10, 18, 455, 20);

  Fra_YkTei = form.fra_uplift.get();
  Fra_YkTei->name = "Fra_YkTei";
  place(*Fra_YkTei, 480, 0, 288, 196);
  place(Opt_YkTei.add(0, *Fra_YkTei, "低減しない"), 10, 18, 125, 20);
  place(Opt_YkTei.add(1, *Fra_YkTei, "低減する ×n"), 10, 40, 125, 20);
  place(Opt_YkTei.add(2, *Fra_YkTei, "低減する ×1/n"), 10, 62, 125, 20);
  Label5 = std::make_unique<ui::Label>(*Fra_YkTei, "n");
  Label5->name = "Label5";
  place(*Label5, 150, 42, 14, 18);
  Txt_YkTeiRt = std::make_unique<ui::NumberBox>(*Fra_YkTei);
  Txt_YkTeiRt->name = "Txt_YkTeiRt";
  place(*Txt_YkTeiRt, 166, 40, 70, 22);
  Frame3 = std::make_unique<ui::Frame>(*Fra_YkTei, "低減対象検討点");
  Frame3->name = "Frame3";
  place(*Frame3, 6, 86, 276, 106);
  const char* points[] = {"全ての検討点", "最下検討点以外で低減", "最上・最下検討点で低減", "最下検討点のみ低減"};
  for (int k = 0; k < 4; ++k) place(Opt_YkTeiLv.add(k, *Frame3, points[k]), 10, 18 + k * 22, 260, 20);

  pic_a = std::make_unique<ui::PictureBox>(page);
  pic_a->name = "pic_a";
  place(*pic_a, 480, 202, 288, 158);
  show_uplift_picture(1);
}

void DesignConditionsScreen::build_reaction() {
  ui::Frame& page = form.page(0, 3);
  const char* frames[] = {"偏心量 ｅ<0 の場合の分散角", "背面側分散角", "偏心量 e<0 の場合の反力",
                          "２層目の地盤反力の計算方法"};
  const char* options[] = {"30゜+θ,30゜-θ （θ = tan-1(H/V) ）", "30゜     ,30゜     （θ = 0）",
                           "30゜-θ  （θ = tan-1(H/V) ）",       "30゜      （θ = 0）",
                           "等分布とする",                       "偏心の方向を逆にする",
                           "１層目の地盤反力より求める",         "壁体底面の地盤反力より求める"};
  for (int k = 0; k < 4; ++k) {
    place(fra_b.add(k, page, frames[k]), 0, k * 66, 380, 62);
    for (int j = 0; j < 2; ++j) place(opt_b.add(2 * k + j, fra_b(k), options[2 * k + j]), 10, 18 + j * 22, 360, 20);
  }
  ui::Frame& width = frame(page, "反力計算時底面幅", 0, 264, 380, 62);
  place(opt_gm1.add(13, width, "自動（壁体底面幅）"), 10, 18, 170, 20);
  place(opt_gm1.add(14, width, "入力幅を使用"), 10, 40, 170, 20);
  place(lbl_gm1.add(24, width, "底面幅"), 190, 42, 50, 18);
  place(txt_gm1.add(7, width), 244, 40, 90, 22);
  ui::Frame& bishop = frame(page, "荷重傾斜率 i<0.1 での帳票作成（Bishop）", 0, 330, 380, 46);
  place(opt_gm1.add(15, bishop, "検討を省略する"), 10, 18, 150, 20);
  place(opt_gm1.add(16, bishop, "検討する"), 170, 18, 150, 20);
  pic_b = std::make_unique<ui::PictureBox>(page);
  pic_b->name = "pic_b";
  place(*pic_b, 390, 0, 378, 326);
}

void DesignConditionsScreen::build_backfill() {
  ui::Frame& page = form.page(0, 4);
  ui::Frame& bearing = frame(page, "裏込め土圧（漁港基準）", 0, 0, 400, 62);
  place(opt_c.add(0, bearing, "支持力計算で考慮しない"), 10, 18, 380, 20);
  place(opt_c.add(1, bearing, "支持力計算で考慮する"), 10, 40, 380, 20);
  ui::Frame& split = frame(page, "裏込めが水位で分かれる場合（漁港基準）", 0, 66, 400, 62);
  place(opt_c.add(2, split, "γ/γ'の比率でh1を換算する"), 10, 18, 380, 20);
  place(opt_c.add(3, split, "換算しない（全て水中として計算）"), 10, 40, 380, 20);
  // Bound to no field and read by nothing: kept off the screen.
  backfill_vertical_frame = std::make_unique<ui::Frame>(page, "裏込主働土圧鉛直分力の考慮（漁港基準：波の谷）");
  place(*backfill_vertical_frame, 0, 132, 400, 62);
  place(opt_c.add(4, *backfill_vertical_frame, "考慮しない"), 10, 18, 180, 20);
  place(opt_c.add(5, *backfill_vertical_frame, "考慮する"), 10, 40, 180, 20);
  backfill_vertical_frame->set_visible(false);

  // The formulas the backfill resistance R changes when it is considered in
  // the bearing check (R: the resistance, Mr: its moment about the heel).
  const char* lines[] = {"荷重分散角θ",
                         "  考慮しない場合  θ = tan-1( H / V )",
                         "  考慮する場合    θ = tan-1( (H - R) / V )",
                         "荷重傾斜率 i",
                         "  考慮しない場合  i = H / V",
                         "  考慮する場合    i = (H - R) / V",
                         "偏心距離 x",
                         "  考慮しない場合  x = (Mv - Mh) / V",
                         "  考慮する場合    x = (Mv + Mr - Mh) / V",
                         "  H : 水平力 (kN/m)      V : 鉛直力 (kN/m)",
                         "  Mv : 抵抗モーメント    Mh : 転倒モーメント (kN・m/m)",
                         "  R : 裏込め抵抗力 (kN/m)",
                         "  Mr : 裏込め抵抗力によるモーメント (kN・m/m)"};
  for (int k = 0; k < 13; ++k) place(Label7.add(k, page, lines[k]), 420, 4 + k * 22, 352, 18);
}

void DesignConditionsScreen::build_cellular() {
  ui::Frame& page = form.page(0, 5);
  ui::Frame& study = frame(page, "セルラー抜け出しの検討", 0, 0, 772, 400);
  place(Opt_Seru.add(0, study, "検討する"), 10, 20, 100, 20);
  place(Opt_Seru.add(1, study, "検討しない"), 120, 20, 110, 20);
  label(study, "土圧係数 K", 10, 54, 90, 18);
  place(Txt_seru.add(0, study), 104, 52, 60, 22);
  label(study, "摩擦係数 f", 190, 54, 90, 18);
  place(Txt_seru.add(1, study), 284, 52, 60, 22);
  label(study, "上載荷重 (kN/m2)", 10, 86, 130, 18);
  place(Txt_seru.add(14, study), 144, 84, 80, 22);

  ui::Frame& loads = frame(study, "載荷重", 10, 118, 440, 140);
  label(loads, "標  高", 40, 16, 180, 18).set_alignment(ui::Align::Center);
  label(loads, "上側", 40, 34, 88, 18).set_alignment(ui::Align::Center);
  label(loads, "下側", 132, 34, 88, 18).set_alignment(ui::Align::Center);
  label(loads, "単重 水上 (kN/m3)", 226, 26, 104, 18).set_alignment(ui::Align::Center);
  label(loads, "単重 水中(kN/m3)", 332, 26, 104, 18).set_alignment(ui::Align::Center);
  const double columns[] = {40, 132, 234, 340};
  for (int i = 0; i < 3; ++i) {
    double y = 56 + i * 26;
    label(loads, std::to_string(i + 1), 14, y + 3, 20, 18);
    for (int j = 0; j < 4; ++j) place(Txt_seru.add(4 * i + 2 + j, loads), columns[j], y, 88, 22);
  }
  label(study, "上載土などを考慮する場合入力して下さい。", 460, 124, 300, 18);
  ui::Label& infill = label(study,
                            "中詰め材を考慮する場合、壁体構成のブロック編集で行って下さい。"
                            "こちらで設定すると重複して作用することになります。",
                            10, 268, 750, 38);
  infill.set_word_wrap(true);
  ui::Label& pull = label(study,
                          "中詰材を除いた重量モーメントを計算するため、セルラーブロックの中詰材にある"
                          "「抜出しSW」を設定して下さい。",
                          10, 310, 750, 38);
  pull.set_word_wrap(true);
}

void DesignConditionsScreen::build_anchor() {
  ui::Frame& page = form.page(0, 6);
  int next_label = 0;
  auto note = [&](ui::Container& parent, const std::string& caption, double l, double t, double w) {
    place(lbl_Anka.add(next_label++, parent, caption), l, t, w, 18);
  };
  place(Fra_Anka.add(0, page, "アンカー工法による検討（※安全率法のみ検討可）"), 0, 0, 772, 420);
  ui::Frame& study = Fra_Anka(0);
  place(Opt_Anka.add(0, study, "検討する"), 10, 20, 100, 20);
  place(Opt_Anka.add(1, study, "検討しない"), 120, 20, 110, 20);
  note(study, "※裏込抵抗との併用不可", 250, 22, 200);
  note(study, "※水位トライアルでの検討不可", 460, 22, 260);

  place(Fra_Anka.add(1, study, "アンカー張力の考慮"), 10, 46, 372, 62);
  place(Opt_Anka.add(2, Fra_Anka(1), "全検討点で考慮する"), 10, 18, 350, 20);
  place(Opt_Anka.add(3, Fra_Anka(1), "検討点毎に指定する(検討点設定画面で)"), 10, 40, 350, 20);

  place(Fra_Anka.add(2, study, "アンカー諸元"), 10, 112, 372, 206);
  ui::Frame& sizes = Fra_Anka(2);
  const char* size_labels[] = {"アンカー傾角 α (度)", "アンカー設置位置 x (m)", "アンカー設置位置 y (m)",
                               "アンカー設置間隔 L (m)"};
  const double size_tops[] = {20, 72, 98, 124};
  for (int k = 0; k < 4; ++k) {
    note(sizes, size_labels[k], 10, size_tops[k] + 2, 190);
    place(Txt_Anka.add(k, sizes), 210, size_tops[k], 90, 22);
  }
  note(sizes, "※アンカー傾角　水平となす角度（下向き＋）", 10, 46, 350);
  note(sizes, "※通常、アンカー設置間隔が1.5m以下の場", 10, 152, 350);
  note(sizes, "合、グループ効果による付着力の低減を", 10, 168, 350);
  note(sizes, "考慮する必要があります。", 10, 184, 350);

  place(Fra_Anka.add(3, study, "設計アンカー張力(kN/m)"), 10, 322, 372, 90);
  for (int s = 0; s < 3; ++s) {
    note(Fra_Anka(3), kSituations[s], 10 + s * 120, 18, 100);
    place(Txt_Anka.add(10 + s, Fra_Anka(3)), 10 + s * 120, 36, 100, 22);
  }
  note(Fra_Anka(3), "0.0とした場合、内部計算した必要アンカー張力を使用します。", 10, 64, 356);

  place(Fra_Anka.add(4, study, "アンカー体定着長"), 392, 46, 370, 206);
  ui::Frame& bond = Fra_Anka(4);
  note(bond, "許容付着応力度τa(N/mm2)", 10, 22, 200);
  place(Txt_Anka.add(4, bond), 220, 20, 90, 22);
  note(bond, "アンカー周面の摩擦抵抗τ", 10, 48, 200);
  note(bond, "(N/mm2)", 10, 64, 200);
  place(Txt_Anka.add(5, bond), 220, 52, 90, 22);
  place(Fra_Anka.add(5, bond, "安全率 Fs"), 10, 88, 350, 50);
  const int fs_boxes[] = {6, 7, 16};
  for (int s = 0; s < 3; ++s) {
    note(Fra_Anka(5), kSituations[s], 10 + s * 112, 22, 46);
    place(Txt_Anka.add(fs_boxes[s], Fra_Anka(5)), 58 + s * 112, 20, 50, 22);
  }
  note(bond, "定着長丸め単位 (m)", 10, 148, 200);
  place(Txt_Anka.add(8, bond), 220, 146, 90, 22);
  note(bond, "最小定着長 (m)", 10, 174, 200);
  place(Txt_Anka.add(9, bond), 220, 172, 90, 22);

  place(Fra_Anka.add(6, study, "許容荷重Tas 安全率"), 392, 258, 370, 54);
  for (int s = 0; s < 3; ++s) {
    note(Fra_Anka(6), kSituations[s], 20 + s * 112, 24, 46);
    place(Txt_Anka.add(13 + s, Fra_Anka(6)), 68 + s * 112, 22, 50, 22);
  }
}

void DesignConditionsScreen::build_others() {
  ui::Frame& page = form.page(0, 7);
  ui::Frame& division = *form.fra_division;
  place(division, 0, 0, 250, 46);
  place(Opt_BlkDv.add(0, division, "縦切り"), 10, 18, 90, 20);
  place(Opt_BlkDv.add(1, division, "横切り"), 110, 18, 90, 20);
  ui::Frame& labels = frame(page, "検討点表記", 0, 50, 250, 46);
  place(Opt_KntSw.add(0, labels, "a点、b点・・・"), 10, 18, 110, 20);
  place(Opt_KntSw.add(1, labels, "Sec.1、Sec.2・・・"), 122, 18, 124, 20);
  ui::Frame& rounding = frame(page, "丸め方法", 0, 100, 250, 120);
  place(Opt_Marume.add(0, rounding, "五捨五入（JIS Z8401 規則A）"), 10, 18, 234, 20);
  place(Opt_Marume.add(1, rounding, "四捨五入（JIS Z8401 規則B）"), 10, 40, 234, 20);
  ui::Frame& digits = frame(rounding, "桁数", 10, 64, 230, 48);
  place(Opt_Marume.add(2, digits, "3桁"), 10, 20, 70, 20);
  place(Opt_Marume.add(3, digits, "2桁"), 90, 20, 70, 20);
  // The digits come from "MARUME.DAT" for the engine too: chosen here they
  // would make the two programs round differently.
  Opt_Marume(2).set_enabled(false);
  Opt_Marume(3).set_enabled(false);
  ui::Frame& lists = frame(page, "結果一覧表作成", 0, 224, 250, 66);
  place(Chk_gm1B.add(0, lists, "図形式"), 10, 18, 234, 20);
  place(Chk_gm1B.add(1, lists, "表形式(Word/&Excelコンバータ用)"), 10, 40, 234, 20);
  ui::Frame& limit = frame(page, "限界状態時外力計算", 0, 294, 250, 66);
  place(opt_gm1.add(2, limit, "計算しない"), 10, 18, 110, 20);
  place(opt_gm1.add(3, limit, "計算する"), 130, 18, 110, 20);
  label(limit, "（Cordane用）", 10, 42, 140, 18);

  ui::Frame& names = frame(page, "帳票各名称", 258, 0, 514, 404);
  const char* kinds[] = {"状態の名称（部分係数法）", "状態の名称（安全率法）", "作用方向の名称（港外→港内）",
                         "作用方向の名称（港外←港内）"};
  for (int k = 0; k < 4; ++k) {
    ui::Frame& kind = frame(names, kinds[k], 6, 16 + k * 96, 502, 94);
    for (int s = 0; s < 3; ++s) {
      double y = 18 + s * 24;
      label(kind, kSituations[s], 8, y + 3, 50, 18);
      place(txt_gm1B.add(6 * k + s, kind), 60, y, 262, 22);
      place(txt_gm1B.add(6 * k + 3 + s, kind), 328, y, 166, 22);
    }
  }
}

}  // namespace qdx::conditions
