// The catalogue block editor in the main window: new and edited blocks with
// and without a chosen shape, and the catalogue kept in step.
#include "main/blocks/frm_blk_sho.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "main/app/tests/app_fixture.h"
#include "main/blocks/frm_blk_sho_sel.h"
#include "main/blocks/install.h"
#include "main/section/section_view.h"
#include "platform/text/cp932.h"
#include "platform/ui/tests/inside_window.h"

namespace qdx::blocks {
namespace {

constexpr int kCatalogue = 8;

// A 2 m x 1 m shape: V 2.3456, Gx 0.8, Gy 0.45.
std::string catalogue_shape_file(const std::string& name) {
  return text::to_cp932("#直立消波ブロック002\r\n" + name +
                        "\r\n消波ブロック\r\n2,1,1.5,2.3456,0.8,0.45\r\n1\r\n1,2.3456,2.3456\r\n4\r\n0,0\r\n2,0\r\n"
                        "2,1\r\n0,1\r\n4\r\n1,2,0\r\n2,3,0\r\n3,4,1\r\n4,1,0\r\n0\r\n0.8\r\n");
}

class FrmBlkShoTest : public app::testing::AppTest {
 protected:
  void SetUp() override {
    load(install);
    std::filesystem::create_directories(folder.file("shapes"));
    folder.write("shapes/A.csv", catalogue_shape_file("TB-A"));
    folder.write("shapes/B.csv", catalogue_shape_file("TB-B"));
    app::program_state().shape_folder = folder.file("shapes") + "/";
  }

  // Opens the editor for the slot; `act` works the editor, `pick` answers
  // each chooser it opens (row to choose, -1 for 取消).
  void open(int slot, bool is_new, const std::function<void(FrmBlkSho&)>& act, std::vector<int> picks = {}) {
    form->opt_mgm12(is_new ? 0 : 1).set_value(true);
    section::section_view().current_block = slot;
    size_t next = 0;
    dialogs.on_modal = [&, picks](ui::Form& f) {
      if (auto* w = dynamic_cast<FrmBlkSho*>(&f)) act(*w);
      if (auto* c = dynamic_cast<FrmBlkShoSel*>(&f)) {
        const int row = next < picks.size() ? picks[next++] : -1;
        if (row < 0) {
          c->Command1(1).click();
          return;
        }
        c->List1.set_list_index(row);
        c->Command1(0).click();
      }
    };
    app::screen_services().show_block_editor(kCatalogue);
  }

  // Registers a new block of shape row `row` at (x, y) in the slot.
  void place(int slot, int row, double x, double y, bool right = false) {
    open(
        slot, true,
        [&](FrmBlkSho& w) {
          w.Command1->click();
          w.Txt_SHB(1).set_text(std::to_string(x));
          w.Txt_SHB(2).set_text(std::to_string(y));
          w.Opt_SHB(right ? 1 : 0).set_value(true);
          w.Cmd_SHB(0).click();
        },
        {row});
  }

