#include "main/app/splash_window.h"

namespace qdx::app {

SplashWindow::SplashWindow(const std::string& version)
    : lblProductName(*this, "Molvane"), lblVersion(*this, "ﾊﾞｰｼﾞｮﾝ " + version) {
  name = "frmSplash";
  set_borderless(true);
  resize(4800, 3000);
  center_on_screen();
  set_back_color(ui::rgb(24, 52, 96));
  lblProductName.set_font({"ＭＳ Ｐゴシック", 20.25, true, true});
  lblProductName.set_alignment(ui::Align::Center);
  lblProductName.set_fore_color(ui::kWhite);
  lblProductName.set_transparent(true);
  lblProductName.move(1650, 960, 1800, 600);
  lblVersion.set_font({"ＭＳ Ｐゴシック", 12, true});
  lblVersion.set_alignment(ui::Align::Right);
  lblVersion.set_fore_color(ui::kWhite);
  lblVersion.set_transparent(true);
  lblVersion.move(1380, 1620, 3300, 400);  // right edge as a label at 3180 would show it
  // Any key closes the splash window.
  on_key_press = [this](int&) { hide(); };
}

void SplashWindow::show_now() {
  show();
  ui::do_events();
}

}  // namespace qdx::app
