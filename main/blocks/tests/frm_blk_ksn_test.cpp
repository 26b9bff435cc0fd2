// The caisson and cellular block editor in the main window: opened through
// the block-editor hook, its defaults, the flags, the pages, registration
// and cancel, the slit dialog, and the example document left unchanged.
#include "main/blocks/frm_blk_ksn.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "main/app/tests/app_fixture.h"
#include "main/app/tests/tab_walk.h"
#include "main/blocks/frm_blk_ksn_sl.h"
#include "main/blocks/install.h"
#include "main/datastore/block_outline.h"
#include "main/section/section_view.h"
#include "platform/ui/tests/inside_window.h"
#include "platform/ui/tests/user_input.h"

namespace qdx::blocks {
namespace {

// Fixture shared by the caisson and cellular editor tests: open drives the editor through the main
// form's block-editor hook, and slit lets a test act inside the slit dialog that the editor opens.
class FrmBlkKsnTest : public app::testing::AppTest {
 protected:
  // Each test starts with install loaded; open then requires screen_services().show_block_editor
  // to be set.
  void SetUp() override { load(install); }

  // Opens the editor on `slot` as new (the "登録" option) or edit, for block
  // type `type`, and runs `act` while it is shown.
  void open(int slot, bool is_new, int type, const std::function<void(FrmBlkKsn&)>& act) {
    // The editor reads new-or-edit from the main form's option rather than from an argument, so
    // the option must be set before the hook is called.
    form->opt_mgm12(is_new ? 0 : 1).set_value(true);
    // The editor works on whichever slot section_view().current_block names, so a test picks the
    // slot here.
    section::section_view().current_block = slot;
    // The handler runs for each modal form shown during the hook, the editor and any slit dialog
    // opened from inside act alike, and dispatches by dynamic type.
    dialogs.on_modal = [&](ui::Form& f) {
      if (auto* w = dynamic_cast<FrmBlkKsn*>(&f)) act(*w);
      if (auto* s = dynamic_cast<FrmBlkKsnSL*>(&f)) slit(*s);
    };
    // An ASSERT in a void helper ends only open, not the calling test, so the hook is never called
    // when it is missing.
    ASSERT_TRUE(app::screen_services().show_block_editor);
    // The hook returns only after the modal editor has closed, so code after open sees what the
    // editor did or did not write.
    app::screen_services().show_block_editor(type);
  }
  // By default the slit dialog is left alone; a test assigns its own handler before open, and
  // on_modal reads this member when the dialog appears.
  std::function<void(FrmBlkKsnSL&)> slit = [](FrmBlkKsnSL&) {};

  static data::BlocksData& blocks() { return data::design_data().blocks; }

