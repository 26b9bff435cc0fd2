// Every window of the main program, opened the way the program opens it,
// on a laptop's screen (1366 x 768 less a task bar) and on a desktop's
// (1920 x 1080): on the laptop each lies inside the screen's available
// area, every control it shows can be brought into view, and Tab stops only
// where the person sees the control (a window larger than the screen
// scrolls it there); on the desktop each opens with the size and at the
// place it has where no screen edge holds it in.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QStyle>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "main/app/about_window.h"
#include "main/app/engine_run.h"
#include "main/app/splash_window.h"
#include "main/app/tests/app_fixture.h"
#include "main/app/tests/engine_folder.h"
#include "main/blocks/frm_blk_ksn.h"
#include "main/blocks/frm_blk_kuk.h"
#include "main/blocks/frm_blk_nin.h"
#include "main/blocks/frm_blk_sho.h"
#include "main/conditions/frm_fai.h"
#include "main/conditions/frm_p_safety_factor.h"
#include "main/datastore/design_data.h"
#include "main/eccentric/fishing_port_window.h"
#include "main/qdxmain/subsystems.h"
#include "main/section/frm_mov_xy.h"
#include "main/summary/figures_dialog.h"
#include "main/summary/settle_window.h"
#include "main/trial/frm_tu_wtl.h"
#include "main/trial/frm_tu_wtl_res.h"
#include "main/waves/formula_toggle.h"
#include "main/waves/formula_window.h"
#include "main/waves/frm_cal_l.h"
#include "main/waves/tsunami_page.h"
#include "main/waves/wave_screen.h"
#include "platform/text/cp932.h"
#include "platform/ui/tests/inside_window.h"
#include "platform/ui/tests/user_input.h"

namespace qdx::program {
namespace {

namespace sfs = std::filesystem;

// A window as the walk met it: its name, the state it was looked at in,
// and the parts it keeps out of sight until a person enlarges it.
using Look = std::function<void(ui::Form& window, const std::string& label,
                                std::initializer_list<const ui::Control*> shown_when_enlarged)>;

class WindowsOnScreen : public app::testing::AppTest {
 protected:
  // Opens every input window of the main program, and the windows they
  // open, on a new document; `look` sees each in every state it is laid out
  // for.
  void open_input_windows(const Look& look) {
    load(install_subsystems);
    look_at_modal_windows(look);
    look(*form, "Form1", {});
    {
      app::SplashWindow splash("1.0.0");
      look(splash, "frmSplash", {});
      splash.hide();
    }
    for (const bool trial : {false, true}) {
      app::ProgressWindow progress(form.get(), trial);
      look(progress, trial ? "frmProgress trial" : "frmProgress", {});
      progress.hide();
    }
    form->menu("ver").click();
    form->mnuOpt_Click();
    conditions::show_FrmPSafetyFactor(form->left(), form->top());
    conditions::show_frmFai(form.get(), data::design_data().ground.ground_edit_copy[0].n_value_profile);
    app::screen_services().FrmMovXY();
    app::screen_services().FrmCalL();
    data::design_data().conditions.check_point_count = 2;
    for (const int mode : {0, 1}) app::screen_services().FrmGenGai(mode);
    for (const int HtSw : {0, 1}) app::screen_services().FrmInpHatT(HtSw);

    data::BlocksData& blocks = data::design_data().blocks;
    const double water = data::design_data().conditions.water_unit_weight;
    blocks::show_FrmBlkNin(form.get(), blocks, 0, true);
    for (const bool cellular : {false, true}) blocks::show_FrmBlkKsn(form.get(), blocks, 0, true, cellular);
    for (const bool rectangle : {true, false}) blocks::show_FrmBlkKuk(form.get(), blocks, water, 0, true, rectangle);
    write_shape_folder();
    blocks::show_FrmBlkSho(form.get(), blocks, 0, true);

    form->opt_menu(6).click();
    form->tab_gm(6).set_tab(1);
    waves::wave_screen()->tsunami->Command2.click();
    if (waves::FormulaWindow* formulas = waves::formula_toggle()->form2()) look(*formulas, "Form2", {});
    waves::wave_screen()->tsunami->Command2.click();

    write_time_history();
    trial::show_FrmTuWtl(form.get());
    write_trial_results();
    trial::show_FrmTuWtlRes(form.get());
  }

