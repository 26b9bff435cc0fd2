/*
 * Tests drive the ground-conditions screen through the main form. open() installs the screen,
 * show_sections writes section types and a count into the document and clicks menu option 1 to
 * show it, and clicking option 0 leaves the screen, which collects it into the document. Sub-tab k
 * + 1 of tab_gm(1) holds section k's page. Leaving a page collects it into ground_edit_copy, while
 * sections change only when the whole screen is left. The tests cover section typing and counts,
 * frames by type and design standard, tab order, help texts, derived friction angles and bearing
 * factors, the bearing-factor table file, and replacing the document while a page is open.
 */
#include "main/conditions/ground_conditions_screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "main/app/dialog_message_sink.h"
#include "main/app/tests/app_fixture.h"
#include "main/app/tests/tab_walk.h"
#include "main/app/tests/sound_document.h"
#include "main/conditions/install.h"
#include "platform/ui/tests/inside_window.h"
#include "main/conditions/tests/ground_sections_fixture.h"
#include "main/datastore/data_set_files.h"

namespace qdx::conditions {
namespace {

// Expected once per section shown whenever the sj_keisu table is absent or ends inside a record.
const char* const kTableMessage = "支持力係数ファイル(sj_keisu)が読めません。";

class GroundScreenTest : public app::testing::AppTest {
 protected:
  // With with_table false the table file is not placed in the test folder, so table-derived
  // factors show "----" and kTableMessage is raised. copy_file refuses an existing target by
  // default, so open() runs once per test.
  GroundConditionsScreen& open(bool with_table = true) {
    if (with_table)
      std::filesystem::copy_file(std::string(QDX_SOURCE_DIR) + "/data/sj_keisu", folder.file("sj_keisu"));
    // The installed screen is kept so that tests can reach its controls directly.
    load([this](app::Form1& f) { screen = &install_ground(f); });
    return *screen;
  }
  // This reads design_data() anew on each call, so after a test assigns a whole new document,
  // ground() refers to that one.
  data::GroundData& ground() { return data::design_data().ground; }
  // The document's sections, typed as given, shown on screen 1.
  void show_sections(std::initializer_list<int> types, int count) {
    // Types fill slots from section A onward; later slots keep their types. The count is set
    // separately, so a test can place an untyped section inside the count or a typed one beyond
    // it.
    int k = 0;
    for (int t : types) ground().sections[static_cast<size_t>(k++)].ground_type = static_cast<int16_t>(t);
    ground().ground_section_count = static_cast<int16_t>(count);
    form->opt_menu(1).click();
  }
  // Opens the sub-tab of section k (0..4).
  void on_section(int k) { form->tab_gm(1).set_tab(k + 1); }
  // The status bar's panel 1 carries the help text of the focused or hovered control.
  std::string panel() { return form->stv_gm.panel_text(1); }
  std::vector<int> visible_frames() {
    std::vector<int> out;
    // Frames 0 to 8 are checked in ascending order, so the result compares directly with a sorted
    // expected list.
    for (int f = 0; f <= 8; ++f)
      if (screen->fra_gm4(f).visible()) out.push_back(f);
    return out;
  }
  GroundConditionsScreen* screen = nullptr;
};

// With types {1, 0, 3} and count 3, the collect drops untyped B and moves C's whole record,
// including its shape factor 0.77, to slot 1. The count drops to 2, and the combo's list index
// follows the count.
TEST_F(GroundScreenTest, AnUntypedSectionInsideTheCountIsDroppedAtTheCollect) {
  GroundConditionsScreen& s = open();
  ground().sections[2].shape_factor = 0.77;
  show_sections({1, 0, 3}, 3);
  form->opt_menu(0).click();  // leaving the screen collects it
  EXPECT_EQ(ground().ground_section_count, 2);
  EXPECT_EQ(ground().sections[1].ground_type, 3);
  EXPECT_EQ(ground().sections[1].shape_factor, 0.77);
  for (int k = 2; k < 5; ++k) EXPECT_EQ(ground().sections[static_cast<size_t>(k)].ground_type, 0) << k;
  EXPECT_EQ(s.cbo_gm3->list_index(), 2);
  EXPECT_EQ(s.lbl_gm3(2).caption(), "粘性土地盤");
  EXPECT_EQ(s.lbl_gm3(3).caption(), kUnset);
  EXPECT_EQ(form->tab_gm(1).tab(), 0);
  EXPECT_EQ(ground().ground_edit_copy, ground().sections);
}

// A typed section beyond the count keeps its type, and the count is not raised to reach it.
TEST_F(GroundScreenTest, TypedSectionsBeyondTheCountStay) {
  open();
  show_sections({1, 2}, 1);
  form->opt_menu(0).click();
  EXPECT_EQ(ground().ground_section_count, 1);
  EXPECT_EQ(ground().sections[0].ground_type, 1);
  EXPECT_EQ(ground().sections[1].ground_type, 2);
}

// A count of 0 disables and clears every section option, label and sub-tab, even though sections A
// to C are typed.
TEST_F(GroundScreenTest, CountZeroDisablesEverySection) {
  GroundConditionsScreen& s = open();
  show_sections({1, 2, 3}, 0);
  for (int k = 0; k < 5; ++k) {
    EXPECT_FALSE(s.opt_gm3(k).enabled()) << k;
    EXPECT_FALSE(s.opt_gm3(k).value()) << k;
    EXPECT_FALSE(s.lbl_gm3(k + 1).enabled()) << k;
    EXPECT_FALSE(form->tab_gm(1).tab_enabled(k + 1)) << k;
  }
}

// opt_gm3(0..4) pick a section and opt_gm3(5..9) pick its type. A sub-tab is enabled only for a
// typed section within the count, and typing B with option 9 enables B's sub-tab without leaving
// the screen.
TEST_F(GroundScreenTest, ATypeEnablesItsSubTabAtOnce) {
  GroundConditionsScreen& s = open();
  show_sections({1}, 1);
  s.cbo_gm3->set_list_index(3);
  EXPECT_TRUE(form->tab_gm(1).tab_enabled(1));
  EXPECT_FALSE(form->tab_gm(1).tab_enabled(2));  // within the count, untyped
  EXPECT_FALSE(form->tab_gm(1).tab_enabled(4));  // beyond the count
  s.opt_gm3(1).click();
  // Section B is still untyped, so no type option is selected for it.
  EXPECT_FALSE(s.opt_gm3(5).value());
  s.opt_gm3(9).click();
  EXPECT_EQ(s.lbl_gm3(2).caption(), "ＳＣＰ改良地盤");
  EXPECT_TRUE(form->tab_gm(1).tab_enabled(2));
  // Back on section A its type option is selected again.
  s.opt_gm3(0).click();
  EXPECT_TRUE(s.opt_gm3(5).value());
  EXPECT_FALSE(s.opt_gm3(9).value());
}

// Typing into box 10 (β) does not write the edit copy. Moving to section C collects B's page and
// loads C's value, shown with three decimals, while the document's sections still hold 0.5.
TEST_F(GroundScreenTest, TheSubTabLeftIsCollectedNotTheTyping) {
  GroundConditionsScreen& s = open();
  show_sections({1, 1, 1}, 3);
  on_section(1);
  s.txt_gm4(10).set_text("0.9");
  EXPECT_EQ(ground().ground_edit_copy[1].shape_factor, 0.5);
  on_section(2);
  EXPECT_EQ(ground().ground_edit_copy[1].shape_factor, 0.9);
  EXPECT_EQ(ground().ground_edit_copy[2].shape_factor, 0.5);
  EXPECT_EQ(s.txt_gm4(10).text(), "0.500");
  EXPECT_EQ(ground().sections[1].shape_factor, 0.5);  // committed only at the collect
}

// With the clay type on standard 2, the clay surface level is the wall base minus clay embedment:
// -8 - 2.5 = -10.5. Frames 6 and 7 both sit at 4920.
TEST_F(GroundScreenTest, ClayOnTheFishingPortStandard) {
  GroundConditionsScreen& s = open();
  data::design_data() = *app::sound_document();  // wall base -8
  data::design_data().conditions.design_standard = 2;
  ground().sections[0].clay_embedment[0] = 2.5;
  show_sections({3}, 1);
  on_section(0);
  EXPECT_EQ(visible_frames(), (std::vector<int>{1, 4, 5, 6, 7}));
  EXPECT_EQ(s.fra_gm4(6).top(), 4920);
  EXPECT_EQ(s.fra_gm4(7).top(), 4920);
  EXPECT_EQ(s.ground_picture, 9);
  EXPECT_EQ(s.Lbl_SijNm(0).caption(), "壁体底面");
  EXPECT_EQ(s.Lbl_SijLv(0).caption(), "-8.000");
  EXPECT_FALSE(s.Lbl_SijNm(1).visible());
  EXPECT_EQ(s.Lbl_SijNm(2).caption(), "粘性土面");
  EXPECT_EQ(s.Lbl_SijLv(2).caption(), "-10.500");
  EXPECT_EQ(s.Lbl_SijNm(2).top(), 600);
  screenshot(*form, "ground_type3_fishing");
}

TEST_F(GroundScreenTest, SandFramesByStandard) {
  GroundConditionsScreen& s = open();
  show_sections({1}, 1);
  on_section(0);
  // Sand on the default standard shows frames 0, 3 and 5 with picture 1.
  EXPECT_EQ(visible_frames(), (std::vector<int>{0, 3, 5}));
  EXPECT_EQ(s.ground_picture, 1);
  // Returning to the list first makes on_section(0) a real tab change, so the page is shown again
  // under standard 2. That adds frames 6, 7 and 8 at top 3360 and picture 8.
  form->tab_gm(1).set_tab(0);
  data::design_data().conditions.design_standard = 2;
  on_section(0);
  EXPECT_EQ(visible_frames(), (std::vector<int>{0, 3, 5, 6, 7, 8}));
  EXPECT_EQ(s.fra_gm4(6).top(), 3360);
  EXPECT_EQ(s.ground_picture, 8);
}

// The tab order runs through the count combo, then section options A to E, then the type options.
TEST_F(GroundScreenTest, TabTakesTheSectionsBeforeTheirTypes) {
  GroundConditionsScreen& s = open();
  show_sections({1, 2, 3, 4, 5}, 5);
  const char* sections[] = {"断面Ａ", "断面Ｂ", "断面Ｃ", "断面Ｄ", "断面Ｅ"};
  const char* types[] = {"砂質土", "砂質土＋粘性土", "粘性土", "砂質土＋ＳＣＰ", "ＳＣＰ"};
  // Each stop names a control, so tab_walk reports the visit order as names.
  std::vector<app::testing::TabStop> stops{{"検討断面数", s.cbo_gm3.get()}};
  for (int k = 0; k < 5; ++k) {
    stops.push_back({sections[k], &s.opt_gm3(k)});
    stops.push_back({types[k], &s.opt_gm3(5 + k)});
  }
  // The count, the left frame top to bottom, then the right one.
  EXPECT_EQ(app::testing::tab_walk(*form, *s.cbo_gm3, stops),
            (std::vector<std::string>{"検討断面数", "断面Ａ", "断面Ｂ", "断面Ｃ", "断面Ｄ", "断面Ｅ", "砂質土",
                                      "砂質土＋粘性土", "粘性土", "砂質土＋ＳＣＰ", "ＳＣＰ"}));
}

TEST_F(GroundScreenTest, TabTakesTheUnitWeightsBeforeTheLowerLayer) {
  GroundConditionsScreen& s = open();
  // Every box and button a sand-over-clay or sand-over-pile page may show is named here. tab_walk
  // names only the stops it reaches from box 10.
  std::vector<app::testing::TabStop> stops{
      {"β", &s.txt_gm4(10)},       {"N", &s.txt_gm4(11)},       {"φ式", s.cbo_gm4.get()},
      {"φの算定", &s.cmd_gm4(5)},   {"入力値", &s.Opt_Jb_NrNq(0)}, {"計算値", &s.Opt_Jb_NrNq(1)},
      {"φ→", &s.cmd_gm4(0)},      {"φ", &s.txt_gm4(12)},       {"Nr→", &s.cmd_gm4(1)},
      {"Nr", &s.txt_gm4(13)},      {"Nq→", &s.cmd_gm4(2)},      {"Nq", &s.txt_gm4(14)},
      {"γa", &s.txt_gm4(2)},       {"γa'", &s.txt_gm4(3)},      {"DS1", &s.txt_gm4(0)},
      {"DS2", &s.txt_gm4(1)},      {"DN1", &s.txt_gm4(4)},      {"DN2", &s.txt_gm4(5)},
      {"γb", &s.txt_gm4(6)},       {"γb'", &s.txt_gm4(7)},      {"γc", &s.txt_gm4(8)},
      {"γc'", &s.txt_gm4(9)},      {"k", &s.txt_gm4(15)},       {"c", &s.txt_gm4(16)},
      {"粘着力基準高", &s.txt_gm4(24)}, {"αs", &s.txt_gm4(17)},   {"γs", &s.txt_gm4(18)},
      {"φs", &s.txt_gm4(19)},      {"杭Nr→", &s.cmd_gm4(3)},    {"杭Nr", &s.txt_gm4(20)},
      {"杭Nq→", &s.cmd_gm4(4)},    {"杭Nq", &s.txt_gm4(21)},    {"杭間k", &s.txt_gm4(22)},
      {"杭間c", &s.txt_gm4(23)},    {"杭間基準高", &s.txt_gm4(25)}};
  const std::vector<std::string> sand{"β", "N", "φ式", "入力値", "計算値", "φ→", "φ", "Nr→", "Nr", "Nq→", "Nq"};
  const std::vector<std::string> weights{"γa", "γa'", "DS1", "DS2", "DN1", "DN2", "γb", "γb'", "γc", "γc'"};
  const struct {
    int section;  // of type 2 (sand over clay), then 4 (sand over piles)
    std::vector<std::string> lower;  // the lower layer's frame, left column first
  } table[] = {
      {0, {"k", "c", "粘着力基準高"}},
      {1, {"αs", "γs", "φs", "杭Nr→", "杭Nr", "杭Nq→", "杭Nq", "杭間k", "杭間c", "杭間基準高"}},
  };
  // Section A is sand over clay (type 2) and B is sand over piles (type 4). Both pages share the
  // sand and unit-weight order and differ only in the lower-layer frame.
  show_sections({2, 4}, 2);
  for (const auto& c : table) {
    SCOPED_TRACE(c.section);
    on_section(c.section);
    // The expected order is the sand frame, then the unit weights, then the lower layer.
    std::vector<std::string> want = sand;
    want.insert(want.end(), weights.begin(), weights.end());
    want.insert(want.end(), c.lower.begin(), c.lower.end());
    EXPECT_EQ(app::testing::tab_walk(*form, s.txt_gm4(10), stops), want);
  }
}

// Section A is typed sand over clay on the sound document, whose wall base is -8.
TEST_F(GroundScreenTest, TheSchematicFollowsDs1WhenTheBoxIsLeft) {
  GroundConditionsScreen& s = open();
  data::design_data() = *app::sound_document();
  show_sections({2}, 1);
  on_section(0);
  EXPECT_EQ(s.Lbl_SijLv(1).caption(), "-8.000");
  // The schematic is not updated while typing. Only leaving box 0 formats it to "1.500" and moves
  // both levels to -8 - 1.5 = -9.5.
  s.txt_gm4(0).set_text("1.5");
  EXPECT_EQ(s.Lbl_SijLv(1).caption(), "-8.000");
  s.txt_gm4(0).on_lost_focus();
  EXPECT_EQ(s.txt_gm4(0).text(), "1.500");
  EXPECT_EQ(s.Lbl_SijLv(1).caption(), "-9.500");
  EXPECT_EQ(s.Lbl_SijLv(2).caption(), "-9.500");
}

TEST_F(GroundScreenTest, HelpTextsByBox) {
  GroundConditionsScreen& s = open();
  show_sections({1}, 1);
  on_section(0);
  // Each action either focuses a control or moves the mouse over one. Box 11 and Opt_gm4(3)
  // produce an empty panel.
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { s.txt_gm4(0).on_got_focus(); }, "ＤS1：砂質土地盤の基礎の根入れ深さ－１   （壁体底面からの距離）(m)"},
      {[&] { s.txt_gm4(9).on_got_focus(); }, "γc’：土かぶり用の水中単位体積重量(kN/m3)"},
      {[&] { s.txt_gm4(11).on_got_focus(); }, ""},
      {[&] { s.txt_gm4(33).on_got_focus(); }, "陸側の床掘り法面の水平距離(m)"},
      {[&] { s.cbo_gm4->on_got_focus(); },
       "φの算定式を選択します。土被り圧を考慮した式は、φ=25+3.2*(100N/(70+pvo'))^0.5 "},
      {[&] { s.cmd_gm4(5).on_got_focus(); }, "次式 φ=25+3.2*(100N/(70+pvo'))^0.5 を用いて、N値からφを算定します。"},
      {[&] { s.Fra_Jb_NrNq->on_mouse_move(0, 0, 10, 10); },
       "計算値の場合  Nq=(1+sinφ)/(1-sinφ)*exp(πtanφ) Nγ=(Nq-1)*tan(1.4φ)  支持力式のNq項はγ2D（Nq-1）"},
      {[&] { s.Opt_gm4(3).on_mouse_move(0, 0, 10, 10); }, ""},
  };
  // k numbers the cases in the failure messages.
  int k = 0;
  for (const auto& [act, text] : cases) {
    act();
    EXPECT_EQ(panel(), text) << "case " << k++;
  }
}

