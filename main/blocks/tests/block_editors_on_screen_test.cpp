// "詳細設定" of the wall-composition screen opens the editor of the chosen
// block type, and what it registers is a block of the section.
#include <gtest/gtest.h>

#include <string>

#include "main/app/tests/app_fixture.h"
#include "main/app/tests/tab_walk.h"
#include "main/blocks/frm_blk_ksn.h"
#include "main/blocks/frm_blk_kuk.h"
#include "main/blocks/frm_blk_nin.h"
#include "main/blocks/frm_blk_sho.h"
#include "main/blocks/install.h"
#include "main/datastore/block_outline.h"
#include "main/section/install.h"
#include "platform/ui/tests/user_input.h"
#include "platform/ui/tests/inside_window.h"

namespace qdx::blocks {
namespace {

class BlockEditorsOnScreenTest : public app::testing::AppTest {
 protected:
  void SetUp() override {
    load([](app::Form1& f) {
      section::install(f);
      install(f);
    });
    form->opt_menu(3).click();
  }
};

TEST_F(BlockEditorsOnScreenTest, DetailButtonOpensTheEditorOfTheChosenType) {
  struct Case {
    int option;
    const char* form_name;
    int type;
  } cases[] = {{0, "FrmBlkNin", 0}, {1, "FrmBlkKuk", 1}, {4, "FrmBlkKuk", 4}};
  int slot = 0;
  for (const Case& c : cases) {
    dialogs.on_modal = [](ui::Form& f) {
      if (auto* n = dynamic_cast<FrmBlkNin*>(&f)) {
        n->XQV_GRID->edit_cell(2, 2, "2");
        n->XQV_GRID->edit_cell(3, 1, "2");
        n->XQV_GRID->edit_cell(3, 2, "2");
        n->cmd_NB(0).click();
      }
      if (auto* k = dynamic_cast<FrmBlkKuk*>(&f)) {
        auto& boxes = k->blk_no == 0 ? k->txt_RA : k->txt_RB;
        for (int i = 1; i <= 8; ++i) boxes(i).set_text("1");
        k->cmd_gm(0).click();
      }
    };
    form->opt_mgm12(0).set_value(true);
    form->opt_gm12(c.option).set_value(true);
    form->cmd_gm12->click();
    ASSERT_EQ(dialogs.modal_forms.size(), static_cast<size_t>(slot + 1));
    EXPECT_EQ(dialogs.modal_forms.back(), c.form_name);
    EXPECT_EQ(data::design_data().blocks.block_table[static_cast<size_t>(slot)].block_type, c.type);
    int first = 0, end = 0;
    data::subGetBlkPtRange(data::design_data().blocks, slot, first, end);
    EXPECT_GE(end - first, 3) << c.form_name;
    ++slot;
  }
  EXPECT_EQ(data::design_data().blocks.block_count, 3);
}

// Tab (and Enter, where a box passes it on) goes down each editor as it
// reads; a row of boxes is read before the row of buttons under it.
TEST_F(BlockEditorsOnScreenTest, TabGoesDownEachEditorAsItReads) {
  data::BlocksData& blocks = data::design_data().blocks;
  const char* weights[] = {"飽和", "湿潤", "水中"};
  const char* presets[] = {"無筋C", "鉄筋C", "土ブロック"};
  {
    FrmBlkKsn w(form.get(), blocks, 0, true, false);
    w.Form_Load();
    std::vector<app::testing::TabStop> stops{
        {"名称", w.name_box},     {"フーチング", &w.cbo_KS1(0)}, {"水上", &w.txt_KS1(1)}, {"水中", &w.txt_KS1(2)},
        {"横断室数", &w.cbo_KS1(1)}, {"縦断室数", &w.cbo_KS1(2)}, {"X", &w.txt_KS1(3)},   {"Y", &w.txt_KS1(4)},
        {"No", &w.cbo_KS1(3)},     {"部分係数", &w.cbo_KS1(4)},  {"m換算延長", &w.txt_KS1(5)}};
    const char* buttons[] = {"前画面", "次画面", "終了", "取消"};
    for (int i = 0; i < 4; ++i) stops.push_back({buttons[i], &w.cmd_fm2(i)});
    std::vector<std::string> got = app::testing::tab_walk(w, *w.name_box, stops);
    EXPECT_EQ(got, (std::vector<std::string>{"名称", "フーチング", "水上", "水中", "横断室数", "縦断室数", "X", "Y", "No",
                                             "部分係数", "m換算延長", "前画面", "次画面", "終了", "取消"}));
  }
  {
    FrmBlkSho w(form.get(), blocks, 0, true);
    w.Form_Load();
    std::vector<app::testing::TabStop> stops{{"名称", &w.Txt_SHB(0)}, {"形状選択", w.Command1},
                                             {"γ", &w.Txt_SHB(3)},    {"γ'", &w.Txt_SHB(4)},
                                             {"X", &w.Txt_SHB(1)},    {"Y", &w.Txt_SHB(2)},
                                             {"左向き", &w.Opt_SHB(0)}, {"右向き", &w.Opt_SHB(1)},
                                             {"No", w.cbo_SHB},       {"部分係数", w.cbo_SHB_GmTp},
                                             {"登録", &w.Cmd_SHB(0)},  {"取消", &w.Cmd_SHB(1)}};
    EXPECT_EQ(app::testing::tab_walk(w, w.Txt_SHB(0), stops),
              (std::vector<std::string>{"名称", "形状選択", "γ", "γ'", "X", "Y", "左向き", "右向き", "No", "部分係数",
                                        "登録", "取消"}));
  }
  {
    FrmBlkKuk w(form.get(), blocks, 10.1, 0, true, true);
    w.Form_Load();
    std::vector<app::testing::TabStop> stops{{"名称", &w.txt_RA(0)}, {"No", w.cbo_RA},         {"部分係数", w.Cbo_RA_GmTp},
                                             {"横断", &w.txt_RA(4)}, {"高さ", &w.txt_RA(5)},    {"縦断", &w.txt_RA(8)},
                                             {"m換算", &w.txt_RA(9)}, {"X", &w.txt_RA(6)},      {"Y", &w.txt_RA(7)},
                                             {"終了", &w.cmd_gm(0)}, {"取消", &w.cmd_gm(1)}};
    for (int i = 0; i < 3; ++i) {
      stops.push_back({weights[i], &w.txt_RA(1 + i)});
      stops.push_back({presets[i], &w.Btn_Tn(i)});
    }
    EXPECT_EQ(app::testing::tab_walk(w, w.txt_RA(0), stops),
              (std::vector<std::string>{"名称", "No", "部分係数", "飽和", "湿潤", "水中", "無筋C", "鉄筋C", "土ブロック",
                                        "横断", "高さ", "縦断", "m換算", "X", "Y", "終了", "取消"}));
  }
  {
    FrmBlkNin w(form.get(), blocks, 0, true);
    w.Form_Load();
    std::vector<app::testing::TabStop> stops{{"名称", &w.txt_NB(0)}, {"No", w.cbo_BNo}, {"部分係数", w.Cbo_GmTp},
                                             {"X", &w.txt_NB(4)},    {"Y", &w.txt_NB(5)}, {"重量延長", &w.txt_NB(6)},
                                             {"m換算", &w.txt_NB(7)}};
    for (int i = 0; i < 3; ++i) {
      stops.push_back({weights[i], &w.txt_NB(1 + i)});
      stops.push_back({presets[i], &w.Btn_Tn(i)});
    }
    // The walk ends at the outline grid under the frame.
    EXPECT_EQ(app::testing::tab_walk(w, w.txt_NB(0), stops),
              (std::vector<std::string>{"名称", "No", "部分係数", "飽和", "湿潤", "水中", "無筋C", "鉄筋C", "土ブロック",
                                        "X", "Y", "重量延長", "m換算"}));
  }
}

// Tab from the polygon editor's name walks on through the vertex grid (the
// vertex entered and the row for the next one, never the heads or the
// numbers) to the buttons under it, and Shift+Tab walks back.
TEST_F(BlockEditorsOnScreenTest, TabWalksIntoAndOutOfTheVertexGrid) {
  FrmBlkNin w(form.get(), data::design_data().blocks, 0, true);
  ASSERT_TRUE(w.Form_Load());
  ASSERT_TRUE(ui::testing::show_active(w));
  std::vector<ui::testing::Stop> stops{{"名称", &w.txt_NB(0)}, {"No", w.cbo_BNo},       {"部分係数", w.Cbo_GmTp},
                                       {"X", &w.txt_NB(4)},    {"Y", &w.txt_NB(5)},    {"重量延長", &w.txt_NB(6)},
                                       {"m換算", &w.txt_NB(7)}, {"構成点", w.XQV_GRID.get()}, {"終了", &w.cmd_NB(0)},
                                       {"取消", &w.cmd_NB(1)}};
  const char* weights[] = {"飽和", "湿潤", "水中"};
  const char* presets[] = {"無筋C", "鉄筋C", "土ブロック"};
  for (int i = 0; i < 3; ++i) {
    stops.push_back({weights[i], &w.txt_NB(1 + i)});
    stops.push_back({presets[i], &w.Btn_Tn(i)});
  }
  EXPECT_EQ(ui::testing::focus_label(stops), "名称");  // the window opens on its first control
  ui::testing::click_at(w.txt_NB(0), 0);
  EXPECT_EQ(ui::testing::focus_after_keys(stops, 20),
            (std::vector<std::string>{"No", "部分係数", "飽和", "湿潤", "水中", "無筋C", "鉄筋C", "土ブロック", "X", "Y",
                                      "重量延長", "m換算", "構成点 1,1", "構成点 1,2", "構成点 2,1", "構成点 2,2", "終了",
                                      "取消", "名称", "No"}));
  w.cmd_NB(0).set_focus();
  EXPECT_EQ(ui::testing::focus_after_keys(stops, 6, Qt::Key_Backtab, Qt::ShiftModifier),
            (std::vector<std::string>{"構成点 2,2", "構成点 2,1", "構成点 1,2", "構成点 1,1", "m換算", "重量延長"}));
  ui::testing::screenshot(w, "polygon_editor");
  EXPECT_EQ(ui::testing::controls_outside(w), std::vector<std::string>{}) << "polygon_editor";
}

// The caisson editor's infill page: Tab comes into the layer grid at the
// name of the first layer and goes over its inputs (the shown thickness,
// the three weights and the class) to the sums and the options under them.
TEST_F(BlockEditorsOnScreenTest, TabWalksIntoAndOutOfTheLayerGrid) {
  FrmBlkKsn w(form.get(), data::design_data().blocks, 0, true, false);
  ASSERT_TRUE(w.Form_Load());
  ASSERT_TRUE(ui::testing::show_active(w));
  w.cmd_fm2(1).click();
  w.cmd_fm2(1).click();
  const std::vector<ui::testing::Stop> stops{
      {"層", &w.infill->layers}, {"合計", &w.infill->sums}, {"隔室共通", &w.Option1(0)}, {"取消", &w.cmd_fm2(3)}};
  w.cmd_fm2(3).set_focus();
  EXPECT_EQ(ui::testing::focus_after_keys(stops, 8),
            (std::vector<std::string>{"層 1,1", "層 1,2", "層 1,10", "層 1,11", "層 1,12", "層 1,13", "合計 0,1",
                                      "隔室共通"}));
  EXPECT_EQ(ui::testing::focus_after_keys(stops, 3, Qt::Key_Backtab, Qt::ShiftModifier),
            (std::vector<std::string>{"合計 0,1", "層 1,13", "層 1,12"}));
  ui::testing::screenshot(w, "caisson_infill_page");
  EXPECT_EQ(ui::testing::controls_outside(w), std::vector<std::string>{}) << "caisson_infill_page";
}

}  // namespace
}  // namespace qdx::blocks
