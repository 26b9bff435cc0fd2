// Sub-tabs 2 "終局/使用限界時波浪条件" and 3 "疲労限界時波浪条件" of the
// wave screen: their controls, the notes of the standard in force and the
// study tide level box.
#include "main/app/form1.h"
#include "main/app/tab_order.h"
#include "main/waves/basic_wave_cells.h"
#include "main/waves/wave_grid_layout.h"
#include "main/waves/wave_screen.h"

namespace qdx::waves {

namespace {

constexpr const char* kAPositionCaption = "有義波高の5倍離れた地点の地盤高";
// Where the notes of the two pages stand under each standard.
constexpr double kHarbourNoteTops[2] = {3780, 6000};
constexpr double kFishingNoteTops[2] = {3000, 5520};
// The fatigue page's note stands under the rank grid, 390 twips above the
// page's bottom at the main window's opening size: it is two lines high
// (its text takes one) rather than the limit-state note's 480.
constexpr double kNoteHeights[2] = {480, 360};
constexpr double kLimitRight = 4380;  // left edge of the buttons beside the sketch
constexpr double kLimitRightWidth = 6885;
constexpr double kFatigueLeft = 3480;  // left edge of the rank grids
constexpr double kFatigueWidth = 7755;

}  // namespace

void WaveScreen::build_limit_state_page() {
  ui::Frame& page = form_.page(6, 2);
  for (int k : {kHarbour, kFishingPort}) {
    ui::XqvGrid& g = Aflg_namiS.add(k, page);
    if (k == kHarbour)
      g.move(300, 300, 10965, 2205 + kExtraHeaderHeight);
    else
      g.move(720, 480, 9195, 1965 + kExtraHeaderHeight);
    // The harbour grid's columns pass its width: a larger window shows
    // more of them (every row shows already). The fishing-port grid is as
    // wide as its columns.
    if (k == kHarbour) g.follow_room({0, 0, 1, 0});
    g.set_visible(false);
  }
  img_gm20 = std::make_unique<ui::PictureBox>(page);
  img_gm20->move(300, 2880, 3840, 3000);
  // Beside the sketch: the level button above the note (harbour only), the
  // copy and other-force buttons below it.
  Lbl_GenA = std::make_unique<ui::Label>(page, kAPositionCaption);
  Lbl_GenA->move(kLimitRight, 2955, 3600, 240);
  Cmd_GenA = std::make_unique<ui::CommandButton>(page, "計 算");
  Cmd_GenA->move(kLimitRight + 3720, 2880, 1095, 360);
  Cmd_GenA->on_click = [this] { Cmd_GenA_Click(); };
  ui::Label& note = Lbl_Nami.add(0, page);
  note.move(kLimitRight, kHarbourNoteTops[0], kLimitRightWidth, kNoteHeights[0]);
  note.set_word_wrap(true);
  Command1 = std::make_unique<ui::CommandButton>(page, "基本設計 HWL/LWL の波浪条件を終局限界の波浪条件へコピーする");
  Command1->move(kLimitRight, 4380, kLimitRightWidth, 390);
  Command1->on_click = [this] { Command1_Click(); };
  Cmd_GenGai = std::make_unique<ui::CommandButton>(page, "限界状態時他外力の設定");
  Cmd_GenGai->move(kLimitRight, 4920, 3300, 420);
  Cmd_GenGai->on_click = [this] { Cmd_GenGai_Click(); };
}

void WaveScreen::build_fatigue_page() {
  ui::Frame& page = form_.page(6, 3);
  for (int k : {kHarbour, kFishingPort}) {
    ui::XqvGrid& g = Aflg_namiH.add(k, page);
    // Taller than the layout of fifteen ranks: the sixteenth rank row and
    // the header of three lines show without scrolling.
    if (k == kHarbour)
      g.move(kFatigueLeft, 480, kFatigueWidth, 5400);
    else
      g.move(kFatigueLeft, 480, kFatigueWidth, 5010);
    // The harbour grid's columns pass its width: a larger window shows
    // more of them (every row shows already). The fishing-port grid is as
    // wide as its columns.
    if (k == kHarbour) g.follow_room({0, 0, 1, 0});
    g.set_visible(false);
  }
  Lbl_Nami.add(2, page, "※ 最大波高ランクから入力して下さい。").move(kFatigueLeft, 180, kFatigueWidth, 240);
  fra_gm21 = std::make_unique<ui::Frame>(page, std::string());
  fra_gm21->move(120, 420, 3240, 660);
  Label1 = std::make_unique<ui::Label>(*fra_gm21, "検討潮位");
  Label1->move(180, 285, 1200, 240);
  txt_gm21 = std::make_unique<ui::NumberBox>(*fra_gm21);
  txt_gm21->move(1500, 240, 1100, 300);
  txt_gm21->on_got_focus = [this] { txt_gm21_GotFocus(); };
  txt_gm21->on_lost_focus = [this] { txt_gm21_LostFocus(); };
  Lbl_GenB = std::make_unique<ui::Label>(page, kAPositionCaption);
  Lbl_GenB->move(120, 1260, 3300, 240);
  Cmd_GenB = std::make_unique<ui::CommandButton>(page, "計 算");
  Cmd_GenB->move(120, 1560, 1095, 360);
  Cmd_GenB->on_click = [this] { Cmd_GenB_Click(); };
  img_gm21 = std::make_unique<ui::PictureBox>(page);
  img_gm21->move(120, 2160, 3240, 3000);
  // Tab takes the left column (the level and "計 算") before the grid.
  app::set_tab_chain({txt_gm21.get(), Cmd_GenB.get(), &Aflg_namiH(kHarbour), &Aflg_namiH(kFishingPort)});
  ui::Label& note = Lbl_Nami.add(1, page);
  note.move(kFatigueLeft, kHarbourNoteTops[1], kFatigueWidth, kNoteHeights[1]);
  note.set_word_wrap(true);
}

void WaveScreen::show_notes(bool harbour) {
  const char* text = harbour ? "※ 水深 ｈ’、ｄ における地盤高等は、基本設計波浪条件で設定した値を使用します。"
                             : "※ 水深 ｈ、ｄ における地盤高等は、基本設計波浪条件で設定した値を使用します。";
  const double* tops = harbour ? kHarbourNoteTops : kFishingNoteTops;
  for (int k : {0, 1}) {
    Lbl_Nami(k).set_caption(text);
    Lbl_Nami(k).move(Lbl_Nami(k).left(), tops[k]);
  }
  for (ui::Control* c : std::initializer_list<ui::Control*>{Lbl_GenA.get(), Cmd_GenA.get(), Lbl_GenB.get(), Cmd_GenB.get()})
    c->set_visible(harbour);
}

void WaveScreen::txt_gm21_GotFocus() { txt_gm21->select_all(); }

// A number gets its three decimals; any other text stays for the person to
// mend (it is collected as the number it begins with).
void WaveScreen::txt_gm21_LostFocus() { txt_gm21->reformat(3, ui::NumberPolicy::WholeNumberOnly); }

}  // namespace qdx::waves