// ---- friction angle and factors on the page ----

class SandPageTest : public GroundScreenTest {
 protected:
  // The page is section A typed 4 (sand over SCP piles). Formula 1 with mean N 10 derives √120 +
  // 15 ≈ 25.95, and the stored φ 30, factors 7 and 8, and pile φ 35 differ from derived values so
  // that each label's source shows.
  GroundConditionsScreen& sand_page(bool with_table = true) {
    GroundConditionsScreen& s = open(with_table);
    data::GroundSection& a = ground().sections[0];
    a.mean_n_value = 10;
    a.friction_formula = 1;  // √(12N)+15: 25.95, shown 26.00
    a.sand_friction_angle = 30;
    a.sand_n_gamma = 7;
    a.sand_n_q = 8;
    a.scp_pile_friction_angle = 35;
    show_sections({4}, 1);
    on_section(0);
    return s;
  }
};

// Label 17 shows the derived angle. Labels 18 and 19 take the table's record for φ 30, and labels
// 26 and 27 take record 35 for the piles.
TEST_F(SandPageTest, ShowingASectionDerivesItsLabels) {
  GroundConditionsScreen& s = sand_page();
  EXPECT_EQ(s.lbl_gm4(17).caption(), "26.00");
  EXPECT_EQ(s.lbl_gm4(18).caption(), "19.13");  // the table's record 30
  EXPECT_EQ(s.lbl_gm4(19).caption(), "22.50");
  EXPECT_EQ(s.lbl_gm4(26).caption(), "45.41");  // record 35 for the piles
  EXPECT_EQ(s.lbl_gm4(27).caption(), "41.40");
  EXPECT_EQ(s.txt_gm4(12).text(), "30.000");
  EXPECT_TRUE(dialogs.messages.empty());
}

