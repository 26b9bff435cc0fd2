#include "platform/ui/number_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <optional>
#include <string>

#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/qt_test_environment.h"

namespace qdx::ui {
namespace {

struct Reformat {
  int decimals;
  NumberPolicy policy;
};

struct Case {
  const char* what;
  std::optional<double> shown;  // show_value(shown, 3)
  std::vector<std::string> typed;
  std::optional<Reformat> reformat;
  std::string text;
  double value;
  bool edited;
};

constexpr auto kLeading = NumberPolicy::LeadingNumber;
constexpr auto kWhole = NumberPolicy::WholeNumberOnly;

TEST(NumberBox, ShowsInItsFormatAndReadsBackWhatItHolds) {
  const Case cases[] = {
      {"shown, untouched", 1.23456, {}, {}, "1.235", 1.23456, false},
      {"typed over", 1.23456, {"2.5"}, {}, "2.5", 2.5, true},
      {"typed back to the shown text", 1.23456, {"2.5", "1.235"}, {}, "1.235", 1.235, true},
      {"typed, left as the shown text", 20.0004, {"20"}, Reformat{3, kWhole}, "20.000", 20, true},
      {"set to the text it shows", 1.23456, {"1.235"}, {}, "1.235", 1.23456, false},
      {"never shown, empty", {}, {}, {}, "", 0, false},
      {"typed text beginning with a number", {}, {"  -3.5m"}, {}, "  -3.5m", -3.5, true},
      {"typed text without a number", 2.0, {"abc"}, {}, "abc", 0, true},
      {"infinity is no number", 2.0, {"inf"}, {}, "inf", 0, true},
      {"unedited, one decimal now", 1.23456, {}, Reformat{1, kWhole}, "1.2", 1.23456, false},
      {"typed number rewritten", 1.0, {"12.3456"}, Reformat{3, kWhole}, "12.346", 12.346, true},
      {"typed with blanks rewritten", 1.0, {" 7 "}, Reformat{2, kLeading}, "7.00", 7, true},
      {"not a number, leading number", 1.0, {"abc"}, Reformat{3, kLeading}, "0.000", 0, true},
      {"not a number, whole number only", 1.0, {"abc"}, Reformat{3, kWhole}, "abc", 0, true},
      {"begins with a number, leading number", 1.0, {"12abc"}, Reformat{3, kLeading}, "12.000", 12, true},
      {"begins with a number, whole number only", 1.0, {"12abc"}, Reformat{3, kWhole}, "12abc", 12, true},
      {"never shown, empty, leading number", {}, {}, Reformat{3, kLeading}, "0.000", 0, true},
      {"never shown, empty, whole number only", {}, {}, Reformat{3, kWhole}, "", 0, false},
  };
  for (const Case& c : cases) {
    Form f;
    NumberBox box(f);
    if (c.shown) box.show_value(*c.shown, 3);
    for (const std::string& t : c.typed) box.set_text(t);
    if (c.reformat) box.reformat(c.reformat->decimals, c.reformat->policy);
    EXPECT_EQ(box.text(), c.text) << c.what;
    EXPECT_DOUBLE_EQ(box.value(), c.value) << c.what;
    EXPECT_EQ(box.edited(), c.edited) << c.what;
  }
}

// Keys as the user presses them into the focused box.
void press_keys(TextBox& box, const std::string& keys) {
  for (char k : keys) {
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, QString(QChar(k)));
    QApplication::sendEvent(box.widget(), &press);
  }
}

TEST(NumberBox, TypedKeysMakeTheValueEvenWhenTheyEndAsTheShownText) {
  const struct {
    double shown;
    const char* keys;
    const char* text;
    double value;
  } cases[] = {
      {20.0004, "20", "20.000", 20},
      {1.33333, "1.333", "1.333", 1.333},
  };
  for (const auto& c : cases) {
    Form f;
    NumberBox box(f);
    box.show_value(c.shown, 3);
    box.select_all();
    press_keys(box, c.keys);
    box.reformat(3, NumberPolicy::WholeNumberOnly);
    EXPECT_EQ(box.text(), c.text) << c.keys;
    EXPECT_DOUBLE_EQ(box.value(), c.value) << c.keys;
    // Showing a value again forgets the edit.
    box.show_value(c.shown, 3);
    EXPECT_FALSE(box.edited()) << c.keys;
    EXPECT_DOUBLE_EQ(box.value(), c.shown) << c.keys;
  }
}

// The change handler of a typed key reads the box's new value, not the one
// shown before: the rules that follow a box (a label derived from it) see
// each key as it is typed.
TEST(NumberBox, TheChangeHandlerOfATypedKeyReadsTheNewValue) {
  const struct {
    double shown;
    int decimals;
    bool whole_text_selected;  // else the caret stands at the end
    const char* keys;          // '\b' is BackSpace
    std::vector<double> seen;  // value() inside the handler, key by key
    const char* text;
  } cases[] = {
      {30, 3, true, "5", {5}, "5"},
      {10, 1, false, "5", {10.05}, "10.05"},
      // Ending as the shown text is still the typed number, not 20.0004.
      {20.0004, 3, false, "\b0", {20, 20}, "20.000"},
  };
  for (const auto& c : cases) {
    Form f;
    NumberBox box(f);
    box.show_value(c.shown, c.decimals);
    if (c.whole_text_selected)
      box.select_all();
    else
      box.set_selection(static_cast<int>(box.text().size()), 0);
    std::vector<double> seen;
    box.on_change = [&] { seen.push_back(box.value()); };
    for (const char* k = c.keys; *k; ++k) QTest::keyClick(box.widget(), *k);
    EXPECT_EQ(seen, c.seen) << c.keys;
    EXPECT_EQ(box.text(), c.text) << c.keys;
  }
}

// A change handler that rewrites the box while a value is being shown
// leaves it edited: its text is no longer the shown value's.
TEST(NumberBox, RewrittenByItsChangeHandlerWhileShownIsEdited) {
  Form f;
  NumberBox box(f);
  box.on_change = [&box] {
    if (box.text() == "-1.000") box.set_text("0");
  };
  box.show_value(-1, 3);
  EXPECT_EQ(box.text(), "0");
  EXPECT_TRUE(box.edited());
  EXPECT_DOUBLE_EQ(box.value(), 0);
}

TEST(NumberBox, ShowingAValueFiresTheChangeEventAsSettingATextDoes) {
  Form f;
  ControlArray<NumberBox> boxes{"txt_gm1"};
  std::vector<std::string> seen;
  boxes.on(&TextBox::on_change, [&](int i) { seen.push_back(std::to_string(i) + ":" + boxes(i).text()); });
  boxes.add(4, f).show_value(-0.5, 2);
  boxes(4).set_text("3");
  EXPECT_EQ(seen, (std::vector<std::string>{"4:-0.50", "4:3"}));
}

}  // namespace
}  // namespace qdx::ui
