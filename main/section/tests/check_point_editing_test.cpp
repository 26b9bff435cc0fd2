// Check points edited with the mouse on the section picture: register,
// insert, move, related blocks, delete, the limit and the popup.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "main/section/tests/check_point_fixture.h"

namespace qdx::section {
namespace {

using testing::CheckPointTest;

const char* const kDeleteQuestion = "現在表示中の検討点を削除します。";

TEST_F(CheckPointTest, FourClicksRegisterPointAAtTheNearestVerticesAndAFifthStartsB) {
  show_screen();
  choose(0);
  left(0.3, 2.8);  // (0, 3)
  EXPECT_EQ(form->kt_mode, 6);
  EXPECT_TRUE(kt().lbl_KT(6).visible());
  left(4.2, 0.3);  // (4, 0)
  left(0.1, 0.2);  // (0, 0)
  left(3.7, 2.6);  // (4, 3)
  const data::CheckPoint& a = point(0);
  EXPECT_EQ(count(), 1);
  EXPECT_EQ(a.point_number, 0);
  EXPECT_EQ(a.point_x[0], 0);
  EXPECT_EQ(a.point_y[0], 3);
  EXPECT_EQ(a.front_toe, (std::array<double, 2>{4, 0}));
  EXPECT_EQ(a.rear_toe, (std::array<double, 2>{0, 0}));
  EXPECT_EQ(a.point_x[1], 4);
  EXPECT_EQ(a.point_y[1], 3);
  EXPECT_EQ(a.friction_coefficient, 0.6);
  EXPECT_EQ(form->kt_mode, 0);
  EXPECT_TRUE(kt().lbl_KT(5).visible());
  EXPECT_EQ(kt().txt_KT1(2).text(), "4.000");
  left(8.1, 2.9);
  EXPECT_EQ(count(), 2);
  EXPECT_EQ(point(1).point_x[0], 8);
  EXPECT_EQ(kt().lbl_KT1->caption(), "2");
  EXPECT_EQ(kt().lbl_kno(0).caption(), "<2/2>");
}

TEST_F(CheckPointTest, ARightClickDuringARegistrationRemovesTheNewPointWithoutAQuestion) {
  points(1);
  show_screen();
  choose(0);
  left(8, 3);
  left(8, 0);
  ASSERT_EQ(count(), 2);
  right();
  EXPECT_EQ(count(), 1);
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(form->kt_mode, 0);
  EXPECT_EQ(point(1).point_number, -1);
  EXPECT_EQ(section_view().current_check_point, 0);
}

TEST_F(CheckPointTest, ARightClickDuringAMoveKeepsTheMarkersAlreadyMoved) {
  points(2);
  show_screen();
  choose(2);
  current(0);
  left(12, 3);
  left(12, 0);
  right();
  EXPECT_EQ(count(), 2);
  EXPECT_EQ(point(0).point_x[0], 12);
  EXPECT_EQ(point(0).front_toe, (std::array<double, 2>{12, 0}));
  EXPECT_EQ(point(0).rear_toe, (std::array<double, 2>{4, 0}));
  EXPECT_EQ(point(0).point_number, 2);
  EXPECT_EQ(hint(), "検討点の移動先を指定してください。");
}

TEST_F(CheckPointTest, InsertBeforeBPutsTheNewPointBetweenAAndBWithBsToesAndBackfill) {
  points(3);
  point(1).backfill_kind = 3;
  point(1).backfill_values[0] = 2.5;
  point(1).related_blocks[1] = 1;
  point(1).related_block_count = 1;
  show_screen();
  choose(1);
  current(1);
  left(12, 3);
  EXPECT_EQ(count(), 4);
  const data::CheckPoint& inserted = point(1);
  EXPECT_EQ(inserted.point_x[0], 12);
  EXPECT_EQ(inserted.point_number, 1);
  EXPECT_EQ(inserted.friction_coefficient, 0.6);
  EXPECT_EQ(inserted.front_toe, (std::array<double, 2>{4, 0}));
  EXPECT_EQ(inserted.rear_toe, (std::array<double, 2>{8, 0}));
  EXPECT_EQ(inserted.backfill_kind, 3);
  EXPECT_EQ(inserted.backfill_values[0], 2.5);
  EXPECT_EQ(inserted.related_block_count, 0);
  EXPECT_EQ(inserted.related_blocks[1], 0);
  EXPECT_EQ(point(0).point_x[0], 0);
  EXPECT_EQ(point(2).point_x[0], 4);  // b
  EXPECT_EQ(point(3).point_x[0], 8);  // c
  EXPECT_EQ(section_view().current_check_point, 1);
  EXPECT_EQ(form->kt_mode, 6);
}

TEST_F(CheckPointTest, InsertAndDeleteKeepAForceOfBAtB) {
  points(3);
  doc().forces.other_forces.entry_counts[10] = 1;
  doc().forces.other_forces.entries[10][0].point_switches[1] = 1;
  show_screen();
  choose(1);
  current(1);
  left(12, 3);
  left(12, 0);
  left(12, 0);
  left(12, 3);
  const auto& switches = doc().forces.other_forces.entries[10][0].point_switches;
  EXPECT_EQ(switches[1], 0);
  EXPECT_EQ(switches[2], 1);
  dialogs.answers = {ui::Answer::Yes};
  current(0);
  kt().cmd_KT1->click();
  EXPECT_EQ(switches[0], 0);
  EXPECT_EQ(switches[1], 1);
  EXPECT_EQ(point(1).point_x[0], 4);  // b
}

TEST_F(CheckPointTest, DeletingLeavesThePointThatFollowsOrThePreviousCurrent) {
  struct Case {
    int points, deleted, current;
    double current_x;  // of the current point afterwards
  };
  const Case cases[] = {{3, 2, 1, 4}, {3, 0, 0, 4}, {3, 1, 1, 8}};
  for (const Case& c : cases) {
    points(c.points);
    show_screen();
    current(c.deleted);
    dialogs.answers = {ui::Answer::Yes};
    kt().cmd_KT1->click();
    const std::string label = std::to_string(c.deleted);
    EXPECT_EQ(count(), c.points - 1) << label;
    EXPECT_EQ(section_view().current_check_point, c.current) << label;
    EXPECT_EQ(kt().lbl_KT1->caption(), std::to_string(c.current + 1)) << label;
    EXPECT_EQ(point(c.current).point_x[0], c.current_x) << label;
    EXPECT_EQ(kt().txt_KT1(0).text(), std::to_string(static_cast<int>(c.current_x)) + ".000") << label;
  }
}

TEST_F(CheckPointTest, DeletingTheOnlyPointLeavesTheEmptyScreenWithRegisterChosen) {
  points(1);
  show_screen();
  choose(2);
  dialogs.answers = {ui::Answer::Yes};
  kt().cmd_KT1->click();
  EXPECT_EQ(count(), 0);
  EXPECT_EQ(section_view().current_check_point, -1);
  EXPECT_EQ(kt().lbl_KT1->caption(), "0");
  EXPECT_TRUE(kt().opt_KT1(0).value());
  EXPECT_FALSE(kt().cmd_KT1->enabled());
  EXPECT_FALSE(form->tab_gm(4).tab_enabled(1));
  EXPECT_EQ(kt().txt_KT1(0).text(), "0.000");
  EXPECT_EQ(kt().cmb_KT1->text(), "0.60");
}

TEST_F(CheckPointTest, TheDeleteAsksAndNoChangesNothing) {
  points(2);
  show_screen();
  current(0);
  const auto before = std::make_unique<data::DesignData>(doc());
  dialogs.answers = {ui::Answer::No};
  kt().cmd_KT1->click();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, kDeleteQuestion);
  EXPECT_EQ(dialogs.messages[0].title, "削除確認");
  EXPECT_EQ(dialogs.messages[0].buttons, ui::Buttons::YesNo);
  EXPECT_EQ(count(), 2);
  EXPECT_EQ(doc().check_points, before->check_points);
}

TEST_F(CheckPointTest, ARegisteredPointStartsCleanInASlotADeleteLeftBehind) {
  points(2);
  point(1).backfill_kind = 4;
  point(1).backfill_values[2] = 3;
  point(1).apparent_seismic_coefficient = 0.2;
  show_screen();
  current(1);
  dialogs.answers = {ui::Answer::Yes};
  kt().cmd_KT1->click();
  choose(0);
  left(8, 3);
  const data::CheckPoint& p = point(1);
  EXPECT_EQ(p.backfill_kind, 1);
  EXPECT_EQ(p.backfill_values, (data::CheckPoint{}.backfill_values));
  EXPECT_EQ(p.apparent_seismic_coefficient, 0);
  EXPECT_EQ(p.front_toe[0], data::kUnsetCoordinate);
}

TEST_F(CheckPointTest, ClickingABlockTwiceLeavesTheRelationsAsTheyWere) {
  points(1);
  point(0).related_blocks[2] = 1;
  point(0).related_block_count = 1;
  show_screen();
  choose(3);
  current(0);
  left(6, 1.5);  // B's label
  EXPECT_EQ(point(0).related_blocks[1], 1);
  EXPECT_EQ(point(0).related_block_count, 2);
  EXPECT_EQ(form->kt_mode, 0);
  left(6, 1.5);
  EXPECT_EQ(point(0).related_blocks[1], 0);
  EXPECT_EQ(point(0).related_blocks[2], 1);
  EXPECT_EQ(point(0).related_block_count, 1);
}

TEST_F(CheckPointTest, TheSixteenthRegistrationAndInsertAreRefused) {
  points(15);
  show_screen();
  const auto before = std::make_unique<data::DesignData>(doc());
  const char* endings[] = {"追加", "挿入"};
  for (int option = 0; option < 2; ++option) {
    dialogs.messages.clear();
    choose(option);
    current(3);
    left(4, 3);
    ASSERT_EQ(dialogs.messages.size(), 1u) << option;
    EXPECT_EQ(dialogs.messages[0].text, std::string("検討点数が最大値( 15)に達しています。これ以上の") + endings[option] +
                                            "はできません。");
    EXPECT_EQ(form->kt_mode, 0);
    EXPECT_EQ(count(), 15);
    EXPECT_EQ(doc().check_points, before->check_points);
  }
}

TEST_F(CheckPointTest, ThePopupChoosesAnOptionAndEnablesWhatNeedsAPoint) {
  show_screen();
  dialogs.menu_choices = {"PopKntAdd"};
  right();
  EXPECT_FALSE(form->PopKnt->find("PopKntIns")->enabled());
  EXPECT_FALSE(form->PopKnt->find("PopKntDel")->enabled());
  EXPECT_TRUE(kt().opt_KT1(0).value());
  EXPECT_EQ(form->kt_mode2, 0);
  EXPECT_EQ(hint(), "登録する検討点位置を指定してください。");
  points(1);
  dialogs.menu_choices = {"PopKntClr"};
  right();
  EXPECT_TRUE(form->PopKnt->find("PopKntMov")->enabled());
  for (int k = 0; k <= 5; ++k) EXPECT_FALSE(kt().opt_KT1(k).value()) << k;
  EXPECT_EQ(hint(), "");
}

TEST_F(CheckPointTest, SlopePointsAAndBComeFromTwoClicksOnTheSlopeSubTab) {
  doc().conditions.upper_slope_formula = 1;
  show_screen(2);
  choose(5);
  left(11.8, 2.9);
  EXPECT_EQ(form->kt_mode, 11);
  EXPECT_TRUE(kt().lbl_KT(23).visible());
  EXPECT_FALSE(kt().lbl_KT(22).visible());
  left(8.1, 0.2);
  EXPECT_EQ(doc().conditions.slope_lower_x, 12);
  EXPECT_EQ(doc().conditions.slope_lower_y, 3);
  EXPECT_EQ(doc().conditions.slope_upper_x, 8);
  EXPECT_EQ(doc().conditions.slope_upper_y, 0);
  EXPECT_EQ(kt().txt_KT3(2).text(), "8.000");
  EXPECT_EQ(form->kt_mode, 0);
  left(11.8, 2.9);
  right();
  EXPECT_EQ(form->kt_mode, 0);
  left(4, 0);
  EXPECT_EQ(doc().conditions.slope_lower_x, 4);  // A again
}

}  // namespace
}  // namespace qdx::section
