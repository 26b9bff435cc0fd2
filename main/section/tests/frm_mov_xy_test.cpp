// FrmMovXY opened from "沈下によるデータ移動...": its initial boxes and
// height, the reformatting of the boxes, the double-click that shows the
// horizontal shift, OK and Cancel.
#include "main/section/frm_mov_xy.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "main/app/tests/tab_walk.h"
#include "main/section/tests/check_point_fixture.h"
#include "platform/ui/tests/inside_window.h"

namespace qdx::section {
namespace {

class FrmMovXYTest : public testing::CheckPointTest {
 protected:
  // Opens the window through the menu and runs `act` while it is shown.
  void open(const std::function<void(FrmMovXY&)>& act) {
    dialogs.on_modal = [&act](ui::Form& f) { act(dynamic_cast<FrmMovXY&>(f)); };
    ui::MenuItem& entry = form->menu("mnuDataMov");
    EXPECT_EQ(entry.caption(), "沈下によるデータ移動...");
    entry.click();
    ASSERT_EQ(dialogs.modal_forms, std::vector<std::string>{"FrmMovXY"});
  }
  void leave(ui::NumberBox& box, const std::string& typed) {
    box.on_got_focus();
    box.set_text(typed);
    box.on_lost_focus();
  }
  double block_b_y() { return doc().blocks.block_table[1].polygon.ref_y; }
};

TEST_F(FrmMovXYTest, StartsAtZeroWithTheLowerPartHidden) {
  open([this](FrmMovXY& w) {
    EXPECT_EQ(w.caption(), "沈下によるデータ移動");
    EXPECT_EQ(w.Text1(0).text(), "0.000");
    EXPECT_EQ(w.Text1(1).text(), "0.000");
    EXPECT_EQ(w.Label1(1).caption(), "沈下量  (m)");
    EXPECT_EQ(w.Command1(0).caption(), "OK");
    EXPECT_EQ(w.Command1(1).caption(), "Cancel");
    EXPECT_EQ(w.width(), 4440);
    EXPECT_EQ(w.height(), FrmMovXY::kHiddenHeight);
    EXPECT_GE(w.Text1(0).top(), w.inner_height());  // below the visible part
    screenshot(w, "frm_mov_xy");
    // The horizontal shift lies out of sight until the window grows.
    EXPECT_EQ(ui::testing::controls_outside(w, {&w.Label1(0), &w.Text1(0)}), std::vector<std::string>{});
    w.on_dbl_click();
    EXPECT_EQ(w.height(), FrmMovXY::kShownHeight);
    EXPECT_LE(w.Text1(0).top() + w.Text1(0).height(), w.inner_height());
    screenshot(w, "frm_mov_xy_lower");
    EXPECT_EQ(ui::testing::controls_outside(w), std::vector<std::string>{});
    w.on_dbl_click();
    EXPECT_EQ(w.height(), FrmMovXY::kHiddenHeight);
    w.Command1(1).click();
  });
}

// Tab passes over the horizontal shift while it lies below the window's
// edge and takes it once the window shows it.
TEST_F(FrmMovXYTest, TabTakesTheHorizontalShiftOnlyWhenItShows) {
  open([](FrmMovXY& w) {
    // Text1(1) is the settlement, Text1(0) the horizontal shift.
    const std::vector<app::testing::TabStop> stops{{"沈下量", &w.Text1(1)},
                                                   {"OK", &w.Command1(0)},
                                                   {"Cancel", &w.Command1(1)},
                                                   {"横移動量", &w.Text1(0)}};
    EXPECT_EQ(app::testing::tab_walk(w, w.Text1(1), stops),
              (std::vector<std::string>{"沈下量", "OK", "Cancel"}));
    w.on_dbl_click();
    EXPECT_EQ(app::testing::tab_walk(w, w.Text1(1), stops),
              (std::vector<std::string>{"沈下量", "OK", "Cancel", "横移動量"}));
    w.Command1(1).click();
  });
}

TEST_F(FrmMovXYTest, BoxesShowTheirNumberInThreeDecimalsOnLeaving) {
  open([this](FrmMovXY& w) {
    leave(w.Text1(1), "abc");
    EXPECT_EQ(w.Text1(1).text(), "0.000");
    leave(w.Text1(1), " 0.25m");
    EXPECT_EQ(w.Text1(1).text(), "0.250");
    leave(w.Text1(0), "-1.5");
    EXPECT_EQ(w.Text1(0).text(), "-1.500");
    w.Command1(1).click();
  });
  // Cancel changed nothing.
  EXPECT_EQ(block_b_y(), 0);
  EXPECT_EQ(doc().blocks.block_table[1].polygon.ref_x, 4);
}

TEST_F(FrmMovXYTest, OkShiftsTheSectionAndTheScreensShowItAgain) {
  points(1);
  open([this](FrmMovXY& w) {
    leave(w.Text1(1), "0.5");
    w.on_dbl_click();
    leave(w.Text1(0), "0.25");
    w.on_dbl_click();  // hidden again: the shift still applies
    w.Command1(0).click();
  });
  EXPECT_EQ(block_b_y(), -0.5);
  EXPECT_EQ(doc().blocks.block_table[1].polygon.ref_x, 4.25);
  EXPECT_EQ(doc().blocks.block_table[1].polygon.vertex_y[11], 2.5);  // outline recomputed
  EXPECT_EQ(point(0).point_y[0], 2.5);
  EXPECT_TRUE(form->opt_menu(3).value());  // back on "壁体構成"
}

}  // namespace
}  // namespace qdx::section
