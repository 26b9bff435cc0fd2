/*
 * Builds the customization window: headings, a grid of 24 text boxes (four rows of six), a hidden
 * pair of title-side options, and OK and Cancel buttons. Form_Load reads the stored title side
 * from the program folder and selects its option. OK writes the choice back and reports a failed
 * write, and both buttons close the window.
 */
#include "main/app/custom_window.h"

#include "main/app/help_files.h"
#include "main/app/program_state.h"
#include "platform/ui/dialogs.h"

namespace qdx::app {

CustomWindow::CustomWindow(ui::Form* owner, const std::string& program_folder)
    : ui::Form(owner), title_frame(*this, "図形式帳票（横方向）の向き"), folder_(program_folder) {
  name = "Custom1";
  set_caption("カスタマイズ");
  resize(13245, 11010);
  set_fixed_dialog(true);
  const char* situations[] = {"波圧時", "地震時", "津波時"};
  const char* patterns[] = {"波の山", "波の谷", "港外側", "港内側", "押し波", "引き波"};
  const char* levels[] = {"潮位A", "潮位B", "潮位C", "潮位D"};
  // Labels are numbered in order: 0 to 2 are situations, 3 to 8 are patterns, 9 to 12 are levels.
  int label = 0;
  for (int s = 0; s < 3; ++s) labels.add(label++, *this, situations[s]).move(1800 + s * 3600, 240, 3480, 300);
  for (int p = 0; p < 6; ++p) labels.add(label++, *this, patterns[p]).move(1800 + p * 1800, 600, 1680, 300);
  for (int t = 0; t < 4; ++t) labels.add(label++, *this, levels[t]).move(240, 1020 + t * 480, 1400, 300);
  // k % 6 is the column and k / 6 the row. For example, k = 7 is placed at (3600, 1440).
  for (int k = 0; k < 24; ++k) Text1.add(k, *this).move(1800 + (k % 6) * 1800, 960 + (k / 6) * 480, 1680, 360);
  title_frame.move(240, 3120, 4200, 1200);
  opt_f.add(0, title_frame, "タイトル左").move(240, 360, 1800, 300);
  opt_f.add(1, title_frame, "タイトル右").move(240, 720, 1800, 300);
  // The title side is kept, but its frame is not offered.
  title_frame.set_visible(false);
  title_frame.set_enabled(false);
  cmd.add(0, *this, "O K").move(9480, 10080, 1560, 450);
  cmd.add(1, *this, "ｷｬﾝｾﾙ").move(11160, 10080, 1560, 450);
  cmd.on(&ui::CommandButton::on_click, [this](int i) { cmd_Click(i); });
  set_default_button(cmd(0));
  set_cancel_button(cmd(1));
}

void CustomWindow::Form_Load() {
  center_on_screen();
  title_side = subReadZumenDat(folder_);
  // Any stored value other than 1 selects the left option.
  opt_f(title_side == 1 ? 1 : 0).set_value(true);
}

void CustomWindow::cmd_Click(int index) {
  if (index == 0) {
    // Option 0 is stored as 0 and anything else as 1.
    title_side = opt_f(0).value() ? 0 : 1;
    if (!subWriteZumenDat(folder_, title_side))
      ui::msg_box("図形式帳票設定ﾌｧｲﾙ［ZUMEN.DAT］を開けません。", ui::Buttons::OK, ui::Icon::None, kApplicationTitle);
  }
  close();
}

}  // namespace qdx::app