// A negative φ is replaced by the derived 26, and the factor labels follow record 26.
TEST_F(SandPageTest, ANegativePhiTakesTheDerivedValue) {
  GroundConditionsScreen& s = sand_page();
  s.txt_gm4(12).set_text("-1");
  EXPECT_EQ(s.txt_gm4(12).text(), "26.000");
  EXPECT_EQ(s.lbl_gm4(18).caption(), "9.84");  // record 26
  EXPECT_EQ(s.lbl_gm4(19).caption(), "14.20");
  // Typed factors stay while φ changes, unless negative.
  EXPECT_EQ(s.txt_gm4(13).text(), "7.00");
  // A negative Nq is replaced by its label value, while the typed Nγ 7 stays through φ changes.
  s.txt_gm4(14).set_text("-5");
  EXPECT_EQ(s.txt_gm4(14).text(), "14.20");
  s.txt_gm4(12).set_text("33.7");
  EXPECT_EQ(s.lbl_gm4(18).caption(), "31.94");
  EXPECT_EQ(s.txt_gm4(13).text(), "7.00");
  // The Nr→ button copies label 18 into box 13 with three decimals.
  s.cmd_gm4(1).click();
  EXPECT_EQ(s.txt_gm4(13).text(), "31.940");
}

// Section B becomes sand within a count of 2. B's mean N is 0, so nothing is derived, and the -1
// stays rather than taking A's 26.
TEST_F(SandPageTest, TheDerivedAngleOfAnotherSectionIsNeverCopied) {
  GroundConditionsScreen& s = sand_page();
  s.cbo_gm3->set_list_index(2);
  s.opt_gm3(1).click();
  s.opt_gm3(5).click();
  on_section(1);  // mean N 0: no angle derived
  EXPECT_EQ(s.lbl_gm4(17).caption(), "0.00");
  s.txt_gm4(12).set_text("-1");
  EXPECT_EQ(s.txt_gm4(12).text(), "-1");
}

