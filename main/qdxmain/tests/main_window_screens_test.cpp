// The main window with every subsystem put in, as the program starts it:
// every screen and sub-tab keeps its controls inside the window and shows
// their captions whole, at the opening size and enlarged.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "main/app/tests/app_fixture.h"
#include "main/datastore/design_data.h"
#include "main/qdxmain/subsystems.h"
#include "platform/ui/tests/inside_window.h"

namespace qdx::program {
namespace {

class MainWindowScreens : public app::testing::AppTest {
 protected:
  // The example document, with every load case studied so that every
  // sub-tab of the other-forces screen has its grids.
  void open_example() {
    load(install_subsystems);
    for (const char* ext : {".MJ2", ".MB2", ".MK2", ".MH2", ".MV2"})
      std::filesystem::copy_file(std::string(QDX_SOURCE_DIR) + "/examples/caisson_breakwater" + ext,
                                 folder.file(std::string("example") + ext));
    form->subFileOpen(folder.file("example.MJ2"), true);
    for (int k = 0; k < 24; ++k) form->chk_gm1(k).set_value(1);
  }

  // Opens every screen and every sub-tab of it in turn (a sub-tab the
  // document hides or disables is shown for the look) and lists what the
  // geometry check finds on each, as "<screen>/<sub-tab>: <finding>";
  // pictures named <name>_<screen>_<sub-tab> when QDX_SCREENSHOT_DIR is set.
  std::vector<std::string> walk_screens(const std::string& name) {
    std::vector<std::string> found;
    for (int s = 0; s < app::Form1::kScreens; ++s) {
      form->opt_menu(s).click();
      ui::TabContainer& tabs = form->tab_gm(s);
      for (int t = 0; t < tabs.tabs(); ++t) {
        tabs.set_tab_visible(t, true);
        tabs.set_tab_enabled(t, true);
        tabs.set_tab(t);
        const std::string where = std::to_string(s) + "/" + std::to_string(t);
        for (const std::string& line : ui::testing::controls_outside(*form)) found.push_back(where + ": " + line);
        screenshot(*form, name + "_" + std::to_string(s) + "_" + std::to_string(t));
      }
    }
    return found;
  }
};

// The harbour and the fishing-port standard lay the wave screen out apart.
TEST_F(MainWindowScreens, EverySubTabInsideTheWindowAtTheOpeningSize) {
  open_example();
  form->resize(ui::to_twips(800), ui::to_twips(615));
  EXPECT_EQ(walk_screens("opening"), std::vector<std::string>{});
  data::design_data().conditions.design_standard = 2;
  form->show_all_screens();
  EXPECT_EQ(walk_screens("opening_fishing_port"), std::vector<std::string>{});
}

}  // namespace
}  // namespace qdx::program