  // The example's caisson: B 18.0, H 12.0, slab 0.7, side walls 0.45,
  // partitions 0.2, four rooms of 4.125 across, three of 4.5 along over
  // L 14.8, a lid of 0.5 over sand 10.8.
  static void put_example_caisson(int slot) {
    data::BlockRecord& b = blocks().block_table[static_cast<size_t>(slot)];
    // Type 2 is the one the editor captions ケーソン詳細設定 and type 3 the one it captions セルラー詳細設定; the
    // slit tests overwrite this with 3.
    b.block_type = 2;
    data::CaissonBlockData& c = b.caisson;
    c.name = "ケーソン";
    c.footing_type = 1;
    c.ref_x = 10.0;
    c.ref_y = -12.0;
    c.rooms_across = 4;
    c.rooms_along = 3;
    // 11.3 is 12.0 less the 0.7 slab, and it equals the lid 0.5 plus the sand 10.8, so the infill
    // sums row reads 0.000 when the block is edited.
    c.heights = {12.0, 0.7, 0.5, 11.3, 0};
    // 18.0 less two side walls of 0.45 and three partitions of 0.2 leaves 16.5 inside, which is
    // the 16.500 the editor shows and the sum of the four room widths.
    c.widths = {18.0, 1.0, 0.45, 0.2, 0};
    // Along: 14.8 less 2 × 0.45 and 2 × 0.2 leaves 13.5, three rooms of 4.5.
    c.lengths = {14.8, 0.45, 0.2, 0, 0};
    c.haunches = {0.2, 0.2, 0.3, 0, 0};
    c.room_widths = {4.125, 4.125, 4.125, 4.125};
    c.room_lengths = {4.5, 4.5, 4.5};
    c.layer_count = 2;
    c.layer_names[0] = "蓋コン";
    c.layer_names[1] = "中詰砂";
    // Each layer holds one thickness per room across, four here, which is what the per-room
    // columns A to D of the infill grid show.
    c.layer_thickness[0] = {0.5, 0.5, 0.5, 0.5};
    c.layer_thickness[1] = {10.8, 10.8, 10.8, 10.8};
    c.layer_saturated = {22.6, 20.0};
    c.layer_wet = {22.6, 18.0};
    c.layer_submerged = {12.6, 10.0};
    c.layer_weight_class = {1, 2};
    c.layer_pullout = {2, 1};
    // The label index equals the slot, so slot 0 is letter A and slot 2 letter C.
    blocks().block_labels[static_cast<size_t>(slot)] = static_cast<int16_t>(slot);
    // These run after every field is set, so the outline points and the label position come from
    // the values above. The edit tests compare block_table before and after End, so the stored
    // record has to match what the editor writes back.
    data::subSetBlkPts(blocks(), slot);
    data::subSetBlkLabelPos(blocks(), slot);
    // The count is set to the slot plus one, so a gap left below the slot still falls under the
    // count.
    blocks().block_count = static_cast<int16_t>(slot + 1);
  }
};

TEST_F(FrmBlkKsnTest, NewCaissonShowsItsDefaultsAndCancelWritesNothing) {
  const data::BlocksData before = blocks();
  open(0, true, 2, [this](FrmBlkKsn& w) {
    EXPECT_EQ(w.caption(), "ケーソン詳細設定");
    // blk_sw is 0 for a new block and 1 when editing a stored one.
    EXPECT_EQ(w.blk_sw, 0);
    EXPECT_EQ(w.blk_no, 0);
    EXPECT_EQ(w.cbo_KS1(0).text(), "1.両側・水平");
    EXPECT_EQ(w.cbo_KS1(1).text(), "   1");
    EXPECT_EQ(w.cbo_KS1(2).text(), "   1");
    EXPECT_EQ(w.txt_KS1(1).text(), "24.000");
    EXPECT_EQ(w.txt_KS1(2).text(), "13.900");
    EXPECT_EQ(w.cbo_KS1(3).text(), "A");
    EXPECT_EQ(w.cbo_KS1(4).text(), "ＷRC");
    // All 28 size boxes start at zero for a new block.
    for (int i = 0; i < 28; ++i) EXPECT_EQ(w.txt_KS2(i).text(), "0.000") << i;
    EXPECT_TRUE(w.Option3(0).value());
    EXPECT_TRUE(w.Option1(0).value());
    EXPECT_FALSE(w.Frame1->visible());
    EXPECT_FALSE(w.Frame2->visible());
    EXPECT_FALSE(w.Frame7->visible());
    // Without the flags the form is 11100 wide; with the rim-band flag it is 12000.
    EXPECT_EQ(w.width(), 11100);
    EXPECT_EQ(w.infill->layers.data_row_count(), 0);
    EXPECT_FALSE(w.txt_KS2(kPartitionAcross).visible());
    EXPECT_FALSE(w.txt_KS2(13).visible());
    screenshot(w, "caisson_new_page0");
    // An empty list means no control of the page lies outside the window.
    EXPECT_EQ(ui::testing::controls_outside(w), std::vector<std::string>{}) << "caisson_new_page0";
    // Button 3 cancels.
    w.cmd_fm2(3).click();
  });
  // Only the editor was shown: the cancel opened no other dialog.
  EXPECT_EQ(dialogs.modal_forms, std::vector<std::string>{"FrmBlkKsn"});
  EXPECT_TRUE(blocks().block_table == before.block_table);
  EXPECT_EQ(blocks().block_count, 0);
}

TEST_F(FrmBlkKsnTest, NewBlockIsOfferedTheFirstFreeLetterAndRegisters) {
  put_example_caisson(0);
  put_example_caisson(2);
  blocks().block_labels[2] = 2;  // A and C in use
  // Slots 0 and 2 carry A and C, so the new cellular block in slot 1 is offered B, the first
  // letter not in use.
  open(1, true, 3, [](FrmBlkKsn& w) {
    EXPECT_EQ(w.caption(), "セルラー詳細設定");
    EXPECT_EQ(w.cbo_KS1(3).text(), "B");
    // A cellular block has no slab box.
    EXPECT_FALSE(w.txt_KS2(kSlab).visible());
    EXPECT_TRUE(w.Frame2->visible());
    // With one room across and one along, the room width 9.2 is 10 less two side walls of 0.4, and
    // the room length 4 is 5 less two side walls of 0.5.
    w.txt_KS2(kWidth).set_text("10");
    w.txt_KS2(kSideWallAcross).set_text("0.4");
    w.txt_KS2(kLength).set_text("5");
    w.txt_KS2(kSideWallAlong).set_text("0.5");
    w.txt_KS2(kHeight).set_text("3");
    w.txt_KS2(kFootingHeight).set_text("0.5");
    w.txt_KS2(kFootingLength).set_text("1");
    w.txt_KS2(12).set_text("9.2");
    w.txt_KS2(20).set_text("4");
    // No layer rows leave a fill depth of 3.000 unfilled.
    w.cmd_fm2(2).click();
    w.infill->layers.edit_cell(1, 1, "砂");
    w.infill->layers.edit_cell(1, 2, "2.9996");
    // 2.9996 is shown to three decimals as 3.000.
    EXPECT_EQ(w.infill->sums.text(0, 2), "3.000");
    EXPECT_EQ(w.infill->sums.text(1, 2), "0.000");  // the text decides the colour
    EXPECT_EQ(w.infill->sums.cell_fore_color(1, 2), ui::qb_color(9));
    w.cmd_fm2(2).click();  // 0.0004 short is refused all the same
    w.infill->layers.edit_cell(1, 2, "3");
    // Two clicks on button 1 page forward to page 2, where button 2 registers now that the layer
    // fills the 3.000.
    w.cmd_fm2(1).click();
    w.cmd_fm2(1).click();
    EXPECT_EQ(w.fra_no, 2);
    w.cmd_fm2(2).click();
  });
  // One message for each refused attempt; the accepted one adds none.
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[0].text, "層厚指定に誤りがあります。");
  EXPECT_EQ(dialogs.messages[1].text, "層厚指定に誤りがあります。");
  const data::BlockRecord& b = blocks().block_table[1];
  EXPECT_EQ(b.block_type, 3);
  EXPECT_EQ(blocks().block_labels[1], 1);
  // Slots 0 and 2 left a count of 3, and registering a new block in slot 1 raises it to 4.
  EXPECT_EQ(blocks().block_count, 4);
  EXPECT_EQ(b.caisson.layer_count, 1);
  EXPECT_EQ(b.caisson.layer_names[0], "砂");
  EXPECT_EQ(b.caisson.layer_thickness[0][0], 3.0);
  EXPECT_EQ(b.caisson.room_widths[0], 9.2);
  // The label sits at the body's centre, beyond the sea-side footing.
  EXPECT_DOUBLE_EQ(b.caisson.label_x, 1.0 + 5.0);
  // 1.5 is half the height of 3.
  EXPECT_DOUBLE_EQ(b.caisson.label_y, 1.5);
}

TEST_F(FrmBlkKsnTest, ExampleCaissonRegistersUnchangedAfterEnd) {
  put_example_caisson(0);
  const data::BlocksData before = blocks();
  open(0, false, 2, [this](FrmBlkKsn& w) {
    EXPECT_EQ(w.blk_sw, 1);
    // Stored values are shown to three decimals.
    EXPECT_EQ(w.txt_KS2(kWidth).text(), "18.000");
    EXPECT_EQ(w.txt_KS2(12).text(), "4.125");
    EXPECT_EQ(w.txt_KS2(16).text(), "0.000");
    // 16.500 is the inside width across (18.0 − 2 × 0.45 − 3 × 0.2) and 13.500 the inside length
    // along (14.8 − 2 × 0.45 − 2 × 0.2).
    EXPECT_EQ(w.lbl_KS2A(8).caption(), "16.500");
    EXPECT_EQ(w.lbl_KS2B(8).caption(), "13.500");
    EXPECT_EQ(w.lbl_KS2A(9).fore_color(), ui::qb_color(9));  // the rooms add up
    EXPECT_EQ(w.lbl_KS2B(9).fore_color(), ui::qb_color(9));
    // The stored label is where subSetBlkLabelPos put it, so the editor treats it as following the
    // block.
    EXPECT_TRUE(w.label_follows);
    screenshot(w, "caisson_edit_page0");
    EXPECT_EQ(ui::testing::controls_outside(w), std::vector<std::string>{}) << "caisson_edit_page0";
    w.cmd_fm2(1).click();
    screenshot(w, "caisson_edit_page1");
    EXPECT_EQ(ui::testing::controls_outside(w), std::vector<std::string>{}) << "caisson_edit_page1";
    w.cmd_fm2(1).click();
    EXPECT_EQ(w.infill->layers.text(2, 1), "中詰砂");
    EXPECT_EQ(w.infill->layers.text(0, 2), "層厚");
    // 0.5 + 10.8 = 11.3 fills the depth, so nothing is left unfilled.
    EXPECT_EQ(w.infill->sums.text(1, 2), "0.000");
    screenshot(w, "caisson_edit_page2");
    EXPECT_EQ(ui::testing::controls_outside(w), std::vector<std::string>{}) << "caisson_edit_page2";
    // End registers. The record then has to equal the one stored before, field for field.
    w.cmd_fm2(2).click();
  });
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_TRUE(blocks().block_table == before.block_table);
  EXPECT_EQ(blocks().block_count, before.block_count);
}

TEST_F(FrmBlkKsnTest, FlagsShowTheRimBandAndTheSideWallFrame) {
  app::program_state().caisson_rim_band_input = true;
  app::program_state().cellular_side_wall_choice = true;
  open(0, true, 2, [](FrmBlkKsn& w) {
    // The rim-band flag widens the caisson editor to 12000 and shows Frame7 and Frame8.
    EXPECT_EQ(w.width(), 12000);
    EXPECT_TRUE(w.Frame7->visible());
    EXPECT_TRUE(w.Frame8->visible());
    EXPECT_FALSE(w.Frame1->visible());
    EXPECT_NEAR(w.size_frames(0).left(), 5820, 15);  // whole pixels
    w.cmd_fm2(1).click();
    screenshot(w, "caisson_rim_page1");
    EXPECT_EQ(ui::testing::controls_outside(w), std::vector<std::string>{}) << "caisson_rim_page1";
    w.cmd_fm2(3).click();
  });
  // For a cellular block the rim-band flag has no effect (width 11100, no Frame7); the side-wall
  // flag shows Frame1.
  open(0, true, 3, [](FrmBlkKsn& w) {
    EXPECT_EQ(w.width(), 11100);
    EXPECT_FALSE(w.Frame7->visible());
    EXPECT_TRUE(w.Frame1->visible());
    EXPECT_NEAR(w.size_frames(0).left(), 6520, 15);
    // Both walls -> sea side only: one side wall less to take off.
    w.txt_KS2(kWidth).set_text("10");
    w.txt_KS2(kSideWallAcross).set_text("0.4");
    w.txt_KS2(kPartitionAcross).set_text("0.2");
    // List index 2 gives three rooms across.
    w.cbo_KS1(1).set_list_index(2);
    w.Option2(0).click();
    // Both walls: 10 − 2 × 0.4 − 2 × 0.2 = 8.8 over three rooms is 2.933 each, and the last room
    // takes the remainder, 8.8 − 2 × 2.933 = 2.934.
    EXPECT_EQ(w.txt_KS2(12).text(), "2.933");
    EXPECT_EQ(w.txt_KS2(14).text(), "2.934");
    w.Option2(1).click();
    // Sea side only: 10 − 0.4 − 2 × 0.2 = 9.2 gives 3.067, 3.067 and 9.2 − 6.134 = 3.066.
    EXPECT_EQ(w.txt_KS2(12).text(), "3.067");
    EXPECT_EQ(w.txt_KS2(14).text(), "3.066");
    w.cmd_fm2(3).click();
  });
}

TEST_F(FrmBlkKsnTest, SlitDialogEditsTheWorkingSetOnlyAndCancelLeavesTheBlock) {
  app::program_state().cellular_side_wall_choice = true;
  put_example_caisson(0);
  blocks().block_table[0].block_type = 3;
  // Slit 2 carries a value that the dialog must pass through untouched.
  blocks().block_table[0].caisson.slits[2].opening_height = 0.7;  // spare
  const data::BlocksData before = blocks();
  slit = [this](FrmBlkKsnSL& s) {
    EXPECT_EQ(s.caption(), "スリット形状");
    EXPECT_EQ(s.Text1(0).text(), "0.000");
    s.Text1(0).set_text("1.5");   // a: harbour-side crown distance
    s.Text1(12).set_text("0.0002");  // f1
    s.Text1(29).set_text("abc");  // i8
    screenshot(s, "slit_dialog");
    EXPECT_EQ(ui::testing::controls_outside(s), std::vector<std::string>{}) << "slit_dialog";
    // Command1(0) is 終了, which hands the dialog's values back to the editor.
    s.Command1(0).click();
    EXPECT_EQ(s.EndSw, -1);
  };
  open(0, false, 3, [](FrmBlkKsn& w) {
    // Command1 on the editor opens the slit dialog, where the slit handler runs.
    w.Command1->click();
    // Box a lands in slit_work[1]; a width as small as 0.0002 still sets has_openings on
    // slit_work[3], while slit_work[1] stays without openings.
    EXPECT_EQ(w.slit_work[1].depth_from_crown, 1.5);
    EXPECT_EQ(w.slit_work[1].has_openings, 0);
    EXPECT_EQ(w.slit_work[3].has_openings, 1);
    // The text abc is read as 0.
    EXPECT_EQ(w.slit_work[0].opening_widths[7], 0);
    EXPECT_EQ(w.slit_work[2].opening_height, 0.7);
    w.cmd_fm2(3).click();
  });
  // The slit dialog wrote only to the editor's slit_work, so cancelling the editor leaves the
  // stored block as it was.
  EXPECT_TRUE(blocks().block_table == before.block_table);
  // A new block starts without the slits of the block edited before.
  open(1, true, 3, [](FrmBlkKsn& w) {
    EXPECT_EQ(w.slit_work[1].depth_from_crown, 0);
    w.cmd_fm2(3).click();
  });
}

// The slit dialog opens on its first box, a, and Tab reads the boxes as
// they stand, row by row across the three walls, then 終了 and 取消.
TEST_F(FrmBlkKsnTest, SlitDialogOpensOnItsFirstBoxAndTabReadsRowByRow) {
  app::program_state().cellular_side_wall_choice = true;
  put_example_caisson(0);
  blocks().block_table[0].block_type = 3;
  bool seen = false;
  slit = [&seen](FrmBlkKsnSL& s) {
    seen = true;
    // The dialog has to be shown and active before focus and Tab can be checked.
    ASSERT_TRUE(ui::testing::show_active(s));
    EXPECT_TRUE(s.Text1(0).has_focus());
    // The two buttons are listed as stops first but expected last in the reading.
    std::vector<app::testing::TabStop> stops{{"終了", &s.Command1(0)}, {"取消", &s.Command1(1)}};
    const char* const first[3] = {"a", "d", "g"};
    const char* const second[3] = {"b", "e", "h"};
    const char* const widths[3] = {"c", "f", "i"};
    std::vector<std::string> reading;
    for (int r = 0; r < 10; ++r)
      for (int c = 0; c < 3; ++c) {
        // Box c × 10 + r is row r of wall c: row 0 is a, d or g, row 1 is b, e or h, and rows 2 to
        // 9 are widths 1 to 8, so box 12 is f1 and box 29 is i8.
        std::string name = r == 0 ? first[c] : r == 1 ? second[c] : widths[c] + std::to_string(r - 1);
        stops.push_back({name, &s.Text1(c * 10 + r)});
        reading.push_back(name);
      }
    reading.insert(reading.end(), {"終了", "取消"});
    EXPECT_EQ(app::testing::tab_walk(s, s.Text1(0), stops), reading);
    // 取消 closes the dialog.
    s.Command1(1).click();
  };
  open(0, false, 3, [](FrmBlkKsn& w) {
    w.Command1->click();
    w.cmd_fm2(3).click();
  });
  // Without this check, a slit dialog that was never shown would let the test pass with no
  // expectations run.
  EXPECT_TRUE(seen);
}

TEST_F(FrmBlkKsnTest, BlockWithMoreLayersThanTheGridIsNotOpened) {
  put_example_caisson(0);
  // Six layers are more than the infill grid offers, so the editor refuses the block before it is
  // shown.
  blocks().block_table[0].caisson.layer_count = 6;
  const data::BlocksData before = blocks();
  open(0, false, 2, [](FrmBlkKsn&) { ADD_FAILURE() << "shown"; });
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, kTooManyLayers);
  EXPECT_TRUE(blocks().block_table == before.block_table);
}