// Choosing computed factors disables the Nγ box. For φ 30: Nq = 3·exp(π·tan30°) ≈ 18.40 and Nγ =
// 17.40·tan42° ≈ 15.67. The pile factors still come from the table record for φs 30.
TEST_F(SandPageTest, MeyerhofForTheSandTheTableForThePiles) {
  GroundConditionsScreen& s = sand_page();
  s.Opt_Jb_NrNq(1).click();
  EXPECT_FALSE(s.txt_gm4(13).enabled());
  EXPECT_EQ(s.lbl_gm4(18).caption(), "15.67");
  EXPECT_EQ(s.lbl_gm4(19).caption(), "18.40");
  s.txt_gm4(19).set_text("30");
  EXPECT_EQ(s.lbl_gm4(26).caption(), "19.13");
  EXPECT_EQ(s.lbl_gm4(27).caption(), "22.50");
  // At 90 degrees Meyerhof has no value: nothing is copied from it.
  s.txt_gm4(12).set_text("90");
  s.txt_gm4(13).set_text("-1");
  EXPECT_EQ(s.lbl_gm4(18).caption(), "----");
  EXPECT_EQ(s.lbl_gm4(19).caption(), "----");
  EXPECT_EQ(s.txt_gm4(13).text(), "-1");
  EXPECT_TRUE(dialogs.messages.empty());
}

