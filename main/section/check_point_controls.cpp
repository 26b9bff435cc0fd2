#include "main/section/check_point_controls.h"

#include "main/app/form1.h"
#include "main/app/tab_order.h"

namespace qdx::section {

namespace {

CheckPointControls* installed = nullptr;

const char* const kOptionCaptions[] = {"登録", "挿入", "移動", "関連ﾌﾞﾛｯｸ", "削除"};
const char* const kMarkerCaptions[] = {"検討点    □", "前趾点    ×", "後趾点    ＋", "検討点負 ◇"};
const char* const kArrowCaptions[] = {"↑", "↓", "→", "←"};
const char* const kFrictionList[] = {"0.50", "0.60", "0.70", "0.75", "0.80"};
const char* const kBackfillKinds[] = {"なし", "漁港基準", "港湾基準ａ", "港湾基準ｂ", "港湾基準ｃ"};

constexpr double kRowTop = 1440, kRowStep = 360, kBoxX = 1950, kBoxY = 3000, kBoxWidth = 1000;

ui::Label& label(ui::ControlArray<ui::Label>& array, int index, ui::Container& page, const char* caption,
                 double left, double top, double width, double height = 240) {
  ui::Label& l = array.add(index, page, caption);
  l.move(left, top, width, height);
  return l;
}

void build_check_point_page(CheckPointControls& c, app::Form1& form) {
  ui::Frame& page = form.page(4, 0);
  label(c.lbl_gm5, 0, page, "検討点", 60, 60, 1200);
  for (int k = 0; k < 5; ++k) {
    ui::OptionButton& o = c.opt_KT1.add(k, page, kOptionCaptions[k]);
    o.move(120 + k * 900, 360, k == 3 ? 1300 : 860, 300);
  }
  // The option "削除" carries no action: the button deletes.
  c.opt_KT1(4).set_visible(false);
  c.cmd_KT1 = std::make_unique<ui::CommandButton>(page, "削除");
  c.cmd_KT1->move(120, 750, 900, 330);
  c.cbo_KT1.add(0, page, "<").move(1500, 750, 400, 330);
  c.lbl_KT1 = std::make_unique<ui::Label>(page, "0");
  c.lbl_KT1->move(1950, 795, 450, 240);
  c.lbl_KT1->set_alignment(ui::Align::Center);
  c.cbo_KT1.add(1, page, ">").move(2430, 750, 400, 330);
  label(c.lbl_kno, 0, page, "<1/1>", 2940, 795, 1200);
  label(c.lbl_gm5, 1, page, "X", kBoxX, 1170, kBoxWidth).set_alignment(ui::Align::Center);
  label(c.lbl_gm5, 2, page, "Y", kBoxX + 1050, 1170, kBoxWidth).set_alignment(ui::Align::Center);
  for (int r = 0; r < 4; ++r) {
    const double top = kRowTop + r * kRowStep;
    c.Chk_knt.add(r, page).move(60, top, 255, 300);
    label(c.lbl_KT, 5 + r, page, "▼", 330, top + 30, 240).set_visible(r == 0);
    label(c.lbl_KT, 1 + r, page, kMarkerCaptions[r], 570, top + 30, 1350);
    for (int col = 0; col < 2; ++col) c.txt_KT1.add(2 * r + col, page).move(kBoxX + col * 1050, top, kBoxWidth, 300);
  }
  // The ninth box belongs to the array but holds nothing.
  c.txt_KT1.add(8, page).set_visible(false);
  const double cross[4][2] = {{660, 0}, {660, 600}, {1080, 300}, {240, 300}};
  for (int k = 0; k < 4; ++k)
    c.Cmd_knt.add(k, page, kArrowCaptions[k]).move(cross[k][0], kBoxY + cross[k][1], 420, 300);
  label(c.lbl_KT, 0, page, "摩擦係数 μ", kBoxX, kBoxY + 30, 1500);
  c.cmb_KT1 = std::make_unique<ui::ComboBox>(page, true);
  for (const char* f : kFrictionList) c.cmb_KT1->add_item(f);
  c.cmb_KT1->move(kBoxX, kBoxY + 330, kBoxWidth, 300);
  // Tab reads the arrow cross from the top down, then the friction beside it.
  app::set_tab_chain({&c.Cmd_knt(0), &c.Cmd_knt(3), &c.Cmd_knt(2), &c.Cmd_knt(1), c.cmb_KT1.get()});
  ui::Frame& anchor = *form.Fra_TblKnt;
  anchor.move(60, 4020, 4110, 630);
  anchor.set_visible(true);
  c.Opt_TblKnt.add(0, anchor, "考慮しない").move(180, 270, 1600, 270);
  c.Opt_TblKnt.add(1, anchor, "考慮する").move(2040, 270, 1600, 270);
  ui::Label& order = label(
      c.lbl_gm5, 4, page,
      "検討点は必ず上のレベルから指定し、最後の検討点が壁体底面のレベルとなるように指定して下さい。（最後の検討点の外力より、支持力計算を行うため）",
      60, 4770, 4110, 1000);
  order.set_word_wrap(true);
  label(c.lbl_gm5, 5, page, "揚圧力を作用させない場合、前趾点/後趾点に同一点を指定して下さい。", 60, 5820, 4110, 510)
      .set_word_wrap(true);
}

void build_backfill_page(CheckPointControls& c, app::Form1& form) {
  ui::Frame& page = form.page(4, 1);
  c.backfill_title = std::make_unique<ui::Label>(page, "暫定裏込め");
  c.backfill_title->move(60, 60, 1200, 240);
  c.backfill_point_caption = std::make_unique<ui::Label>(page, "検討点");
  c.backfill_point_caption->move(1320, 60, 600, 240);
  c.cmd_KT2.add(0, page, "<").move(1920, 15, 360, 300);
  c.lbl_KT2 = std::make_unique<ui::Label>(page, "0");
  c.lbl_KT2->move(2310, 60, 420, 240);
  c.lbl_KT2->set_alignment(ui::Align::Center);
  c.cmd_KT2.add(1, page, ">").move(2760, 15, 360, 300);
  label(c.lbl_kno, 1, page, "<1/1>", 3180, 60, 990);
  ui::ComboBox& kind = c.cbo_KT2.add(0, page);
  for (const char* k : kBackfillKinds) kind.add_item(k);
  kind.move(60, 360, 2000, 300);
  for (int i = 0; i < 10; ++i) {
    label(c.lbl_KT, 10 + i, page, "", 60, 780 + i * 300, 2640);
    c.txt_KT2.add(i, page).move(2760, 720 + i * 300, 1300, 270);
  }
  ui::ComboBox& fill = c.cbo_KT2.add(1, page);
  fill.add_item("割石");
  fill.add_item("方塊");
  fill.move(2760, 720, 1300, 270);
  fill.set_visible(false);
  c.Pic_Zan = std::make_unique<ui::PictureBox>(page);
  c.Pic_Zan->move(60, 3120, 265 * 15, 173 * 15);
  c.Pic_Zan->set_back_color(ui::kWhite);
  // The note under the diagram takes two lines at most in a slightly smaller type.
  ui::Label& note = label(c.lbl_KT, 24, page, "", 60, 5760, 4140, 660);
  note.set_word_wrap(true);
  ui::Font small;
  small.size = 8;
  note.set_font(small);
}

void build_slope_page(CheckPointControls& c, app::Form1& form) {
  ui::Frame& page = form.page(4, 2);
  ui::OptionButton& add = c.opt_KT1.add(5, page, "登録");
  add.move(120, 120, 1000, 300);
  label(c.slope_heads, 0, page, "X", 1950, 570, 1000).set_alignment(ui::Align::Center);
  label(c.slope_heads, 1, page, "Y", 3000, 570, 1000).set_alignment(ui::Align::Center);
  const char* rows[] = {"斜面部下端 Ａ", "斜面部上端 Ｂ"};
  for (int r = 0; r < 2; ++r) {
    const double top = 870 + r * kRowStep;
    label(c.lbl_KT, 22 + r, page, "▼", 120, top + 30, 240).set_visible(r == 0);
    label(c.lbl_KT, 20 + r, page, rows[r], 390, top + 30, 1500);
    for (int col = 0; col < 2; ++col) c.txt_KT3.add(2 * r + col, page).move(1950 + col * 1050, top, 1000, 300);
  }
}

}  // namespace

CheckPointControls::CheckPointControls(app::Form1& form) {
  build_check_point_page(*this, form);
  build_backfill_page(*this, form);
  build_slope_page(*this, form);
  installed = this;
}

CheckPointControls& kt_controls() { return *installed; }

}  // namespace qdx::section