TEST_F(FrmBlkKsnTest, ExampleBlockAEditedAndEndedLeavesTheDocumentUnchanged) {
  // The five example files are copied into the fixture's folder so that opening them touches no
  // file in the source tree.
  for (const char* ext : {".MJ2", ".MB2", ".MK2", ".MH2", ".MV2"})
    std::filesystem::copy_file(std::string(QDX_SOURCE_DIR) + "/examples/caisson_breakwater" + ext,
                               folder.file(std::string("example") + ext));
  form->subFileOpen(folder.file("example.MJ2"), true);
  int slot = -1;
  // The loop keeps the last slot that is in use and carries label 0, letter A.
  for (int s = 0; s < data::kBlockLabels; ++s)
    if (blocks().block_table[static_cast<size_t>(s)].block_type >= 0 && blocks().block_labels[static_cast<size_t>(s)] == 0)
      slot = s;
  ASSERT_GE(slot, 0);
  const int type = blocks().block_table[static_cast<size_t>(slot)].block_type;
  ASSERT_TRUE(type == 2 || type == 3);
  form->opt_menu(3).click();
  open(slot, false, type, [](FrmBlkKsn& w) {
    screenshot(w, "example_block_a_page0");
    EXPECT_EQ(ui::testing::controls_outside(w), std::vector<std::string>{}) << "example_block_a_page0";
    // Button 0 jumps from page 0 to page 2.
    w.cmd_fm2(0).click();
    screenshot(w, "example_block_a_page2");
    EXPECT_EQ(ui::testing::controls_outside(w), std::vector<std::string>{}) << "example_block_a_page2";
    w.cmd_fm2(2).click();
  });
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(form->funSaveKakunin(), 1);
}

