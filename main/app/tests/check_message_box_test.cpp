// The question of the check before a run, as the message box shows it on a
// small screen: eleven check points off the block vertices make a list of
// four lines and a blank for each, and the question with its buttons still
// stands on the screen, いいえ the default.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

#include "main/app/tests/app_fixture.h"
#include "main/app/tests/sound_document.h"
#include "platform/ui/message_window.h"

namespace qdx::app {
namespace {

class CheckMessageBoxTest : public testing::AppTest {};

TEST_F(CheckMessageBoxTest, ElevenPointsOffTheVerticesKeepTheQuestionOnA1366By768Screen) {
  load();
  data::DesignData& d = data::design_data();
  d = *sound_document();
  d.conditions.check_point_count = 11;
  for (int i = 0; i < 11; ++i) {
    data::CheckPoint& p = d.check_points[static_cast<size_t>(i)];
    p = d.check_points[0];
    p.point_number = static_cast<int16_t>(i);
    // Every one of the four points inside the wall, off its corners.
    p.point_x = {15, 1, 0};
    p.front_toe = {1, -7};
    p.rear_toe = {15, -7};
    p.point_y = {-7, -7, 0};
  }
  dialogs.answers = {ui::Answer::No};
  EXPECT_EQ(form->funInpDtChk(), 1);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  const ui::MessageRequest& asked = dialogs.messages[0];
  EXPECT_EQ(asked.buttons, ui::Buttons::YesNo);
  EXPECT_EQ(asked.default_button, 2);
  EXPECT_EQ(std::count(asked.text.begin(), asked.text.end(), '\n'), 2 + 11 * 5);

  // A screen of 1366 x 768 with a panel of 40 pixels.
  const QRect screen(0, 0, 1366, 728);
  ui::MessageWindow box(asked, screen);
  box.show();
  ASSERT_NE(box.list_area(), nullptr);
  const QRect outer(box.pos(), box.size() + QSize(ui::MessageWindow::kFrameWidth, ui::MessageWindow::kFrameHeight));
  EXPECT_TRUE(screen.contains(outer));
  EXPECT_EQ(box.question_label()->text().toStdString(), "このまま処理を続けますか？");
  EXPECT_GT(box.list_area()->verticalScrollBar()->maximum(), 0);
  auto* no = static_cast<QPushButton*>(box.button(ui::Answer::No));
  EXPECT_TRUE(no->isDefault());
  EXPECT_TRUE(box.rect().contains(QRect(no->mapTo(&box, QPoint(0, 0)), no->size())));
  box.close();
}

}  // namespace
}  // namespace qdx::app
