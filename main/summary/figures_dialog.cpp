#include "main/summary/figures_dialog.h"

#include "main/app/tab_order.h"

namespace qdx::summary {

FrmFiguresDialog::FrmFiguresDialog(ui::Form& owner) : ui::Form(&owner), CmdOK(*this, "終了") {
  name = "FrmFiguresDialog";
  set_caption("小数点以下桁数");
  set_fixed_dialog(true);
  // A little wider than its design, so that the captions fit the fonts
  // installed here.
  resize(3390, 1005);
  const char* captions[] = {"小数点以下を1桁に設定", "小数点以下を２桁に設定", "小数点以下を３桁に設定"};
  const double tops[] = {96, 384, 672};
  for (int i = 1; i <= 3; ++i) {
    ui::OptionButton& o = Opt.add(i, *this, captions[i - 1]);
    o.move(144, tops[i - 1], 2460, 252);
  }
  Opt(3).set_value(true);
  CmdOK.move(2688, 576, 588, 396);
  CmdOK.on_click = [this] { cmdOk_Click(); };
  // The button was built first: Tab takes the options before it.
  app::set_tab_chain({&Opt(1), &Opt(2), &Opt(3), &CmdOK});
  set_default_button(CmdOK);
  center_on_screen();
}

void FrmFiguresDialog::cmdOk_Click() {
  confirmed_ = true;
  hide();
}

int FrmFiguresDialog::decimals() const {
  if (!confirmed_) return 3;
  for (int i = 1; i <= 3; ++i)
    if (Opt(i).value()) return i;
  return 3;
}

}  // namespace qdx::summary