TEST_F(FrmBlkKsnTest, CloseBoxWritesNothing) {
  put_example_caisson(0);
  const data::BlocksData before = blocks();
  open(0, false, 2, [](FrmBlkKsn& w) {
    w.name_box->set_text("changed");
    w.txt_KS2(kWidth).set_text("20");
    // Closing by the window's close box discards the changed name and width like a cancel.
    w.close();
  });
  EXPECT_TRUE(blocks().block_table == before.block_table);
}

TEST_F(FrmBlkKsnTest, FootingAndThicknessColumnsFollowTheirChoices) {
  put_example_caisson(0);
  open(0, false, 2, [](FrmBlkKsn& w) {
    w.cbo_KS1(0).set_list_index(4);  // "5.なし"
    // The footing choice 5.なし hides every box from footing height to footing haunch.
    for (int b = kFootingHeight; b <= kFootingHaunch; ++b) EXPECT_FALSE(w.txt_KS2(b).visible()) << b;
    w.cbo_KS1(0).set_list_index(1);
    EXPECT_TRUE(w.txt_KS2(kFootingLength).visible());
    // The stored footing length of 1.0 reappears when a footing is chosen again.
    EXPECT_EQ(w.txt_KS2(kFootingLength).text(), "1.000");
    w.cmd_fm2(0).click();  // page 2
    w.Option1(1).click();  // per room: four columns A..D
    EXPECT_EQ(w.infill->layers.text(0, 2), "  層厚   A室");
    // Columns 2 to 5 are rooms A to D; with four rooms D is shown and a fifth column stays at zero
    // width.
    EXPECT_NEAR(w.infill->sums.col_width(5), 800, 15);  // whole pixels
    EXPECT_EQ(w.infill->sums.col_width(6), 0);
    // With two rooms, column 4 (room C) is hidden while its 0.500 stays in the grid.
    w.cbo_KS1(1).set_list_index(1);  // two rooms: C and D go, their values stay
    EXPECT_EQ(w.infill->sums.col_width(4), 0);
    EXPECT_EQ(w.infill->layers.text(1, 4), "0.500");
    EXPECT_EQ(w.txt_KS2(12).text(), "4.125");  // a room count divides nothing
    // Two rooms leave one partition: 18.0 − 2 × 0.45 − 0.2 = 16.900 inside, against 2 × 4.125 =
    // 8.250 for the two room widths.
    EXPECT_EQ(w.lbl_KS2A(8).caption(), "16.900");
    EXPECT_EQ(w.lbl_KS2A(9).caption(), "8.250");
    w.cmd_fm2(3).click();
  });
}

}  // namespace
}  // namespace qdx::blocks
