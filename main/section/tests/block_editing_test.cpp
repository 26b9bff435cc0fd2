// Screen 3 "壁体構成" driven as a person would: presses on the section
// picture, the edit options, "詳細設定" and the popup menu, with the block
// editors replaced by a stub that registers a rectangle or cancels.
#include "main/section/block_editing.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QPixmap>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "main/app/tests/app_fixture.h"
#include "main/datastore/block_outline.h"
#include "main/section/install.h"
#include "main/section/section_view.h"

namespace qdx::section {
namespace {

enum { kRegister = 0, kEdit, kMove, kCopy, kDelete, kLabel, kCrown };

class BlockEditingTest : public app::testing::AppTest {
 protected:
  data::DesignData& doc() { return data::design_data(); }
  data::BlocksData& blocks() { return data::design_data().blocks; }

  app::Form1& load_screen() {
    section_view() = SectionView{};
    load([](app::Form1& f) { install(f); });
    app::screen_services().show_block_editor = [this](int type) {
      editor_types.push_back(type);
      editor_slots.push_back(section_view().current_block);
      if (editor_registers) rectangle(section_view().current_block, 30, 0, 2, 2);
    };
    app::screen_services().show_crown_level = [this] { ++crown_shown; };
    return *form;
  }
  // Shows screen 3 again: refit, "登録" chosen, options by the blocks.
  void show_screen() { form->opt_menu(3).click(); }

  // A rectangle with its bottom-left corner at (x0, y0) carrying the letter
  // of its slot, as its editor would register it.
  void rectangle(int slot, double x0, double y0, double w, double h) {
    data::BlocksData& b = blocks();
    b.block_table[slot].block_type = 1;
    data::PolygonBlockData& p = b.block_table[slot].polygon;
    p.ref_x = x0, p.ref_y = y0, p.vertex_x[0] = w, p.vertex_y[0] = h;
    data::subSetBlkPts(b, slot);
    data::subSetBlkLabelPos(b, slot);
    b.block_labels[slot] = static_cast<int16_t>(slot);
    ++b.block_count;
  }
  // A, B, C side by side, 4 m wide and 3 m high; labels (2, 1.5), (6, 1.5), (10, 1.5).
  void three_blocks() {
    for (int s = 0; s < 3; ++s) rectangle(s, 4.0 * s, 0, 4, 3);
  }

  void choose(int option) { form->opt_mgm12(option).set_value(true); }
  // A press at the section point (x, y), through the picture's event.
  void press(int button, double x, double y) {
    const SectionView& v = section_view();
    form->pic_gm.on_mouse_down(button, 0, v.picture_x(x), v.picture_y(y));
  }
  void left(double x, double y) { press(ui::kLeftButton, x, y); }
  void right() { press(ui::kRightButton, 0, 0); }
  std::string hint() { return form->stv_gm.panel_text(1); }
  const data::PolygonBlockData& rect(int slot) { return blocks().block_table[slot].polygon; }