  // Runs the engine on the example and opens every window that shows its
  // results, and the windows they open.
  void open_result_windows(const Look& look) {
    load(install_subsystems);
    app::testing::install_engine(folder);
    for (const char* ext : {".MJ2", ".MB2", ".MK2", ".MH2", ".MV2"})
      sfs::copy_file(sfs::path(QDX_SOURCE_DIR) / ("examples/caisson_breakwater" + std::string(ext)),
                     docs.file("caisson_breakwater" + std::string(ext)));
    form->subFileOpen(docs.file("caisson_breakwater.MJ2"), true);
    look_at_modal_windows(look);
    for (int i = 0; i < 4; ++i) dialogs.answers.push_back(ui::Answer::Yes);
    form->engine_timeout_ms = 120 * 1000;
    form->menu("sakusei").click();  // the result window follows the run
    ASSERT_TRUE(folder.exists("QBTRES.DAT"));
    for (const char* entry : {"henshin", "henshin_OLD", "mnuSuberi", "matome", "MnuFuyuji"}) form->menu(entry).click();
  }

  // Every window shown modally is looked at, in each state it is laid out
  // for, and opens the windows it opens in turn.
  void look_at_modal_windows(const Look& look) {
    dialogs.on_modal = [this, look](ui::Form& f) {
      if (f.name == "FrmPSafetyFactor") {
        auto& w = static_cast<conditions::FrmPSafetyFactor&>(f);
        look(w, f.name, {});
        w.Command1->click();  // 係数一覧 >>
        look(w, f.name + " 係数一覧", {});
      } else if (f.name == "frmFai") {
        auto& w = static_cast<conditions::FrmFai&>(f);
        for (const int mode : {1, 0}) {
          w.Option1(mode).click();
          look(w, f.name + " " + std::to_string(mode), {});
        }
      } else if (f.name == "FrmMovXY") {
        auto& w = static_cast<section::FrmMovXY&>(f);
        look(w, f.name, {&w.Label1(0), &w.Text1(0)});
        w.on_dbl_click();  // the lower part shows
        look(w, f.name + " lower", {});
      } else if (f.name == "FrmCalL") {
        auto& w = static_cast<waves::FrmCalL&>(f);
        look(w, f.name, {&w.Frame1(0)});
      } else if (f.name == "FrmGenGai" || f.name == "FrmInpHatT") {
        look(f, f.name + " " + std::to_string(++opened_[f.name]), {});
      } else if (f.name == "FrmBlkKsn" || f.name == "FrmBlkKuk") {
        look(f, f.name + " " + std::to_string(++opened_[f.name]), {});
        if (auto* w = dynamic_cast<blocks::FrmBlkKsn*>(&f); w && opened_[f.name] == 1) w->Command1->click();
      } else if (f.name == "FrmBlkSho") {
        look(f, f.name, {});
        static_cast<blocks::FrmBlkSho&>(f).Command1->click();  // the shape chooser
      } else if (f.name == "FrmTuWtl") {
        look(f, f.name, {});
        static_cast<trial::FrmTuWtl&>(f).Command1.click();  // the axes
      } else if (f.name == "FrmTuWtlRes") {
        look(f, f.name, {});
        static_cast<trial::FrmTuWtlRes&>(f).Command3.click();  // the depth of the report
      } else if (f.name == "frmFishingPort") {
        auto& w = static_cast<eccentric::FishingPortWindow&>(f);
        look(w, f.name, {});
        w.txtFai_GotFocus(0);
        w.txtFai_LostFocus(0);
        w.cmdG.click();  // φ 45: one chart
        w.txtFai(0).set_text("37.5");
        w.txtFai_LostFocus(0);
        w.cmdG.click();  // φ between two charts
      } else if (f.name == "frmSettle") {
        look(f, f.name, {});
        static_cast<summary::FrmSettle&>(f).cmnClose.click();  // asks for the figures
      } else if (f.name == "FrmFiguresDialog") {
        look(f, f.name, {});
        static_cast<summary::FrmFiguresDialog&>(f).CmdOK.click();
      } else {
        look(f, f.name, {});
      }
      f.hide();
    };
  }

