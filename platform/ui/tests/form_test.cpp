#include "platform/ui/form.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QImage>
#include <QLabel>

#include "platform/fs/tests/temp_folder.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/qt_test_environment.h"
#include "platform/ui/scripted_dialogs.h"
#include "platform/ui/tests/user_input.h"

namespace qdx::ui {
namespace {

TEST(Menu, EntriesRunTheirHandlerOnlyWhenVisibleAndEnabled) {
  Form f;
  MenuItem& file = f.menu_bar().add("ファイル(&F)");
  MenuItem& open = file.add("開く(&O)", "open");
  file.add("-");
  int runs = 0;
  open.on_click = [&] { ++runs; };
  open.click();
  open.set_enabled(false);
  open.click();
  open.set_enabled(true);
  open.set_visible(false);
  open.click();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(f.menu_bar().find("open"), &open);
  EXPECT_EQ(open.caption(), "開く(&O)");
}

TEST(Menu, TheHandlerDecidesTheCheckMark) {
  Form f;
  MenuItem& help = f.menu_bar().add("ヘルプ(&H)");
  MenuItem& check = help.add("起動時に最新バージョンをチェック(&V)", "mnuHelpNewver");
  check.on_click = [&] { check.set_checked(!check.checked()); };
  check.set_checked(false);
  check.action()->trigger();  // as the person chooses it
  EXPECT_TRUE(check.checked());
  check.action()->trigger();
  EXPECT_FALSE(check.checked());
}

TEST(Menu, PopupGoesThroughTheDialogs) {
  ScriptedDialogs d;
  Form f;
  MenuItem& pop = f.menu_bar().add("壁体構成", "PopEditBlk");
  pop.set_visible(false);
  int deleted = 0;
  pop.add("削除", "mnuDel").on_click = [&] { ++deleted; };
  d.menu_choices.push_back("mnuDel");
  f.popup_menu(pop);
  f.popup_menu(pop);  // nothing chosen
  EXPECT_EQ(deleted, 1);
}

TEST(Toolbar, ButtonsAreNumberedFromOneWithSeparators) {
  Form f;
  Toolbar bar(f);
  std::vector<int> pressed;
  bar.on_button_click = [&](int i) { pressed.push_back(i); };
  bar.add_button("new", "新規");
  bar.add_separator();
  bar.add_button("zoom", "拡大", {}, Toolbar::Group);
  bar.add_button("shrink", "縮小", {}, Toolbar::Group);
  bar.click(1);
  bar.click(2);  // a separator does nothing
  bar.click(3);
  EXPECT_EQ(pressed, (std::vector<int>{1, 3}));
  EXPECT_EQ(bar.button_tool_tip(3), "拡大");
  bar.set_button_pressed(3, true);
  bar.set_button_pressed(4, true);
  EXPECT_FALSE(bar.button_pressed(3));  // at most one of a group
  bar.set_button_pressed(4, false);
  EXPECT_FALSE(bar.button_pressed(4));
  bar.set_button_enabled(1, false);
  bar.click(1);
  EXPECT_EQ(pressed.size(), 2u);
}

TEST(Form, ToolbarAndStatusBarStayAlignedWhenResized) {
  Form f;
  Toolbar bar(f, 420);
  StatusBar status(f, 2, 360);
  int resized = 0;
  f.on_resize = [&] { ++resized; };
  f.resize(12000, 9225);
  f.show();
  EXPECT_GT(resized, 0);
  EXPECT_DOUBLE_EQ(bar.top(), 0);
  EXPECT_DOUBLE_EQ(bar.width(), f.inner_width());
  EXPECT_DOUBLE_EQ(status.top() + status.height(), f.inner_height());
  f.resize(9000, 6000);
  EXPECT_DOUBLE_EQ(status.top() + status.height(), f.inner_height());
  status.set_panel_text(1, "各検討断面のタイプを指定します");
  EXPECT_EQ(status.panel_text(1), "各検討断面のタイプを指定します");
  EXPECT_EQ(status.panel_text(3), "");
  f.hide();
}

// A hint longer than its panel ends in "…" inside the panel, which keeps
// its width; the panel still holds the whole text. A hint that fits shows
// whole.
TEST(StatusBar, AHintTooLongForItsPanelEndsInAnEllipsis) {
  Form f;
  f.resize(7500, 3000);  // 500 pixels: the first panel some 290 wide
  StatusBar status(f, 2, 360);
  ASSERT_TRUE(testing::show_active(f));
  QWidget* panel = status.widget()->findChildren<QLabel*>().front();
  const std::string hint = "暫定裏込時の転倒の検討は、漁港基準の式を選択した場合に行います。港湾基準の式では滑動のみの検討となります。";
  status.set_panel_text(1, hint);
  do_events();
  EXPECT_EQ(status.panel_text(1), hint);
  for (QLabel* each : status.widget()->findChildren<QLabel*>())  // both panels in the window
    EXPECT_LE(each->mapTo(f.widget(), QPoint(each->width(), 0)).x(), f.widget()->width());
  testing::InkEnd end = testing::ink_end(panel);
  EXPECT_GT(end.right, 0);
  EXPECT_LT(end.right, end.room);     // not cut at the edge
  EXPECT_LE(end.height, 3) << "a dot of the ellipsis";
  status.set_panel_text(1, "検討断面");  // 面 ends in a stroke as high as the text
  do_events();
  end = testing::ink_end(panel);
  EXPECT_GT(end.height, 6) << "the last character whole";
  EXPECT_LT(end.right, 100);
}

TEST(Form, AFixedDialogTakesTheSizeItsCodeGivesLater) {
  Form f;
  f.set_fixed_dialog(true);
  f.resize(6000, 3000);
  EXPECT_EQ(f.widget()->size(), QSize(400, 200));
  f.show();
  EXPECT_EQ(f.widget()->size(), QSize(400, 200));
  EXPECT_EQ(f.widget()->minimumSize(), f.widget()->maximumSize());  // the user cannot resize it
}

TEST(Form, ADialogOpensCentredOverItsOwner) {
  Form owner;
  owner.move(1500, 1200, 9000, 6000);
  Form dialog;
  dialog.resize(3000, 2100);
  dialog.center_on(&owner);
  // (9000 - 3000) / 2 = 3000 and (6000 - 2100) / 2 = 1950 twips inside the
  // owner (whole pixels of 15 twips).
  EXPECT_DOUBLE_EQ(dialog.left(), 4500);
  EXPECT_DOUBLE_EQ(dialog.top(), 3150);
}

TEST(Form, QueryUnloadMayCancelTheClose) {
  Form f;
  bool cancel = true;
  int unloads = 0;
  f.on_query_unload = [&](bool& c) { c = cancel; };
  f.on_unload = [&] { ++unloads; };
  f.show();
  EXPECT_FALSE(f.close());
  EXPECT_TRUE(f.is_shown());
  cancel = false;
  EXPECT_TRUE(f.close());
  EXPECT_FALSE(f.is_shown());
  EXPECT_EQ(unloads, 1);
}

TEST(Form, ADoubleClickOnTheFreeAreaReachesTheForm) {
  Form f;
  f.resize(3000, 2250);
  Label label(f, "ラベル");
  label.move(300, 300, 1500, 300);
  int form_clicks = 0, label_clicks = 0;
  f.on_dbl_click = [&] { ++form_clicks; };
  label.on_dbl_click = [&] { ++label_clicks; };
  auto double_click = [](QWidget* w) {
    QMouseEvent e(QEvent::MouseButtonDblClick, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  };
  f.show();
  double_click(f.inner());
  EXPECT_EQ(form_clicks, 1);
  double_click(label.widget());
  EXPECT_EQ(label_clicks, 1);
  EXPECT_EQ(form_clicks, 1);  // the label keeps its own
  f.hide();
}

// A window opens with the focus on the first control of its Tab order (a
// hidden or disabled control is no stop, and the order given counts, also
// for a button before the default one), unless its code chose another.
TEST(Form, AWindowOpensOnTheFirstControlOfItsTabOrder) {
  enum First { Box, Button };
  struct Case {
    const char* what;
    First first;
    bool focus_by_code;
    const char* focused;
  };
  const Case cases[] = {{"the first stop", Box, false, "b"},
                        {"a button first, before the default one", Button, false, "a"},
                        {"a control chosen by the code", Box, true, "ok"}};
  for (const Case& c : cases) {
    Form owner;
    Form f(&owner);
    Label l(f, "名称");
    TextBox hidden(f), disabled(f), b(f);
    CommandButton a(f, "参照"), ok(f, "OK");
    hidden.set_visible(false);
    disabled.set_enabled(false);
    f.set_default_button(ok);
    // Built in the order label, boxes, buttons.
    if (c.first == Button) set_tab_order({&a, &hidden, &disabled, &b, &ok});
    if (c.focus_by_code) ok.set_focus();
    ASSERT_TRUE(testing::show_active(f)) << c.what;
    const std::vector<testing::Stop> stops{{"b", &b}, {"a", &a}, {"ok", &ok}};
    EXPECT_EQ(testing::focus_label(stops), c.focused) << c.what;
  }
}

// A window opens on the first control of the Tab order its code gave, also
// when a button named last in that order was built before the others.
TEST(Form, TheTabOrderGivenBeginsTheWindow) {
  Form owner;
  Form f(&owner);
  CommandButton ok(f, "終了");
  OptionButton one(f, "1桁"), two(f, "2桁");
  two.set_value(true);
  f.set_default_button(ok);
  set_tab_order({&one, &two, &ok});
  ASSERT_TRUE(testing::show_active(f));
  const std::vector<testing::Stop> stops{{"1桁", &one}, {"2桁", &two}, {"終了", &ok}};
  EXPECT_EQ(testing::focus_label(stops), "1桁");
  EXPECT_EQ(testing::focus_after_keys(stops, 3), (std::vector<std::string>{"2桁", "終了", "1桁"}));
}

// Tab and Shift+Tab pass over a control that lies beyond the window's edge,
// or beyond the edge of the frame that holds it, as over a hidden one: no
// focus and no typing go where nothing shows. A control that shows in part
// is a stop, and the window opens on the first control in sight. Enlarged,
// the window takes them all.
TEST(Form, TabPassesOverControlsOutOfSight) {
  Form owner;
  Form f(&owner);
  f.resize(4500, 3000);
  TextBox below(f);  // built first: the first of the Tab order
  below.move(300, 3300, 1500, 300);
  TextBox top(f);
  top.move(300, 300, 1500, 300);
  Frame panel(f, "枠");
  panel.move(300, 900, 3000, 1500);
  TextBox in_panel(panel), past_panel(panel);
  in_panel.move(150, 300, 1500, 300);
  past_panel.move(150, 1800, 1500, 300);  // inside the window, beyond the frame
  TextBox half(f);
  half.move(3600, 300, 1500, 300);  // runs past the right edge
  TextBox right(f);
  right.move(4800, 900, 1500, 300);
  CommandButton ok(f, "OK");
  ok.move(300, 2550, 1200, 300);
  ASSERT_TRUE(testing::show_active(f));
  const std::vector<testing::Stop> stops{{"below", &below},       {"top", &top},   {"in_panel", &in_panel},
                                         {"past_panel", &past_panel}, {"half", &half}, {"right", &right},
                                         {"ok", &ok}};
  EXPECT_EQ(testing::focus_label(stops), "top");
  EXPECT_EQ(testing::focus_after_keys(stops, 4), (std::vector<std::string>{"in_panel", "half", "ok", "top"}));
  EXPECT_EQ(testing::focus_after_keys(stops, 4, Qt::Key_Backtab, Qt::ShiftModifier),
            (std::vector<std::string>{"ok", "half", "in_panel", "top"}));
  f.resize(9000, 6000);
  panel.resize(3000, 2400);
  do_events();
  EXPECT_EQ(testing::focus_after_keys(stops, 7),
            (std::vector<std::string>{"in_panel", "past_panel", "half", "right", "ok", "below", "top"}));
}

// Escape presses the window's cancel button; a window whose code named
// none has its button "取 消" pressed, unless that button cannot be pressed.
TEST(Form, EscapePressesTheCancelButtonOrTheButtonTorikeshi) {
  enum Named { None, Other };
  const struct {
    const char* what;
    Named named;
    bool usable;
    const char* pressed;
  } cases[] = {{"取消 alone", None, true, "取消"},
               {"a cancel button named by the code", Other, true, "閉じる"},
               {"取消 disabled", None, false, ""}};
  for (const auto& c : cases) {
    Form owner;
    Form f(&owner);
    TextBox box(f);
    CommandButton ok(f, "終  了"), cancel(f, "取 消"), other(f, "閉じる");
    std::string pressed;
    ok.on_click = [&] { pressed += "終了"; };
    cancel.on_click = [&] { pressed += "取消"; };
    other.on_click = [&] { pressed += "閉じる"; };
    cancel.set_enabled(c.usable);
    if (c.named == Other) f.set_cancel_button(other);
    ASSERT_TRUE(testing::show_active(f)) << c.what;
    box.set_focus();
    testing::press_key(Qt::Key_Escape);
    EXPECT_EQ(pressed, c.pressed) << c.what;
  }
}

TEST(FormImage, AHiddenWindowIsRenderedWithItsControls) {
  qdx::testing::TempFolder dir;
  Form f;
  f.resize(3000, 2250);  // 200 x 150 pixels
  Label red(f);
  red.move(300, 300, 1500, 750);  // pixels 20..119 across, 20..69 down
  red.set_back_color(kRed);
  ASSERT_TRUE(f.save_image(dir.file("form.png")));
  QImage image(QString::fromStdString(dir.file("form.png")));
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.width(), 200);
  EXPECT_EQ(image.pixelColor(60, 40), QColor(255, 0, 0));
  EXPECT_NE(image.pixelColor(150, 120), QColor(255, 0, 0));
  EXPECT_FALSE(f.save_image(dir.file("no such folder/form.png")));
}

TEST(QtTranslation, QtsOwnButtonsSpeakJapanese) {
  ASSERT_TRUE(install_qt_translation());
  QDialogButtonBox box(QDialogButtonBox::Cancel | QDialogButtonBox::Yes | QDialogButtonBox::No);
  EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text().toStdString(), "キャンセル");
  EXPECT_EQ(box.button(QDialogButtonBox::Yes)->text().remove('&').toStdString(), "はい(Y)");
}

TEST(MessageBox, TestsAnswerAndSeeEveryRequest) {
  ScriptedDialogs d;
  EXPECT_EQ(msg_box("保存しますか？", Buttons::YesNoCancel, Icon::Information, "保存確認", 2), Answer::No);
  d.answers.push_back(Answer::Cancel);
  EXPECT_EQ(msg_box("x", Buttons::YesNoCancel), Answer::Cancel);
  set_application_title("Molvane");
  msg_box("y");
  ASSERT_EQ(d.messages.size(), 3u);
  EXPECT_EQ(d.messages[0].title, "保存確認");
  EXPECT_EQ(d.messages[0].icon, Icon::Information);
  EXPECT_EQ(d.messages[2].title, "Molvane");
  EXPECT_FALSE(dialogs().open_file({}).has_value());
  d.files.push_back("/tmp/a.MJ2");
  EXPECT_EQ(dialogs().save_file({}).value(), "/tmp/a.MJ2");
}

}  // namespace
}  // namespace qdx::ui
