// The rectangle and wave-absorbing block editor in the main window: opened
// through the block-editor hook as new or edit, its checks, the length
// question, the anchors and the derived unit weights.
#include "main/blocks/frm_blk_kuk.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "main/app/tests/app_fixture.h"
#include "main/blocks/install.h"
#include "main/datastore/block_outline.h"
#include "main/section/section_view.h"
#include "platform/ui/tests/inside_window.h"

namespace qdx::blocks {
namespace {

constexpr int kRectangle = 1;
// Block type 4 and shape option 4 are separate constants: one is stored in block_type, the other
// indexes opt_gm12.
constexpr int kAbsorber = 4;
constexpr int kAbsorberOption = 4;  // opt_gm12(4) "直立消波ブロック"

class FrmBlkKukTest : public app::testing::AppTest {
 protected:
  void SetUp() override { load(install); }

  // Besides new-or-edit, the main form's shape option has to match the type, 1 for a rectangle and
  // kAbsorberOption otherwise.
  void open(int slot, bool is_new, int type, const std::function<void(FrmBlkKuk&)>& act) {
    form->opt_mgm12(is_new ? 0 : 1).set_value(true);
    form->opt_gm12(type == kRectangle ? 1 : kAbsorberOption).set_value(true);
    section::section_view().current_block = slot;
    dialogs.on_modal = [&](ui::Form& f) {
      if (auto* w = dynamic_cast<FrmBlkKuk*>(&f)) act(*w);
    };
    app::screen_services().show_block_editor(type);
  }

  static data::BlocksData& blocks() { return data::design_data().blocks; }
  static data::BlockRecord& block(int slot) { return blocks().block_table[static_cast<size_t>(slot)]; }

