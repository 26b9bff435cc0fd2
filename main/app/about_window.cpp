/*
 * Builds the version window: two title labels, a version line, four contact rows, a notice and an
 * OK button, placed by fixed coordinates. The last contact row looks and acts like a link:
 * clicking it turns it purple and opens the maker's web page with a query built from the local
 * time. OK is both the default and the cancel button, so Enter and Escape both close the window.
 */
#include "main/app/about_window.h"

#include <ctime>

#include "main/app/help_files.h"
#include "platform/ui/shell.h"

namespace qdx::app {

namespace {
struct Contact {
  const char* label;
  const char* value;
};
// The maker's contact data.
const Contact kContacts[] = {
    {"TEL：", "03-0000-0000"},
    {"FAX：", "03-0000-0001"},
    {"E-Mail：", "support@example.com"},
    {"URL：", kMakerWebPage},
};
}  // namespace

AboutWindow::AboutWindow(ui::Form* owner, const std::string& version)
    : ui::Form(owner), lblVersion(*this, "ﾊﾞｰｼﾞｮﾝ " + version), notice(*this), cmdOK(*this, "OK") {
  name = "frmAbout";
  set_caption("Molvaneのﾊﾞｰｼﾞｮﾝ情報");
  resize(4950, 3855);
  set_fixed_dialog(true);
  auto& t0 = lblTitle.add(0, *this, "Molvane");
  t0.set_font({"ＭＳ Ｐゴシック", 11.25, true});
  t0.move(900, 240, 1500, 330);
  auto& t1 = lblTitle.add(1, *this, "for Windows");
  t1.set_font({"ＭＳ Ｐ明朝", 11.25, true, true});
  t1.move(2400, 240, 1800, 330);
  lblVersion.set_font({"ＭＳ ゴシック", 9.75});
  lblVersion.move(900, 660, 3600, 300);
  for (int i = 0; i < 4; ++i) {
    auto& l = contact_labels.add(i, *this, kContacts[i].label);
    l.move(240, 1140 + i * 360, 900, 300);
    // The text boxes take indexes 2 to 5 (i + 2) while their labels take 0 to 3, so contact(5)
    // below is the fourth row, the web page.
    auto& t = contact.add(i + 2, *this);
    t.set_text(kContacts[i].value);
    t.set_locked(true);
    t.set_border(false);
    t.move(1200, 1140 + i * 360, 3500, 300);
  }
  ui::TextBox& url = contact(5);
  url.set_fore_color(ui::rgb(0, 0, 255));
  url.set_font({"ＭＳ Ｐゴシック", 9, false, false, true});
  url.set_mouse_pointer(ui::Pointer::Hand);
  url.on_click = [this] { Text5_Click(); };
  notice.set_caption("本製品は著作権法により保護されています。");
  notice.set_alignment(ui::Align::Center);
  notice.move(120, 2700, 4710, 300);
  cmdOK.move(1875, 3120, 1200, 375);
  cmdOK.on_click = [this] { close(); };
  set_default_button(cmdOK);
  set_cancel_button(cmdOK);
}

void AboutWindow::Text5_Click() {
  // The new color marks the link as visited.
  contact(5).set_fore_color(ui::rgb(128, 0, 128));
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The query comes from time_query applied to the current local time.
  ui::shell().open_web(std::string(kMakerWebPage) + time_query(local));
}

}  // namespace qdx::app