// Formula 3 changes only the derived label, not the φ box or the factor labels. The φ button is
// enabled only at list index 6, where the derived label reads 0.00.
TEST_F(SandPageTest, ANewFormulaChangesOnlyTheLabel) {
  GroundConditionsScreen& s = sand_page();
  s.cbo_gm4->set_list_index(3);
  EXPECT_EQ(s.lbl_gm4(17).caption(), "29.10");
  EXPECT_EQ(s.txt_gm4(12).text(), "30.000");
  EXPECT_EQ(s.lbl_gm4(18).caption(), "19.13");
  EXPECT_FALSE(s.cmd_gm4(5).enabled());
  s.cbo_gm4->set_list_index(6);
  EXPECT_TRUE(s.cmd_gm4(5).enabled());
  EXPECT_EQ(s.lbl_gm4(17).caption(), "0.00");
}

// Without the table, showing the section raises one exclamation message under the application
// title. Later edits of φ or Nγ raise none, and a negative Nγ stays because there is no table
// value to copy.
TEST_F(SandPageTest, AMissingTableIsReportedOncePerSectionShown) {
  GroundConditionsScreen& s = sand_page(false);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, kTableMessage);
  EXPECT_EQ(dialogs.messages[0].icon, ui::Icon::Exclamation);
  EXPECT_EQ(dialogs.messages[0].title, app::kApplicationTitle);
  EXPECT_EQ(s.lbl_gm4(18).caption(), "----");
  EXPECT_EQ(s.lbl_gm4(27).caption(), "----");
  s.txt_gm4(13).set_text("-2");
  s.txt_gm4(12).set_text("31");
  EXPECT_EQ(s.txt_gm4(13).text(), "-2");
  EXPECT_EQ(dialogs.messages.size(), 1u);
  // A table cut inside a record is no better.
  folder.write("sj_keisu", "header\r\n  31   22.6525.3\r\n  32   26");
  form->tab_gm(1).set_tab(0);
  on_section(0);
  EXPECT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(s.lbl_gm4(18).caption(), "----");
}

