#include "platform/ui/message_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/ui/qt_bridge.h"
#include "platform/ui/qt_test_environment.h"
#include "platform/ui/tests/drawn_text.h"
#include "platform/ui/tests/user_input.h"

namespace qdx::ui {
namespace {

// The cut before the question, and the text whole again from its parts.
TEST(MessageWindow, TheQuestionIsTheLastLineThatAsksWithWhatFollowsIt) {
  const struct {
    const char* text;
    const char* list;
    const char* question;
  } cases[] = {
      {"ずれています。\n\n   a  (1,2) 検討点\n\nこのまま処理を続けますか？", "ずれています。\n\n   a  (1,2) 検討点\n",
       "このまま処理を続けますか？"},
      // A note under the question stays with it.
      {"ブロックがあります。\n   ブロックA\n\nこのまま処理を続けますか？\n\n ※[いいえ]をクリックし…",
       "ブロックがあります。\n   ブロックA\n", "このまま処理を続けますか？\n\n ※[いいえ]をクリックし…"},
      // No question: the last line that says something; blank lines at the
      // end stay with it.
      {"下側に設定されています。\n  検討面(a)\n\n確認して下さい。\n\n", "下側に設定されています。\n  検討面(a)\n",
       "確認して下さい。\n\n"},
      {"一覧\n続けますか? \n", "一覧", "続けますか? \n"},
      {"一行だけ？", "", "一行だけ？"},
      // A question further up than four lines from the end leaves the last
      // line alone.
      {"続けますか？\n1\n2\n3\n4", "続けますか？\n1\n2\n3", "4"},
  };
  for (const auto& c : cases) {
    const MessageParts p = split_message(QString::fromUtf8(c.text));
    EXPECT_EQ(ss(p.list), c.list) << c.text;
    EXPECT_EQ(ss(p.question), c.question) << c.text;
    if (!p.list.isEmpty()) {
      EXPECT_EQ(ss(p.list + "\n" + p.question), c.text);
    }
  }
}

// The check before a run with eleven check points off the block vertices:
// four lines and a blank for each, then the question.
std::string eleven_points() {
  std::string text = "以下の検討点がブロック構成点からずれています。\r\n\r\n";
  const char* kinds[] = {") 検討点", ") 前趾点", ") 後趾点", ") 検討点負"};
  for (char p = 'a'; p < 'a' + 11; ++p) {
    for (const char* k : kinds) text += std::string("   ") + p + "  (12.345,-6.789" + k + "\r\n";
    text += "\r\n";
  }
  return text + "このまま処理を続けますか？";
}

bool inside(const QWidget& window, const QWidget& part) {
  return window.rect().contains(QRect(part.mapTo(&window, QPoint(0, 0)), part.size()));
}

// However long the list, the window keeps its frame on the screen and the
// question and the buttons in view; where the whole text does not fit, the
// list scrolls. The eleven points take 58 lines of 12 pixels: they fit a
// screen 1080 pixels high, not one 768 or 700 high.
TEST(MessageWindow, ALongListScrollsAndTheQuestionAndButtonsStayOnTheScreen) {
  const MessageRequest request{eleven_points(), "検討点：検討点位置", Buttons::YesNo, Icon::None, 2};
  const struct {
    QRect screen;
    bool scrolls;
  } cases[] = {{QRect(0, 0, 1366, 728), true}, {QRect(100, 50, 1024, 700), true}, {QRect(0, 0, 1920, 1040), false}};
  for (const auto& c : cases) {
    const QRect& screen = c.screen;
    MessageWindow box(request, screen);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    const QRect outer(box.pos(), box.size() + QSize(MessageWindow::kFrameWidth, MessageWindow::kFrameHeight));
    EXPECT_TRUE(screen.contains(outer)) << screen.height() << ": " << outer.top() << ".." << outer.bottom();
    EXPECT_TRUE(inside(box, *box.question_label())) << screen.height();
    for (Answer a : {Answer::Yes, Answer::No}) {
      ASSERT_NE(box.button(a), nullptr);
      EXPECT_TRUE(inside(box, *box.button(a))) << screen.height();
    }
    EXPECT_TRUE(static_cast<QPushButton*>(box.button(Answer::No))->isDefault());
    if (!c.scrolls) {
      EXPECT_EQ(box.list_area(), nullptr);
      EXPECT_EQ(ss(box.question_label()->text().replace("\n", "\r\n")), request.text);
      continue;
    }
    ASSERT_NE(box.list_area(), nullptr) << screen.height();
    QScrollArea& list = *box.list_area();
    EXPECT_GT(list.widget()->height(), list.viewport()->height()) << screen.height();
    EXPECT_GT(list.verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(ss(box.question_label()->text()), "このまま処理を続けますか？");
    EXPECT_GT(box.question_label()->mapTo(&box, QPoint(0, 0)).y(), list.mapTo(&box, QPoint(0, list.height() - 1)).y());
    // The text unchanged, its parts together.
    QString whole = static_cast<QLabel*>(list.widget())->text() + "\n" + box.question_label()->text();
    EXPECT_EQ(ss(whole.replace("\n", "\r\n")), request.text);
  }
}

TEST(MessageWindow, EnterAnswersTheDefaultButtonAndEscapeTheCancellingOne) {
  const struct {
    Buttons buttons;
    int default_button;
    Qt::Key key;
    Answer answer;
  } cases[] = {
      {Buttons::YesNo, 2, Qt::Key_Return, Answer::No},    {Buttons::YesNo, 1, Qt::Key_Return, Answer::Yes},
      {Buttons::YesNo, 1, Qt::Key_Escape, Answer::No},    {Buttons::YesNoCancel, 1, Qt::Key_Escape, Answer::Cancel},
      {Buttons::OKCancel, 2, Qt::Key_Enter, Answer::Cancel}, {Buttons::OK, 1, Qt::Key_Escape, Answer::OK},
  };
  for (const auto& c : cases) {
    for (const std::string& text : {std::string("保存しますか？"), eleven_points()}) {
      MessageWindow box({text, "確認", c.buttons, Icon::Question, c.default_button}, QRect(0, 0, 1366, 728));
      box.show();
      box.activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
      QTest::keyClick(QApplication::focusWidget(), c.key);
      EXPECT_EQ(box.answer(), c.answer) << static_cast<int>(c.buttons) << " " << c.default_button;
      EXPECT_FALSE(box.isVisible());
    }
  }
}

// The scrolling list takes the focus from Shift+Tab before the buttons and
// shows it in its frame, so that the arrow keys that scroll it have a place
// a person sees.
TEST(MessageWindow, TheScrollingListShowsTheFocusInItsFrame) {
  MessageWindow box({eleven_points(), "確認", Buttons::YesNo, Icon::None, 2}, QRect(0, 0, 1366, 728));
  box.show();
  box.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
  ASSERT_NE(box.list_area(), nullptr);
  QScrollArea* list = box.list_area();
  EXPECT_NE(testing::edge_color(list), testing::focus_color(list));
  for (int k = 0; k < 3 && !list->hasFocus(); ++k) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  ASSERT_TRUE(list->hasFocus());
  QCoreApplication::processEvents();
  EXPECT_EQ(testing::edge_color(list), testing::focus_color(list));
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_GT(list->verticalScrollBar()->value(), 0);
  box.close();
}

// A short text shows whole, without a scrolling area.
TEST(MessageWindow, AShortTextShowsWhole) {
  MessageWindow box({"計算結果データがありません。\n計算を実行してください。", "", Buttons::OK, Icon::Information, 1},
                    QRect(0, 0, 1366, 728));
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  EXPECT_EQ(box.list_area(), nullptr);
  EXPECT_EQ(ss(box.question_label()->text()), "計算結果データがありません。\n計算を実行してください。");
  EXPECT_TRUE(inside(box, *box.question_label()));
  EXPECT_EQ(box.windowTitle().toStdString(), application_title());
  box.close();
}

// Whatever style the application draws labels with (the layer's, or Qt's
// own in a program that does not install the layer's, as the report
// viewer), a message shows whole: its text drawn inside its label, a path
// wider than the line going on on the next line where the line is full,
// and the label inside the box above its buttons.
TEST(MessageWindow, ALongPathAndReasonShowWholeWhateverStyleDrawsTheLabels) {
  const std::string long_name(240, 'x');
  const std::string reason =
      "出力先の名前が .pdf で終わっていません。保存するファイルの名前は、"
      "読み込んだ帳票や様式の名前とは別に、.pdf で終わる名前を付けてください（大文字でも構いません）。"
      "フォルダが読み取り専用のときは、書き込める別のフォルダを選んでください。";
  const std::string texts[] = {
      "/home/user/" + long_name + "/report.txt に保存できません。\n" + reason,
      "/tmp/防波堤の設計検討_令和六年度_第二工区/検討ケース_高潮時/report.txt に保存できません。\n出力先の名前が .pdf "
      "で終わっていません",
      "計算結果データがありません。\n計算を実行してください。",
  };
  const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
  ASSERT_TRUE(plain);
  for (QStyle* style : {QApplication::style(), plain.get()}) {
    for (const std::string& text : texts) {
      SCOPED_TRACE(style->name().toStdString() + ": " + text.substr(0, 40));
      MessageWindow box({text, "PDF保存", Buttons::OK, Icon::Exclamation, 1}, QRect(0, 0, 1366, 728));
      testing::draw_with(box, style);
      box.show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
      QLabel* label = box.question_label();
      EXPECT_EQ(ss(label->text()), text);
      EXPECT_EQ(testing::label_text_cut(label), "");
      EXPECT_TRUE(inside(box, *label));
      QAbstractButton* ok = box.button(Answer::OK);
      EXPECT_LT(label->mapTo(&box, QPoint(0, label->height())).y(), ok->mapTo(&box, QPoint(0, 0)).y());
      EXPECT_LE(box.width(), 1366);
      box.close();
    }
  }
}

// For a person to look at: the long list over a window, on a screen of
// 1366 x 768 (run under Xvfb with that screen).
TEST(MessageWindow, Screenshot) {
  const char* dir = std::getenv("QDX_SCREENSHOT_DIR");
  if (!dir || !*dir) GTEST_SKIP() << "no QDX_SCREENSHOT_DIR";
  QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  QWidget owner;
  owner.resize(900, 600);
  owner.show();
  MessageWindow box({eleven_points(), "検討点：検討点位置", Buttons::YesNo, Icon::None, 2}, screen->availableGeometry(),
                    &owner);
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  QTest::qWait(100);
  std::filesystem::create_directories(dir);
  screen->grabWindow(0).save(qs(std::string(dir) + "/message_box_long_screen.png"));
  box.grab().save(qs(std::string(dir) + "/message_box_long.png"));
  // On a screen tall enough for the whole list there is no list area.
  if (box.list_area()) {
    box.list_area()->setFocus(Qt::BacktabFocusReason);
    QCoreApplication::processEvents();
    box.grab().save(qs(std::string(dir) + "/message_box_long_list_focused.png"));
  }
  MessageWindow short_box({"データが変更されています。\r\n保存しますか？", "保存確認", Buttons::YesNoCancel, Icon::Exclamation, 1},
                          screen->availableGeometry(), &owner);
  short_box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&short_box));
  short_box.grab().save(qs(std::string(dir) + "/message_box_short.png"));
}

}  // namespace
}  // namespace qdx::ui
