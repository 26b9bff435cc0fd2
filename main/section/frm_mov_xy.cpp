#include "main/section/frm_mov_xy.h"

#include "main/datastore/design_data.h"
#include "main/section/settlement_shift.h"

namespace qdx::section {

namespace {

constexpr double kWidth = 4440;
constexpr int kHorizontal = 0, kSettlement = 1;

void emphasise(ui::Label& label) {
  ui::Font font;
  font.bold = true;
  label.set_font(font);
  label.set_fore_color(ui::qb_color(1));
}

}  // namespace

FrmMovXY::FrmMovXY(ui::Form* owner)
    : ui::Form(owner), mark(*this, "※"), note(*this, "設定した沈下量分、ブロックや検討点の位置を移動させます。") {
  name = "FrmMovXY";
  set_caption("沈下によるデータ移動");
  set_fixed_dialog(true);
  Label1.add(kSettlement, *this, "沈下量  (m)").move(300, 300, 1140, 270);
  Text1.add(kSettlement, *this).move(1500, 240, 915, 270);
  mark.move(300, 780, 240, 375);
  note.move(540, 780, 2595, 480);
  note.set_word_wrap(true);
  emphasise(mark);
  emphasise(note);
  // The horizontal shift sits just below the client area of the lower
  // height, so that only the taller window shows it.
  Label1.add(kHorizontal, *this, "横移動量 (m)").move(300, kHiddenHeight + 120, 1140, 270);
  Text1.add(kHorizontal, *this).move(1500, kHiddenHeight + 60, 915, 270);
  Command1.add(0, *this, "OK").move(3420, 240, 795, 375);
  Command1.add(1, *this, "Cancel").move(3420, 780, 795, 375);
  for (int i : {kHorizontal, kSettlement}) {
    ui::NumberBox& box = Text1(i);
    box.set_alignment(ui::Align::Right);
    box.on_got_focus = [&box] { box.select_all(); };
    box.on_lost_focus = [&box] { box.reformat(3, ui::NumberPolicy::LeadingNumber); };
  }
  ui::set_tab_order({&Text1(kSettlement), &Command1(0), &Command1(1), &Text1(kHorizontal)});
  Command1(0).on_click = [this] { Command1_Click(0); };
  Command1(1).on_click = [this] { Command1_Click(1); };
  set_cancel_button(Command1(1));
  on_dbl_click = [this] { Form_DblClick(); };
}

void FrmMovXY::Form_Load() {
  for (int i : {kHorizontal, kSettlement}) Text1(i).show_value(0, 3);
  lower_shown_ = false;
  resize(kWidth, kHiddenHeight);
}

void FrmMovXY::Form_DblClick() {
  lower_shown_ = !lower_shown_;
  resize(kWidth, lower_shown_ ? kShownHeight : kHiddenHeight);
}

void FrmMovXY::Command1_Click(int index) {
  if (index == 0) {
    // A box still focused has not been reformatted: it reads as typed.
    const double h = Text1(kHorizontal).value(), s = Text1(kSettlement).value();
    shift_section(data::design_data(), h, -s);
  }
  close();
}

void show_FrmMovXY(ui::Form* owner) {
  FrmMovXY window(owner);
  window.Form_Load();
  window.center_on(owner);
  window.show_modal();
}

}  // namespace qdx::section
