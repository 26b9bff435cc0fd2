// The intensity editor as the design screen opens it: layout by table,
// captions and enabled tabs from the design screen, the grids, "終  了" and
// "取  消", the uplift commands, and the section picture by its pixels.
#include "main/loads/frm_inp_hat_t.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "main/app/tests/app_fixture.h"
#include "main/app/tests/tab_walk.h"
#include "main/conditions/install.h"
#include "platform/ui/tests/inside_window.h"
#include "main/datastore/design_data.h"
#include "main/loads/install.h"
#include "platform/ui/application.h"
#include "platform/ui/tests/user_input.h"

#include <QApplication>
#include <QTabBar>
#include <QToolButton>

namespace qdx::loads {
namespace {

// Band `row` of a face, made its last band.
void set_last_band(data::PressureIntensity& c, int face, int row, double lu, double ll, double iu, double il) {
  c.band_level[static_cast<size_t>(face)][static_cast<size_t>(row)] = {lu, ll};
  c.band_intensity[static_cast<size_t>(face)][static_cast<size_t>(row)] = {iu, il};
  c.band_count[static_cast<size_t>(face)] = static_cast<int16_t>(row + 1);
}

class FrmInpHatTTest : public app::testing::AppTest {
 protected:
  void SetUp() override {
    load([](app::Form1& f) {
      conditions::DesignConditionsScreen& design = conditions::install(f);
      install(f);
      use_design_screen(f, design);
    });
  }
  static data::DesignData& d() { return data::design_data(); }
  // Switches load case `index` of the design screen on or off.
  void study(int index, bool on) { form->chk_gm1(index).set_value(on ? 1 : 0); }
  void open(int HtSw, const std::function<void(FrmInpHatT&)>& act) {
    dialogs.on_modal = [&act](ui::Form& f) { act(dynamic_cast<FrmInpHatT&>(f)); };
    ASSERT_TRUE(app::screen_services().FrmInpHatT);
    app::screen_services().FrmInpHatT(HtSw);
    ASSERT_EQ(dialogs.modal_forms.size(), 1u);
    EXPECT_EQ(dialogs.modal_forms[0], "FrmInpHatT");
  }
};

TEST_F(FrmInpHatTTest, OpensOnTheCaseTabsAndTabFollowsTheLayoutOfEachTable) {
  d().conditions.check_point_count = 2;  // the point arrows take the focus
  study(0, true);
  study(4, true);
  const struct {
    int HtSw;
    std::vector<std::string> order;
  } table[] = {
      // The case tabs; the picture with its arrows; the right column from
      // the top down: the front grid, the view buttons beside the uplift
      // grid, its command; the foot.
      {0,
       {"事例", "<", ">", "前面", "拡大", "↑", "全体", "←", "→", "↓", "底面", "底面計算", "終了", "取消"}},
      // The case tabs; the two intensity grids above the picture, the uplift
      // column, the view buttons and the buoyancy options under it; the foot.
      {1,
       {"事例", "前面", "背面", "<", ">", "底面", "底面計算", "天端", "天端計算", "拡大", "↑", "全体", "←", "→", "↓",
        "静水面以下", "全断面", "浮力なし", "終了", "取消"}},
  };
  for (const auto& c : table) {
    SCOPED_TRACE(c.HtSw);
    dialogs.modal_forms.clear();
    open(c.HtSw, [&c](FrmInpHatT& w) {
      ASSERT_TRUE(ui::testing::show_active(w));
      ui::do_events();
      auto* row = qobject_cast<QTabBar*>(QApplication::focusWidget());
      ASSERT_NE(row, nullptr);
      EXPECT_TRUE(w.Tab_HatT.widget()->isAncestorOf(row));
      // The captions pass the window's width: the row shows its arrows.
      bool arrows = false;
      for (auto* b : row->findChildren<QToolButton*>()) arrows = arrows || b->isVisible();
      EXPECT_TRUE(arrows);
      // Tab goes from the row to the first control under it, not to an
      // arrow; and from the last button round to the row.
      ui::focus_next_control();
      ui::do_events();
      EXPECT_TRUE((c.HtSw == 0 ? static_cast<ui::Control&>(w.Command5(0)) : w.Hat_Grid(0)).has_focus());
      w.Cmd_Hat(1).set_focus();
      ui::do_events();
      ui::focus_next_control();
      ui::do_events();
      EXPECT_EQ(QApplication::focusWidget(), row);
      // The tab row's control holds the pages too: it is named last, so
      // that a control on a page goes by its own name.
      std::vector<app::testing::TabStop> stops{
          {"<", &w.Command5(0)},        {">", &w.Command5(1)},        {"拡大", &w.Command1},
          {"全体", &w.Command4},        {"←", &w.Command3(0)},        {"→", &w.Command3(1)},
          {"↑", &w.Command3(2)},        {"↓", &w.Command3(3)},        {"前面", &w.Hat_Grid(0)},
          {"背面", &w.Hat_Grid(1)},     {"底面", &w.Yat_Grid(0)},     {"天端", &w.Yat_Grid(1)},
          {"底面計算", &w.Cmd_YkSetB},  {"天端計算", &w.Cmd_YkSetT},  {"静水面以下", &w.Opt_Frk(0)},
          {"全断面", &w.Opt_Frk(1)},    {"浮力なし", &w.Opt_Frk(2)},  {"終了", &w.Cmd_Hat(0)},
          {"取消", &w.Cmd_Hat(1)},      {"事例", &w.Tab_HatT}};
      // The message line takes no focus: a walk that met it would end there.
      EXPECT_EQ(app::testing::tab_walk(w, w.Tab_HatT, stops), c.order);
      w.hide();
    });
  }
}

// Both editors with the design screen's example: the uplift grid of the
// ordinary editor once ran past the window's right edge.
TEST_F(FrmInpHatTTest, EveryControlLiesInsideBothEditors) {
  d().conditions.check_point_count = 2;
  study(0, true);
  study(4, true);
  for (int HtSw : {0, 1}) {
    dialogs.modal_forms.clear();
    open(HtSw, [HtSw](FrmInpHatT& w) {
      EXPECT_EQ(ui::testing::controls_outside(w), std::vector<std::string>{}) << HtSw;
      // Each uplift grid shows its columns and the room of a scroll bar.
      const double columns = HtSw == 0 ? 1440 + 930 : 1440 + 930 + 930;
      EXPECT_NEAR(w.Yat_Grid(0).width(), columns + 375, 15) << HtSw;
      w.hide();
    });
  }
}

TEST_F(FrmInpHatTTest, OpeningTakesCaptionsAndSwitchesFromTheDesignScreenAndLoadsTheFirstStudiedCase) {
  for (int i = 0; i < 24; ++i) study(i, false);
  study(7, true);   // L.W.L. 波の谷: case 3
  study(12, true);  // H.H.W.L. 波の山: case 4
  d().intensity.wave_intensity_table[3].band_count[0] = 1;
  d().intensity.wave_intensity_table[3].band_level[0][0] = {2.5, -1.25};
  open(0, [](FrmInpHatT& w) {
    EXPECT_EQ(w.caption(), "波圧強度設定");
    EXPECT_EQ(w.Tab_HatT.tab_caption(0), "H.W.L. 0.000m 波の山");
    EXPECT_EQ(w.Tab_HatT.tab_caption(3), "L.W.L. 0.000m 波の谷");
    for (int i = 0; i < 8; ++i) EXPECT_EQ(w.Tab_HatT.tab_enabled(i), i == 3 || i == 4) << i;
    EXPECT_EQ(w.Tab_HatT.tab(), 3);
    EXPECT_EQ(w.Hat_Grid(0).text(1, 1), "2.500");
    EXPECT_EQ(w.Hat_Grid(0).text(1, 2), "-1.250");
    EXPECT_EQ(w.Hat_Grid(0).text(0, 3), "波圧強度\n上限\n(kN/m2)");
    EXPECT_EQ(w.Hat_Grid(0).rows(), 9);
    EXPECT_EQ(w.Yat_Grid(0).rows(), 16);
    EXPECT_FALSE(w.Frame1(1).visible());
    EXPECT_FALSE(w.Frame1(3).visible());
    EXPECT_TRUE(w.Label1(2).visible());
    EXPECT_FALSE(w.Yat_Grid(0).editable(1, 2));
    EXPECT_FALSE(w.Command5(0).enabled());
    EXPECT_FALSE(w.Label3.enabled());
    EXPECT_EQ(w.Label3.caption(), "a点");
    w.Hat_Grid(0).select(1, 3);
    EXPECT_EQ(w.Txt_Msg.text(), "←向きを＋、→向きを－で入力");  // an odd case
    w.Yat_Grid(0).select(1, 1);
    EXPECT_EQ(w.Txt_Msg.text(), "↓向きを＋、↑向きを－で入力");
  });
}

TEST_F(FrmInpHatTTest, TheTsunamiLayoutShowsTheBackAndCrownFrames) {
  study(4, true);
  open(1, [](FrmInpHatT& w) {
    EXPECT_EQ(w.caption(), "津波波圧強度設定");
    EXPECT_EQ(w.Tab_HatT.tab_caption(0), "H.W.L. 0.000m 押し波");
    EXPECT_EQ(w.Tab_HatT.tab_caption(1), "H.W.L. 0.000m 引き波");
    EXPECT_TRUE(w.Tab_HatT.tab_enabled(0));
    EXPECT_TRUE(w.Frame1(1).visible());
    EXPECT_TRUE(w.Frame1(4).visible());
    EXPECT_FALSE(w.Opt_Frk(3).visible());
    EXPECT_TRUE(w.Yat_Grid(0).editable(1, 2));
    EXPECT_FALSE(w.Label1(2).visible());
  });
}

TEST_F(FrmInpHatTTest, EndStoresEveryCaseAfterTabChangesAndEditsAndKeepsDisabledCases) {
  study(0, true);
  study(1, true);
  auto& wave = d().intensity.wave_intensity_table;
  set_last_band(wave[0], 0, 0, 4.0, 0.0, 1.0, 2.0);
  set_last_band(wave[5], 0, 0, 9.0, 8.0, 7.0, 6.0);  // a case whose switch is off
  wave[1].buoyancy_mode = 7;                 // no option: kept
  wave[1].line_level = {1.25, -0.5};
  const auto tsunami = d().intensity.tsunami_intensity_table;
  const auto disabled = wave[5];
  open(0, [](FrmInpHatT& w) {
    ASSERT_TRUE(w.Hat_Grid(0).edit_cell(1, 3, "12.5"));
    ASSERT_TRUE(w.Hat_Grid(0).edit_cell(2, 1, "-1x"));  // a second row: its text read as -1
    w.Tab_HatT.set_tab(1);
    EXPECT_EQ(w.Hat_Grid(0).text(1, 1), "");
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(w.Opt_Frk(i).value()) << i;
    ASSERT_TRUE(w.Yat_Grid(0).edit_cell(1, 1, "7"));
    w.Tab_HatT.set_tab(0);
    EXPECT_EQ(w.Hat_Grid(0).text(1, 3), "12.500");
    w.Tab_HatT.set_tab(1);
    w.Cmd_Hat(0).click();
  });
  EXPECT_EQ(wave[0].band_count[0], 2);
  EXPECT_DOUBLE_EQ(wave[0].band_intensity[0][0][0], 12.5);
  EXPECT_DOUBLE_EQ(wave[0].band_level[0][1][0], -1.0);
  EXPECT_DOUBLE_EQ(wave[1].point_uplift[0][0][0], 7.0);
  EXPECT_EQ(wave[1].buoyancy_mode, 7);
  EXPECT_DOUBLE_EQ(wave[1].line_level[0], 1.25);  // shown as 1.250, kept whole
  EXPECT_DOUBLE_EQ(wave[1].line_level[1], -0.5);
  EXPECT_EQ(wave[5], disabled);
  EXPECT_EQ(d().intensity.tsunami_intensity_table, tsunami);
}

// Bands typed with the keys: each edit event stores the grids of the case
// (ending the edit in progress) and draws the section again while the
// editor still hands over its text. Qt once warned "closeEditor called
// with an editor that does not belong to this view" here; each edit now
// ends once, through the grid's own view, and every value reaches its cell.
TEST_F(FrmInpHatTTest, BandsTypedWithTheKeysEndEachEditOnce) {
  study(0, true);
  open(0, [](FrmInpHatT& w) {
    ASSERT_TRUE(ui::testing::show_active(w));
    ui::XqvGrid& g = w.Hat_Grid(0);
    g.select(1, 1);
    g.set_focus();
    ui::testing::QtMessages qt;
    for (char key : {'4', '0', '1'}) {
      ui::testing::type_key(key);
      ui::testing::press_key(Qt::Key_Tab);
    }
    ui::testing::type_key('2');
    ui::testing::press_key(Qt::Key_Return);
    ui::do_events();
    ui::testing::type_key('3');
    ui::testing::click_cell(g, 0, 2);  // the head over the lower level
    ui::do_events();
    EXPECT_EQ(qt.seen, std::vector<std::string>{});
    EXPECT_EQ(g.text(1, 1), "4");
    EXPECT_EQ(g.text(1, 4), "3");
    w.Cmd_Hat(0).click();
  });
  const data::PressureIntensity& band = d().intensity.wave_intensity_table[0];
  EXPECT_DOUBLE_EQ(band.band_level[0][0][0], 4.0);
  EXPECT_DOUBLE_EQ(band.band_intensity[0][0][0], 1.0);
  EXPECT_DOUBLE_EQ(band.band_intensity[0][0][1], 3.0);
}

TEST_F(FrmInpHatTTest, TheCrownCommandOfTheWorkedExampleAndCancelAfterItLeaveTheTableAsItWas) {
  study(4, true);
  d().conditions.check_point_count = 1;
  d().conditions.wave_top_level = 2.5;
  d().check_points[0].point_number = 0;
  d().check_points[0].front_toe = {1.0, 1.0};
  auto& t = d().intensity.tsunami_intensity_table;
  set_last_band(t[0], 0, 0, 5.0, 0.0, 10.0, 20.0);
  const auto before = t;
  dialogs.answers = {ui::Answer::Cancel, ui::Answer::OK, ui::Answer::OK};
  open(1, [](FrmInpHatT& w) {
    w.Cmd_YkSetT.click();  // cancelled
    EXPECT_EQ(w.Yat_Grid(1).text(1, 1), "0.000");
    w.Cmd_YkSetT.click();
    EXPECT_EQ(w.Yat_Grid(1).text(1, 1), "-15.000");
    EXPECT_EQ(w.Yat_Grid(1).text(1, 2), "0.000");  // no back rows
    w.Cmd_YkSetB.click();
    EXPECT_EQ(w.Yat_Grid(0).text(1, 1), "18.000");
    w.Cmd_Hat(1).click();
  });
  ASSERT_EQ(dialogs.messages.size(), 3u);
  EXPECT_EQ(dialogs.messages[0].text, "波圧強度より各検討面の天端揚圧力強度を書き換えますか？");
  EXPECT_EQ(dialogs.messages[0].title, "確認");
  EXPECT_EQ(dialogs.messages[0].buttons, ui::Buttons::OKCancel);
  EXPECT_EQ(dialogs.messages[2].text, "波圧強度より各検討面の底面揚圧力強度を書き換えますか？");
  EXPECT_EQ(t, before);
}

TEST_F(FrmInpHatTTest, EqualLevelsInTheReachedRowStoreNothingAndSayWhere) {
  study(4, true);
  d().conditions.check_point_count = 1;
  d().check_points[0].point_number = 0;
  d().check_points[0].front_toe = {1.0, 1.0};
  auto& t = d().intensity.tsunami_intensity_table;
  set_last_band(t[0], 0, 0, 5.0, 0.0, 10.0, 20.0);
  set_last_band(t[0], 1, 0, 1.0, 1.0, 3.0, 4.0);
  t[0].point_uplift[0][0] = {2.0, 3.0};
  dialogs.answers = {ui::Answer::OK, ui::Answer::OK};
  open(1, [](FrmInpHatT& w) {
    w.Cmd_YkSetB.click();
    EXPECT_EQ(w.Yat_Grid(0).text(1, 1), "2.000");
    EXPECT_EQ(w.Yat_Grid(0).text(1, 2), "3.000");
    w.Cmd_Hat(0).click();
  });
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_NE(dialogs.messages[1].text.find("背面強度の1行目"), std::string::npos) << dialogs.messages[1].text;
  EXPECT_DOUBLE_EQ(t[0].point_uplift[0][0][0], 2.0);
}

TEST_F(FrmInpHatTTest, TheExampleDocumentInBothEditorsForAPerson) {
  const std::filesystem::path from = std::filesystem::path(QDX_SOURCE_DIR) / "examples";
  for (const char* ext : {".MJ2", ".MB2", ".MH2", ".MK2", ".MV2"})
    std::filesystem::copy_file(from / (std::string("caisson_breakwater") + ext),
                               folder.file(std::string("example") + ext));
  form->subFileOpen(folder.file("example.MJ2"), true);
  study(0, true);
  study(4, true);
  auto& wave = d().intensity.wave_intensity_table[0];
  set_last_band(wave, 0, 0, 6.0, 1.5, 40.0, 60.0);
  set_last_band(wave, 0, 1, 1.5, -8.0, 60.0, 35.0);
  wave.point_uplift[0][0] = {30.0, 0.0};
  auto& tsunami = d().intensity.tsunami_intensity_table[0];
  set_last_band(tsunami, 0, 0, 5.0, -8.0, 80.0, 120.0);
  set_last_band(tsunami, 1, 0, 2.0, -8.0, -20.0, -60.0);
  tsunami.point_uplift[0][0] = {100.0, 40.0};
  tsunami.point_uplift[0][1] = {-25.0, -10.0};
  open(0, [](FrmInpHatT& w) {
    EXPECT_TRUE(w.last_paint.finished);
    app::testing::AppTest::screenshot(w, "intensity_wave_example");
  });
  dialogs.modal_forms.clear();
  open(1, [](FrmInpHatT& w) {
    EXPECT_TRUE(w.last_paint.finished);
    app::testing::AppTest::screenshot(w, "intensity_tsunami_example");
  });
}

// Whether any pixel of the twips box (x1, y1)-(x2, y2) has colour `c`.
bool has_colour(const ui::PictureBox& pic, double x1, double y1, double x2, double y2, ui::Color c) {
  const int px1 = static_cast<int>(pic.to_pixel_x(x1)), px2 = static_cast<int>(pic.to_pixel_x(x2));
  const int py1 = static_cast<int>(pic.to_pixel_y(y1)), py2 = static_cast<int>(pic.to_pixel_y(y2));
  for (int y = py1; y <= py2; ++y)
    for (int x = px1; x <= px2; ++x)
      if (pic.pixel(x, y) == c) return true;
  return false;
}
const ui::Color kLightCyan = ui::rgb(0, 255, 255);

// Half the free width of the ordinary layout: the picture's inner width (its
// border takes a little of the 8340 twips) less 1530 + 1260 + 4230.
int margin(FrmInpHatT& w) { return static_cast<int>(std::nearbyint((w.Picture1.scale_width() - 7020) / 2)); }

// No block: the wall spans 0 .. 10 m both ways. In the ordinary layout the
// picture is 8340 twips wide, so the margins get 660 each, the scale is
// 4230 / 10 = 423 twips per metre and X(1) = 2190, X(2) = 3450, Y(1) = 4950;
// in the tsunami layout (9330 wide) the scale is 3150 / 10 = 315, X(4) = 7140
// and Y(1) = 3690.
class HatPictureTest : public FrmInpHatTTest {
 protected:
  void SetUp() override {
    FrmInpHatTTest::SetUp();
    d().conditions.tide_level[0] = 8.0;
    d().conditions.tide_level[1] = 8.0;
  }
};

TEST_F(HatPictureTest, ACrestTriangleEndsOnTheZeroLineWithOneHeadThereAndATroughPutsTheHeadsOutside) {
  study(0, true);
  study(1, true);
  // 10 at the top (level 10), 0 at the bottom (level 0): one metre of the
  // range is 1530 / 10 = 153 twips, so the top edge runs from 660 to X(1).
  for (int c : {0, 1}) set_last_band(d().intensity.wave_intensity_table[static_cast<size_t>(c)], 0, 0, 10.0, 0.0, 10.0, 0.0);
  open(0, [](FrmInpHatT& w) {
    ui::PictureBox& pic = w.Picture1;
    ASSERT_TRUE(w.last_paint.finished);
    EXPECT_EQ(w.view.HatColW[0], margin(w));
    EXPECT_TRUE(has_colour(pic, 1300, 710, 1500, 730, kLightCyan));    // top edge at level 10 (y 720)
    EXPECT_TRUE(has_colour(pic, 2175, 2700, 2205, 2900, kLightCyan));  // the zero line X(1)
    EXPECT_FALSE(has_colour(pic, 2250, 2700, 2400, 2900, kLightCyan)); // nothing right of it
    // The head at the zero line (strokes back to x 2070, 45 up and down);
    // none at the far end (660) and none at the bottom (value 0).
    EXPECT_TRUE(has_colour(pic, 2085, 680, 2160, 705, kLightCyan));
    EXPECT_FALSE(has_colour(pic, 690, 680, 765, 705, kLightCyan));
    EXPECT_FALSE(has_colour(pic, 2060, 4880, 2120, 4930, kLightCyan));
    // The value " 10.000" 720 twips left of the zero line, below the top edge.
    EXPECT_TRUE(has_colour(pic, 1470, 750, 2150, 915, kLightCyan));
    app::testing::AppTest::screenshot(w, "intensity_crest_triangle");
    w.Tab_HatT.set_tab(1);
    ASSERT_TRUE(w.last_paint.finished);
    EXPECT_TRUE(has_colour(pic, 690, 680, 765, 705, kLightCyan));
    EXPECT_FALSE(has_colour(pic, 2085, 680, 2160, 705, kLightCyan));
  });
}

TEST_F(HatPictureTest, ANegativeBackValueOnAPushTabHasItsHeadOnTheZeroLine) {
  study(4, true);
  set_last_band(d().intensity.tsunami_intensity_table[0], 1, 0, 10.0, 0.0, -10.0, 0.0);
  open(1, [](FrmInpHatT& w) {
    ui::PictureBox& pic = w.Picture1;
    ASSERT_TRUE(w.last_paint.finished);
    // Top edge from X(4) = 7140 out to 7140 + 10 × 153 at y 540.
    EXPECT_TRUE(has_colour(pic, 7800, 530, 8000, 550, kLightCyan));
    EXPECT_TRUE(has_colour(pic, 7170, 500, 7245, 525, kLightCyan));   // strokes to x 7260
    EXPECT_FALSE(has_colour(pic, 8565, 500, 8640, 525, kLightCyan));  // none at the outer end
  });
}

class HatPointsTest : public HatPictureTest {
 protected:
  void SetUp() override {
    HatPictureTest::SetUp();
    study(0, true);
    auto& c = d().intensity.wave_intensity_table[0];
    d().conditions.check_point_count = 3;
    // Point 0: toes 1 .. 4 m; point 1: both toes at 6 m; point 2: toes
    // 6 .. 9 m without bottom uplift. The largest value is 20, so an uplift of
    // 10 hangs 10 × 1530 / 20 × 10 / 17 = 450 twips.
    const double toes[3][2] = {{1, 4}, {6, 6}, {6, 9}};
    const double bottom[3] = {10, 20, 0};
    for (size_t i = 0; i < 3; ++i) {
      data::CheckPoint& p = d().check_points[i];
      p.point_number = static_cast<int16_t>(i);
      p.point_x = {0.5 + 3.0 * static_cast<double>(i), 0.5, 0};
      p.point_y = {5.0 - static_cast<double>(i), 5.0, 0};
      p.front_toe = {toes[i][0], 0.0};
      p.rear_toe = {toes[i][1], 0.0};
      c.point_uplift[i][0] = {bottom[i], bottom[i]};
      c.point_uplift[i][1] = {10.0, 10.0};
    }
  }
};

TEST_F(HatPointsTest, CoincidingToesGetNoBottomUpliftAndOnlyTheCurrentPointItsCrownUplift) {
  open(0, [](FrmInpHatT& w) {
    ui::PictureBox& pic = w.Picture1;
    ASSERT_TRUE(w.last_paint.finished);
    // Bottom: point 0 at x = 3450 + 423 = 3873 from y 4950 down to 5400;
    // point 1 would hang at 3450 + 6 × 423 = 5988.
    EXPECT_TRUE(has_colour(pic, 3855, 5100, 3890, 5250, kLightCyan));
    EXPECT_FALSE(has_colour(pic, 5970, 5000, 6005, 5800, kLightCyan));
    EXPECT_FALSE(has_colour(pic, 5970, 5000, 6005, 5800, ui::qb_color(3)));
    // Crown from one metre above the crest: y = 4950 - 11 × 423 = 297.
    EXPECT_TRUE(has_colour(pic, 3855, 450, 3890, 600, kLightCyan));
    EXPECT_FALSE(has_colour(pic, 5970, 450, 6005, 600, kLightCyan));
    w.Command5(1).click();
    w.Command5(1).click();
    EXPECT_EQ(w.KntCur, 2);
    EXPECT_EQ(w.Label3.caption(), "c点");
    EXPECT_TRUE(has_colour(pic, 5970, 450, 6005, 600, kLightCyan));
    EXPECT_FALSE(has_colour(pic, 3855, 450, 3890, 600, kLightCyan));
    EXPECT_TRUE(has_colour(pic, 3855, 5100, 3890, 5250, ui::qb_color(3)));  // no longer current
    w.Command5(1).click();
    EXPECT_EQ(w.KntCur, 0);
    w.Command5(0).click();
    EXPECT_EQ(w.KntCur, 2);
  });
}

TEST_F(HatPointsTest, WithoutCheckPointsNothingOfThemIsDrawn) {
  auto has_anywhere = [](const ui::PictureBox& pic, ui::Color c) {
    for (int y = 0; y < pic.pixel_height(); ++y)
      for (int x = 0; x < pic.pixel_width(); ++x)
        if (pic.pixel(x, y) == c) return true;
    return false;
  };
  open(0, [&](FrmInpHatT& w) {
    app::testing::AppTest::screenshot(w, "intensity_points");
    EXPECT_TRUE(has_anywhere(w.Picture1, ui::qb_color(12)));  // the current marker
  });
  d().conditions.check_point_count = 0;
  dialogs.modal_forms.clear();
  open(0, [&](FrmInpHatT& w) {
    EXPECT_FALSE(has_anywhere(w.Picture1, ui::qb_color(12)));
    EXPECT_FALSE(has_anywhere(w.Picture1, ui::qb_color(4)));
    EXPECT_FALSE(w.Command5(1).enabled());
  });
}

TEST_F(HatPointsTest, TwentyZoomPressesAndAPanEndInOneFinishedPaint) {
  open(0, [](FrmInpHatT& w) {
    w.Command1.click();
    EXPECT_EQ(w.ZoomMode, 1);
    for (int k = 0; k < 20; ++k) {
      w.Picture1.on_mouse_down(ui::kLeftButton, 0, 3873, 4950);
      ASSERT_TRUE(w.last_paint.finished) << k;
    }
    EXPECT_LE(w.view.HatColW[3], 32767);
    w.Command3(1).click();
    EXPECT_TRUE(w.last_paint.finished);
    w.Picture1.on_mouse_down(ui::kRightButton, 0, 0, 0);
    EXPECT_EQ(w.ZoomMode, 0);
    w.Command4.click();
    EXPECT_EQ(w.Picture1.scale_left(), 0);
    EXPECT_EQ(w.view.HatColW[0], margin(w));
    EXPECT_EQ(w.view.HatColW[3], 4230);
  });
}

}  // namespace
}  // namespace qdx::loads
