// The section picture on the main window: dispatch of presses, zoom mode
// and its buttons, the example document drawn, and the crown level kept
// fresh without a repaint.
#include "main/section/section_screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "main/app/dialog_message_sink.h"
#include "main/app/tests/app_fixture.h"
#include "main/datastore/block_outline.h"
#include "main/datastore/data_set_files.h"
#include "main/datastore/tests/recording_sink.h"
#include "main/section/install.h"
#include "main/section/section_hooks.h"
#include "main/section/section_view.h"

namespace qdx::section {
namespace {

class SectionScreenTest : public app::testing::AppTest {
 protected:
  app::Form1& load_section() {
    section_view() = SectionView{};
    return load([](app::Form1& f) { install(f); });
  }
  // A rectangle from (0, 0) to (20, 10) in slot 0.
  static void one_block() {
    data::BlocksData& b = data::design_data().blocks;
    b.block_table[0].block_type = 1;
    b.block_table[0].polygon.vertex_x[0] = 20;
    b.block_table[0].polygon.vertex_y[0] = 10;
    data::subSetBlkPts(b, 0);
    data::subSetBlkLabelPos(b, 0);
    b.block_count = 1;
  }
  void record_presses() {
    SectionHooks& h = section_hooks();
    h.subBlkEdit = [this](int b, double, double) { presses.push_back("block " + std::to_string(b)); };
    h.subKntEdit = [this](int b, double, double) { presses.push_back("point " + std::to_string(b)); };
    h.subSunpoEdit = [this](int b, double, double) { presses.push_back("dimension " + std::to_string(b)); };
  }
  void press(int button, double X = 1000, double Y = 1000) { form->pic_gm.on_mouse_down(button, 0, X, Y); }
  std::string copy_example() {
    const std::filesystem::path from = std::filesystem::path(QDX_SOURCE_DIR) / "examples";
    for (const char* ext : {".MJ2", ".MB2", ".MH2", ".MK2", ".MV2"})
      std::filesystem::copy_file(from / (std::string("caisson_breakwater") + ext),
                                 folder.file(std::string("caisson_breakwater") + ext));
    return folder.file("caisson_breakwater.MJ2");
  }
  std::vector<std::string> presses;
};

TEST_F(SectionScreenTest, PressesReachTheEditorOfTheVisibleScreen) {
  load_section();
  one_block();
  record_presses();
  form->opt_menu(3).click();
  press(1);
  form->opt_menu(4).click();
  form->tab_gm(4).set_tab(1);  // "暫定裏込め" takes no presses
  press(1);
  form->tab_gm(4).set_tab(0);
  press(2);
  form->opt_menu(5).click();
  press(4);
  EXPECT_EQ(presses, (std::vector<std::string>{"block 1", "point 2", "dimension 4"}));
}

TEST_F(SectionScreenTest, ZoomModeTakesPressesAndARightPressEndsIt) {
  load_section();
  record_presses();
  form->opt_menu(3).click();
  const SectionView before = section_view();
  form->menu("kakudai1").click();
  EXPECT_EQ(form->bs_mode, 1);
  EXPECT_TRUE(form->Toolbar1.button_pressed(11));
  press(1);  // an empty section does not zoom
  EXPECT_EQ(section_view().view_scale, before.view_scale);
  form->Toolbar1.click(12);
  EXPECT_EQ(form->bs_mode, 2);
  EXPECT_FALSE(form->Toolbar1.button_pressed(11));
  press(2);
  EXPECT_EQ(form->bs_mode, 0);
  for (int b : {10, 11, 12}) EXPECT_FALSE(form->Toolbar1.button_pressed(b)) << b;
  EXPECT_TRUE(presses.empty());
}

TEST_F(SectionScreenTest, ZoomAndScrollMoveTheViewAndFitAllRestoresIt) {
  load_section();
  one_block();
  form->opt_menu(3).click();
  const SectionView fitted = section_view();
  ASSERT_GT(fitted.view_scale, 1);
  form->Toolbar1.click(11);
  press(1, fitted.canvas_width / 2.0, fitted.canvas_height / 2.0);
  EXPECT_NEAR(section_view().view_scale, fitted.view_scale * 1.25, 1e-9);
  const double zoomed_left = section_view().view_x_min;
  form->hsb_gm.set_value(3);
  EXPECT_NEAR(section_view().view_x_min, zoomed_left + 200 / section_view().view_scale, 1e-9);
  EXPECT_EQ(section_view().hscroll_last, 3);
  form->Toolbar1.click(10);
  EXPECT_EQ(form->bs_mode, 0);
  EXPECT_EQ(form->hsb_gm.value(), 0);
  EXPECT_EQ(section_view().hscroll_last, 0);
  EXPECT_DOUBLE_EQ(section_view().view_scale, fitted.view_scale);
  EXPECT_DOUBLE_EQ(section_view().view_x_min, fitted.view_x_min);
}

TEST_F(SectionScreenTest, PointerCoordinatesOnlyWithABlock) {
  load_section();
  form->opt_menu(3).click();
  form->stv_gm.set_panel_text(2, "before");
  form->pic_gm.on_mouse_move(0, 0, 100, 100);
  EXPECT_EQ(form->stv_gm.panel_text(2), "before");
  one_block();
  form->opt_menu(3).click();
  const SectionView& v = section_view();
  // The picture point of section (12.5, -3.2).
  form->pic_gm.on_mouse_move(0, 0, v.picture_x(12.5), v.picture_y(-3.2));
  EXPECT_EQ(form->stv_gm.panel_text(2), "X:  12.50 Y:  -3.20");
}

TEST_F(SectionScreenTest, TheExampleDocumentIsDrawnOnScreenThree) {
  load_section();
  form->resize(15000, 10500);
  form->subFileOpen(copy_example(), true);
  form->opt_menu(3).click();
  ASSERT_TRUE(form->pic_gm.visible());
  const ui::PictureBox& pic = form->pic_gm;
  int white = 0, cyan = 0;
  for (int y = 0; y < pic.pixel_height(); y += 1)
    for (int x = 0; x < pic.pixel_width(); x += 1) {
      white += pic.pixel(x, y) == ui::kWhite;
      cyan += pic.pixel(x, y) == ui::qb_color(11);
    }
  EXPECT_GT(white, 500);  // outlines and the side labels
  EXPECT_GT(cyan, 20);    // the crown label
  // "港外側" at the top left, "港内側" at the top right.
  auto lit = [&pic](int x1, int x2) {
    int n = 0;
    for (int y = 2; y < 16; ++y)
      for (int x = x1; x < x2; ++x) n += pic.pixel(x, y) == ui::kWhite;
    return n;
  };
  EXPECT_GT(lit(2, 40), 10);
  EXPECT_GT(lit(pic.pixel_width() - 42, pic.pixel_width() - 2), 10);
  screenshot(*form, "section_example");
}

TEST_F(SectionScreenTest, ImportedBlocksSetTheCrownBeforeAnyRepaint) {
  load_section();
  app::screen_services().subImportQuayBlk = [](data::DesignData& d, const std::string&, data::MessageSink&) {
    data::BlocksData& b = d.blocks;
    b.block_table[0].block_type = 1;
    b.block_table[0].polygon.ref_y = -4;
    b.block_table[0].polygon.vertex_x[0] = 8;
    b.block_table[0].polygon.vertex_y[0] = 11.25;  // crest 7.25
    data::subSetBlkPts(b, 0);
    b.block_count = 1;
    d.conditions.wave_top_input = 0;
    d.conditions.wave_top_level = 1;
    return true;
  };
  dialogs.answers.push_back(ui::Answer::Yes);
  dialogs.files.push_back(folder.file("岸壁.rb2"));
  form->mnuFileOpenMHMBLK_Click();
  EXPECT_EQ(data::design_data().conditions.wave_top_level, 7.25);
  auto back = std::make_unique<data::DesignData>();
  data::subInitData(*back);
  data::testing::RecordingSink sink;
  ASSERT_TRUE(data::read_data_set(*back, folder.path(), "ORG", sink));
  EXPECT_EQ(back->conditions.wave_top_level, 7.25);
}

TEST_F(SectionScreenTest, AnOpenedDocumentHandsTheEngineTheWallsCrest) {
  // Stored with a stale crown of 1 while the crown follows the wall, whose
  // crest is -4 + 11.25 = 7.25.
  auto doc = std::make_unique<data::DesignData>();
  data::subInitData(*doc);
  data::BlocksData& b = doc->blocks;
  b.block_table[0].block_type = 1;
  b.block_table[0].polygon.ref_y = -4;
  b.block_table[0].polygon.vertex_x[0] = 8;
  b.block_table[0].polygon.vertex_y[0] = 11.25;
  data::subSetBlkPts(b, 0);
  b.block_count = 1;
  doc->conditions.wave_top_input = 0;
  doc->conditions.wave_top_level = 1;
  app::DialogMessageSink sink;
  ASSERT_TRUE(data::subWriteDataFiles(*doc, folder.file("岸壁"), 0, folder.path(), sink));
  load_section();
  form->subFileOpen(folder.file("岸壁.MJ2"), true);
  for (const char* set : {"CAL", "ORG"}) {
    auto back = std::make_unique<data::DesignData>();
    data::subInitData(*back);
    data::testing::RecordingSink messages;
    ASSERT_TRUE(data::read_data_set(*back, folder.path(), set, messages)) << set;
    EXPECT_EQ(back->conditions.wave_top_level, 7.25) << set;
  }
  // Brought up to date before the snapshot: nothing to ask on closing.
  EXPECT_EQ(form->funSaveKakunin(), 1);
  EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
}  // namespace qdx::section
