// The limit-state and trial other-force editor: opened through the hook of
// the main window, its grids by mode, "終了" storing the table of the mode
// and "取消" or the close box storing nothing.
#include "main/loads/frm_gen_gai.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "main/app/tests/app_fixture.h"
#include "main/app/tests/tab_walk.h"
#include "platform/ui/tests/inside_window.h"
#include "main/datastore/design_data.h"
#include "main/loads/install.h"

namespace qdx::loads {
namespace {

class FrmGenGaiTest : public app::testing::AppTest {
 protected:
  void SetUp() override {
    load(install);
    data::design_data().conditions.check_point_count = 2;
  }
  // Opens the editor in `mode` through the main window's hook and runs `act`
  // on it while it is shown.
  void open(int mode, const std::function<void(FrmGenGai&)>& act) {
    dialogs.on_modal = [&act](ui::Form& f) { act(dynamic_cast<FrmGenGai&>(f)); };
    ASSERT_TRUE(app::screen_services().FrmGenGai);
    app::screen_services().FrmGenGai(mode);
    ASSERT_EQ(dialogs.modal_forms.size(), 1u);
    EXPECT_EQ(dialogs.modal_forms[0], "FrmGenGai");
  }
  static data::OtherForcesData& forces() { return data::design_data().forces; }
  static data::OtherForce sample() {
    data::OtherForce f;
    f.force_name = "superstructure";
    f.vertical_force = 12.34567;
    f.horizontal_force = 0.5;
    f.action_x = 2.0004;
    f.action_y = -1.25;
    f.moment_mode = 1;
    f.vertical_moment = 2.3456;
    f.horizontal_moment = 1.004;
    f.partial_factors = {1.0, 1.234, 1.1, 0.9876, 1.2};
    f.point_switches = {1, 0};
    return f;
  }
};

TEST_F(FrmGenGaiTest, TabTakesTheTabRowTheGridsOfTheTabThenTheFoot) {
  open(0, [](FrmGenGai& w) {
    // The tab row's control holds the pages too: it is named last, so that a
    // grid goes by its own name.
    std::vector<app::testing::TabStop> stops{{"波の山", &w.A_Grid(0)}, {"波の谷", &w.A_Grid(1)}, {"終了", &w.Cmd_End(0)},
                                             {"取消", &w.Cmd_End(1)},  {"見出し", &w.SSTab1}};
    // The message line takes no focus: a walk that met it would end there.
    EXPECT_EQ(app::testing::tab_walk(w, w.SSTab1, stops),
              (std::vector<std::string>{"見出し", "波の山", "波の谷", "終了", "取消"}));
    w.hide();
  });
}

TEST_F(FrmGenGaiTest, EveryControlLiesInsideTheWindowOnEveryTabOfBothModes) {
  for (int mode : {0, 1}) {
    dialogs.modal_forms.clear();
    open(mode, [mode](FrmGenGai& w) {
      for (int t = 0; t < w.SSTab1.tabs(); ++t) {
        if (!w.SSTab1.tab_visible(t)) continue;
        w.SSTab1.set_tab(t);
        EXPECT_EQ(ui::testing::controls_outside(w), std::vector<std::string>{}) << mode << " " << t;
      }
      w.hide();
    });
  }
}

TEST_F(FrmGenGaiTest, LimitStatesShowSixTabsAnd13GridsOf24Columns) {
  data::design_data().conditions.point_label_style = 0;
  open(0, [](FrmGenGai& w) {
    EXPECT_EQ(w.caption(), "限界状態時－他外力");
    EXPECT_EQ(w.SSTab1.tab_caption(0), "終局限界-H.W.L.");
    EXPECT_EQ(w.SSTab1.tab_caption(5), "静穏時");
    for (int t = 0; t < 6; ++t) EXPECT_TRUE(w.SSTab1.tab_visible(t) && w.SSTab1.tab_enabled(t)) << t;
    EXPECT_EQ(w.Frame1(0).caption(), "終局限界 - H.W.L. - 波の山");
    EXPECT_EQ(w.Frame1(12).caption(), "静穏時 - 疲労限界時潮位");
    for (int g = 0; g < FrmGenGai::kGrids; ++g) {
      EXPECT_EQ(w.A_Grid(g).rows(), 11) << g;
      EXPECT_EQ(w.A_Grid(g).cols(), 24) << g;
      EXPECT_EQ(w.A_Grid(g).grid_name(), "GAIRYOKU_Gen") << g;
    }
    EXPECT_EQ(w.A_Grid(0).text(0, 6), "M計算SW");
    EXPECT_EQ(w.A_Grid(0).text(0, 9), "a");
    EXPECT_EQ(w.A_Grid(0).text(0, 10), "b");
    EXPECT_EQ(w.A_Grid(0).text(0, 11), "");
    EXPECT_EQ(w.A_Grid(0).text(0, 23), "");
    w.A_Grid(0).select(1, 3);
    EXPECT_EQ(w.Txt_Msg.text(), "主働方向に作用する場合(＋)で入力して下さい");
    screenshot(w, "frm_gen_gai_limit_states");
    w.SSTab1.set_tab(5);
    screenshot(w, "frm_gen_gai_calm_sea");
  });
}

TEST_F(FrmGenGaiTest, LimitStateEndWithoutAChangeStoresTheEntriesAsShownWithFactorsOne) {
  auto& t = forces().limit_state_force_table;
  t.entries[0][0] = sample();
  t.entries[0][1] = sample();
  t.entries[0][1].force_name = "second";
  t.entry_counts[0] = 2;
  t.entries[12][0] = sample();
  t.entries[12][0].moment_mode = 0;
  t.entry_counts[12] = 1;
  const data::TrialForceTable trial_before = forces().trial_force_table;
  open(0, [](FrmGenGai& w) {
    EXPECT_EQ(w.A_Grid(0).text(1, 2), "12.346");
    EXPECT_EQ(w.A_Grid(0).text(1, 7), "2.346");
    EXPECT_EQ(w.A_Grid(0).text(1, 9), "1");
    w.Cmd_End(0).click();
  });
  EXPECT_EQ(t.entry_counts[0], 2);
  EXPECT_EQ(t.entry_counts[12], 1);
  const data::OtherForce& e = t.entries[0][0];
  EXPECT_EQ(e.force_name, "superstructure");
  EXPECT_DOUBLE_EQ(e.vertical_force, 12.346);
  EXPECT_DOUBLE_EQ(e.horizontal_force, 0.5);
  EXPECT_DOUBLE_EQ(e.action_x, 2.0);
  EXPECT_DOUBLE_EQ(e.action_y, -1.25);
  EXPECT_EQ(e.moment_mode, 1);
  EXPECT_DOUBLE_EQ(e.vertical_moment, 2.346);
  EXPECT_DOUBLE_EQ(e.horizontal_moment, 1.004);
  for (double factor : e.partial_factors) EXPECT_DOUBLE_EQ(factor, 1.0);
  EXPECT_EQ(e.point_switches[0], 1);
  EXPECT_EQ(t.entries[0][1].force_name, "second");
  EXPECT_EQ(t.entries[12][0].moment_mode, 0);
  EXPECT_EQ(forces().trial_force_table, trial_before);
}

// The tables hold eleven forces per case while the grids show ten rows: an
// eleventh force read from a file must survive the editor's "終了".
TEST_F(FrmGenGaiTest, AnEleventhStoredForceIsShownAndKept) {
  for (int mode : {0, 1}) {
    auto& limit = forces().limit_state_force_table;
    auto& trial = forces().trial_force_table;
    auto& entries = mode == 0 ? limit.entries[3] : trial.entries[1];
    int16_t& count = mode == 0 ? limit.entry_counts[3] : trial.entry_counts[1];
    ASSERT_GE(entries.size(), 11u);
    for (int j = 0; j < 11; ++j) {
      entries[static_cast<size_t>(j)] = sample();
      entries[static_cast<size_t>(j)].force_name = "f" + std::to_string(j);
    }
    count = 11;
    open(mode, [mode](FrmGenGai& w) {
      auto& grid = w.A_Grid(mode == 0 ? 3 : 1);
      ASSERT_EQ(grid.rows(), 12);
      EXPECT_EQ(grid.text(11, 1), "f10");
      w.Cmd_End(0).click();
    });
    dialogs.modal_forms.clear();
    EXPECT_EQ(count, 11) << mode;
    EXPECT_EQ(entries[10].force_name, "f10") << mode;
  }
}

TEST_F(FrmGenGaiTest, TrialShowsOneTabWithPushAbovePullAndTheFactorColumns) {
  data::design_data().conditions.point_label_style = 1;
  forces().trial_force_table.entries[1][0] = sample();
  forces().trial_force_table.entry_counts[1] = 1;
  const data::LimitStateForceTable limit_before = forces().limit_state_force_table;
  open(1, [](FrmGenGai& w) {
    EXPECT_EQ(w.caption(), "水位トライアル時－他外力");
    EXPECT_EQ(w.SSTab1.tab_caption(0), "水位トライアル時");
    EXPECT_TRUE(w.SSTab1.tab_visible(0));
    for (int t = 1; t < 6; ++t) EXPECT_FALSE(w.SSTab1.tab_visible(t) || w.SSTab1.tab_enabled(t)) << t;
    EXPECT_EQ(w.Frame1(0).caption(), "水位トライアル - 押し波時");
    EXPECT_EQ(w.Frame1(1).caption(), "水位トライアル - 引き波時");
    EXPECT_LT(w.Frame1(0).top(), w.Frame1(1).top());
    for (int g : {0, 1}) {
      EXPECT_EQ(w.A_Grid(g).cols(), 28) << g;
      EXPECT_EQ(w.A_Grid(g).grid_name(), "GAIRYOKU") << g;
    }
    EXPECT_EQ(w.A_Grid(0).text(0, 9), " 部分係数  滑動用");
    EXPECT_EQ(w.A_Grid(0).text(0, 13), "1");
    EXPECT_EQ(w.A_Grid(0).text(0, 14), "2");
    EXPECT_EQ(w.A_Grid(0).text(0, 15), "");
    EXPECT_EQ(w.A_Grid(1).text(1, 7), "2.35");
    EXPECT_EQ(w.A_Grid(1).text(1, 8), "1.00");
    // A new push row with empty factor cells, and a 1 in a column beyond
    // the points in use.
    EXPECT_TRUE(w.A_Grid(0).edit_cell(2, 3, "4"));
    EXPECT_TRUE(w.A_Grid(0).edit_cell(2, 15, "1"));
    screenshot(w, "frm_gen_gai_trial");
    w.Cmd_End(0).click();
  });
  auto& t = forces().trial_force_table;
  ASSERT_EQ(t.entry_counts[1], 1);
  const data::OtherForce& pull = t.entries[1][0];
  EXPECT_DOUBLE_EQ(pull.vertical_moment, 2.35);
  EXPECT_DOUBLE_EQ(pull.horizontal_moment, 1.0);
  EXPECT_DOUBLE_EQ(pull.partial_factors[0], 1.0);
  EXPECT_DOUBLE_EQ(pull.partial_factors[1], 1.23);
  EXPECT_DOUBLE_EQ(pull.partial_factors[3], 0.988);
  ASSERT_EQ(t.entry_counts[0], 1);
  const data::OtherForce& push = t.entries[0][0];
  EXPECT_DOUBLE_EQ(push.horizontal_force, 4);
  EXPECT_EQ(push.moment_mode, 1);
  for (int k = 1; k <= 4; ++k) EXPECT_DOUBLE_EQ(push.partial_factors[static_cast<size_t>(k)], 0.0) << k;
  EXPECT_EQ(push.point_switches[2], 0);
  EXPECT_EQ(forces().limit_state_force_table, limit_before);
}

TEST_F(FrmGenGaiTest, CancelAndTheCloseBoxLeaveTheTablesAsTheyWere) {
  forces().limit_state_force_table.entries[3][0] = sample();
  forces().limit_state_force_table.entry_counts[3] = 1;
  forces().trial_force_table.entries[0][0] = sample();
  forces().trial_force_table.entry_counts[0] = 1;
  const data::OtherForcesData before = forces();
  const std::function<void(FrmGenGai&)> edits_then[] = {
      [](FrmGenGai& w) {
        w.A_Grid(3).edit_cell(1, 2, "99");
        w.A_Grid(0).edit_cell(4, 2, "5");
        w.Cmd_End(1).click();
      },
      [](FrmGenGai& w) {
        w.A_Grid(0).edit_cell(1, 1, "changed");
        EXPECT_TRUE(w.close());
      },
  };
  for (int mode : {0, 1})
    for (const auto& act : edits_then) {
      dialogs.modal_forms.clear();
      open(mode, act);
      EXPECT_EQ(forces().limit_state_force_table, before.limit_state_force_table) << mode;
      EXPECT_EQ(forces().trial_force_table, before.trial_force_table) << mode;
    }
}

}  // namespace
}  // namespace qdx::loads
