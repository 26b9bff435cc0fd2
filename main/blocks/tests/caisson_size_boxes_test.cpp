// The sizes page of the caisson editor in the main window: the dimension
// marks shown and taken away with the focus, the room division after a
// changed width only, the live room and pitch sums with their colours, the
// parapet picture and the formats the boxes are left in.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "main/app/tests/app_fixture.h"
#include "main/blocks/frm_blk_ksn.h"
#include "main/blocks/install.h"
#include "main/section/section_view.h"
#include "platform/ui/tests/inside_window.h"

namespace qdx::blocks {
namespace {

const ui::Color kYellow = ui::qb_color(14);
const ui::Color kLightBlue = ui::qb_color(9);
const ui::Color kLightRed = ui::qb_color(12);

class CaissonSizeBoxesTest : public app::testing::AppTest {
 protected:
  void SetUp() override { load(install); }

  // A new block of `type` (2 caisson, 3 cellular) in slot 0; `act` runs
  // while the editor is shown.
  void open_new(int type, const std::function<void(FrmBlkKsn&)>& act) {
    form->opt_mgm12(0).set_value(true);
    section::section_view().current_block = 0;
    bool shown = false;
    dialogs.on_modal = [&](ui::Form& f) {
      auto* w = dynamic_cast<FrmBlkKsn*>(&f);
      if (!w) return;
      shown = true;
      act(*w);
    };
    app::screen_services().show_block_editor(type);
    EXPECT_TRUE(shown);
  }

  // The pixels within one pixel of a point of the picture.
  static int count_near(const ui::PictureBox& pic, double x, double y, ui::Color c) {
    const int px = static_cast<int>(std::lround(pic.to_pixel_x(x)));
    const int py = static_cast<int>(std::lround(pic.to_pixel_y(y)));
    int n = 0;
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) n += pic.pixel(px + dx, py + dy) == c;
    return n;
  }

  // Width 10, side walls 0.4, partitions 0.2 for three rooms across.
  static void three_rooms(FrmBlkKsn& w) {
    w.cbo_KS1(1).set_list_index(2);
    w.txt_KS2(kSideWallAcross).set_text("0.4");
    w.txt_KS2(kPartitionAcross).set_text("0.2");
    w.txt_KS2(kWidth).on_got_focus();
    w.txt_KS2(kWidth).set_text("10");
    w.txt_KS2(kWidth).on_lost_focus();
  }