TEST_F(SandPageTest, FrictionAngleDialogWritesBackOnlyWhenEnded) {
  GroundConditionsScreen& s = sand_page();
  s.cbo_gm4->set_list_index(6);
  int shown = 0;
  int end_sw = 0;
  // The stub stands in for the friction-angle dialog and returns end_sw. Only -1 writes the
  // profile and adopted angle back.
  s.frmFai = [&](data::NValueProfile& p) {
    ++shown;
    p.row_count = 3;
    p.adopted_friction_angle = 36.25;
    return end_sw;
  };
  // A return of 0 leaves both the φ box and the edit copy's profile unchanged.
  s.cmd_gm4(5).click();
  EXPECT_EQ(s.txt_gm4(12).text(), "30.000");
  EXPECT_EQ(ground().ground_edit_copy[0].n_value_profile.row_count, 0);
  end_sw = -1;
  s.cmd_gm4(5).click();
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(s.txt_gm4(12).text(), "36.250");
  // Record 36.25 gives 54.36, so the factor labels follow the adopted angle.
  EXPECT_EQ(s.lbl_gm4(18).caption(), "54.36");
  EXPECT_EQ(ground().ground_edit_copy[0].n_value_profile.row_count, 3);
}

// ---- show and collect ----

TEST_F(GroundScreenTest, ShowThenCollectWithoutAnEditChangesNothing) {
  GroundConditionsScreen& s = open();
  double v = 0.123456;
  for (int k = 0; k < 3; ++k) {
    data::GroundSection& g = ground().sections[static_cast<size_t>(k)];
    g.ground_type = static_cast<int16_t>(k + 2);
    // Each field gets a distinct value, one step of 1.111111 above the previous field, so a field
    // swapped or rounded by the page shows as a difference.
    for (double* f : {&g.sand_embedment[0], &g.sand_embedment[1], &g.rubble_unit_weight[0], &g.rubble_unit_weight[1],
                      &g.clay_embedment[0], &g.clay_embedment[1], &g.subsoil_unit_weight[0],
                      &g.subsoil_unit_weight[1], &g.cover_unit_weight[0], &g.cover_unit_weight[1], &g.shape_factor,
                      &g.mean_n_value, &g.sand_friction_angle, &g.sand_n_gamma, &g.sand_n_q,
                      &g.clay_cohesion_gradient, &g.clay_cohesion, &g.clay_cohesion_level,
                      &g.scp_replacement_ratio, &g.scp_pile_friction_angle, &g.scp_pile_unit_weight, &g.scp_n_gamma,
                      &g.scp_n_q, &g.scp_clay_cohesion_gradient, &g.scp_clay_cohesion, &g.scp_clay_cohesion_level,
                      &g.mound_shoulder_sea, &g.mound_slope_sea, &g.mound_shoulder_harbour, &g.mound_slope_harbour,
                      &g.trench_shoulder_sea, &g.trench_slope_sea, &g.trench_shoulder_land, &g.trench_slope_land})
      *f = v += 1.111111;
    g.friction_formula = static_cast<int16_t>(3 + k);
    g.bearing_factor_mode = 1;
    g.fishing_bearing_method = 1;
    g.nq_unit_weight_rule = 1;
  }
  ground().ground_section_count = 3;
  data::GroundData before = ground();
  // Every page is shown and left in turn, so each one is collected before the screen is.
  form->opt_menu(1).click();
  for (int k = 0; k < 3; ++k) on_section(k);
  form->tab_gm(1).set_tab(0);
  form->opt_menu(0).click();
  EXPECT_EQ(ground().sections, before.sections);
  EXPECT_EQ(ground().ground_section_count, 3);
  EXPECT_EQ(ground().ground_edit_copy, before.sections);
  EXPECT_EQ(s.cbo_gm3->list_index(), 3);
}