  void write_shape_folder() {
    sfs::create_directories(folder.file("shapes"));
    folder.write("shapes/A.csv",
                 text::to_cp932("#直立消波ブロック002\r\nTB-A\r\n消波ブロック\r\n2,1,1.5,2.3456,0.8,0.45\r\n1\r\n"
                                "1,2.3456,2.3456\r\n4\r\n0,0\r\n2,0\r\n2,1\r\n0,1\r\n4\r\n1,2,0\r\n2,3,0\r\n3,4,1\r\n"
                                "4,1,0\r\n0\r\n0.8\r\n"));
    app::program_state().shape_folder = folder.file("shapes") + "/";
  }

  // Samples every 3 s from 0 to 7197 s, front level 1.0 m, back 0.0 m.
  static void write_time_history() {
    data::TimeHistory& h = data::design_data().time_history;
    h.history_title = "EVERY3.TXT";
    h.sample_count = 2400;
    h.sample_time.assign(2401, 0);
    h.front_level.assign(2401, 0);
    h.back_level.assign(2401, 0);
    for (int i = 0; i < 2400; ++i) {
      h.sample_time[static_cast<size_t>(i)] = 3.0 * i;
      h.front_level[static_cast<size_t>(i)] = 1.0;
    }
    data::subTuWtlStat(h);
    data::design_data().conditions.trial.trial_time_from = 100;
    data::design_data().conditions.trial.trial_time_to = 7000;
  }

  // A trial result of three points: a has three push sliding entries, b and
  // c one each.
  void write_trial_results() {
    const std::string tail = ",0,3,0,1,1,1,1\r\n";
    std::string s = "#0003\r\n26,12,14,4,5,6\r\n3\r\n";
    s += "3\r\n1.19995,0,1234.25,1.2,0.3" + tail + "1.1998,1.1,1300,1.25,0.31" + tail + "1.25,0.9,1400,1,0" + tail;
    s += "1\r\n1.5,0,10,1,0" + tail + "1\r\n1.6,0,20,1,0" + tail;
    for (int k = 0; k < 9; ++k) s += "0\r\n";
    s += "1\r\n150.5,80.25,4.5,12,1.2,0.3,1,3,0.5,1.1,0.9,1.1,0.9\r\n0\r\n";
    folder.write("untitled_TURES.CSV", s);
  }

