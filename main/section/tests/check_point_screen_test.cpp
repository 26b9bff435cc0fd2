// The check-point sub-tab's boxes, paging and arrows, the backfill and slope
// sub-tabs, and the check-point overlays on the section picture.
#include <gtest/gtest.h>

#include <QMenu>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "main/app/tests/tab_walk.h"
#include "main/section/tests/check_point_fixture.h"

namespace qdx::section {
namespace {

using testing::CheckPointTest;

TEST_F(CheckPointTest, PagingWrapsBothWaysAndShowsThePosition) {
  points(3);
  show_screen();
  EXPECT_EQ(kt().lbl_kno(0).caption(), "<1/3>");
  kt().cbo_KT1(0).click();
  EXPECT_EQ(section_view().current_check_point, 2);
  EXPECT_EQ(kt().lbl_kno(0).caption(), "<3/3>");
  EXPECT_EQ(kt().txt_KT1(0).text(), "8.000");
  kt().cbo_KT1(1).click();
  EXPECT_EQ(section_view().current_check_point, 0);
  EXPECT_EQ(kt().cmb_KT1->text(), "0.50");
}

TEST_F(CheckPointTest, TabReadsTheArrowCrossFromTheTopDownThenTheFriction) {
  points(1);
  show_screen();
  std::vector<app::testing::TabStop> stops{{"↑", &kt().Cmd_knt(0)},
                                           {"↓", &kt().Cmd_knt(1)},
                                           {"→", &kt().Cmd_knt(2)},
                                           {"←", &kt().Cmd_knt(3)},
                                           {"摩擦係数", kt().cmb_KT1.get()}};
  EXPECT_EQ(app::testing::tab_walk(*form, kt().Cmd_knt(0), stops),
            (std::vector<std::string>{"↑", "←", "→", "↓", "摩擦係数"}));
}

TEST_F(CheckPointTest, FrictionIsStoredAsTypedAndShownWithTwoDecimalsOnLeaving) {
  struct Case {
    const char* typed;
    double stored;
    const char* shown;
  };
  const Case cases[] = {{"0.65", 0.65, "0.65"}, {"abc", 0, "0.00"}, {"0 .7", 0.7, "0.70"}};
  points(1);
  show_screen();
  for (const Case& c : cases) {
    kt().cmb_KT1->on_got_focus();
    EXPECT_EQ(hint(), "摩擦係数を指定して下さい。直接入力も可能です。");
    kt().cmb_KT1->set_text(c.typed);
    EXPECT_DOUBLE_EQ(point(0).friction_coefficient, c.stored) << c.typed;
    kt().cmb_KT1->on_lost_focus();
    EXPECT_EQ(kt().cmb_KT1->text(), c.shown) << c.typed;
    EXPECT_DOUBLE_EQ(point(0).friction_coefficient, c.stored) << c.typed;
  }
}

TEST_F(CheckPointTest, AnEmptiedToeBoxIsUnsetUntilItIsLeftThenZero) {
  points(1);
  show_screen();
  type(kt().txt_KT1(2), "");
  EXPECT_EQ(point(0).front_toe[0], data::kUnsetCoordinate);
  kt().txt_KT1(2).on_lost_focus();
  EXPECT_EQ(kt().txt_KT1(2).text(), "0.000");
  EXPECT_EQ(point(0).front_toe[0], 0);
}

TEST_F(CheckPointTest, ShowingAPointWritesBackItsThreeDecimalValues) {
  points(1);
  point(0).point_x[0] = 1.23456;
  show_screen();
  EXPECT_EQ(kt().txt_KT1(0).text(), "1.235");
  EXPECT_DOUBLE_EQ(point(0).point_x[0], 1.235);
  EXPECT_EQ(kt().txt_KT1(6).text(), "");  // negative point unset
  EXPECT_EQ(point(0).point_x[1], data::kUnsetCoordinate);
}

TEST_F(CheckPointTest, TheRightArrowShiftsTheTickedMarkersOfEveryPlacedMarker) {
  points(2);
  point(1).front_toe = {data::kUnsetCoordinate, data::kUnsetCoordinate};
  show_screen();
  kt().Chk_knt(0).set_value(1);
  kt().Chk_knt(1).set_value(1);
  kt().Cmd_knt(2).click();
  EXPECT_DOUBLE_EQ(point(0).point_x[0], 0.1);
  EXPECT_DOUBLE_EQ(point(1).point_x[0], 4.1);
  EXPECT_DOUBLE_EQ(point(0).front_toe[0], 0.1);
  EXPECT_EQ(point(1).front_toe[0], data::kUnsetCoordinate);  // not placed: stays unset
  EXPECT_EQ(point(0).rear_toe[0], 4);
  EXPECT_EQ(point(0).point_y[0], 3);
  EXPECT_EQ(kt().txt_KT1(0).text(), "0.100");  // the shown point at once
}

TEST_F(CheckPointTest, ChoosingInsertWhileAFrontToeIsPendingRemovesTheNewPoint) {
  points(1);
  show_screen();
  choose(0);
  left(8, 3);
  ASSERT_EQ(count(), 2);
  choose(1);
  EXPECT_EQ(count(), 1);
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(hint(), "挿入登録する検討点位置を指定してください。");
  EXPECT_EQ(form->kt_mode, 0);
  EXPECT_EQ(form->kt_mode2, 1);
}

TEST_F(CheckPointTest, TheAnchorSwitchIsStoredPerPoint) {
  points(2);
  show_screen();
  kt().Opt_TblKnt(1).set_value(true);
  EXPECT_EQ(doc().conditions.anchor.anchor_point_switches[0], 1);
  kt().cbo_KT1(1).click();
  EXPECT_TRUE(kt().Opt_TblKnt(0).value());
  form->Fra_TblKnt->on_mouse_move(0, 0, 10, 10);
  EXPECT_EQ(hint(), "設計条件-[アンカー]で設定したアンカー張力を考慮するかどうか、検討点毎に指定して下さい");
}

// ---- the backfill sub-tab ----

TEST_F(CheckPointTest, WithoutPointsTheBackfillSubTabIsDisabled) {
  show_screen();
  EXPECT_FALSE(form->tab_gm(4).tab_enabled(1));
  points(1);
  show_screen();
  EXPECT_TRUE(form->tab_gm(4).tab_enabled(1));
}

TEST_F(CheckPointTest, BackfillPagingWraps) {
  points(3);
  show_screen(1);
  EXPECT_EQ(kt().lbl_kno(1).caption(), "<1/3>");
  kt().cmd_KT2(0).click();
  EXPECT_EQ(kt().lbl_KT2->caption(), "3");
  EXPECT_EQ(kt().lbl_kno(1).caption(), "<3/3>");
  kt().cmd_KT2(1).click();
  EXPECT_EQ(kt().lbl_KT2->caption(), "1");
}

TEST_F(CheckPointTest, TheKindLaysTheBoxesOutAndKeepsTheValues) {
  points(1);
  point(0).backfill_kind = 2;
  point(0).backfill_values[5] = 30;
  show_screen(1);
  EXPECT_EQ(kt().lbl_KT(15).caption(), "内部摩擦角     (度)");
  EXPECT_TRUE(kt().txt_KT2(9).visible());
  EXPECT_TRUE(kt().txt_KT2(3).enabled());
  kt().cbo_KT2(0).set_list_index(2);  // 港湾基準ａ
  EXPECT_EQ(point(0).backfill_kind, 3);
  EXPECT_EQ(kt().lbl_KT(15).caption(), "摩擦係数 μ2 (0.8など)");
  EXPECT_EQ(kt().txt_KT2(5).text(), "30.000");
  EXPECT_FALSE(kt().txt_KT2(6).visible());
  EXPECT_TRUE(kt().txt_KT2(7).visible());
  EXPECT_EQ(kt().txt_KT2(7).top(), 720 + 6 * 300);
  EXPECT_FALSE(kt().txt_KT2(3).enabled());
  kt().cbo_KT2(0).set_list_index(0);  // なし
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(kt().txt_KT2(i).visible()) << i;
  EXPECT_FALSE(kt().lbl_KT(24).visible());
  EXPECT_EQ(point(0).backfill_values[5], 30);
  kt().cbo_KT2(0).set_list_index(4);  // 港湾基準ｃ
  EXPECT_EQ(kt().lbl_KT(15).caption(), "割石 or 方塊");
  EXPECT_TRUE(kt().lbl_KT(15).visible());
  EXPECT_FALSE(kt().txt_KT2(5).visible());
  EXPECT_TRUE(kt().cbo_KT2(1).visible());
  EXPECT_EQ(kt().cbo_KT2(1).top(), 720 + 5 * 300);
  kt().cbo_KT2(1).set_list_index(1);
  EXPECT_EQ(point(0).backfill_material, 1);
  EXPECT_EQ(kt().lbl_KT(24).caption(), "割石or方塊が水上にあっても全て水中として計算します。");
}

TEST_F(CheckPointTest, ABackfillBoxStoresAsTypedAndThreeDecimalsOnLeaving) {
  struct Case {
    int box;
    const char* typed;
    double stored, left;
  };
  const Case cases[] = {{0, "1.23456", 1.23456, 1.235}, {8, "2 5", 25, 25}, {9, "x1", 0, 0}};
  points(1);
  point(0).backfill_kind = 3;
  show_screen(1);
  for (const Case& c : cases) {
    type(kt().txt_KT2(c.box), c.typed);
    const double* stored = c.box == 0   ? &point(0).backfill_values[0]
                           : c.box == 8 ? &point(0).mound_thickness
                                        : &point(0).apparent_seismic_coefficient;
    EXPECT_DOUBLE_EQ(*stored, c.stored) << c.typed;
    kt().txt_KT2(c.box).on_lost_focus();
    EXPECT_DOUBLE_EQ(*stored, c.left) << c.typed;
  }
}

TEST_F(CheckPointTest, BackfillBoxHintsFollowTheKind) {
  struct Case {
    int kind, box;
    const char* hint;
  };
  const Case cases[] = {
      {4, 5, "方塊と割石基礎の摩擦係数を入力して下さい。"},
      {3, 5, ""},
      {3, 7, "マウンドの抵抗を考慮する場合に入力して下さい。考慮しない場合は 0.0 を入力して下さい。"},
      {4, 0, "方塊の幅を入力して下さい。"},
      {2, 9, "水中における見かけの震度を入力して下さい。考慮しない場合は 0.0 を入力して下さい。"},
  };
  points(1);
  show_screen(1);
  for (const Case& c : cases) {
    kt().cbo_KT2(0).set_list_index(c.kind - 1);
    form->stv_gm.set_panel_text(1, "before");
    kt().txt_KT2(c.box).on_got_focus();
    EXPECT_EQ(hint(), c.hint) << c.kind << " " << c.box;
  }
}

// ---- overlays ----

class CheckPointOverlayTest : public CheckPointTest {
 protected:
  ui::Color at(double x, double y, double dx = 0, double dy = 0) {
    const SectionView& v = section_view();
    return form->pic_gm.point(std::trunc(v.picture_x(x)) + dx, std::trunc(v.picture_y(y)) + dy);
  }
};

TEST_F(CheckPointOverlayTest, TheCurrentPointIsLightCyanTheOthersLightBlue) {
  points(2);
  point(1).front_toe = {data::kUnsetCoordinate, data::kUnsetCoordinate};
  show_screen();
  // The squares' right edges, 45 twips right of the points.
  EXPECT_EQ(at(0, 3, 45, 0), ui::qb_color(11));
  EXPECT_EQ(at(4, 3, 45, 0), ui::qb_color(9));
  // b's front toe is unset: nothing is drawn at its would-be arm, while a's
  // rear toe (a ＋ at (4, 0)) is drawn in the current colour.
  EXPECT_EQ(at(4, 0, 0, 50), ui::qb_color(11));
  kt().cbo_KT1(1).click();
  EXPECT_EQ(at(4, 3, 45, 0), ui::qb_color(11));
  EXPECT_EQ(at(0, 3, 45, 0), ui::qb_color(9));
}

TEST_F(CheckPointOverlayTest, MarkersBeingPlacedAreYellow) {
  show_screen();
  choose(0);
  left(8, 3);
  EXPECT_EQ(at(8, 3, 45, 0), ui::qb_color(14));
  left(12, 0);
  EXPECT_EQ(at(12, 0, 50, 50), ui::qb_color(14));  // the × arm
}

TEST_F(CheckPointOverlayTest, SlopePointsAreDrawnOnlyWithAnUpperSlopeFormula) {
  doc().conditions.slope_lower_x = 4, doc().conditions.slope_lower_y = 3;
  show_screen(2);
  EXPECT_NE(at(4, 3, 40, 0), ui::qb_color(10));
  doc().conditions.upper_slope_formula = 1;
  type(kt().txt_KT3(2), "8");
  type(kt().txt_KT3(3), "0");
  EXPECT_EQ(at(4, 3, 40, 0), ui::qb_color(10));
  EXPECT_EQ(at(8, 0, 60, 0), ui::qb_color(10));  // B's diamond, drawn at once
}

TEST_F(CheckPointTest, LookAtTheThreeSubTabsOfTheExample) {
  form->resize(15000, 10500);
  const std::filesystem::path from = std::filesystem::path(QDX_SOURCE_DIR) / "examples";
  for (const char* ext : {".MJ2", ".MB2", ".MH2", ".MK2", ".MV2"})
    std::filesystem::copy_file(from / (std::string("caisson_breakwater") + ext),
                               folder.file(std::string("caisson_breakwater") + ext));
  form->subFileOpen(folder.file("caisson_breakwater.MJ2"), true);
  doc().conditions.upper_slope_formula = 1;
  app::screen_services().upper_slope_formula = [] { return 1; };
  form->opt_menu(4).click();
  ASSERT_GT(count(), 0);
  EXPECT_EQ(kt().lbl_kno(0).caption(), "<1/" + std::to_string(count()) + ">");
  screenshot(*form, "check_points_example");
  kt().cbo_KT1(1).click();
  screenshot(*form, "check_points_example_second");
  form->tab_gm(4).set_tab(1);
  for (int kind = 2; kind <= 5; ++kind) {
    kt().cbo_KT2(0).set_list_index(kind - 1);
    screenshot(*form, "check_points_backfill_kind" + std::to_string(kind));
  }
  form->tab_gm(4).set_tab(2);
  type(kt().txt_KT3(0), "5");
  screenshot(*form, "check_points_slope");
  const char* dir = std::getenv("QDX_SCREENSHOT_DIR");
  if (!dir || !*dir) return;
  QMenu* menu = form->PopKnt->action()->menu();
  ASSERT_NE(menu, nullptr);
  menu->adjustSize();
  EXPECT_TRUE(menu->grab().save(QString::fromStdString(std::string(dir) + "/check_points_popup.png")));
}

}  // namespace
}  // namespace qdx::section