  static data::BlocksData& blocks() { return data::design_data().blocks; }
  static data::CatalogueBlockData& block(int slot) {
    return blocks().block_table[static_cast<size_t>(slot)].catalogue_block;
  }
};

TEST_F(FrmBlkShoTest, NewBlockFacingRightTakesTheShapeAndItsLabelPoint) {
  open(
      0, true,
      [&](FrmBlkSho& w) {
        EXPECT_EQ(w.caption(), "直立消波ブロック");
        EXPECT_EQ(w.TLbl_SHB(0).caption(), "0.000");
        EXPECT_EQ(w.Txt_SHB(3).text(), "22.600");
        EXPECT_EQ(w.cbo_SHB->text(), "A");
        w.Command1->click();
        EXPECT_EQ(w.Txt_SHB(0).text(), "TB-A");
        EXPECT_EQ(w.TLbl_SHB(0).caption(), "2.346");
        EXPECT_EQ(w.TLbl_SHB(4).caption(), "0.800");
        w.Txt_SHB(0).set_text("typed name");
        w.Txt_SHB(1).set_text("10");
        w.Txt_SHB(2).set_text("-5");
        w.Opt_SHB(1).set_value(true);
        screenshot(w, "FrmBlkSho");
        EXPECT_EQ(ui::testing::controls_outside(w), std::vector<std::string>{}) << "FrmBlkSho";
        w.Cmd_SHB(0).click();
      },
      {0});
  const data::BlockRecord& b = blocks().block_table[0];
  EXPECT_EQ(b.block_type, kCatalogue);
  const data::CatalogueBlockData& c = b.catalogue_block;
  EXPECT_EQ(c.shape_index, 0);
  EXPECT_EQ(c.name, "TB-A");  // the shape's name, not the typed one
  EXPECT_DOUBLE_EQ(c.centroid_x, 10.8);  // not mirrored
  EXPECT_DOUBLE_EQ(c.centroid_y, -4.55);
  EXPECT_DOUBLE_EQ(c.weight, 53.011);  // 2.3456 x 22.6 = 53.01056
  EXPECT_DOUBLE_EQ(c.label_x, 11.2);   // 10 + 2 - 0.8
  EXPECT_DOUBLE_EQ(c.label_y, -4.55);
  EXPECT_EQ(c.orientation, 1);
  EXPECT_EQ(blocks().block_count, 1);
  EXPECT_EQ(blocks().catalogue_count, 1);
}

TEST_F(FrmBlkShoTest, TwoNewBlocksOfOneFileShareOneEntry) {
  place(0, 0, 0, 0);
  place(1, 0, 5, 0);
  EXPECT_EQ(blocks().catalogue_count, 1);
  EXPECT_EQ(block(1).shape_index, 0);
  EXPECT_EQ(blocks().block_labels[1], 1);
  EXPECT_EQ(blocks().block_count, 2);
}

TEST_F(FrmBlkShoTest, EditingWithTheSameFileMovesTheEntryToTheEnd) {
  place(0, 0, 0, 0);  // A: entry 0
  place(1, 1, 5, 0);  // B: entry 1
  open(0, false, [](FrmBlkSho& w) {
    w.Command1->click();
    w.Cmd_SHB(0).click();
  }, {0});
  EXPECT_EQ(blocks().catalogue_count, 2);
  EXPECT_EQ(blocks().catalogue_shapes[0].shape_name, "TB-B");
  EXPECT_EQ(block(1).shape_index, 0);
  EXPECT_EQ(block(0).shape_index, 1);
  EXPECT_EQ(blocks().block_count, 2);
}

TEST_F(FrmBlkShoTest, EditingWithoutAChoiceMovesTheCentroidWithTheReferencePoint) {
  place(0, 0, 3, -2);
  open(0, false, [](FrmBlkSho& w) {
    w.Txt_SHB(1).set_text("4");
    w.Cmd_SHB(0).click();
  });
  EXPECT_DOUBLE_EQ(block(0).centroid_x, 4.8);
  EXPECT_DOUBLE_EQ(block(0).centroid_y, -1.55);
  EXPECT_DOUBLE_EQ(block(0).weight, 53.011);
  EXPECT_EQ(block(0).shape_index, 0);
  EXPECT_DOUBLE_EQ(block(0).label_x, 4.8);  // the label followed
}

TEST_F(FrmBlkShoTest, NewBlockWithoutAShapeIsRefusedAndTheDialogStaysOpen) {
  open(0, true, [](FrmBlkSho& w) {
    w.Cmd_SHB(0).click();
    EXPECT_FALSE(w.registered);
    w.Cmd_SHB(1).click();
  });
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "形状が選択されていません。");
  EXPECT_EQ(blocks().block_table[0].block_type, -1);
  EXPECT_EQ(blocks().block_count, 0);
}

TEST_F(FrmBlkShoTest, CancellingASecondChooserKeepsTheFirstChoice) {
  place(0, 1, 0, 0);  // B in entry 0
  open(0, false, [](FrmBlkSho& w) {
    w.Command1->click();  // A
    w.Command1->click();  // 取消
    EXPECT_EQ(w.Txt_SHB(0).text(), "TB-A");
    w.Cmd_SHB(0).click();
  }, {0, -1});
  EXPECT_EQ(block(0).name, "TB-A");
  EXPECT_EQ(blocks().catalogue_count, 1);
  EXPECT_EQ(blocks().catalogue_shapes[0].shape_name, "TB-A");
}

TEST_F(FrmBlkShoTest, AFileGoneAtRegistrationKeepsTheEditedBlock) {
  place(0, 1, 0, 0);  // B
  const auto before = std::make_unique<data::BlocksData>(blocks());
  open(0, false, [&](FrmBlkSho& w) {
    w.Command1->click();  // A
    std::filesystem::remove(folder.file("shapes/A.csv"));
    w.Cmd_SHB(0).click();
    EXPECT_FALSE(w.registered);
    w.Cmd_SHB(1).click();
  }, {0});
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "形状ファイル「A」を読み込めません。");
  EXPECT_EQ(blocks().block_table, before->block_table);
  EXPECT_EQ(blocks().catalogue_count, 1);
  EXPECT_EQ(blocks().catalogue_shapes[0].shape_name, "TB-B");
}

}  // namespace
}  // namespace qdx::blocks