  std::vector<int> editor_types, editor_slots;
  bool editor_registers = true;
  int crown_shown = 0;
};

TEST_F(BlockEditingTest, LeftPressesFollowTheTransitionTable) {
  // Block B (slot 1) is the current block and the pending point is far off;
  // every press is at A's label (2, 1.5). After is ed_mode once the step of
  // the new state has run (2, 7 and 9 end in 0, 5 in 4, 6 and 8 in 1).
  struct Case {
    int option;
    int before;
    int after;
    const char* hint;  // nullptr: the hint stays
    const char* effect;
  };
  const Case cases[] = {
      {kRegister, 0, 0, nullptr, ""},
      {kEdit, 0, 1, "左ボタンで編集／右ボタンで終了", "pick A"},
      {kEdit, 1, 0, nullptr, "editor 1"},
      {kMove, 0, 1, "移動する壁体ブロックの基準点を選択してください。(右ボタンで終了)", "pick A"},
      {kMove, 1, 3, "移動先を指定してください。(右ボタンで終了)", "pending"},
      {kMove, 3, 4, nullptr, "move B pending"},
      {kMove, 4, 4, nullptr, "move B pending"},
      {kCopy, 0, 1, "複写する壁体ブロックの基準点を選択してください。(右ボタンで終了)", "pick A"},
      {kCopy, 1, 3, "複写先を指定してください。(右ボタンで終了)", "pending"},
      {kCopy, 3, 4, nullptr, "copy D pending"},
      {kDelete, 0, 1, "左ボタンで削除／右ボタンで終了", "pick A"},
      {kDelete, 1, 0, nullptr, "delete B"},
      {kLabel, 0, 1, "壁体ブロックNoの移動位置を設定してください。(右ボタンで終了)", "pick A"},
      {kLabel, 1, 1, nullptr, "label B"},
      {kCrown, 0, 0, nullptr, "crown"},
  };
  load_screen();
  three_blocks();
  doc().conditions.wave_top_input = 1;
  show_screen();
  editor_registers = false;
  const auto start = std::make_unique<data::DesignData>(doc());
  for (const Case& c : cases) {
    doc() = *start;
    doc().conditions.wave_top_level = 99;
    choose(c.option);
    form->ed_mode = c.before;
    SectionView& v = section_view();
    v.current_block = 1;
    v.pending_x = v.pending_y = 100;
    form->stv_gm.set_panel_text(1, "before");
    editor_types.clear();
    left(2, 1.5);
    std::vector<std::string> seen;
    if (v.current_block == 0) seen.push_back("pick A");
    for (int t : editor_types) seen.push_back("editor " + std::to_string(t));
    if (blocks().block_table[3].block_type >= 0)
      seen.push_back(std::string("copy ") + static_cast<char>('A' + blocks().block_labels[3]));
    if (blocks().block_table[1].block_type < 0) seen.push_back("delete B");
    else if (rect(1).ref_x != 4) seen.push_back("move B");
    else if (rect(1).label_x != 6) seen.push_back("label B");
    if (doc().conditions.wave_top_level != 99) seen.push_back("crown");
    if (v.pending_x != 100) seen.push_back("pending");
    std::string effect;
    for (const std::string& s : seen) effect += (effect.empty() ? "" : " ") + s;
    const std::string label = std::to_string(c.option) + ": " + std::to_string(c.before);
    EXPECT_EQ(form->ed_mode, c.after) << label;
    EXPECT_EQ(hint(), c.hint ? c.hint : "before") << label;
    EXPECT_EQ(effect, c.effect) << label;
  }
}

TEST_F(BlockEditingTest, ARightPressEndsAPendingStepAndOnTheIdlePictureOpensThePopup) {
  load_screen();
  three_blocks();
  show_screen();
  dialogs.menu_choices = {"PopEditBlkCpy"};
  choose(kMove);
  left(2, 1.5);
  left(0.1, 0.1);
  ASSERT_EQ(form->ed_mode, 3);
  right();
  EXPECT_EQ(form->ed_mode, 0);
  EXPECT_EQ(hint(), "移動する壁体ブロックを選択してください。");
  EXPECT_EQ(dialogs.menu_choices.size(), 1u);  // no popup yet
  right();
  EXPECT_TRUE(dialogs.menu_choices.empty());
  EXPECT_TRUE(form->opt_mgm12(kCopy).value());
  EXPECT_EQ(hint(), "複写する壁体ブロックを選択してください。");
  // With "登録" chosen a left press does nothing and a right press opens it.
  choose(kRegister);
  left(2, 1.5);
  EXPECT_EQ(form->ed_mode, 0);
  dialogs.menu_choices = {"PopEditBlkDel"};
  right();
  EXPECT_TRUE(form->opt_mgm12(kDelete).value());
}

TEST_F(BlockEditingTest, RegisterOpensTheEditorOfTheChosenTypeOnTheLowestFreeSlot) {
  load_screen();
  show_screen();
  for (int k = kEdit; k <= kLabel; ++k) ASSERT_FALSE(form->opt_mgm12(k).enabled()) << k;
  const double right_before = section_view().view_x_max;
  form->opt_gm12(5).set_value(true);
  form->cmd_gm12->click();
  EXPECT_EQ(editor_types, std::vector<int>{8});
  EXPECT_EQ(editor_slots, std::vector<int>{0});
  // Refitted to the new block (30 .. 32 m) and the options enabled.
  EXPECT_GT(section_view().view_x_max, 32);
  EXPECT_NE(section_view().view_x_max, right_before);
  for (int k = kEdit; k <= kLabel; ++k) EXPECT_TRUE(form->opt_mgm12(k).enabled()) << k;

  // With slot 1 free between two blocks, a cancelled registration leaves it free.
  rectangle(2, 0, 0, 4, 3);
  editor_registers = false;
  form->opt_gm12(1).set_value(true);
  form->cmd_gm12->click();
  EXPECT_EQ(editor_types, (std::vector<int>{8, 1}));
  EXPECT_EQ(editor_slots, (std::vector<int>{0, 1}));
  EXPECT_EQ(blocks().block_table[1].block_type, -1);
  EXPECT_EQ(section_view().current_block, 1);
}

TEST_F(BlockEditingTest, EditingACellularBlockAsksForItsEditor) {
  load_screen();
  data::BlockRecord& r = blocks().block_table[0];
  r.block_type = 3;
  r.caisson.heights[0] = 10;
  r.caisson.widths = {8, 0, 0.5, 0, 0};
  r.caisson.rooms_across = 1;
  r.caisson.room_widths[0] = 7;
  data::subSetBlkPts(blocks(), 0);
  data::subSetBlkLabelPos(blocks(), 0);
  blocks().block_count = 1;
  show_screen();
  editor_registers = false;
  choose(kEdit);
  left(4, 5);
  left(4, 5);
  EXPECT_EQ(editor_types, std::vector<int>{3});
  EXPECT_EQ(editor_slots, std::vector<int>{0});
  EXPECT_EQ(form->ed_mode, 0);
}

TEST_F(BlockEditingTest, AMoveSnapsWithinFortyFiveTwipsAndGoesOnFromWhereItLanded) {
  load_screen();
  rectangle(0, 10, 0, 2, 3);    // A, base vertex (10, 0), label (11, 1.5)
  rectangle(1, 12.5, 0, 3, 2);  // B, vertex (12.5, 0)
  blocks().block_table[0].polygon.centroid_x = 11;
  blocks().block_table[0].polygon.centroid_y = 1;
  show_screen();
  const double s = section_view().view_scale;
  ASSERT_GT(s, 100);  // so that the second press is far from every vertex
  choose(kMove);
  left(11, 1.5);   // picks A
  left(10.2, 0.1);  // base vertex (10, 0)
  ASSERT_EQ(form->ed_mode, 3);
  left(12.5 + 30 / s, 20 / s);  // 36 twips from B's vertex
  EXPECT_EQ(rect(0).ref_x, 12.5);
  EXPECT_EQ(rect(0).ref_y, 0);
  EXPECT_EQ(rect(0).label_x, 13.5);
  EXPECT_EQ(rect(0).centroid_x, 13.5);
  EXPECT_EQ(section_view().pending_x, 12.5);
  EXPECT_EQ(section_view().pending_y, 0);
  left(13.2, 0.4);
  EXPECT_NEAR(rect(0).ref_x, 13.2, 1e-9);
  EXPECT_NEAR(rect(0).ref_y, 0.4, 1e-9);
  EXPECT_NEAR(rect(0).label_x, 14.2, 1e-9);
  EXPECT_NEAR(rect(0).label_y, 1.9, 1e-9);
  EXPECT_NEAR(rect(0).centroid_x, 14.2, 1e-9);
  EXPECT_NEAR(rect(0).centroid_y, 1.4, 1e-9);
  EXPECT_EQ(rect(1).ref_x, 12.5);  // B stays
}

TEST_F(BlockEditingTest, TheSnapRadiusIsFixedOnTheScreen) {
  load_screen();
  rectangle(0, 10, 0, 2, 3);
  rectangle(1, 12.5, 0, 3, 2);  // vertex (15.5, 0)
  show_screen();
  const double near = 40 / section_view().view_scale;  // 40 twips at the fitted scale
  auto move_a_towards = [this, near] {
    choose(kMove);
    left(11, 1.5);
    left(10, 0);
    left(15.5 + near, 0);
    return rect(0).ref_x;
  };
  EXPECT_EQ(move_a_towards(), 15.5);
  right();
  blocks().block_table[0].polygon.ref_x = 10;
  data::subSetBlkPts(blocks(), 0);
  data::subSetBlkLabelPos(blocks(), 0);
  form->Toolbar1.click(11);  // zoom in: 40 twips become 50
  form->pic_gm.on_mouse_down(ui::kLeftButton, 0, section_view().canvas_width / 2.0,
                             section_view().canvas_height / 2.0);
  form->pic_gm.on_mouse_down(ui::kRightButton, 0, 0, 0);  // ends the zoom mode
  ASSERT_EQ(form->bs_mode, 0);
  EXPECT_NEAR(move_a_towards(), 15.5 + near, 1e-9);
}

TEST_F(BlockEditingTest, ACopyTakesTheNextSlotAndLetterAndFollowsThePresses) {
  load_screen();
  three_blocks();
  blocks().block_table[0].polygon.label_x = -3;  // A's label placed by hand
  blocks().block_table[0].polygon.label_y = -3;
  show_screen();
  choose(kCopy);
  left(-3, -3);  // picks A
  left(0.2, 0.2);  // base vertex (0, 0)
  left(20, 5);
  EXPECT_EQ(section_view().current_block, 3);
  EXPECT_EQ(blocks().block_labels[3], 3);  // "D"
  EXPECT_EQ(blocks().block_count, 4);
  EXPECT_EQ(form->ed_mode, 4);
  left(21, 5);
  EXPECT_NEAR(rect(3).ref_x, 21, 1e-9);
  EXPECT_NEAR(rect(3).ref_y, 5, 1e-9);
  EXPECT_NEAR(rect(3).label_x, 23, 1e-9);  // the computed centre, shifted
  EXPECT_NEAR(rect(3).label_y, 6.5, 1e-9);
  EXPECT_EQ(rect(0).ref_x, 0);
  EXPECT_EQ(rect(0).label_x, -3);
  EXPECT_EQ(blocks().block_table[4].block_type, -1);  // one copy only
}

TEST_F(BlockEditingTest, ACopyAfterADeleteTakesTheFreedLetter) {
  load_screen();
  three_blocks();
  show_screen();
  choose(kDelete);
  left(6, 1.5);
  left(6, 1.5);
  ASSERT_EQ(blocks().block_table[1].block_type, -1);
  EXPECT_EQ(blocks().block_labels[0], 0);
  EXPECT_EQ(blocks().block_labels[2], 2);
  choose(kCopy);
  left(2, 1.5);
  left(0, 0);
  left(0, -10);
  EXPECT_EQ(section_view().current_block, 1);
  EXPECT_EQ(blocks().block_labels[1], 1);  // "B", not a second "C"
}

TEST_F(BlockEditingTest, NoCopyBeyondTwentyBlocks) {
  load_screen();
  for (int s = 0; s < 20; ++s) rectangle(s, 3.0 * s, 0, 2, 2);
  show_screen();
  choose(kCopy);
  section_view().current_block = 5;
  left(1, 1);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "ﾌﾞﾛｯｸ数が最大値( 20)に達しています。これ以上の追加はできません。");
  EXPECT_EQ(dialogs.messages[0].icon, ui::Icon::Exclamation);
  EXPECT_EQ(dialogs.messages[0].buttons, ui::Buttons::OK);
  EXPECT_EQ(dialogs.messages[0].title, ui::application_title());
  EXPECT_EQ(section_view().current_block, 5);
  EXPECT_EQ(form->ed_mode, 0);
  EXPECT_EQ(hint(), "複写する壁体ブロックの基準点を選択してください。(右ボタンで終了)");
  // Registering says the same.
  choose(kRegister);
  form->cmd_gm12->click();
  EXPECT_EQ(dialogs.messages.size(), 2u);
  EXPECT_TRUE(editor_types.empty());
}

TEST_F(BlockEditingTest, DeletingTheLastBlockLeavesOnlyRegisterAndATypedCrown) {
  for (int input : {0, 1}) {
    load_screen();
    rectangle(0, 0, 0, 4, 3);
    doc().conditions.wave_top_input = static_cast<int16_t>(input);
    show_screen();
    choose(kDelete);
    left(2, 1.5);
    left(2, 1.5);
    ASSERT_FALSE(data::any_block(blocks())) << input;
    EXPECT_EQ(blocks().block_count, 0) << input;
    for (int k = kEdit; k <= kLabel; ++k) EXPECT_FALSE(form->opt_mgm12(k).enabled()) << input << " " << k;
    EXPECT_EQ(form->opt_mgm12(kCrown).enabled(), input == 1) << input;
    EXPECT_TRUE(form->opt_mgm12(kRegister).value()) << input;
    EXPECT_TRUE(form->cmd_gm12->enabled()) << input;
  }
}

TEST_F(BlockEditingTest, TheLabelGoesWhereverPressedUntilARightPress) {
  load_screen();
  three_blocks();
  show_screen();
  choose(kLabel);
  left(10, 1.5);  // picks C
  const SectionView& v = section_view();
  // Next to A's corner (4, 3) and on A's label: no snapping, C stays picked.
  for (auto [x, y] : {std::pair{4.01, 3.01}, std::pair{2.0, 1.5}}) {
    const double X = std::round(v.picture_x(x)), Y = std::round(v.picture_y(y));
    form->pic_gm.on_mouse_down(ui::kLeftButton, 0, X, Y);
    EXPECT_EQ(rect(2).label_x, v.section_x(X));
    EXPECT_EQ(rect(2).label_y, v.section_y(Y));
    EXPECT_EQ(form->ed_mode, 1);
  }
  EXPECT_EQ(rect(0).label_x, 2);
  right();
  EXPECT_EQ(form->ed_mode, 0);
  left(6, 1.5);  // a new pick
  EXPECT_EQ(section_view().current_block, 1);
}

TEST_F(BlockEditingTest, TheCrownTakesTheLevelOfTheNearestVertex) {
  load_screen();
  rectangle(0, 0, -6, 4, 9.5);  // corners at -6 and 3.5
  doc().conditions.wave_top_input = 1;
  doc().conditions.wave_top_level = 5;
  show_screen();
  ASSERT_TRUE(form->opt_mgm12(kCrown).enabled());
  choose(kCrown);
  left(1, -5);
  EXPECT_EQ(doc().conditions.wave_top_level, -6);
  EXPECT_EQ(crown_shown, 1);
  EXPECT_EQ(form->ed_mode, 0);
  left(3, 3);  // ed_mode 0 -> 9 again
  EXPECT_EQ(doc().conditions.wave_top_level, 3.5);
}

TEST_F(BlockEditingTest, PopupItemsNeedABlockWhateverTheCrownMode) {
  struct Case {
    bool block;
    int input;
    bool edit_items;
    bool crown_item;
  };
  const Case cases[] = {{false, 1, false, false}, {false, 0, false, false}, {true, 0, true, true}, {true, 1, true, true}};
  const char* edit_items[] = {"PopEditBlkEdt", "PopEditBlkMov", "PopEditBlkCpy", "PopEditBlkDel", "PopEditBlkNps"};
  const char* always[] = {"PopEditBlkAdd", "PopEditBlkAddNin", "PopEditBlkAddShbKt", "PopEditBlkKaku",
                          "PopEditBlkShuku", "PopEditBlkZen", "PopEditBlkClr"};
  for (const Case& c : cases) {
    load_screen();
    if (c.block) rectangle(0, 0, 0, 4, 3);
    doc().conditions.wave_top_input = static_cast<int16_t>(c.input);
    show_screen();
    right();
    ui::MenuItem& pop = *form->PopEditBlk;
    for (const char* name : edit_items) EXPECT_EQ(pop.find(name)->enabled(), c.edit_items) << name;
    EXPECT_EQ(pop.find("PopEditBlkTnb")->enabled(), c.crown_item) << c.block << c.input;
    for (const char* name : always) EXPECT_TRUE(pop.find(name)->enabled()) << name;
  }
}

TEST_F(BlockEditingTest, TheCrownPickedFromThePopupGoesBackToTheCrestWhileItFollowsTheWall) {
  load_screen();
  rectangle(0, 0, -6, 4, 9.5);  // corners at -6 and 3.5
  doc().conditions.wave_top_input = 0;
  show_screen();
  EXPECT_FALSE(form->opt_mgm12(kCrown).enabled());  // the option button needs a typed crown
  right();
  ui::MenuItem& item = *form->PopEditBlk->find("PopEditBlkTnb");
  ASSERT_TRUE(item.enabled());
  item.click();
  EXPECT_TRUE(form->opt_mgm12(kCrown).value());
  left(1, -5);  // the lower vertex, at -6
  EXPECT_EQ(doc().conditions.wave_top_level, 3.5);
  EXPECT_EQ(crown_shown, 1);
  EXPECT_EQ(form->ed_mode, 0);
}

TEST_F(BlockEditingTest, PopupItemsInMenuOrderWithTheirCaptions) {
  load_screen();
  ui::MenuItem& pop = *form->PopEditBlk;
  std::vector<std::string> items;
  for (int i = 0; i < pop.count(); ++i) items.push_back(pop.item(i).caption());
  EXPECT_EQ(items, (std::vector<std::string>{"登録", "編集", "移動", "複写", "削除", "No位置", "天端位置", "",
                                             "拡大", "縮小", "全表示", "", "キャンセル"}));
  ui::MenuItem& add = *pop.find("PopEditBlkAdd");
  std::vector<std::string> types;
  for (int i = 0; i < add.count(); ++i) types.push_back(add.item(i).caption());
  EXPECT_EQ(types, (std::vector<std::string>{"任意形状", "矩形形状", "ケーソン", "セルラー", "直立消波ブロック",
                                             "直立消波ブロック(カタログ値)"}));
}

TEST_F(BlockEditingTest, ASubItemOfRegisterRegistersABlockOfItsType) {
  load_screen();
  three_blocks();
  show_screen();
  choose(kMove);
  dialogs.menu_choices = {"PopEditBlkAddSel"};
  right();
  EXPECT_TRUE(form->opt_mgm12(kRegister).value());
  EXPECT_TRUE(form->opt_gm12(3).value());
  EXPECT_EQ(editor_types, std::vector<int>{3});
  EXPECT_EQ(editor_slots, std::vector<int>{3});
}

TEST_F(BlockEditingTest, CancelLeavesNoOptionAndDisablesTheBlockTypes) {
  load_screen();
  three_blocks();
  show_screen();
  dialogs.menu_choices = {"PopEditBlkClr"};
  right();
  for (int k = 0; k < 7; ++k) EXPECT_FALSE(form->opt_mgm12(k).value()) << k;
  EXPECT_FALSE(form->block_type_frame->enabled());
  for (int k = 0; k < 6; ++k) EXPECT_FALSE(form->opt_gm12(k).enabled()) << k;
  EXPECT_FALSE(form->cmd_gm12->enabled());
  EXPECT_EQ(hint(), "");
  section_view().current_block = -1;
  left(2, 1.5);
  left(2, 1.5);
  EXPECT_EQ(form->ed_mode, 0);
  EXPECT_EQ(section_view().current_block, -1);
  dialogs.menu_choices = {"PopEditBlkMov"};
  right();
  EXPECT_TRUE(form->opt_mgm12(kMove).value());
  EXPECT_FALSE(form->cmd_gm12->enabled());
}

TEST_F(BlockEditingTest, APendingPointIsMarkedByThreeLightBlueStrokes) {
  load_screen();
  form->resize(15000, 10500);
  three_blocks();
  show_screen();
  choose(kMove);
  left(6, 1.5);  // picks B
  screenshot(*form, "block_picked");
  left(8, 3);    // base vertex (8, 3)
  screenshot(*form, "block_move_pending");
  const SectionView& v = section_view();
  const ui::PictureBox& pic = form->pic_gm;
  const int px = static_cast<int>(std::floor(pic.to_pixel_x(std::trunc(v.picture_x(8)))));
  const int py = static_cast<int>(std::floor(pic.to_pixel_y(std::trunc(v.picture_y(3)))));
  // 15 twips are one pixel: three rows of about three pixels.
  auto mark = [&pic, px, py](int& rows) {
    int lit = 0;
    rows = 0;
    for (int dy = -3; dy <= 3; ++dy) {
      int n = 0;
      for (int dx = -3; dx <= 3; ++dx) n += pic.pixel(px + dx, py + dy) == ui::qb_color(9);
      rows += n > 0;
      lit += n;
    }
    return lit;
  };
  int rows = 0;
  EXPECT_GE(mark(rows), 6);
  EXPECT_EQ(rows, 3);
  right();  // the move ends: no mark
  EXPECT_EQ(mark(rows), 0);
}

TEST_F(BlockEditingTest, LookAtTheScreenAndThePopup) {
  load_screen();
  form->resize(15000, 10500);
  const std::filesystem::path from = std::filesystem::path(QDX_SOURCE_DIR) / "examples";
  for (const char* ext : {".MJ2", ".MB2", ".MH2", ".MK2", ".MV2"})
    std::filesystem::copy_file(from / (std::string("caisson_breakwater") + ext),
                               folder.file(std::string("caisson_breakwater") + ext));
  form->subFileOpen(folder.file("caisson_breakwater.MJ2"), true);
  show_screen();
  ASSERT_TRUE(data::any_block(blocks()));
  screenshot(*form, "block_example_register");
  choose(kMove);
  const data::BlockRecord& a = blocks().block_table[0];
  left(a.caisson.label_x, a.caisson.label_y);
  ASSERT_EQ(section_view().current_block, 0);
  screenshot(*form, "block_example_move_picked");
  left(a.caisson.ref_x, a.caisson.ref_y);
  screenshot(*form, "block_example_move_pending");
  right();
  choose(kLabel);
  screenshot(*form, "block_example_label");
  const char* dir = std::getenv("QDX_SCREENSHOT_DIR");
  if (!dir || !*dir) return;
  QMenu* menu = form->PopEditBlk->action()->menu();
  ASSERT_NE(menu, nullptr);
  menu->adjustSize();
  EXPECT_TRUE(menu->grab().save(QString::fromStdString(std::string(dir) + "/block_popup.png")));
  QMenu* sub = form->PopEditBlk->find("PopEditBlkAdd")->action()->menu();
  sub->adjustSize();
  EXPECT_TRUE(sub->grab().save(QString::fromStdString(std::string(dir) + "/block_popup_register.png")));
}

}  // namespace
}  // namespace qdx::section
