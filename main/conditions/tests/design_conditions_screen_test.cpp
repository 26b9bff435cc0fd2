/*
 * Tests the design-conditions screen by driving its boxes, check boxes and option buttons the way
 * a person would, on a main form built by the app fixture. Values pass from the shared design
 * document to the controls through subDispSekkei and back through subGetSekkei. The round-trip
 * test writes the document to data files before and after collecting and compares them. Other
 * tests cover enabling rules between groups, hints in the status panel, reformatting when a box is
 * left, refusal dialogs, tab order and fit in the window. Lambdas placed in app::screen_services()
 * record what the screen asks of other screens.
 */
#include "main/conditions/design_conditions_screen.h"

#include <gtest/gtest.h>

#include <QLabel>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "main/app/dialog_message_sink.h"
#include "main/app/tests/app_fixture.h"
#include "main/app/tests/tab_walk.h"
#include "main/conditions/install.h"
#include "platform/ui/tests/inside_window.h"
#include "platform/ui/tests/user_input.h"
#include "main/datastore/data_set_files.h"
#include "main/datastore/rounding.h"

namespace qdx::conditions {
namespace {

// Every test calls open() before it touches screen, because the pointer is only set inside the
// load callback.
class ScreenTest : public app::testing::AppTest {
 protected:
  // Loads the form with a callback that installs the screen and keeps its address, then returns
  // it; CollectRules calls it only while screen is still null.
  DesignConditionsScreen& open() {
    load([this](app::Form1& f) { screen = &install(f); });
    return *screen;
  }
  // This is the same conditions object the screen shows and collects, so a value set here appears
  // at the next subDispSekkei, and collected values can be read back here.
  data::ConditionsData& doc() { return data::design_data().conditions; }
  // Types a text into a box as the person would, then leaves it.
  static void type(ui::TextBox& box, const std::string& text) { box.set_text(text); }
  // Panel 1 of the status bar is where focus and pointer hints land; HintsByFocusAndPointer
  // compares against it, and "" means the hint was cleared.
  std::string panel() { return form->stv_gm.panel_text(1); }
  // Opens sub-tab k of the screen: only its page takes clicks.
  void on_tab(int k) { form->tab_gm(0).set_tab(k); }
  // Null until open() has run.
  DesignConditionsScreen* screen = nullptr;
};

TEST_F(ScreenTest, ANewDocumentShowsItsDefaults) {
  DesignConditionsScreen& s = open();
  EXPECT_TRUE(s.opt_gm1(0).value());
  EXPECT_FALSE(s.opt_gm1(1).value());
  // The 24 case boxes live on the form, not on the screen; on a new document only box 0 (H.W.L.,
  // first case) is checked.
  for (int k = 0; k < 24; ++k) EXPECT_EQ(form->chk_gm1(k).value(), k == 0 ? 1 : 0) << k;
  EXPECT_EQ(s.txt_gm1(8).text(), "H.W.L.");
  EXPECT_EQ(s.txt_gm1(9).text(), "L.W.L.");
  EXPECT_EQ(s.txt_gm1(10).text(), "H.H.W.L.");
  EXPECT_EQ(s.txt_gm1(11).text(), "");
  // Boxes 12 to 15 hold the four tide levels, one per water-level row, in the three-decimal
  // format.
  for (int t = 12; t <= 15; ++t) EXPECT_EQ(s.txt_gm1(t).text(), "0.000");
  EXPECT_EQ(s.txt_gm1(1).text(), "10.100");
  EXPECT_EQ(s.txt_gm1(2).text(), "0.100");
  // Rows 0..9 of the three situations (box 10 s + r).
  const char* factors[3][10] = {
      {"1.200", "1.200", "2.500", "1.500", "2.500", "2.500", "400.000", "1.000", "1.200", "1.200"},
      {"1.000", "1.100", "2.500", "1.500", "2.500", "2.500", "400.000", "1.000", "1.000", "1.100"},
      {"1.200", "1.200", "2.500", "1.500", "2.500", "2.500", "400.000", "1.000", "1.000", "1.000"}};
  // Safety-factor box 10·situation + row, so row 6 of situation 1 is box 16, the box CollectRules
  // types into to set sf_toe_pressure[1].
  for (int sit = 0; sit < 3; ++sit)
    for (int r = 0; r < 10; ++r) EXPECT_EQ(s.txt_gmFa(10 * sit + r).text(), factors[sit][r]) << sit << " " << r;
  EXPECT_TRUE(s.Opt_Marume(1).value());
  EXPECT_TRUE(s.Opt_Marume(2).value());
  EXPECT_FALSE(s.Opt_Marume(2).enabled());
  EXPECT_FALSE(s.Opt_Marume(3).enabled());
  EXPECT_EQ(s.Chk_gm1B(0).value(), 1);
  EXPECT_EQ(s.Chk_gm1B(1).value(), 0);
  EXPECT_EQ(s.Txt_Anka(0).text(), "90.000");
  EXPECT_EQ(s.txt_gm1B(0).text(), "波浪に関する変動状態");
  EXPECT_EQ(s.txt_gm1B(23).text(), "引き波");
  EXPECT_EQ(s.reaction_picture, 6);
}

// Every value carries five decimals while most boxes show three, so the file comparison at the end
// only passes if collecting without an edit keeps the stored digits rather than reparsing the
// rounded text.
TEST_F(ScreenTest, ShowThenCollectWithoutAnEditKeepsEveryDigit) {
  DesignConditionsScreen& s = open();
  data::ConditionsData& c = doc();
  double v = 1.23456;
  // Each call adds 1.11111: the first value is 2.34567, the next 3.45678, so no two fields share a
  // value and a swap between them would show.
  auto next = [&v] { return v += 1.11111; };
  for (int t = 0; t < 4; ++t) c.tide_level[t] = next();
  c.water_unit_weight = next();
  c.seismic_coefficient[0] = next();
  for (int r = 0; r < 10; ++r)
    for (int sit = 0; sit < 3; ++sit) c.safety_factors.row(r)[sit] = next();
  for (double* f : {&c.dynamic_ground_level_sea, &c.dynamic_ground_level_harbour, &c.wave_top_level,
                    &c.wave_bottom_level, &c.base_width, &c.uplift_above_tide_height, &c.cellular_earth_pressure_k,
                    &c.cellular_friction_f, &c.cellular_surcharge, &c.uplift_reduction_n, &c.reduction_rate,
                    &c.reduction_top, &c.reduction_bottom, &c.anchor.anchor_angle, &c.anchor.anchor_x,
                    &c.anchor.anchor_y, &c.anchor.anchor_spacing, &c.anchor.anchor_bond_stress,
                    &c.anchor.anchor_skin_friction, &c.anchor.anchor_length_unit, &c.anchor.anchor_min_length})
    *f = next();
  for (int sit = 0; sit < 3; ++sit) {
    c.anchor.anchor_safety[sit] = next();
    c.anchor.anchor_tension[sit] = next();
    c.anchor.anchor_tas_safety[sit] = next();
  }
  // Two valid cellular layers, each with its top above its bottom (5.12345 over 4.12345, then
  // 3.12345 over 2.12345), so neither is dropped on collect.
  c.cellular_load_count = 2;
  for (int i = 0; i < 2; ++i) {
    c.cellular_load_top[i] = 5.12345 - 2 * i;
    c.cellular_load_bottom[i] = 4.12345 - 2 * i;
    c.cellular_load_weight[i] = 18.12345;
    c.cellular_load_weight_submerged[i] = 10.12345;
  }
  // Codes away from the defaults: the front toe as the lower limit of d.
  c.d_lower_limit = 2;
  c.uplift_above_tide = 1;
  c.uplift_reduction = 2;
  c.uplift_reduction_points = 2;
  c.dynamic_ground_mode = 2;
  c.case_switches[2][2][1] = 1;
  c.tide_used[2] = 1;
  c.project_name = "防波堤 A";
  c.tide_name[3] = " 任意 ";
  c.design_standard = 2;
  // These codes are set to 1 and the next group to 0, so each check box and option pair is shown
  // and collected in a state that differs from a new document.
  for (int16_t* code :
       {&c.intensity_input, &c.wave_top_input, &c.wave_bottom_input, &c.base_width_input, &c.limit_state_forces,
        &c.point_label_style, &c.safety_factor_report, &c.rear_spread, &c.negative_e_reaction,
        &c.backfill_in_bearing, &c.uplift1_fishing, &c.cellular_check, &c.overtopping_d_origin,
        &c.polygon_cut_direction, &c.result_list_table, &c.bishop_low_inclination, &c.pressure_reduction,
        &c.anchor.anchor_study, &c.anchor.anchor_per_point})
    *code = 1;
  for (int16_t* code : {&c.rounding_rule, &c.partial_breaking_uplift, &c.negative_e_spread,
                        &c.second_layer_reaction, &c.backfill_h1_conversion, &c.result_list_figure})
    *code = 0;
  c.uplift2_mode = 2;
  c.load_case_names.outward_short[2] = "引";
  app::DialogMessageSink sink;
  // Show, write ORG, collect, write EDT: the two writes differ only by the collect between them.
  s.subDispSekkei();
  ASSERT_TRUE(data::subWriteDataFiles(data::design_data(), "ORG", 1, folder.path(), sink));
  s.subGetSekkei();
  ASSERT_TRUE(data::subWriteDataFiles(data::design_data(), "EDT", 1, folder.path(), sink));
  EXPECT_FALSE(data::funQbtFilesDiffer(folder.path(), "ORG", "EDT"));
  // The front-toe code survives as 2, and the option that stands for it is the one selected.
  EXPECT_EQ(c.d_lower_limit, 2);
  EXPECT_TRUE(s.Opt_ykSw(3).value());
  EXPECT_EQ(c.design_standard, 2);
  EXPECT_EQ(c.anchor.anchor_study, 1);
}

// edit runs after the document has been shown, and check runs on the document after subGetSekkei.
struct CollectCase {
  const char* what;
  std::function<void(DesignConditionsScreen&, app::Form1&)> edit;
  std::function<void(const data::ConditionsData&)> check;
};

// Each case starts from a fresh document, so the expectations of one case never depend on the
// edits of another.
TEST_F(ScreenTest, CollectRules) {
  const CollectCase cases[] = {
      {"an unchecked row skips its six cases and its water level",
       [](auto&, app::Form1& f) { f.chk_gm1(0).set_value(0); },
       [](const data::ConditionsData& c) {
         // Row 0 is unchecked, so all six of its switches collect as 2, and its water level is
         // marked 2 as well.
         for (int sit = 0; sit < 3; ++sit)
           for (int side = 0; side < 2; ++side) EXPECT_EQ(c.case_switches[0][sit][side], 2);
         EXPECT_EQ(c.tide_used[0], 2);
       }},
      {"one checked box uses its water level",
       [](auto&, app::Form1& f) { f.chk_gm1(9).set_value(1); },  // L.W.L., earthquake from the harbour
       [](const data::ConditionsData& c) {
         // Box 9 is row 1, case 3 (9 = 6·1 + 3), which lands in case_switches[1][1][1]: case p
         // maps to situation p / 2 and side p % 2.
         EXPECT_EQ(c.case_switches[1][1][1], 1);
         // The unchecked neighbour in the same row collects 2, and row 0 stays in use because box
         // 0 is still checked by default.
         EXPECT_EQ(c.case_switches[1][1][0], 2);
         EXPECT_EQ(c.tide_used[1], 1);
         EXPECT_EQ(c.tide_used[0], 1);
       }},
      {"the project name is trimmed, a water-level name is not",
       [](DesignConditionsScreen& s, auto&) {
         // Box 0 is the project name and boxes 8 to 11 are the names of water levels 0 to 3, so
         // box 9 feeds tide_name[1].
         type(s.txt_gm1(0), "  港 A  ");
         type(s.txt_gm1(9), " 低潮 ");
       },
       [](const data::ConditionsData& c) {
         EXPECT_EQ(c.project_name, "港 A");
         EXPECT_EQ(c.tide_name[1], " 低潮 ");
       }},
      {"cellular rows: an inverted one dropped, the next moves up",
       [](DesignConditionsScreen& s, auto&) {
         // Boxes 2 to 5 are cellular row 1: top 1.0 under bottom 2.0 is inverted, so the whole row
         // is dropped.
         type(s.Txt_seru(2), "1.0");
         type(s.Txt_seru(3), "2.0");
         type(s.Txt_seru(4), "18.0");
         // Row 2 (boxes 6 to 9) has top 3 over bottom 1 and weight 18, so it is kept and moves up
         // to index 0.
         type(s.Txt_seru(6), "3.0");
         type(s.Txt_seru(7), "1.0");
         type(s.Txt_seru(8), "18.0");
         type(s.Txt_seru(10), "6.0");  // levels fine, both weights 0
         type(s.Txt_seru(11), "5.0");
       },
       [](const data::ConditionsData& c) {
         EXPECT_EQ(c.cellular_load_count, 1);
         EXPECT_EQ(c.cellular_load_top[0], 3.0);
         EXPECT_EQ(c.cellular_load_bottom[0], 1.0);
         EXPECT_EQ(c.cellular_load_weight[0], 18.0);
         // Box 9 was not typed into, so the submerged weight of the kept row collects as 0.
         EXPECT_EQ(c.cellular_load_weight_submerged[0], 0.0);
         EXPECT_EQ(c.cellular_load_top[1], 0.0);
       }},
      {"anchor angle 0", [](DesignConditionsScreen& s, auto&) { type(s.Txt_Anka(0), "0"); },
       [](const data::ConditionsData& c) { EXPECT_EQ(c.anchor.anchor_angle, 1.0); }},
      {"anchor angle 0.00005", [](DesignConditionsScreen& s, auto&) { type(s.Txt_Anka(0), "0.00005"); },
       [](const data::ConditionsData& c) { EXPECT_EQ(c.anchor.anchor_angle, 1.0); }},
      {"anchor angle of letters", [](DesignConditionsScreen& s, auto&) { type(s.Txt_Anka(0), "abc"); },
       [](const data::ConditionsData& c) { EXPECT_EQ(c.anchor.anchor_angle, 1.0); }},
      {"anchor angle -0.5", [](DesignConditionsScreen& s, auto&) { type(s.Txt_Anka(0), "-0.5"); },
       [](const data::ConditionsData& c) { EXPECT_EQ(c.anchor.anchor_angle, -0.5); }},
      {"the person's choice of the front toe stores 2",
       [](DesignConditionsScreen& s, app::Form1& f) {
         // The tab is set first because only the page of the open sub-tab takes clicks.
         f.tab_gm(0).set_tab(2);
         s.Opt_ykSw(3).click();
       },
       [](const data::ConditionsData& c) { EXPECT_EQ(c.d_lower_limit, 2); }},
      {"a typed safety factor",
       [](DesignConditionsScreen& s, auto&) { type(s.txt_gmFa(16), "350.5"); },
       [](const data::ConditionsData& c) { EXPECT_EQ(c.safety_factors.sf_toe_pressure[1], 350.5); }},
  };
  // For each case: reset the document, show it, move to sub-tab 2, turn the lower limit of d on,
  // apply the edit, collect, then check.
  for (const CollectCase& k : cases) {
    SCOPED_TRACE(k.what);
    data::subInitData(data::design_data());
    // open() runs on the first case only; later cases reuse the same screen and form.
    if (!screen) open();
    screen->subDispSekkei();
    on_tab(2);
    screen->opt_a(6).click();  // enables the lower limit of d
    k.edit(*screen, *form);
    screen->subGetSekkei();
    k.check(doc());
  }
}

TEST_F(ScreenTest, StoredCodesComeBackByTheCheckBoxAndOptionRules) {
  DesignConditionsScreen& s = open();
  data::ConditionsData& c = doc();
  // A check box shows its code as stored (2 greys it) and collects 1 when
  // checked, else 0; the lower limit of d shows "前趾点" for any code but 0
  // and collects it as 2.
  const struct {
    int16_t stored;
    int shown_box;        // Chk_AGm and Chk_Yat
    int16_t box_back;     // safety_factor_report and uplift1_fishing
    bool front_toe;       // "前趾点" selected
    int16_t d_floor_back;  // uplift_d_floor
  } table[] = {
      {0, 0, 0, false, 0},
      {1, 1, 1, true, 2},
      {2, 2, 0, true, 2},
  };
  // Worked row for stored 2: both boxes show 2 (greyed), collect back 0 because a grey box is not
  // checked, and the d floor shows the front toe and collects 2.
  for (const auto& k : table) {
    SCOPED_TRACE(k.stored);
    c.safety_factor_report = k.stored;
    c.uplift1_fishing = k.stored;
    c.d_lower_limit = k.stored;
    s.subDispSekkei();
    EXPECT_EQ(s.Chk_AGm->value(), k.shown_box);
    EXPECT_EQ(s.Chk_Yat->value(), k.shown_box);
    EXPECT_EQ(s.Opt_ykSw(3).value(), k.front_toe);
    EXPECT_EQ(s.Opt_ykSw(2).value(), !k.front_toe);
    s.subGetSekkei();
    EXPECT_EQ(c.safety_factor_report, k.box_back);
    EXPECT_EQ(c.uplift1_fishing, k.box_back);
    EXPECT_EQ(c.d_lower_limit, k.d_floor_back);
  }
}

TEST_F(ScreenTest, ShowFormatsByTheStoredOption) {
  DesignConditionsScreen& s = open();
  struct Case {
    int16_t reduction;
    const char* n;
  };
  // The n box format follows the stored reduction option: 1 shows three decimals ("1.500"), while
  // 0 and 2 show one ("1.5").
  for (Case k : {Case{1, "1.500"}, Case{0, "1.5"}, Case{2, "1.5"}}) {
    doc().uplift_reduction = k.reduction;
    doc().uplift_reduction_n = 1.5;
    s.subDispSekkei();
    EXPECT_EQ(s.Txt_YkTeiRt->text(), k.n) << k.reduction;
  }
  // After a collect the cellular layer taken first is in row 1, zeros after.
  doc().cellular_load_count = 1;
  // The show ignores cellular_load_count and fills every row from its index: index 0 goes to box 2
  // and index 1 to box 6.
  doc().cellular_load_top = {0, 3, 0, 0};
  s.subDispSekkei();
  EXPECT_EQ(s.Txt_seru(2).text(), "0.000");
  EXPECT_EQ(s.Txt_seru(6).text(), "3.000");
  // Box 0 of the cellular group shows two decimals and anchor box 6 shows one.
  EXPECT_EQ(s.Txt_seru(0).text(), "0.60");
  EXPECT_EQ(s.Txt_Anka(6).text(), "2.5");
}

TEST_F(ScreenTest, FishingPortStandardSwitchesThePartialFactorsOff) {
  DesignConditionsScreen& s = open();
  std::vector<int> grids;
  // The grid callback records each standard it is handed; the expected list at the end is {1, 0}.
  app::screen_services().subSetNamiGrid = [&](int standard) { grids.push_back(standard); };
  s.Opt_AGm(1).click();
  EXPECT_TRUE(s.Cmd_AGm->enabled());
  // The old-edit menu is disabled while partial factors are studied and enabled again once the
  // fishing standard forces Opt_AGm(0).
  EXPECT_FALSE(form->menu("henshin_OLD").enabled());
  s.opt_gm1(1).click();
  // Choosing the fishing standard selects "do not study" by itself and greys the whole
  // partial-factor frame, which also frees the anchor controls.
  EXPECT_TRUE(s.Opt_AGm(0).value());
  EXPECT_FALSE(s.Fra_AGm->enabled());
  EXPECT_FALSE(s.Opt_AGm(1).enabled());
  EXPECT_FALSE(s.Cmd_AGm->enabled());
  EXPECT_FALSE(s.Chk_AGm->enabled());
  EXPECT_TRUE(s.Opt_Anka(0).enabled());
  EXPECT_TRUE(s.Txt_Anka(3).enabled());
  EXPECT_TRUE(form->menu("henshin_OLD").enabled());
  // Going back to the port standard re-enables the frame but leaves "do not study" selected, so no
  // further grid call is made.
  s.opt_gm1(0).click();
  EXPECT_TRUE(s.Fra_AGm->enabled());
  EXPECT_TRUE(s.Opt_AGm(1).enabled());
  EXPECT_TRUE(s.Opt_AGm(0).value());
  EXPECT_EQ(grids, (std::vector<int>{1, 0}));
}

TEST_F(ScreenTest, TabReadsTheBasicSubTabRowByRowAndTheSafetyFactorsLast) {
  DesignConditionsScreen& s = open();
  s.Opt_AGm(1).click();  // enables the button and the report box
  const char* levels[] = {"H.W.L.", "L.W.L.", "H.H.W.L.", "任意潮位"};
  const char* cases[] = {"波山", "波谷", "港外", "港内", "押波", "引波"};
  const char* rows[] = {"滑動", "転倒", "砂質土", "粘性土", "SCP砂", "SCP粘", "端趾圧", "偏心", "裏込滑動", "裏込転倒"};
  const char* situations[] = {"波圧時", "地震時", "津波時"};
  // Each stop names one control; tab_walk starts at the project name box and returns the names in
  // the order focus reaches them.
  std::vector<app::testing::TabStop> stops{{"業務名称", &s.txt_gm1(0)},
                                           {"港湾基準", &s.opt_gm1(0)},
                                           {"漁港基準", &s.opt_gm1(1)},
                                           {"水の単位体積重量", &s.txt_gm1(1)},
                                           {"設計震度", &s.txt_gm1(2)},
                                           {"検討しない", &s.Opt_AGm(0)},
                                           {"検討する", &s.Opt_AGm(1)},
                                           {"部分係数設定", s.Cmd_AGm.get()},
                                           {"安全率法の帳票作成", s.Chk_AGm.get()}};
  for (int t = 0; t < 4; ++t) {
    stops.push_back({std::string(levels[t]) + " 名称", &s.txt_gm1(8 + t)});
    stops.push_back({std::string(levels[t]) + " 潮位", &s.txt_gm1(12 + t)});
    // Case box 6·t + p, so the H.H.W.L. row (t = 2) holds boxes 12 to 17.
    for (int p = 0; p < 6; ++p) stops.push_back({std::string(levels[t]) + " " + cases[p], &form->chk_gm1(6 * t + p)});
  }
  for (int r = 0; r < 10; ++r)
    for (int sit = 0; sit < 3; ++sit)
      stops.push_back({std::string(rows[r]) + " " + situations[sit], &s.txt_gmFa(10 * sit + r)});
  // The layout: the name and the standard across the top; on the left the
  // water levels (name, level, then the six case boxes of the row), the two
  // values and the partial-factor frame; on the right the safety factors,
  // a row of three situations at a time.
  std::vector<std::string> want{"業務名称", "港湾基準", "漁港基準"};
  for (const char* level : levels) {
    want.push_back(std::string(level) + " 名称");
    want.push_back(std::string(level) + " 潮位");
    for (const char* c : cases) want.push_back(std::string(level) + " " + c);
  }
  for (const char* n : {"水の単位体積重量", "設計震度", "検討しない", "検討する", "部分係数設定", "安全率法の帳票作成"})
    want.push_back(n);
  for (const char* r : rows)
    for (const char* sit : situations) want.push_back(std::string(r) + " " + sit);
  EXPECT_EQ(app::testing::tab_walk(*form, s.txt_gm1(0), stops), want);
}

TEST_F(ScreenTest, PartialFactorsSwitchTheAnchorStudyOff) {
  DesignConditionsScreen& s = open();
  // With study (Opt_Anka(0)) and per point (Opt_Anka(3)) chosen, the check-point group is enabled
  // before partial factors are switched on.
  on_tab(6);
  s.Opt_Anka(0).click();
  s.Opt_Anka(3).click();
  EXPECT_TRUE(form->Fra_TblKnt->enabled());
  on_tab(0);
  s.Opt_AGm(1).click();
  // Turning partial factors on forces "no anchor study" and greys every anchor frame, option, box
  // and label, together with the check-point group on the form.
  EXPECT_TRUE(s.Opt_Anka(1).value());
  for (int k = 0; k <= 6; ++k) EXPECT_FALSE(s.Fra_Anka(k).enabled()) << k;
  for (int k = 0; k <= 3; ++k) EXPECT_FALSE(s.Opt_Anka(k).enabled()) << k;
  for (int k = 0; k <= 16; ++k) EXPECT_FALSE(s.Txt_Anka(k).enabled()) << k;
  EXPECT_FALSE(s.lbl_Anka(0).enabled());
  EXPECT_FALSE(form->Fra_TblKnt->enabled());
  // Turning partial factors off again enables the anchor boxes but keeps "no anchor study"
  // selected.
  s.Opt_AGm(0).click();
  on_tab(6);
  EXPECT_TRUE(s.Txt_Anka(16).usable());
  EXPECT_TRUE(s.Opt_Anka(1).value());
}

TEST_F(ScreenTest, TheCheckPointAnchorGroupNeedsStudyAndPerPoint) {
  DesignConditionsScreen& s = open();
  struct Case {
    int study, per_point;
    bool enabled;
  };
  on_tab(6);
  // Opt_Anka 0 and 1 are the study pair and 2 and 3 the per-point pair; only study together with
  // per point (0 with 3) enables the group.
  for (Case k : {Case{0, 3, true}, Case{0, 2, false}, Case{1, 3, false}, Case{1, 2, false}}) {
    s.Opt_Anka(k.study).click();
    s.Opt_Anka(k.per_point).click();
    EXPECT_EQ(form->Fra_TblKnt->enabled(), k.enabled) << k.study << " " << k.per_point;
  }
}

TEST_F(ScreenTest, IntensityButtonsFollowTheCaseBoxes) {
  DesignConditionsScreen& s = open();
  // With every case box unchecked and opt_gm1(8) on, neither intensity button has a checked box to
  // serve, so both are disabled.
  form->chk_gm1(0).set_value(0);
  on_tab(1);
  s.opt_gm1(8).click();
  EXPECT_FALSE(s.Cmd_gm1(0).enabled());
  EXPECT_FALSE(s.Cmd_gm1(1).enabled());
  on_tab(0);
  // Box 13 is t = 2, p = 1 and enables button 0; box 22 is t = 3, p = 4 and enables button 1, and
  // unchecking it disables button 1 again.
  form->chk_gm1(13).click();  // H.H.W.L., wave trough
  EXPECT_TRUE(s.Cmd_gm1(0).enabled());
  form->chk_gm1(22).click();  // arbitrary level, tsunami push
  EXPECT_TRUE(s.Cmd_gm1(1).enabled());
  form->chk_gm1(22).click();
  EXPECT_FALSE(s.Cmd_gm1(1).enabled());
  on_tab(1);
  // opt_gm1(7) disables button 0 even though box 13 is still checked.
  s.opt_gm1(7).click();
  EXPECT_FALSE(s.Cmd_gm1(0).enabled());
  std::vector<int> editors;
  // Each button opens the intensity editor with its own index: button 1 gives 1 and button 0 gives
  // 0.
  app::screen_services().FrmInpHatT = [&](int ht_sw) { editors.push_back(ht_sw); };
  s.opt_gm1(8).click();
  // Box 23 is the last tsunami case of the arbitrary level and gives button 1 a checked box again.
  form->chk_gm1(23).set_value(1);
  s.Cmd_gm1(1).click();
  s.Cmd_gm1(0).click();
  EXPECT_EQ(editors, (std::vector<int>{1, 0}));
}

TEST_F(ScreenTest, TsunamiBoxesAreMirroredOnTheTsunamiSubScreen) {
  open();
  std::vector<std::string> mirrored;
  app::screen_services().set_tsunami_switch_box = [&](int i, int v) {
    mirrored.push_back(std::to_string(i) + "=" + std::to_string(v));
  };
  // Boxes 1 and 8 are not tsunami cases and add no call, so only the two tsunami boxes are
  // mirrored, in click order.
  form->chk_gm1(17).click();  // H.H.W.L. pull
  form->chk_gm1(1).click();   // wave trough
  form->chk_gm1(8).click();   // earthquake
  form->chk_gm1(4).click();   // H.W.L. push
  EXPECT_EQ(mirrored, (std::vector<std::string>{"6=1", "0=1"}));
}

TEST_F(ScreenTest, NoLimitStateForcesClosesTheLimitStateWaveTabs) {
  DesignConditionsScreen& s = open();
  // Runs twice: once from limit-state wave tab 3 and once from tab 1, to show that the reset to
  // tab 0 happens whichever tab was open.
  for (int from : {3, 1}) {
    on_tab(7);
    // opt_gm1(3) enables tab 2 of the limit-state wave screen, and opt_gm1(2) later closes tabs 2
    // and 3.
    s.opt_gm1(3).click();
    EXPECT_TRUE(form->tab_gm(6).tab_enabled(2));
    // Visits screen 6 to pick the starting tab, then returns to screen 0 before switching the
    // option off.
    form->opt_menu(6).click();
    form->tab_gm(6).set_tab(from);
    form->opt_menu(0).click();
    on_tab(7);
    s.opt_gm1(2).click();
    EXPECT_EQ(form->tab_gm(6).tab(), 0) << from;
    EXPECT_FALSE(form->tab_gm(6).tab_enabled(2));
    EXPECT_FALSE(form->tab_gm(6).tab_enabled(3));
    // Screen 0 stays the one to type in.
    EXPECT_TRUE(form->page(0, 7).enabled());
    EXPECT_FALSE(form->page(6, 0).enabled());
  }
}

// Each full-width character counts as two half-width ones: eight of them count 16, over the limit
// of 15.
TEST_F(ScreenTest, LongWaterLevelNamesAreRefusedWhenTheBoxIsLeft) {
  DesignConditionsScreen& s = open();
  type(s.txt_gm1(10), "あいうえおかきく");
  // The leave handler returns false and shows one message that quotes the name and its count.
  EXPECT_FALSE(s.txt_gm1_LostFocus(10));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "潮位名称は半角15文字までとして下さい。\n[あいうえおかきく] = 16文字");
  // Seven full-width characters and one half-width one count 7·2 + 1 = 15, so the name is
  // accepted, kept as typed, and no message is added.
  type(s.txt_gm1(10), "あいうえおかきA");
  EXPECT_TRUE(s.txt_gm1_LostFocus(10));
  EXPECT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(s.txt_gm1(10).text(), "あいうえおかきA");
}

TEST_F(ScreenTest, AnchorAnglesOutsideTheOpenRangeAreRefused) {
  DesignConditionsScreen& s = open();
  // Both ends of the open range are refused, while values just inside them pass without a message.
  for (const char* ok : {"0.0001", "179.999"}) {
    type(s.Txt_Anka(0), ok);
    EXPECT_TRUE(s.Txt_Anka_LostFocus(0)) << ok;
  }
  EXPECT_TRUE(dialogs.messages.empty());
  // Each refused angle adds one message and leaves its text in the box; collecting instead stores
  // 1.0 for an angle of 0 (see CollectRules).
  for (const char* bad : {"0", "180", "-1"}) {
    type(s.Txt_Anka(0), bad);
    EXPECT_FALSE(s.Txt_Anka_LostFocus(0)) << bad;
    EXPECT_EQ(s.Txt_Anka(0).text(), bad);
  }
  ASSERT_EQ(dialogs.messages.size(), 3u);
  EXPECT_EQ(dialogs.messages[2].text, "傾斜角 0度＜α＜180度 の範囲で設定して下さい。");
}

TEST_F(ScreenTest, LeavingABoxRewritesItInItsFormat) {
  DesignConditionsScreen& s = open();
  // 12.3456 becomes "12.346" in three decimals, and text that is not a number becomes "0.000".
  type(s.txt_gm1(5), "12.3456");
  s.txt_gm1(5).on_lost_focus();
  EXPECT_EQ(s.txt_gm1(5).text(), "12.346");
  type(s.txt_gm1(5), "abc");
  s.txt_gm1(5).on_lost_focus();
  EXPECT_EQ(s.txt_gm1(5).text(), "0.000");
  // Anchor box 1 keeps letters when left, unlike the conditions boxes.
  type(s.Txt_Anka(1), "abc");
  s.Txt_Anka(1).on_lost_focus();
  EXPECT_EQ(s.Txt_Anka(1).text(), "abc");
  // A typed half rounds away from zero in the box's "0.0".
  type(s.Txt_Anka(7), "2.25");
  s.Txt_Anka(7).on_lost_focus();
  EXPECT_EQ(s.Txt_Anka(7).text(), "2.3");
  type(s.Txt_seru(1), "0.7");
  s.Txt_seru(1).on_lost_focus();
  EXPECT_EQ(s.Txt_seru(1).text(), "0.70");
  type(s.txt_gmFa(3), "2");
  s.txt_gmFa(3).on_lost_focus();
  EXPECT_EQ(s.txt_gmFa(3).text(), "2.000");
  // Under "低減しない" the n box is disabled and keeps its text.
  on_tab(2);
  // Under option 0 the box is disabled and leaving it does not reformat it; choosing option 1 or 2
  // reformats the same value as "2.250" or "2.3".
  s.Opt_YkTei(0).click();
  EXPECT_FALSE(s.Txt_YkTeiRt->enabled());
  type(*s.Txt_YkTeiRt, "2.25");
  s.Txt_YkTeiRt->on_lost_focus();
  EXPECT_EQ(s.Txt_YkTeiRt->text(), "2.25");
  s.Opt_YkTei(1).click();
  EXPECT_EQ(s.Txt_YkTeiRt->text(), "2.250");
  s.Opt_YkTei(2).click();
  EXPECT_EQ(s.Txt_YkTeiRt->text(), "2.3");
}

TEST_F(ScreenTest, TheCrownPickShowsItsLevel) {
  DesignConditionsScreen& s = open();
  doc().wave_top_level = 7.12345;
  // The crown pick writes wave_top_level into box 5 in three decimals: 7.12345 shows as "7.123".
  app::screen_services().show_crown_level();
  EXPECT_EQ(s.txt_gm1(5).text(), "7.123");
}

// Clicking on enables every control in the list, and clicking off disables all of them.
struct EnablingCase {
  const char* group;
  std::function<ui::OptionButton&(DesignConditionsScreen&)> on, off;
  std::function<std::vector<ui::Control*>(DesignConditionsScreen&)> controls;
};

TEST_F(ScreenTest, EnablingRules) {
  DesignConditionsScreen& s = open();
  // One sub-tab per case, in the same order as cases; g walks both arrays together, so adding a
  // case also needs its tab here.
  const int tab_of_group[] = {1, 1, 1, 3, 1, 2, 2, 2};
  // opt(i) builds a getter for opt_gm1(i) so that each case can name its two options.
  auto opt = [](int i) { return [i](DesignConditionsScreen& x) -> ui::OptionButton& { return x.opt_gm1(i); }; };
  const EnablingCase cases[] = {
      {"動水圧の地盤高", opt(6), opt(5),
       [](auto& x) {
         return std::vector<ui::Control*>{&x.lbl_gm1(1), &x.txt_gm1(3), &x.txt_gm1(4), &x.lbl_gm1(26), &x.lbl_gm1(27)};
       }},
      {"上限高", opt(10), opt(9), [](auto& x) { return std::vector<ui::Control*>{&x.lbl_gm1(15), &x.txt_gm1(5)}; }},
      {"下限高", opt(12), opt(11), [](auto& x) { return std::vector<ui::Control*>{&x.lbl_gm1(23), &x.txt_gm1(6)}; }},
      {"底面幅", opt(14), opt(13), [](auto& x) { return std::vector<ui::Control*>{&x.lbl_gm1(24), &x.txt_gm1(7)}; }},
      {"低減", opt(18), opt(17),
       [](auto& x) {
         return std::vector<ui::Control*>{&x.lbl_gm1(37), &x.lbl_gm1(38), &x.lbl_gm1(39),
                                          &x.txt_gm1(16), &x.txt_gm1(17), &x.txt_gm1(18)};
       }},
      {"揚圧力その２", [](auto& x) -> ui::OptionButton& { return x.opt_a(2); },
       [](auto& x) -> ui::OptionButton& { return x.opt_a(1); },
       [](auto& x) { return std::vector<ui::Control*>{&x.fra_a(1), &x.opt_a(3), &x.opt_a(4)}; }},
      {"設計潮位より上", [](auto& x) -> ui::OptionButton& { return x.opt_a(6); },
       [](auto& x) -> ui::OptionButton& { return x.opt_a(5); },
       [](auto& x) {
         return std::vector<ui::Control*>{x.txt_Yk.get(), &x.Fra_ykSw(0), &x.Fra_ykSw(1), &x.Opt_ykSw(0),
                                          &x.Opt_ykSw(1), &x.Opt_ykSw(2), &x.Opt_ykSw(3)};
       }},
      {"揚圧力の低減", [](auto& x) -> ui::OptionButton& { return x.Opt_YkTei(2); },
       [](auto& x) -> ui::OptionButton& { return x.Opt_YkTei(0); },
       [](auto& x) {
         return std::vector<ui::Control*>{x.Txt_YkTeiRt.get(), x.Label5.get(), x.Frame3.get(), &x.Opt_YkTeiLv(0),
                                          &x.Opt_YkTeiLv(3)};
       }},
  };
  int g = 0;
  for (const EnablingCase& k : cases) {
    SCOPED_TRACE(k.group);
    // The sub-tab is opened first because only its page takes clicks.
    on_tab(tab_of_group[g++]);
    k.on(s).click();
    for (ui::Control* c : k.controls(s)) EXPECT_TRUE(c->enabled()) << c->name << c->index;
    k.off(s).click();
    for (ui::Control* c : k.controls(s)) EXPECT_FALSE(c->enabled()) << c->name << c->index;
  }
  // The show runs the same rules: a document with the input position shown.
  doc().wave_top_input = 1;
  s.subDispSekkei();
  EXPECT_TRUE(s.txt_gm1(5).enabled());
}

TEST_F(ScreenTest, HintsByFocusAndPointer) {
  DesignConditionsScreen& s = open();
  struct Case {
    std::function<void()> act;
    const char* text;
  };
  // Each focus change or pointer move replaces the panel text; controls without a hint clear it to
  // "", and boxes 17 and 20 of txt_gm1B share one hint.
  const Case cases[] = {
      {[&] { s.txt_gm1(16).on_got_focus(); }, "低減率（0.500など）を入力して下さい。低減しない場合 1.000"},
      {[&] { s.txt_gm1(3).on_lost_focus(); }, ""},
      {[&] { s.txt_gm1(18).on_got_focus(); }, "低減する範囲の下限高を標高で入力して下さい。"},
      {[&] { s.txt_gmFa(26).on_got_focus(); }, "許容端趾圧の値を0.0とした場合、壁体底面反力の判定をキャンセルします。"},
      {[&] { s.txt_gmFa(0).on_got_focus(); }, ""},
      {[&] { s.txt_gmFa(29).on_got_focus(); },
       "暫定裏込時の転倒の検討は、漁港基準の式を選択した場合に行います。港湾基準の式では滑動のみの検討となります。"},
      {[&] { s.txt_gmFa(19).on_got_focus(); }, "地震時の暫定裏込検討は、漁港基準の式を選択した場合に行うことができます。"},
      {[&] { s.txt_gm1B(4).on_got_focus(); }, "部分係数法での検討状態の名称(短い場合)を設定して下さい。"},
      {[&] { s.txt_gm1B(17).on_got_focus(); }, "作用方向（港外→港内）の名称(短い場合)を設定して下さい。"},
      {[&] { s.txt_gm1B(20).on_got_focus(); }, "作用方向（港外→港内）の名称(短い場合)を設定して下さい。"},
      {[&] { s.Txt_YkTeiRt->on_got_focus(); }, "低減率n  ×nの場合 0.333など、×1/nの場合3.0などを入力して下さい。"},
      {[&] { s.Frame3->on_mouse_move(0, 0, 30, 30); }, "低減する検討点を選択して下さい。"},
      {[&] { s.opt_a(2).on_mouse_move(0, 0, 30, 30); }, ""},
      {[&] { s.Fra_YkTei->on_mouse_move(0, 0, 30, 30); },
       "揚圧力の低減について  低減する場合、低減方法(×n or ×1/n)を選択して下さい。"},
      {[&] { s.opt_a(6).on_mouse_move(0, 0, 30, 30); },
       "pu = d･w の式は、砕波、沿い波、消波工付きの場合に使用し、重複波では前面波圧強度を使用します。"},
      {[&] { s.Chk_Yat->on_mouse_move(0, 0, 30, 30); },
       "重複波、砕波で使用します。沿い波、消波工付き、直消、遊水部付き、潜堤の場合は[揚圧力その２]のＳＷを使用します。"},
  };
  // k numbers the cases for the failure message.
  int k = 0;
  for (const Case& c : cases) {
    c.act();
    EXPECT_EQ(panel(), c.text) << "case " << k++;
  }
  // Pointer moves also pick the picture: opt_a(3) gives uplift picture 4, and moving from fra_b(2)
  // to fra_b(3) leaves the reaction picture at 8.
  s.opt_a(3).on_mouse_move(0, 0, 10, 10);
  EXPECT_EQ(s.uplift_picture, 4);
  s.fra_b(2).on_mouse_move(0, 0, 10, 10);
  EXPECT_EQ(s.reaction_picture, 8);
  s.fra_b(3).on_mouse_move(0, 0, 10, 10);
  EXPECT_EQ(s.reaction_picture, 8);
}

// The hint of the last box of the basic sub-tab is longer than the status
// panel of the window at its size: it ends in "…" inside the panel instead
// of being cut at its edge.
TEST_F(ScreenTest, ALongHintEndsInAnEllipsisInsideItsPanel) {
  DesignConditionsScreen& s = open();
  // 800 by 615 pixels is the main window's opening size, converted to the twips the form uses.
  form->resize(ui::to_twips(800), ui::to_twips(615));
  // The form must be shown and active for set_focus to move focus and for the label to be laid
  // out.
  ASSERT_TRUE(ui::testing::show_active(*form));
  s.txt_gmFa(29).set_focus();
  // Events are processed so that the focus handler runs and the panel paints its text before it is
  // read.
  ui::do_events();
  EXPECT_EQ(panel(), "暫定裏込時の転倒の検討は、漁港基準の式を選択した場合に行います。港湾基準の式では滑動のみの検討となります。");
  // ink_end measures where the painted text of the panel label ends: it must end before the edge,
  // and its last ink must be no taller than a dot.
  const ui::testing::InkEnd end = ui::testing::ink_end(form->stv_gm.widget()->findChildren<QLabel*>().front());
  EXPECT_LT(end.right, end.room);
  EXPECT_LE(end.height, 3) << "a dot of the ellipsis";
  screenshot(*form, "conditions_long_hint");
}

TEST_F(ScreenTest, OpeningADocumentKeepsTheTwoDigitRounding) {
  // The rounding settings file in the working folder selects the two-digit rounding before the
  // form loads.
  folder.write("MARUME.DAT", "2桁\r\n1\r\n");
  open();
  EXPECT_TRUE(screen->Opt_Marume(3).value());  // the first document shows it already
  auto saved = std::make_unique<data::DesignData>();
  data::subInitData(*saved);
  app::DialogMessageSink sink;
  // A default document is written under "doc" and then opened, to check that opening a file does
  // not reset the rounding chosen by the settings file.
  ASSERT_TRUE(data::subWriteDataFiles(*saved, folder.file("doc"), 0, folder.path(), sink));
  form->subFileOpen(folder.file("doc.MJ2"), true);
  // With the two-digit rule, 1.2345 rounds to 1.23 even though the step asked for is 0.001.
  EXPECT_EQ(data::funMarume(data::rounding_settings(data::design_data()), 1.2345, 0.001, 0), 1.23);
  EXPECT_TRUE(screen->Opt_Marume(3).value());
}

TEST_F(ScreenTest, TheExampleDocumentLeftAloneNeedsNoSaveQuestion) {
  open();
  // All five data files of the example are copied, so the document opens complete.
  for (const char* ext : {".MJ2", ".MB2", ".MK2", ".MH2", ".MV2"})
    std::filesystem::copy_file(std::string(QDX_SOURCE_DIR) + "/examples/caisson_breakwater" + ext,
                               folder.file(std::string("example") + ext));
  form->subFileOpen(folder.file("example.MJ2"), true);
  // Screen 0 is shown, left for screen 6 and shown again, so the screen has collected once before
  // the save check.
  form->opt_menu(0).click();
  screenshot(*form, "conditions_example");
  form->opt_menu(6).click();  // leaving the screen collects it
  form->opt_menu(0).click();
  // Nothing changed, so the save check returns 1 and asks no question.
  EXPECT_EQ(form->funSaveKakunin(), 1);
  EXPECT_TRUE(dialogs.messages.empty());
  // An edit is noticed.
  type(screen->txt_gm1(1), "10.3");
  // The answer is queued before the question: Cancel makes the save check return 2 after one
  // message.
  dialogs.answers.push_back(ui::Answer::Cancel);
  EXPECT_EQ(form->funSaveKakunin(), 2);
  EXPECT_EQ(dialogs.messages.size(), 1u);
}

// Every sub-tab at the main window's opening size keeps its controls inside
// the window; a picture of each when QDX_SCREENSHOT_DIR is set.
TEST_F(ScreenTest, EverySubTabInsideTheWindowAndForAPerson) {
  open();
  // The window opening size, as in ALongHintEndsInAnEllipsisInsideItsPanel.
  form->resize(ui::to_twips(800), ui::to_twips(615));
  for (int k = 0; k < 8; ++k) {
    form->tab_gm(0).set_tab(k);
    // Any control reaching outside the window is named in the list, and k tells which sub-tab it
    // is on.
    EXPECT_EQ(ui::testing::controls_outside(*form), std::vector<std::string>{}) << k;
    screenshot(*form, "conditions_" + std::to_string(k));
  }
  // The last tab set is still current, which shows that set_tab reached every sub-tab.
  EXPECT_EQ(form->tab_gm(0).tab(), 7);
}

}  // namespace
}  // namespace qdx::conditions