// A command that replaces the document (New, Open, the import, the
// settlement move) shows every screen while the ground screen may still hold
// a section's page of the document before.
TEST_F(GroundScreenTest, ANewDocumentNeverReceivesThePageOfTheOldOne) {
  // The edit of old section B must not reach the new document replacing it through
  // show_all_screens. The edit copy takes the new 0.25, and both the sub-tab and ground_tab return
  // to 0.
  GroundConditionsScreen& s = open();
  show_sections({1, 1}, 2);
  on_section(1);
  s.txt_gm4(10).set_text("0.8");  // an edit of the old document's section B
  auto next = app::sound_document();
  next->ground.ground_section_count = 2;
  next->ground.sections[0].ground_type = 1;
  next->ground.sections[1].ground_type = 1;
  next->ground.sections[1].shape_factor = 0.25;
  data::design_data() = *next;
  form->show_all_screens();
  EXPECT_EQ(ground().ground_edit_copy[1].shape_factor, 0.25);
  EXPECT_EQ(form->tab_gm(1).tab(), 0);
  EXPECT_EQ(form->ground_tab, 0);
  form->opt_menu(0).click();
  EXPECT_EQ(ground().sections[1].shape_factor, 0.25);
  // Opening a document collects the old one first and shows the new one whole.
  app::DialogMessageSink sink;
  // The document set "doc" is written to the test folder so that subFileOpen can read it back.
  ASSERT_TRUE(data::subWriteDataFiles(*next, folder.file("doc"), 0, folder.path(), sink));
  form->opt_menu(1).click();
  on_section(1);
  s.txt_gm4(10).set_text("0.7");
  // The No answer serves the save question raised by the pending 0.7 edit. The opened document
  // then shows 0.25 in both sections and the edit copy.
  dialogs.answers.push_back(ui::Answer::No);  // do not save the edit
  form->subFileOpen(folder.file("doc.MJ2"), true);
  EXPECT_EQ(ground().sections[1].shape_factor, 0.25);
  EXPECT_EQ(ground().ground_edit_copy[1].shape_factor, 0.25);
}

