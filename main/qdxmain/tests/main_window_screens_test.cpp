// The main window with every subsystem put in, as the program starts it:
// every screen and sub-tab keeps its controls inside the window and shows
// their captions whole, at the opening size and enlarged.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "main/app/tests/app_fixture.h"
#include "main/datastore/design_data.h"
#include "main/loads/other_forces_screen.h"
#include "main/qdxmain/subsystems.h"
#include "main/waves/basic_wave_cells.h"
#include "main/waves/wave_screen.h"
#include "platform/ui/grids.h"
#include "platform/ui/tests/inside_window.h"
#include "platform/ui/tests/user_input.h"

#include <QRect>
#include <QWidget>
#include <set>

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
  std::vector<std::string> walk_screens(const std::string& name, std::vector<int> screens = {0, 1, 2, 3, 4, 5, 6, 7}) {
    std::vector<std::string> found;
    for (int s : screens) {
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

// The fishing-port standard lays the design-conditions, ground and wave
// screens out apart from the harbour standard.
TEST_F(MainWindowScreens, EverySubTabInsideTheWindowAtTheOpeningSize) {
  open_example();
  form->resize(app::Form1::kOpeningWidth, app::Form1::kOpeningHeight);
  EXPECT_EQ(walk_screens("opening"), std::vector<std::string>{});
  data::design_data().conditions.design_standard = 2;
  form->show_all_screens();
  EXPECT_EQ(walk_screens("opening_fishing_port", {0, 1, 6}), std::vector<std::string>{});
}

// Enlarged, every screen still keeps its controls inside the window (the
// frames that grow with their grids stay inside their pages).
TEST_F(MainWindowScreens, EverySubTabInsideTheWindowEnlarged) {
  open_example();
  form->resize(ui::to_twips(1100), ui::to_twips(840));
  EXPECT_EQ(walk_screens("enlarged"), std::vector<std::string>{});
}

// The rows and the columns a person sees in a grid: the cells met along a
// line down its second column and along a line across its second data row.
std::pair<int, int> rows_and_cols_seen(const ui::GridBase& grid) {
  const int w = grid.widget()->width(), h = grid.widget()->height();
  const int x = 40;  // past the narrow first column
  std::set<int> rows, cols;
  for (int y = 0; y < h; ++y)
    if (auto [r, c] = ui::testing::cell_seen_at(grid, QPoint(x, y)); r >= grid.fixed_rows()) rows.insert(r);
  int across = -1;
  for (int y = 0; y < h && across < 0; ++y)
    if (auto [r, c] = ui::testing::cell_seen_at(grid, QPoint(x, y)); r == grid.fixed_rows() + 1) across = y;
  for (int px = 0; px < w && across >= 0; ++px)
    if (auto [r, c] = ui::testing::cell_seen_at(grid, QPoint(px, across)); c >= grid.fixed_cols()) cols.insert(c);
  return {static_cast<int>(rows.size()), static_cast<int>(cols.size())};
}

// The main window enlarged: each grid of the other-forces screen, with its
// frame, takes all of the added width and half of the added height, and
// shows more of its 18-pixel rows and more columns; the harbour wave grids
// only widen (they show all their rows already). 100 x 360 pixels more show
// ten more rows and at least one more column; 300 more across show every
// column. Back at the opening size, or smaller, every grid has its laid-out
// size again.
TEST_F(MainWindowScreens, TheGridsTakeTheRoomOfALargerWindow) {
  open_example();
  form->resize(app::Form1::kOpeningWidth, app::Form1::kOpeningHeight);
  form->opt_menu(2).click();
  form->tab_gm(2).set_tab(0);
  form->show();
  ui::do_events();
  ui::XqvGrid& upper = loads::other_forces_screen()->Aflg_gm9(0);
  ui::XqvGrid& lower = loads::other_forces_screen()->Aflg_gm9(1);
  waves::WaveScreen& waves = *waves::wave_screen();
  ui::XqvGrid* wave_grids[] = {&waves.Aflg_namiK(waves::kHarbour), &waves.Aflg_namiS(waves::kHarbour),
                               &waves.Aflg_namiH(waves::kHarbour)};
  auto geometry = [](const ui::Control& c) { return c.widget()->geometry(); };
  const QRect upper_at = geometry(upper), lower_at = geometry(lower);
  const QRect upper_frame = geometry(form->fra_gm9(0)), lower_frame = geometry(form->fra_gm9(1));
  const auto seen = rows_and_cols_seen(upper);
  const int all_cols = upper.cols() - upper.fixed_cols();
  ASSERT_LT(seen.second, all_cols);
  QRect wave_at[3];
  for (int k = 0; k < 3; ++k) wave_at[k] = geometry(*wave_grids[k]);

  for (int wider : {100, 300}) {
    SCOPED_TRACE(wider);
    form->resize(app::Form1::kOpeningWidth + ui::to_twips(wider), app::Form1::kOpeningHeight + ui::to_twips(360));
    ui::do_events();
    EXPECT_EQ(geometry(upper), upper_at.adjusted(0, 0, wider, 180));
    EXPECT_EQ(geometry(lower), lower_at.adjusted(0, 0, wider, 180));
    EXPECT_EQ(geometry(form->fra_gm9(0)), upper_frame.adjusted(0, 0, wider, 180));
    EXPECT_EQ(geometry(form->fra_gm9(1)), lower_frame.adjusted(0, 180, wider, 360));
    for (int k = 0; k < 3; ++k) EXPECT_EQ(geometry(*wave_grids[k]), wave_at[k].adjusted(0, 0, wider, 0)) << k;
    const auto grown = rows_and_cols_seen(upper);
    if (wider == 100) {
      EXPECT_EQ(grown.first, seen.first + 10);
      EXPECT_GT(grown.second, seen.second);
    } else {
      EXPECT_GE(grown.first, seen.first + 10);
      EXPECT_EQ(grown.second, all_cols);
    }
    EXPECT_DOUBLE_EQ(upper.height(), 2670);  // the code's place stays as laid out
    screenshot(*form, "other_forces_enlarged_" + std::to_string(wider));
  }

  for (double shrink : {0, 600}) {
    form->resize(app::Form1::kOpeningWidth - shrink, app::Form1::kOpeningHeight - shrink);
    ui::do_events();
    EXPECT_EQ(geometry(upper), upper_at) << shrink;
    EXPECT_EQ(geometry(lower), lower_at) << shrink;
    EXPECT_EQ(geometry(form->fra_gm9(1)), lower_frame) << shrink;
    EXPECT_EQ(rows_and_cols_seen(upper), seen) << shrink;
    for (int k = 0; k < 3; ++k) EXPECT_EQ(geometry(*wave_grids[k]), wave_at[k]) << k;
  }
}

}  // namespace
}  // namespace qdx::program