  // Types `text` into a box as the user does: focus, text, leave.
  static void type(ui::NumberBox& b, const std::string& text) {
    b.on_got_focus();
    b.set_text(text);
    b.on_lost_focus();
  }
};

TEST_F(CaissonSizeBoxesTest, FocusedBoxIsMarkedInYellowAndErasedInBlackOnLeaving) {
  open_new(2, [this](FrmBlkKsn& w) {
    w.cbo_KS1(1).set_list_index(2);  // three rooms across: L 1770, R 4470, B 2260
    w.cmd_fm2(1).click();
    ui::PictureBox& pic = *w.pic_KS2;
    EXPECT_EQ(w.ks2_no, -1);
    EXPECT_EQ(w.oudan_x1, 1770);
    EXPECT_EQ(w.oudan_x2, 4470);
    EXPECT_GT(count_near(pic, 3120, 2260, ui::kWhite), 0) << "outline of the transverse view";
    EXPECT_EQ(count_near(pic, 3120, 2410, kYellow), 0);
    w.txt_KS2(kWidth).on_got_focus();
    EXPECT_EQ(w.ks2_no, kWidth);
    // The dimension line of the width below the view, and its extension line.
    EXPECT_GT(count_near(pic, 3120, 2410, kYellow), 0);
    EXPECT_GT(count_near(pic, 4470, 2450, kYellow), 0);
    screenshot(w, "caisson_sizes_width_focused");
    EXPECT_EQ(ui::testing::controls_outside(w), std::vector<std::string>{}) << "caisson_sizes_width_focused";
    w.txt_KS2(kWidth).on_lost_focus();
    EXPECT_EQ(w.ks2_no, -1);
    EXPECT_EQ(count_near(pic, 3120, 2410, kYellow), 0);
    EXPECT_EQ(count_near(pic, 3120, 2410, ui::kBlack), 9);
    // Moving to the height: its line stands beyond the land-side footing.
    w.txt_KS2(kHeight).on_got_focus();
    EXPECT_GT(count_near(pic, 4980, 1200, kYellow), 0);
    // A page switch forgets the box.
    w.cmd_fm2(1).click();
    EXPECT_EQ(w.ks2_no, -1);
    w.cmd_fm2(3).click();
  });
}

TEST_F(CaissonSizeBoxesTest, MarksFollowTheRoomCountChosenOnPageZero) {
  open_new(3, [this](FrmBlkKsn& w) {
    w.cbo_KS1(0).set_list_index(4);  // "5.なし"
    w.cmd_fm2(1).click();
    ui::PictureBox& pic = *w.pic_KS2;
    EXPECT_EQ(w.oudan_x1, 2400);  // one room
    w.txt_KS2(kHeight).on_got_focus();
    // (60, 150, 240) beside R 3840 without a land-side footing.
    EXPECT_GT(count_near(pic, 3990, 1200, kYellow), 0);
    screenshot(w, "cellular_sizes_height_focused");
    EXPECT_EQ(ui::testing::controls_outside(w), std::vector<std::string>{}) << "cellular_sizes_height_focused";
    w.txt_KS2(kHeight).on_lost_focus();
    w.cmd_fm2(0).click();
    w.cbo_KS1(1).set_list_index(7);  // eight rooms: L 870, R 5370
    w.cmd_fm2(1).click();
    EXPECT_EQ(w.oudan_x1, 870);
    EXPECT_EQ(w.oudan_pitch, 540);
    w.txt_KS2(kWidth).on_got_focus();
    EXPECT_GT(count_near(pic, 3120, 2410, kYellow), 0);
    EXPECT_EQ(count_near(pic, 3990, 1200, kYellow), 0) << "the old height mark is gone";
    w.cmd_fm2(3).click();
  });
}

TEST_F(CaissonSizeBoxesTest, OnlyAChangedWidthDividesTheRoomsAgain) {
  open_new(2, [](FrmBlkKsn& w) {
    three_rooms(w);  // clear width 10 - 2 x 0.4 - 2 x 0.2 = 8.8
    EXPECT_EQ(w.txt_KS2(kWidth).text(), "10.000");
    EXPECT_EQ(w.lbl_KS2A(8).caption(), "8.800");
    EXPECT_EQ(w.txt_KS2(12).text(), "2.933");
    EXPECT_EQ(w.txt_KS2(14).text(), "2.934");
    type(w.txt_KS2(12), "3");
    type(w.txt_KS2(13), "3");
    type(w.txt_KS2(14), "2.8");
    type(w.txt_KS2(kWidth), "10.000");  // visited, the same number
    EXPECT_EQ(w.txt_KS2(12).text(), "3.000");
    EXPECT_EQ(w.txt_KS2(14).text(), "2.800");
    type(w.txt_KS2(kHeight), "12");  // not a width: divides nothing
    EXPECT_EQ(w.txt_KS2(14).text(), "2.800");
    type(w.txt_KS2(kWidth), "10.4");  // clear width 9.2
    EXPECT_EQ(w.txt_KS2(kWidth).text(), "10.400");
    EXPECT_EQ(w.lbl_KS2A(8).caption(), "9.200");
    EXPECT_EQ(w.txt_KS2(12).text(), "3.067");
    EXPECT_EQ(w.txt_KS2(13).text(), "3.067");
    EXPECT_EQ(w.txt_KS2(14).text(), "3.066");
    // Along: length 5, side walls 0.5, one room of 4.
    type(w.txt_KS2(kSideWallAlong), "0.5");
    type(w.txt_KS2(kLength), "5");
    EXPECT_EQ(w.txt_KS2(20).text(), "4.000");
    EXPECT_EQ(w.lbl_KS2B(8).caption(), "4.000");
    w.cmd_fm2(3).click();
  });
}

TEST_F(CaissonSizeBoxesTest, RoomSumsAreLightBlueWithinATenThousandth) {
  open_new(2, [](FrmBlkKsn& w) {
    three_rooms(w);  // 2.933 + 2.933 + 2.934 against 8.800
    EXPECT_EQ(w.lbl_KS2A(9).caption(), "8.800");
    EXPECT_EQ(w.lbl_KS2A(9).fore_color(), kLightBlue);
    w.txt_KS2(14).set_text("2.9342");  // 0.0002 over, still "8.800"
    EXPECT_EQ(w.lbl_KS2A(9).caption(), "8.800");
    EXPECT_EQ(w.lbl_KS2A(9).fore_color(), kLightRed);
    // Typed with a digit too many: the sum follows the rewritten text.
    w.txt_KS2(12).set_text("2.9");
    w.txt_KS2(13).set_text("2.9");
    w.txt_KS2(14).on_got_focus();
    w.txt_KS2(14).set_text("3.0004");
    EXPECT_EQ(w.lbl_KS2A(9).fore_color(), kLightRed);
    w.txt_KS2(14).on_lost_focus();
    EXPECT_EQ(w.txt_KS2(14).text(), "3.000");
    EXPECT_EQ(w.lbl_KS2A(9).caption(), "8.800");
    EXPECT_EQ(w.lbl_KS2A(9).fore_color(), kLightBlue);
    // Side walls wider than the block: no clear width, empty rooms, 0 = 0.
    type(w.txt_KS2(kSideWallAcross), "6");
    EXPECT_EQ(w.lbl_KS2A(8).caption(), "");
    EXPECT_EQ(w.txt_KS2(12).text(), "");
    EXPECT_EQ(w.lbl_KS2A(9).caption(), "0.000");
    EXPECT_EQ(w.lbl_KS2A(9).fore_color(), kLightBlue);
    // Along, against the clear length of 4.000.
    type(w.txt_KS2(kSideWallAlong), "0.5");
    type(w.txt_KS2(kLength), "5");
    EXPECT_EQ(w.lbl_KS2B(9).fore_color(), kLightBlue);
    w.txt_KS2(20).set_text("4.0002");
    EXPECT_EQ(w.lbl_KS2B(9).fore_color(), kLightRed);
    w.cmd_fm2(3).click();
  });
}

TEST_F(CaissonSizeBoxesTest, PitchSumAgainstTheHeight) {
  app::program_state().caisson_rim_band_input = true;
  open_new(2, [](FrmBlkKsn& w) {
    EXPECT_EQ(w.lbl_KSRotA->caption(), "0.000");
    EXPECT_EQ(w.lbl_KSRotA->fore_color(), ui::qb_color(0));
    type(w.txt_KS2(kHeight), "3.0");
    w.txt_KSRot(0).set_text("2.0");
    EXPECT_EQ(w.lbl_KSRotA->caption(), "2.000");
    EXPECT_EQ(w.lbl_KSRotA->fore_color(), kLightRed);
    w.txt_KSRot(1).set_text("1.0");
    EXPECT_EQ(w.lbl_KSRotA->caption(), "3.000");
    EXPECT_EQ(w.lbl_KSRotA->fore_color(), kLightBlue);
    w.txt_KSRot(5).set_text("0.0001");  // not above 0.0001: not counted
    EXPECT_EQ(w.lbl_KSRotA->fore_color(), kLightBlue);
    w.txt_KSRot(5).set_text("0.0002");
    EXPECT_EQ(w.lbl_KSRotA->fore_color(), kLightRed);
    // The colour waits for a pitch box: a new height alone keeps it.
    type(w.txt_KS2(kHeight), "3.0002");
    EXPECT_EQ(w.lbl_KSRotA->fore_color(), kLightRed);
    for (int i = 0; i < 8; ++i) w.txt_KSRot(i).set_text("0");
    EXPECT_EQ(w.lbl_KSRotA->caption(), "0.000");
    EXPECT_EQ(w.lbl_KSRotA->fore_color(), ui::qb_color(0));
    w.cmd_fm2(3).click();
  });
}

TEST_F(CaissonSizeBoxesTest, ParapetBoxShowsItsPictureUntilLeft) {
  app::program_state().caisson_rim_band_input = true;
  open_new(2, [this](FrmBlkKsn& w) {
    w.cmd_fm2(1).click();
    ui::PictureBox& pic = *w.pic_KS2;
    const auto cyan_pixels = [&pic] {
      int n = 0;
      for (int x = 0; x < pic.pixel_width(); ++x)
        for (int y = 0; y < pic.pixel_height(); ++y) n += pic.pixel(x, y) == ui::kCyan;
      return n;
    };
    EXPECT_EQ(cyan_pixels(), 0);
    w.txt_KSH(0).on_got_focus();
    EXPECT_EQ(w.parapet_pic_on, -1);
    EXPECT_GT(cyan_pixels(), 0) << "the captions of the band";
    EXPECT_EQ(count_near(pic, 3120, 2260, ui::kWhite), 0) << "no schematic over it";
    pic.paint();  // a repaint keeps the picture
    EXPECT_GT(cyan_pixels(), 0);
    screenshot(w, "caisson_sizes_parapet_focused");
    EXPECT_EQ(ui::testing::controls_outside(w), std::vector<std::string>{}) << "caisson_sizes_parapet_focused";
    w.txt_KSH(0).set_text("1.5");
    w.txt_KSH(0).on_lost_focus();
    EXPECT_EQ(w.parapet_pic_on, 0);
    EXPECT_EQ(w.txt_KSH(0).text(), "1.500");
    EXPECT_EQ(cyan_pixels(), 0);
    EXPECT_GT(count_near(pic, 3120, 2260, ui::kWhite), 0);
    w.cmd_fm2(3).click();
  });
}

TEST_F(CaissonSizeBoxesTest, PageZeroBoxesKeepTheirFormats) {
  open_new(2, [](FrmBlkKsn& w) {
    type(w.txt_KS1(1), "22.5");
    EXPECT_EQ(w.txt_KS1(1).text(), "22.50");
    type(w.txt_KS1(2), "abc");
    EXPECT_EQ(w.txt_KS1(2).text(), "0.00");
    type(w.txt_KS1(3), "-1.5");
    EXPECT_EQ(w.txt_KS1(3).text(), "-1.500");
    type(w.txt_KS1(5), "12");
    EXPECT_EQ(w.txt_KS1(5).text(), "12.000");
    type(w.txt_KS2(kHaunch), "x");
    EXPECT_EQ(w.txt_KS2(kHaunch).text(), "0.000");
    w.cmd_fm2(3).click();
  });
}

}  // namespace
}  // namespace qdx::blocks