  qdx::testing::TempFolder docs;
  std::map<std::string, int> opened_;
};

// The laptop's look: what lies outside the screen or out of reach, and each
// Tab stop a person cannot see, as "<window>: <finding>"; the labels of the
// windows looked at in `seen`.
Look laptop_look(std::vector<std::string>& findings, std::vector<std::string>& seen) {
  return [&findings, &seen](ui::Form& w, const std::string& label,
                            std::initializer_list<const ui::Control*> shown_when_enlarged) {
    seen.push_back(label);
    auto note = [&](const std::string& finding) { findings.push_back(label + ": " + finding); };
    if (!ui::testing::show_active(w)) note("not made the active window");
    if (const std::string out = ui::testing::frame_outside_screen(w); !out.empty()) note("frame" + out);
    for (const std::string& s : ui::testing::layout_out_of_reach(w)) note(s);
    for (const std::string& s : ui::testing::controls_outside(w, shown_when_enlarged)) note(s);
    ui::testing::screenshot(w, "laptop " + label);
    // Tab round the window, at most 300 strokes (a grid takes one a cell).
    QWidget* first = QApplication::focusWidget();
    if (!first || first->window() != w.widget()) return;
    bool left_first = false;
    for (int i = 0; i < 300; ++i) {
      ui::testing::press_key(Qt::Key_Tab);
      QWidget* now = QApplication::focusWidget();
      if (!now || now->window() != w.widget()) {
        note("Tab took the focus out of the window");
        return;
      }
      if (!ui::testing::in_view(w, now)) {
        const QRect r(now->mapTo(w.widget(), QPoint(0, 0)), now->size());
        note("Tab stopped out of view at " + ui::testing::describe_control(now, r));
      }
      if (now == first && left_first) return;
      left_first = left_first || now != first;
    }
  };
}

// The desktop's look: each window the size its code gave it, without
// scroll bars, its layout the whole window below the menu bar, its frame
// inside the screen, and a window its code placed where it was placed; as
// "<window>: <finding>". The frame's top left of each window in `places`.
Look desktop_look(std::vector<std::string>& findings, std::map<std::string, QPoint>& places) {
  return [&findings, &places](ui::Form& w, const std::string& label, std::initializer_list<const ui::Control*>) {
    auto note = [&](const std::string& finding) { findings.push_back(label + ": " + finding); };
    QWidget* window = w.widget();
    const bool placed = window->testAttribute(Qt::WA_Moved);
    const QPoint asked = window->pos();
    w.show();
    ui::do_events();
    places[label] = window->frameGeometry().topLeft();
    ui::testing::screenshot(w, "desktop " + label);
    if (const std::string out = ui::testing::frame_outside_screen(w); !out.empty()) note("frame" + out);
    const QSize given(ui::to_pixels(w.width()), ui::to_pixels(w.height()));
    if (window->size() != given)
      note("shown " + std::to_string(window->width()) + "x" + std::to_string(window->height()) + " for " +
           std::to_string(given.width()) + "x" + std::to_string(given.height()));
    if (ui::testing::layout_scroll_bar(w, Qt::Horizontal) || ui::testing::layout_scroll_bar(w, Qt::Vertical))
      note("a scroll bar");
    auto* bar = window->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    const int top = bar && bar->isVisibleTo(window) ? bar->height() : 0;
    if (w.inner()->geometry() != QRect(0, top, window->width(), window->height() - top)) note("layout moved");
    if (placed && window->pos() != asked) note("moved when it opened");
  };
}

const std::vector<std::string> kInputWindows{
    "Form1",          "frmSplash",          "frmProgress",      "frmProgress trial", "frmAbout",
    "Custom1",        "FrmPSafetyFactor",   "FrmPSafetyFactor 係数一覧", "frmFai 1",     "frmFai 0",
    "FrmMovXY",       "FrmMovXY lower",     "FrmCalL",          "FrmGenGai 1",       "FrmGenGai 2",
    "FrmInpHatT 1",   "FrmInpHatT 2",       "FrmBlkNin",        "FrmBlkKsn 1",       "FrmBlkKsnSL",
    "FrmBlkKsn 2",    "FrmBlkKuk 1",        "FrmBlkKuk 2",      "FrmBlkSho",         "FrmBlkShoSel",
    "Form2",          "FrmTuWtl",           "FrmTuWtlInf",      "FrmTuWtlRes",       "FrmTuWtlResRank"};
const std::vector<std::string> kResultWindows{"frmDispResult", "frmHarbors", "frmFishingPort", "frmGraph1",
                                              "frmGraph2",     "frmSuberi",  "frmSettle",      "FrmFiguresDialog",
                                              "FrmFU"};

TEST_F(WindowsOnScreen, EveryInputWindowFitsALaptopScreen) {
  const ui::testing::ScreenAreaScope laptop(ui::testing::kLaptopArea);
  std::vector<std::string> findings, seen;
  open_input_windows(laptop_look(findings, seen));
  EXPECT_EQ(seen, kInputWindows);
  EXPECT_EQ(findings, std::vector<std::string>{});
}

TEST_F(WindowsOnScreen, EveryResultWindowFitsALaptopScreen) {
  const ui::testing::ScreenAreaScope laptop(ui::testing::kLaptopArea);
  std::vector<std::string> findings, seen;
  open_result_windows(laptop_look(findings, seen));
  EXPECT_EQ(seen, kResultWindows);
  EXPECT_EQ(findings, std::vector<std::string>{});
}

// On a desktop's screen every window opens the size its code gives it,
// where its code places it: the partial factors at the main window's top
// left, narrow and wide, the chart windows in the middle of the screen.
TEST_F(WindowsOnScreen, EveryInputWindowKeepsItsSizeAndPlaceOnADesktop) {
  const ui::testing::ScreenAreaScope desktop(ui::testing::kDesktopArea);
  std::vector<std::string> findings;
  std::map<std::string, QPoint> places;
  open_input_windows(desktop_look(findings, places));
  EXPECT_EQ(places.size(), kInputWindows.size());
  EXPECT_EQ(findings, std::vector<std::string>{});
  const QPoint main_window = places["Form1"];
  EXPECT_EQ(main_window, QPoint((1920 - 800) / 2, (1040 - 615) / 2));
  EXPECT_EQ(places["FrmPSafetyFactor"], main_window);
  EXPECT_EQ(places["FrmPSafetyFactor 係数一覧"], main_window);
}

TEST_F(WindowsOnScreen, EveryResultWindowKeepsItsSizeAndPlaceOnADesktop) {
  const ui::testing::ScreenAreaScope desktop(ui::testing::kDesktopArea);
  std::vector<std::string> findings;
  std::map<std::string, QPoint> places;
  open_result_windows(desktop_look(findings, places));
  EXPECT_EQ(places.size(), kResultWindows.size());
  EXPECT_EQ(findings, std::vector<std::string>{});
  // Placed in twips: within a pixel.
  EXPECT_LE((places["frmGraph1"] - QPoint((1920 - 514) / 2, (1080 - 321) / 2)).manhattanLength(), 1);
  EXPECT_LE((places["frmGraph2"] - QPoint((1920 - 632) / 2, (1080 - 405) / 2)).manhattanLength(), 1);
}

// Presses Tab until `target` has the focus (at most `strokes` times);
// whether it came there and showed whole to the person at every stop on
// the way.
bool tab_to(ui::Form& w, const ui::Control& target, int strokes, std::vector<std::string>& unseen) {
  for (int i = 0; i < strokes; ++i) {
    ui::testing::press_key(Qt::Key_Tab);
    QWidget* now = QApplication::focusWidget();
    if (now && !ui::testing::in_view(w, now))
      unseen.push_back(ui::testing::describe_control(now, QRect(now->mapTo(w.widget(), QPoint(0, 0)), now->size())));
    if (target.has_focus()) return true;
  }
  return false;
}

// 部分係数設定 on a laptop: laid out 715 x 760 pixels, it opens at the main
// window's left, as high as the screen lets it, 724 pixels high with a
// scroll bar; Tab goes through the 204 boxes to インポート, エクスポート and
// 終了, each scrolled into view. 係数一覧 >> pressed with the space bar
// widens it to 1,174 pixels of layout: it moves left so that its right edge
// stays on the screen, and Tab again reaches every button in view.
TEST_F(WindowsOnScreen, ThePartialFactorsOnALaptopScrollToTheirButtons) {
  const ui::testing::ScreenAreaScope laptop(ui::testing::kLaptopArea);
  load(install_subsystems);
  int shown = 0;
  dialogs.on_modal = [&](ui::Form& f) {
    ++shown;
    auto& w = dynamic_cast<conditions::FrmPSafetyFactor&>(f);
    ASSERT_TRUE(ui::testing::show_active(w));
    const int bar = w.widget()->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, w.widget());
    const QRect frame = w.widget()->frameGeometry();
    EXPECT_EQ(frame.topLeft(), QPoint(form->widget()->frameGeometry().left(), 0));
    EXPECT_EQ(frame.height(), 728);
    EXPECT_EQ(w.widget()->width(), 715 + bar);
    EXPECT_EQ(ui::testing::frame_outside_screen(w), "");
    EXPECT_FALSE(ui::testing::in_view(w, w.Cmd_End(0).widget()));
    ui::testing::screenshot(w, "psf_laptop_opened");
    const std::vector<const ui::Control*> buttons{w.Cmd_OpenFile.get(), w.Cmd_WriteFile.get(), &w.Cmd_End(0)};
    std::vector<std::string> unseen;
    for (const ui::Control* button : buttons) {
      EXPECT_TRUE(tab_to(w, *button, 260, unseen));
      EXPECT_TRUE(ui::testing::in_view(w, button->widget()));
    }
    ui::testing::screenshot(w, "psf_laptop_end_focused");
    EXPECT_EQ(unseen, std::vector<std::string>{});

    ASSERT_TRUE(tab_to(w, *w.Command1, 260, unseen));
    ui::testing::press_key(Qt::Key_Space);
    ASSERT_EQ(w.Command1->caption(), "係数一覧 <<");
    const int wide = frame.width() + 1174 - 715;
    EXPECT_EQ(w.widget()->frameGeometry(), QRect(1366 - wide, 0, wide, 728));
    EXPECT_EQ(ui::testing::frame_outside_screen(w), "");
    EXPECT_EQ(ui::testing::layout_out_of_reach(w), std::vector<std::string>{});
    for (const ui::Control* button : buttons) {
      EXPECT_TRUE(tab_to(w, *button, 260, unseen));
      EXPECT_TRUE(ui::testing::in_view(w, button->widget()));
    }
    ui::testing::screenshot(w, "psf_laptop_wide_end_focused");
    EXPECT_EQ(unseen, std::vector<std::string>{});
    w.Cmd_End(1).click();
  };
  conditions::show_FrmPSafetyFactor(form->left(), form->top());
  EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace qdx::program