  // A 4 x 2 rectangle at (3, -5), letter A.
  static void put_rectangle(int slot, double label_x, double label_y) {
    data::BlockRecord& b = block(slot);
    b.block_type = kRectangle;
    b.polygon.name = "上部工";
    b.polygon.ref_x = 3;
    b.polygon.ref_y = -5;
    // The width and height are kept in the first vertex slot; the label (5, −4) passed by most
    // tests is the centre, 3 + 2 and −5 + 1.
    b.polygon.vertex_x[0] = 4;
    b.polygon.vertex_y[0] = 2;
    b.polygon.specific_weights = {22.6, 12.5, 22.6, 0, 0, 0, 0};
    b.polygon.weight_class = 1;
    b.polygon.label_x = label_x;
    b.polygon.label_y = label_y;
    // Runs after the fields are set so the derived points come from them.
    data::subSetBlkPts(blocks(), slot);
    blocks().block_labels[static_cast<size_t>(slot)] = static_cast<int16_t>(slot);
    blocks().block_count = static_cast<int16_t>(slot + 1);
  }
};

TEST_F(FrmBlkKukTest, NewRectangleIsCheckedAskedAboutItsLengthsAndRegistered) {
  put_rectangle(0, 5, -4);
  open(1, true, kRectangle, [this](FrmBlkKuk& w) {
    EXPECT_EQ(w.caption(), "矩形形状ブロックの詳細設定");
    EXPECT_TRUE(w.fra_gm(0).visible());
    EXPECT_FALSE(w.fra_gm(1).visible());
    EXPECT_EQ(w.txt_RA(4).text(), "0.000");
    EXPECT_EQ(w.txt_RA(8).text(), "1.000");
    // Slot 0 holds A, so the new rectangle is offered B.
    EXPECT_EQ(w.cbo_RA->text(), "B");
    // No weight type is selected for a new rectangle.
    EXPECT_EQ(w.Cbo_RA_GmTp->list_index(), -1);
    screenshot(w, "rectangle_new");
    EXPECT_EQ(ui::testing::controls_outside(w), std::vector<std::string>{}) << "rectangle_new";
    // With the width still 0 the first check refuses; once the width is 2, the zero height is
    // refused next.
    w.cmd_gm(0).click();  // B 0
    w.txt_RA(4).set_text("2");
    w.cmd_gm(0).click();  // H 0
    w.txt_RA(5).set_text("3");
    // The reference point (1, −2) with width 2 and height 3 gives the corners 1 to 3 in x and −2
    // to 1 in y.
    w.txt_RA(6).set_text("1");
    w.txt_RA(7).set_text("-2");
    w.txt_RA(8).set_text("2.5");
    // The preset sets the unit weights to 24.0 and 13.9 and the weight class to 0, which the
    // registered record shows.
    w.Btn_Tn(1).click();
    // A weight length of 2.5 with a metre length left at 1.0 raises the length question; the
    // queued Cancel keeps the form open.
    dialogs.answers.push_back(ui::Answer::Cancel);
    w.cmd_gm(0).click();
    EXPECT_EQ(block(1).block_type, -1);  // still open, nothing written
    dialogs.answers.push_back(ui::Answer::OK);
    w.cmd_gm(0).click();
  });
  // Two refusals and the length question asked twice.
  ASSERT_EQ(dialogs.messages.size(), 4u);
  EXPECT_EQ(dialogs.messages[0].text, "横断方向入力に誤りがあります。");
  EXPECT_EQ(dialogs.messages[0].icon, ui::Icon::Exclamation);
  EXPECT_EQ(dialogs.messages[1].text, "高さ方向入力に誤りがあります。");
  EXPECT_EQ(dialogs.messages[2].text,
            "[縦断方向の寸法]が設定されていますが、[m換算用延長]が1.0mとなっています。\r\nこのまま登録しますか？\r\n"
            "通常、[m換算用延長]は[縦断方向の寸法]と同じ値を設定します。");
  EXPECT_EQ(dialogs.messages[2].title, "登録確認");
  EXPECT_EQ(dialogs.messages[2].buttons, ui::Buttons::OKCancel);
  const data::PolygonBlockData& p = block(1).polygon;
  EXPECT_EQ(block(1).block_type, kRectangle);
  EXPECT_EQ(blocks().block_labels[1], 1);
  EXPECT_EQ(blocks().block_count, 2);
  EXPECT_EQ(p.weight_class, 0);
  EXPECT_EQ(p.specific_weights[2], 24.0);
  EXPECT_EQ(p.specific_weights[1], 13.9);
  EXPECT_EQ(p.weight_length, 2.5);
  EXPECT_EQ(p.metre_length, 1.0);
  // The corners are stored from slot 10 on, clockwise from the lower left.
  const double xs[4] = {1, 1, 3, 3}, ys[4] = {-2, 1, 1, -2};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(p.vertex_x[static_cast<size_t>(10 + k)], xs[k]) << k;
    EXPECT_EQ(p.vertex_y[static_cast<size_t>(10 + k)], ys[k]) << k;
  }
  // The label is the centre, (1 + 3) / 2 and (−2 + 1) / 2.
  EXPECT_DOUBLE_EQ(p.label_x, 2);
  EXPECT_DOUBLE_EQ(p.label_y, -0.5);
}

TEST_F(FrmBlkKukTest, RectangleLengthsOfZeroStandForOneMetre) {
  open(0, true, kRectangle, [](FrmBlkKuk& w) {
    w.txt_RA(4).set_text("1");
    w.txt_RA(5).set_text("1");
    w.txt_RA(8).set_text("0");
    // Both the 0 and the −1 are stored as 1.0, and the length question is not asked.
    w.txt_RA(9).set_text("-1");
    w.cmd_gm(0).click();
  });
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(block(0).polygon.weight_length, 1.0);
  EXPECT_EQ(block(0).polygon.metre_length, 1.0);
}

TEST_F(FrmBlkKukTest, MovedRectangleKeepsAHandPlacedLabelBesideIt) {
  struct Case {
    double label_x, label_y, new_x, new_y;
  } cases[] = {
      {4, -2, 6, -2},   // moved by hand: shifted with the block
      {5, -4, 7, -4},   // at the centre: recomputed there
  };
  for (const Case& c : cases) {
    put_rectangle(0, c.label_x, c.label_y);
    open(0, false, kRectangle, [&c](FrmBlkKuk& w) {
      // Only the label at the centre (5, −4) counts as following the block.
      EXPECT_EQ(w.label_follows, c.label_x == 5);
      EXPECT_EQ(w.txt_RA(6).text(), "3.000");
      // Moving the reference point from 3 to 5 shifts the block 2 to the right, and the label with
      // it in either case.
      w.txt_RA(6).set_text("5");
      w.cmd_gm(0).click();
    });
    EXPECT_DOUBLE_EQ(block(0).polygon.label_x, c.new_x) << c.label_x;
    EXPECT_DOUBLE_EQ(block(0).polygon.label_y, c.new_y) << c.label_x;
    EXPECT_EQ(block(0).polygon.vertex_x[10], 5);
  }
}

TEST_F(FrmBlkKukTest, EditedRectangleUnchangedAndPresetThenCancelWritesNothing) {
  put_rectangle(0, 5, -4);
  const data::BlocksData before = blocks();
  // End with nothing changed writes the record back exactly as it was.
  open(0, false, kRectangle, [](FrmBlkKuk& w) { w.cmd_gm(0).click(); });
  EXPECT_TRUE(blocks().block_table == before.block_table);
  EXPECT_EQ(blocks().block_count, 1);
  open(0, false, kRectangle, [](FrmBlkKuk& w) {
    // The preset changes the boxes (18.000, Ｗsand), but the following cancel discards them.
    w.Btn_Tn(2).click();
    EXPECT_EQ(w.txt_RA(2).text(), "18.000");
    EXPECT_EQ(w.Cbo_RA_GmTp->text(), "Ｗsand");
    w.cmd_gm(1).click();
  });
  EXPECT_TRUE(blocks().block_table == before.block_table);
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(FrmBlkKukTest, NewAbsorberDerivesItsUnitWeights) {
  // The submerged unit weight is derived as 23 − 10.1 = 12.9, so the water unit weight set here
  // shows up in the result.
  data::design_data().conditions.water_unit_weight = 10.1;
  open(0, true, kAbsorber, [this](FrmBlkKuk& w) {
    EXPECT_EQ(w.caption(), "直立消波ブロックの詳細設定");
    EXPECT_FALSE(w.fra_gm(0).visible());
    EXPECT_TRUE(w.fra_gm(1).visible());
    EXPECT_EQ(w.Cbo_RB_GmTp->text(), "ＷNC");
    EXPECT_EQ(w.cbo_RB->text(), "A");
    screenshot(w, "absorber_new");
    EXPECT_EQ(ui::testing::controls_outside(w), std::vector<std::string>{}) << "absorber_new";
    const char* typed[] = {"", "23", "1", "1", "1", "1", "0.2", "0", "0.5", "2", "-1"};
    for (int i = 1; i <= 10; ++i) w.txt_RB(i).set_text(typed[i]);
    // A centroid X of 0, then −0.5, is refused; 0.6 is accepted.
    w.cmd_gm(0).click();  // centroid X 0
    w.txt_RB(7).set_text("-0.5");
    w.cmd_gm(0).click();
    w.txt_RB(7).set_text("0.6");
    w.cmd_gm(0).click();
  });
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[0].text, "ﾌﾞﾛｯｸ重心X入力に誤りがあります。");
  EXPECT_EQ(dialogs.messages[1].text, "ﾌﾞﾛｯｸ重心X入力に誤りがあります。");
  const data::AbsorberBlockData& a = block(0).absorber;
  EXPECT_EQ(block(0).block_type, kAbsorber);
  EXPECT_EQ(blocks().block_count, 1);
  EXPECT_EQ(a.weight_class, 1);
  EXPECT_DOUBLE_EQ(a.specific_weights[0], 23.0);
  EXPECT_DOUBLE_EQ(a.specific_weights[1], 12.9);
  // 2.6 is the 2 typed into box 9 plus the accepted 0.6, and −0.5 is the −1 typed into box 10 plus
  // box 8's 0.5; the label is put at the centroid.
  EXPECT_DOUBLE_EQ(a.centroid_x, 2.6);
  EXPECT_DOUBLE_EQ(a.centroid_y, -0.5);
  EXPECT_DOUBLE_EQ(a.label_x, 2.6);
  EXPECT_DOUBLE_EQ(a.label_y, -0.5);
  // 2.2 = 2 + 0.2 from box 6, and 0 = −1 + 1.
  EXPECT_DOUBLE_EQ(a.corner_x[1], 2.2);
  EXPECT_DOUBLE_EQ(a.corner_y[2], 0);
}

TEST_F(FrmBlkKukTest, AbsorberChecksInOrderAndEditKeepsTheRecord) {
  open(0, true, kAbsorber, [](FrmBlkKuk& w) {
    // On the blank form, the real-weight check is the first to fail, and this is the only message.
    w.cmd_gm(0).click();
    const char* typed[] = {"", "10", "3", "1", "1", "3", "0", "0.5", "0.5", "0", "0"};
    for (int i = 1; i <= 10; ++i) w.txt_RB(i).set_text(typed[i]);
    w.cmd_gm(0).click();
  });
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "実重量入力に誤りがあります。");
  // 10 / 3 is stored to three decimals.
  EXPECT_DOUBLE_EQ(block(0).absorber.specific_weights[0], 3.333);
  const data::BlocksData before = blocks();
  open(0, false, kAbsorber, [](FrmBlkKuk& w) {
    // The label written at registration sits at the centroid, so editing treats it as following.
    EXPECT_TRUE(w.label_follows);
    EXPECT_EQ(w.txt_RB(7).text(), "0.500");
    w.cmd_gm(0).click();
  });
  EXPECT_TRUE(blocks().block_table == before.block_table);
  EXPECT_EQ(blocks().block_count, 1);
}

}  // namespace
}  // namespace qdx::blocks