// The five files of the example set are copied in and opened. Each enabled section page is then
// shown and collected.
TEST_F(GroundScreenTest, TheExampleDocumentShownAndCollectedAsksNoSaveQuestion) {
  open();
  for (const char* ext : {".MJ2", ".MB2", ".MK2", ".MH2", ".MV2"})
    std::filesystem::copy_file(std::string(QDX_SOURCE_DIR) + "/examples/caisson_breakwater" + ext,
                               folder.file(std::string("example") + ext));
  form->subFileOpen(folder.file("example.MJ2"), true);
  data::GroundData before = ground();
  form->opt_menu(1).click();
  int shown = 0;
  for (int k = 0; k < 5; ++k) {
    if (!form->tab_gm(1).tab_enabled(k + 1)) continue;
    on_section(k);
    if (shown++ == 0) screenshot(*form, "ground_example");
  }
  EXPECT_GT(shown, 0);
  form->tab_gm(1).set_tab(0);
  form->opt_menu(0).click();
  EXPECT_EQ(ground().sections, before.sections);
  // funSaveKakunin returns 1 with no dialog, since showing and collecting left the sections
  // unchanged.
  EXPECT_EQ(form->funSaveKakunin(), 1);
  EXPECT_TRUE(dialogs.messages.empty());
}

// The section list and a page of each type at the main window's opening
// size keep their controls inside the window; pictures of them when
// QDX_SCREENSHOT_DIR is set.
TEST_F(GroundScreenTest, EveryTypeInsideTheWindowAndForAPerson) {
  open();
  data::design_data() = *app::sound_document();
  // The window is set to 800 × 615 pixels, converted to twips.
  form->resize(ui::to_twips(800), ui::to_twips(615));
  show_sections({1, 2, 3, 4, 5}, 5);
  // controls_outside names every visible control that runs past the window or past the control
  // holding it, so an empty list means all lie inside.
  EXPECT_EQ(ui::testing::controls_outside(*form), std::vector<std::string>{});
  screenshot(*form, "ground_list");
  for (int k = 0; k < 5; ++k) {
    on_section(k);
    EXPECT_EQ(ui::testing::controls_outside(*form), std::vector<std::string>{}) << k;
    screenshot(*form, "ground_type" + std::to_string(k + 1));
  }
  form->tab_gm(1).set_tab(0);
  data::design_data().conditions.design_standard = 2;
  on_section(0);
  EXPECT_EQ(ui::testing::controls_outside(*form), std::vector<std::string>{});
  screenshot(*form, "ground_type1_fishing");
  EXPECT_EQ(form->tab_gm(1).tab(), 1);
}

}  // namespace
}  // namespace qdx::conditions
