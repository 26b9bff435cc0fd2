#include "main/waves/formula_window.h"

#include <algorithm>

#include "main/waves/formula_pictures.h"
#include "main/waves/formula_texts.h"

namespace qdx::waves {

namespace {

constexpr double kWindowWidth = 7560, kWindowHeight = 9840;
constexpr double kFrameWidth = 7000;
constexpr double kTextTop = 3660, kTextHeight = 5160;
constexpr int kEscape = 27;  // the key code of Escape

}  // namespace

FormulaWindow::FormulaWindow(ui::Form& main_window)
    : ui::Form(&main_window),
      SSTab1(*this, kFormulaTabs),
      Frame4(SSTab1.page(0)),
      Image1(Frame4),
      Text1(Frame4, true),
      main_(main_window) {
  name = "Form2";
  set_caption("津波式");
  set_fixed_dialog(true);
  // Larger than the 6060 × 8205 twips the window was laid out in: the five tab captions need
  // more room in the installed fonts, and the longest text (19 lines) needs
  // the taller box of their wider line spacing to show without scrolling.
  resize(kWindowWidth, kWindowHeight);
  SSTab1.move(60, 120, kWindowWidth - 105, kWindowHeight - 210);
  for (int k = 0; k < kFormulaTabs; ++k) SSTab1.set_tab_caption(k, formula_tab_caption(k));
  Frame4.resize(kFrameWidth, kTextTop + kTextHeight + 60);
  // The picture box draws a one-pixel frame around its 337 × 225 pixels.
  Image1.move((kFrameWidth - 5055) / 2 - 15, 180 - 15, 5055 + 30, 3375 + 30);
  Text1.move(300, kTextTop, kFrameWidth - 600, kTextHeight);
  Text1.set_border(false);
  Text1.set_back_color(ui::kButtonFace);
  Text1.set_font(ui::Font{"ＭＳ 明朝", 9});
  // The explanation is there to be read: it takes no typing, and no focus
  // that its borderless box could not show.
  Text1.set_locked(true);
  Text1.set_tab_stop(false);
  SSTab1.on_click = [this](int) { SSTab1_Click(); };
  // A window without a 取消 button: Escape closes it as its close box does.
  on_key_down = [this](int& key_code, int) {
    if (key_code != kEscape) return;
    key_code = 0;
    close();
  };
}

void FormulaWindow::Form_Load() {
  double left = main_.left() + main_.width();
  // A main window at the right edge of the screen would push the window off
  // it: it then stands as far right as the screen allows.
  if (left + width() > screen_width()) left = std::max(0.0, screen_width() - width());
  move(left, main_.top());
  if (SSTab1.tab() != 0)
    SSTab1.set_tab(0);  // runs the tab handler
  else
    SSTab1_Click();
}

void FormulaWindow::SSTab1_Click() {
  const int tab = SSTab1.tab();
  Frame4.set_border(false);
  Frame4.set_container(SSTab1.page(tab));
  Frame4.move(240, 660);
  Frame4.set_visible(true);
  draw_formula_picture(Image1, tab);
  Text1.set_text(formula_text(tab));
}

}  // namespace qdx::waves
