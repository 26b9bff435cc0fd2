// The soil boxes of the ground screen driven with the mouse and keys as a
// person does: a click into a box selects its text, and the labels derived
// from a box follow the first key typed over it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "main/app/tests/app_fixture.h"
#include "main/conditions/ground_conditions_screen.h"
#include "main/conditions/install.h"
#include "platform/ui/tests/user_input.h"

namespace qdx::conditions {
namespace {

class GroundBoxesTypingTest : public app::testing::AppTest {
 protected:
  // Section A, sand over SCP ground, with a mean N of 10 under φ = √(12N) + 15
  // and a φ of 30, shown on its sub-tab in the active window.
  GroundConditionsScreen& sand_section_shown() {
    std::filesystem::copy_file(std::string(QDX_SOURCE_DIR) + "/data/sj_keisu", folder.file("sj_keisu"));
    GroundConditionsScreen* screen = nullptr;
    load([&screen](app::Form1& f) { screen = &install_ground(f); });
    data::GroundSection& a = data::design_data().ground.sections[0];
    a.ground_type = 4;
    a.mean_n_value = 10;
    a.friction_formula = 1;
    a.sand_friction_angle = 30;
    data::design_data().ground.ground_section_count = 1;
    form->opt_menu(1).click();
    form->tab_gm(1).set_tab(1);
    EXPECT_TRUE(ui::testing::show_active(*form));
    return *screen;
  }
};

TEST_F(GroundBoxesTypingTest, AKeyTypedOverAClickedBoxDerivesItsLabelsAtOnce) {
  GroundConditionsScreen& s = sand_section_shown();
  ASSERT_EQ(s.txt_gm4(12).text(), "30.000");
  ASSERT_EQ(s.lbl_gm4(18).caption(), "19.13");

  // φ 5 from the factor table (Terzaghi: Nq = e^(2(0.75π − φ/2)tanφ) /
  // (2cos²(45° + φ/2)) = 1.4988 / 0.9128 = 1.64 at 5°).
  ui::testing::click_at(s.txt_gm4(12), 2);
  ui::testing::type_key('5');
  EXPECT_EQ(s.txt_gm4(12).text(), "5");
  EXPECT_EQ(s.lbl_gm4(18).caption(), "0.14");
  EXPECT_EQ(s.lbl_gm4(19).caption(), "1.64");

  // Mean N 8: √96 + 15 = 24.798, shown to 0.1 and a 0.
  ASSERT_EQ(s.txt_gm4(11).text(), "10.0");
  ui::testing::click_at(s.txt_gm4(11), 4);
  screenshot(*form, "ground_mean_n_clicked");
  ui::testing::type_key('8');
  EXPECT_EQ(s.txt_gm4(11).text(), "8");
  EXPECT_EQ(s.lbl_gm4(17).caption(), "24.80");
  // Leaving the φ box showed it in its format, with the labels of φ 5.
  EXPECT_EQ(s.txt_gm4(12).text(), "5.000");
  EXPECT_EQ(s.lbl_gm4(19).caption(), "1.64");
}

}  // namespace
}  // namespace qdx::conditions
