// The wave-length calculator opened from the menu "検討(&K)" → "波長の計算":
// its initial boxes and size, the wave length with its errors, and the Goda
// panel on the worked example with its input error.
#include "main/waves/frm_cal_l.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "main/app/tests/app_fixture.h"
#include "main/app/tests/tab_walk.h"
#include "main/waves/install.h"
#include "platform/ui/tests/inside_window.h"
#include "platform/ui/tests/user_input.h"

namespace qdx::waves {
namespace {

class FrmCalLTest : public app::testing::AppTest {
 protected:
  void SetUp() override { load(install); }
  // Opens the calculator through the menu and runs `act` while it is shown.
  void open(const std::function<void(FrmCalL&)>& act) {
    dialogs.on_modal = [&act](ui::Form& f) { act(dynamic_cast<FrmCalL&>(f)); };
    ui::MenuItem* entry = form->menu_bar().find("mnuCalL");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->caption(), "波長の計算");
    entry->click();
    ASSERT_EQ(dialogs.modal_forms, std::vector<std::string>{"FrmCalL"});
  }
  std::vector<std::string> messages() const {
    std::vector<std::string> out;
    for (const auto& m : dialogs.messages) out.push_back(m.title + ":" + m.text);
    return out;
  }
};

// The calculator opens on its first box, the period, as the first control
// of its Tab order.
TEST_F(FrmCalLTest, OpensOnThePeriodBox) {
  open([](FrmCalL& w) {
    ASSERT_TRUE(ui::testing::show_active(w));
    ui::do_events();
    EXPECT_TRUE(w.Text1(0).has_focus());
    w.hide();
  });
}

// Tab walks the wave-length part only while the Goda panel lies below the
// window's edge: nothing shows a focus there, and a key typed would change
// a box nobody sees. Enlarged, the window takes the panel column by column.
TEST_F(FrmCalLTest, TabTakesTheGodaPanelOnlyOnceItIsInSight) {
  open([](FrmCalL& w) {
    const char* inputs[] = {"HD", "L", "h", "h'", "hb", "d", "λ1", "λ2", "λ3", "β"};
    const char* outputs[] = {"α1", "α2", "α3", "η*", "p1", "p2", "p3", "pu"};
    std::vector<app::testing::TabStop> stops{{"周期", &w.Text1(0)},     {"水深", &w.Text1(1)},
                                             {"計算", &w.Command1},     {"終了", &w.Command2},
                                             {"波長", &w.Text1(2)},     {"ρ0g", &w.Option1(0)},
                                             {"w0", &w.Option1(1)},     {"丸めα", &w.Text4(0)},
                                             {"丸めp", &w.Text4(1)},    {"合田計算", w.Command3.get()}};
    for (int i = 0; i < 10; ++i) stops.push_back({inputs[i], &w.Text2(i)});
    for (int i = 0; i < 8; ++i) stops.push_back({outputs[i], &w.Text3(i)});
    const std::vector<std::string> part{"周期", "水深", "計算", "終了", "波長"};
    EXPECT_EQ(app::testing::tab_walk(w, w.Text1(0), stops), part);
    EXPECT_EQ(app::testing::tab_walk(w, w.Text1(0), stops, true),
              (std::vector<std::string>{"周期", "波長", "終了", "計算", "水深"}));
    // From the result box Tab comes round to the period, where a key typed
    // lands; no box of the panel changes.
    w.Text1(2).set_focus();
    ui::testing::press_key(Qt::Key_Tab);
    screenshot(w, "frm_cal_l_tab_round_to_period");
    ui::testing::type_key('7');
    EXPECT_EQ(w.Text1(0).text(), "7");
    for (int i = 0; i < 10; ++i) EXPECT_EQ(w.Text2(i).text(), "0.000") << i;

    // Enlarged: the wave-length part in its fixed order; in the panel the
    // inputs and the unit weight under them, then the results, the digits
    // and the button.
    w.resize(4800, w.Frame1(0).top() + w.Frame1(0).height() + 600);
    std::vector<std::string> want = part;
    want.insert(want.end(), std::begin(inputs), std::end(inputs));
    want.insert(want.end(), {"ρ0g", "w0"});
    want.insert(want.end(), std::begin(outputs), std::end(outputs));
    want.insert(want.end(), {"丸めα", "丸めp", "合田計算"});
    EXPECT_EQ(app::testing::tab_walk(w, w.Text1(0), stops), want);
    w.hide();
  });
}

TEST_F(FrmCalLTest, OpensCentredWithItsInitialBoxes) {
  open([this](FrmCalL& w) {
    EXPECT_EQ(w.caption(), "波長の計算");
    EXPECT_EQ(w.width(), 4800);
    EXPECT_EQ(w.height(), 2460);
    EXPECT_NEAR(w.left() + w.width() / 2, form->left() + form->width() / 2, 15);
    EXPECT_NEAR(w.top() + w.height() / 2, form->top() + form->height() / 2, 15);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(w.Text1(i).text(), "") << i;
    for (int i = 0; i < 10; ++i) EXPECT_EQ(w.Text2(i).text(), "0.000") << i;
    for (int i = 0; i < 8; ++i) EXPECT_EQ(w.Text3(i).text(), "0.000") << i;
    EXPECT_EQ(w.Text4(0).text(), "3");
    EXPECT_EQ(w.Text4(1).text(), "2");
    EXPECT_FALSE(w.Option1(0).value());
    EXPECT_FALSE(w.Option1(1).value());
    EXPECT_GE(w.Frame1(0).top(), w.height());  // below the visible area
    screenshot(w, "frm_cal_l");
    // The pressure panel lies out of sight until the window grows.
    EXPECT_EQ(ui::testing::controls_outside(w, {&w.Frame1(0)}), std::vector<std::string>{});
    w.resize(4800, w.Frame1(0).top() + w.Frame1(0).height() + 120);
    screenshot(w, "frm_cal_l_goda");
    EXPECT_EQ(ui::testing::controls_outside(w), std::vector<std::string>{});
  });
}

TEST_F(FrmCalLTest, TheWaveLengthAndItsErrors) {
  open([this](FrmCalL& w) {
    struct Case {
      const char *period, *depth, *length;
    };
    for (const Case& c : {Case{"10", "10", "92.320"}, Case{"8", "15", "81.733"}, Case{"12", "20", "152.265"},
                          Case{"5", "5000", "38.993"}, Case{"10s", "10 m", "92.320"}}) {
      w.Text1(0).set_text(c.period);
      w.Text1(1).set_text(c.depth);
      w.Command1.click();
      EXPECT_EQ(w.Text1(2).text(), c.length) << c.period << " " << c.depth;
    }
    EXPECT_TRUE(dialogs.messages.empty());
    w.Text1(1).set_text("0");
    w.Command1.click();
    EXPECT_EQ(w.Text1(2).text(), "0.000");
    w.Text1(0).set_text("");
    w.Text1(1).set_text("abc");
    w.Command1.click();  // the depth is tested first
    w.Text1(1).set_text("10");
    w.Command1.click();
    EXPECT_EQ(w.Text1(2).text(), "0.000");
    EXPECT_EQ(messages(), (std::vector<std::string>{"Error:水深エラー", "Error:水深エラー", "Error:周期エラー"}));
    // Leaving a box rewrites a number with three decimals and keeps other text.
    w.Text1(0).set_text("12.5");
    w.Text1(0).on_lost_focus();
    EXPECT_EQ(w.Text1(0).text(), "12.500");
    w.Text1(0).set_text("12s");
    w.Text1(0).on_lost_focus();
    EXPECT_EQ(w.Text1(0).text(), "12s");
  });
}

TEST_F(FrmCalLTest, TheGodaPanelOnTheWorkedExample) {
  open([this](FrmCalL& w) {
    w.Command3->click();  // every box still "0.000"
    EXPECT_EQ(messages(), std::vector<std::string>{"Error:入力値エラー"});
    EXPECT_EQ(w.Text3(0).text(), "0.000");
    const char* typed[10] = {"5", "92.32", "10", "8", "12", "6", "1", "1", "1", "0"};
    for (int i = 0; i < 10; ++i) w.Text2(i).set_text(typed[i]);
    w.Command3->click();
    std::vector<std::string> shown;
    for (int i = 0; i < 8; ++i) shown.push_back(w.Text3(i).text());
    EXPECT_EQ(shown, (std::vector<std::string>{"0.879", "0.116", "0.845", "7.500", "50.25", "40.50", "42.46", "37.51"}));
    w.Option1(0).set_value(true);
    w.Command3->click();
    shown.clear();
    for (int i = 4; i < 8; ++i) shown.push_back(w.Text3(i).text());
    EXPECT_EQ(shown, (std::vector<std::string>{"50.27", "40.52", "42.48", "37.53"}));
    w.Text4(0).set_text("1");
    w.Text4(1).set_text("-2");
    w.Command3->click();
    EXPECT_EQ(w.Text3(0).text(), "0.9");
    EXPECT_EQ(w.Text3(4).text(), "51");  // (0.9 + 0.1) · 9.81 · 1.03 · 5 = 50.52
    EXPECT_EQ(dialogs.messages.size(), 1u);
    w.Command2.click();
    EXPECT_FALSE(w.is_shown());
  });
}

}  // namespace
}  // namespace qdx::waves
