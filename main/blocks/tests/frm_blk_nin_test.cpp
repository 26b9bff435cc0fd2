// The polygon block editor in the main window: opened through the
// block-editor hook as new or edit, the vertex grid and its preview, the
// vertex order, the length question, the refusals and the example's crown.
#include "main/blocks/frm_blk_nin.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "main/app/tests/app_fixture.h"
#include "main/blocks/install.h"
#include "main/section/section_view.h"
#include "platform/ui/tests/inside_window.h"

namespace qdx::blocks {
namespace {

constexpr int kPolygon = 0;
// Message expected from the editor when the vertices are too close together to give a direction.
const char* const kTooClose = "in Function funAtn2 データが不正か座標が近すぎます";
// Notice given when counter-clockwise input is turned clockwise.
const char* const kTurned = "入力順が左回りになっています。\r\n右回りに変換します。";

class FrmBlkNinTest : public app::testing::AppTest {
 protected:
  void SetUp() override { load(install); }

  void open(int slot, bool is_new, const std::function<void(FrmBlkNin&)>& act) {
    form->opt_mgm12(is_new ? 0 : 1).set_value(true);
    // Option 0 of the shape choice is the polygon.
    form->opt_gm12(0).set_value(true);
    section::section_view().current_block = slot;
    dialogs.on_modal = [&](ui::Form& f) {
      if (auto* w = dynamic_cast<FrmBlkNin*>(&f)) act(*w);
    };
    app::screen_services().show_block_editor(kPolygon);
  }

  static data::BlocksData& blocks() { return data::design_data().blocks; }
  static data::PolygonBlockData& polygon(int slot) { return blocks().block_table[static_cast<size_t>(slot)].polygon; }

  // Grid row 0 is the header, so vertex k goes into row k + 1; std::to_string writes six decimals.
  static void type_vertices(FrmBlkNin& w, const std::vector<Vertex>& v) {
    for (size_t k = 0; k < v.size(); ++k) {
      w.XQV_GRID->edit_cell(static_cast<int>(k) + 1, 1, std::to_string(v[k].x));
      w.XQV_GRID->edit_cell(static_cast<int>(k) + 1, 2, std::to_string(v[k].y));
    }
  }

  // Collects the message texts so a whole sequence can be compared at once.
  std::vector<std::string> texts() const {
    std::vector<std::string> t;
    for (const auto& m : dialogs.messages) t.push_back(m.text);
    return t;
  }
};

TEST_F(FrmBlkNinTest, NewBlockRegisteredAtOnceWarnsTwiceAndGivesTheNotice) {
  polygon(0).vertex_x[data::kPolygonVertexLimit] = 0;  // the slot past the vertices stays
  open(0, true, [](FrmBlkNin& w) {
    EXPECT_EQ(w.caption(), "任意形状ブロックの詳細設定");
    EXPECT_EQ(w.txt_NB(1).text(), "0.000");
    EXPECT_EQ(w.txt_NB(6).text(), "1.000");
    EXPECT_EQ(w.txt_NB(7).text(), "1.000");
    EXPECT_EQ(w.cbo_BNo->text(), "A");
    EXPECT_EQ(w.Cbo_GmTp->list_index(), -1);
    EXPECT_EQ(w.XQV_GRID->grid_name(), "ZAHYO");
    // One header row and 100 vertex rows, matching the 100-point limit refused below.
    EXPECT_EQ(w.XQV_GRID->rows(), 101);
    EXPECT_EQ(w.XQV_GRID->text(0, 1), "X");
    EXPECT_EQ(w.XQV_GRID->text(1, 2), "0.000");
    // A new block starts with a single vertex at (0, 0).
    EXPECT_EQ(w.edit_points.size(), 1u);
    w.txt_NB(4).set_text("2");
    w.txt_NB(5).set_text("-3");
    w.cmd_NB(0).click();
  });
  // A single vertex gives the too-close message twice and then the turn notice.
  EXPECT_EQ(texts(), (std::vector<std::string>{kTooClose, kTooClose, kTurned}));
  const data::PolygonBlockData& p = polygon(0);
  EXPECT_EQ(blocks().block_table[0].block_type, kPolygon);
  EXPECT_EQ(blocks().block_count, 1);
  EXPECT_EQ(p.vertex_count, 1);
  EXPECT_EQ(p.vertex_x[0], 0);
  // Vertex slots past the count hold 9999.
  for (int k = 1; k < data::kPolygonVertexLimit; ++k) EXPECT_EQ(p.vertex_y[static_cast<size_t>(k)], 9999) << k;
  EXPECT_EQ(p.vertex_x[data::kPolygonVertexLimit], 0);
  EXPECT_EQ(p.weight_length, 1.0);
  // The label is the reference point (2, −3) plus the one vertex at the origin.
  EXPECT_DOUBLE_EQ(p.label_x, 2);
  EXPECT_DOUBLE_EQ(p.label_y, -3);
}

TEST_F(FrmBlkNinTest, VerticesAreStoredClockwise) {
  struct Case {
    const char* what;
    std::vector<Vertex> typed;
    std::vector<Vertex> stored;
    bool notice;
  } cases[] = {
      {"counter-clockwise", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, true},
      {"clockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, false},
      // Typed closed, the last vertex repeating the first: judged by its edges.
      {"closed clockwise", {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}}, {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}}, false},
      {"closed counter-clockwise",
       {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}},
       {{0, 0}, {0, 0}, {0, 1}, {1, 1}, {1, 0}},
       true},
      {"two vertices", {{0, 0}, {2, 0}}, {{0, 0}, {2, 0}}, true},
  };
  for (const Case& c : cases) {
    // Each case starts from a cleared slot 0 with no block in it, so the case runs as a new block.
    data::subInitBlk(blocks(), 0);
    blocks().block_table[0].block_type = -1;
    dialogs.messages.clear();
    open(0, true, [&](FrmBlkNin& w) {
      type_vertices(w, c.typed);
      // The editor's point list follows the grid as it is typed.
      EXPECT_EQ(w.edit_points, c.typed) << c.what;
      if (c.typed.size() == 4 && c.notice) {
        screenshot(w, "polygon_square");
        EXPECT_EQ(ui::testing::controls_outside(w), std::vector<std::string>{}) << "polygon_square";
      }
      w.cmd_NB(0).click();
    });
    EXPECT_EQ(texts(), c.notice ? std::vector<std::string>{kTurned} : std::vector<std::string>{}) << c.what;
    const data::PolygonBlockData& p = polygon(0);
    ASSERT_EQ(p.vertex_count, static_cast<int>(c.stored.size())) << c.what;
    for (size_t k = 0; k < c.stored.size(); ++k) {
      EXPECT_EQ(p.vertex_x[k], c.stored[k].x) << c.what << k;
      EXPECT_EQ(p.vertex_y[k], c.stored[k].y) << c.what << k;
    }
    // The slot after the last stored vertex holds 9999.
    EXPECT_EQ(p.vertex_x[c.stored.size()], 9999) << c.what;
  }
}

TEST_F(FrmBlkNinTest, LengthQuestionAndLengthsOfZero) {
  struct Case {
    const char* weight;
    const char* metre;
    bool asked;
    double stored_weight, stored_metre;
  } cases[] = {
      {"3", "1", true, 3, 1},
      {"0", "1", true, 1, 1},
      {"0", "0", false, 1, 1},
      {"2.5", "2.5", false, 2.5, 2.5},
  };
  const std::string question =
      "[重量計算用延長]が設定されていますが、[m換算用延長]が1.0mとなっています。\r\nこのまま登録しますか？\r\n"
      "通常、[m換算用延長]は[重量計算用延長]と同じ値を設定します。";
  for (const Case& c : cases) {
    dialogs.messages.clear();
    data::subInitBlk(blocks(), 0);
    blocks().block_table[0].block_type = -1;
    const data::BlocksData before = blocks();
    open(0, true, [&](FrmBlkNin& w) {
      type_vertices(w, {{0, 0}, {0, 1}, {1, 1}});
      w.txt_NB(6).set_text(c.weight);
      w.txt_NB(7).set_text(c.metre);
      if (c.asked) {
        dialogs.answers.push_back(ui::Answer::Cancel);
        w.cmd_NB(0).click();
        EXPECT_FALSE(w.registered) << c.weight;
        EXPECT_TRUE(blocks().block_table == before.block_table) << c.weight;
        dialogs.answers.push_back(ui::Answer::OK);
      }
      w.cmd_NB(0).click();
      EXPECT_TRUE(w.registered) << c.weight;
    });
    // A question answered with Cancel and then asked again and answered with OK gives two
    // messages.
    ASSERT_EQ(dialogs.messages.size(), c.asked ? 2u : 0u) << c.weight;
    if (c.asked) {
      EXPECT_EQ(dialogs.messages[0].text, question);
      EXPECT_EQ(dialogs.messages[0].title, "登録確認");
      EXPECT_EQ(dialogs.messages[0].buttons, ui::Buttons::OKCancel);
    }
    // The question is judged on the typed values: weight 0 with metre 1 is asked, though both end
    // up 1, while 0 with 0 is not asked.
    EXPECT_EQ(polygon(0).weight_length, c.stored_weight) << c.weight;
    EXPECT_EQ(polygon(0).metre_length, c.stored_metre) << c.weight;
  }
}

TEST_F(FrmBlkNinTest, EmptyGridIsRefusedAndCancelWritesNothing) {
  const data::BlocksData before = blocks();
  open(0, true, [](FrmBlkNin& w) {
    // Clearing the one default row leaves no vertices, which End refuses with a message.
    w.XQV_GRID->edit_cell(1, 1, "");
    w.XQV_GRID->edit_cell(1, 2, "");
    EXPECT_TRUE(w.edit_points.empty());
    w.cmd_NB(0).click();
    EXPECT_FALSE(w.registered);
    // Preset 0 fills in 22.600, 12.500 and ＷNC.
    w.Btn_Tn(0).click();
    EXPECT_EQ(w.txt_NB(1).text(), "22.600");
    EXPECT_EQ(w.txt_NB(3).text(), "12.500");
    EXPECT_EQ(w.Cbo_GmTp->text(), "ＷNC");
    w.cmd_NB(1).click();
  });
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "構成点座標が入力されていません。\r\n構成点を1点以上入力して下さい。");
  EXPECT_EQ(dialogs.messages[0].icon, ui::Icon::Exclamation);
  EXPECT_TRUE(blocks().block_table == before.block_table);
  EXPECT_EQ(blocks().block_count, 0);
}

TEST_F(FrmBlkNinTest, StoredBlocksOutsideTheEditorsRange) {
  data::BlockRecord& b = blocks().block_table[0];
  b.block_type = kPolygon;
  b.polygon.vertex_count = 101;
  blocks().block_count = 1;
  const data::BlocksData before = blocks();
  // A stored block with 101 vertices is refused before any form is shown.
  open(0, false, [](FrmBlkNin&) { ADD_FAILURE() << "shown"; });
  EXPECT_TRUE(dialogs.modal_forms.empty());
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "構成点が100点を超えるブロックは、このダイアログでは編集できません。");
  EXPECT_TRUE(blocks().block_table == before.block_table);
  // None stored: the label follows the vertices typed.
  b.polygon.vertex_count = 0;
  b.polygon.label_x = 7;
  open(0, false, [](FrmBlkNin& w) {
    EXPECT_TRUE(w.label_follows);
    EXPECT_TRUE(w.edit_points.empty());
    // Blank cells read as 0, so the vertices are (2, 0), (0, 2) and (2, 2).
    w.XQV_GRID->edit_cell(1, 1, "2");
    w.XQV_GRID->edit_cell(2, 2, "2");
    w.XQV_GRID->edit_cell(3, 1, "2");
    w.XQV_GRID->edit_cell(3, 2, "2");
    w.cmd_NB(0).click();
  });
  EXPECT_EQ(b.polygon.vertex_count, 3);
  // The label is their average: (2 + 0 + 2) / 3 = 4/3 in both x and y.
  EXPECT_DOUBLE_EQ(b.polygon.label_x, 4.0 / 3);
  EXPECT_DOUBLE_EQ(b.polygon.label_y, 4.0 / 3);
  EXPECT_EQ(blocks().block_count, 1);
}

TEST_F(FrmBlkNinTest, ExampleCrownRegistersUnchangedAndAMovedLabelStays) {
  const std::filesystem::path from = std::filesystem::path(QDX_SOURCE_DIR) / "examples";
  for (const char* ext : {".MJ2", ".MB2", ".MH2", ".MK2", ".MV2"})
    std::filesystem::copy_file(from / (std::string("caisson_breakwater") + ext),
                               folder.file(std::string("caisson_breakwater") + ext));
  form->subFileOpen(folder.file("caisson_breakwater.MJ2"), true);
  ASSERT_EQ(blocks().block_table[1].block_type, kPolygon);
  // The whole design data is copied so that the wave top level can be checked too.
  const data::DesignData before = data::design_data();
  open(1, false, [this](FrmBlkNin& w) {
    EXPECT_EQ(w.caption(), "任意形状ブロックの詳細設定");
    // The example's label is where the editor would put it, so it follows the block.
    EXPECT_TRUE(w.label_follows);
    EXPECT_EQ(w.cbo_BNo->text(), "B");
    EXPECT_EQ(w.XQV_GRID->text(3, 1), "18.000");
    EXPECT_EQ(w.XQV_GRID->text(2, 2), "4.000");
    screenshot(w, "polygon_example_crown");
    EXPECT_EQ(ui::testing::controls_outside(w), std::vector<std::string>{}) << "polygon_example_crown";
    w.cmd_NB(0).click();
  });
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_TRUE(data::design_data().blocks.block_table == before.blocks.block_table);
  EXPECT_EQ(data::design_data().blocks.block_count, before.blocks.block_count);
  EXPECT_EQ(data::design_data().conditions.wave_top_level, before.conditions.wave_top_level);
  // A label placed by hand stays where it is, also with a new reference point.
  polygon(1).label_x = 3;
  polygon(1).label_y = 1;
  open(1, false, [](FrmBlkNin& w) {
    EXPECT_FALSE(w.label_follows);
    w.txt_NB(4).set_text("5");
    w.cmd_NB(0).click();
  });
  EXPECT_EQ(polygon(1).ref_x, 5);
  EXPECT_EQ(polygon(1).label_x, 3);
  EXPECT_EQ(polygon(1).label_y, 1);
}

}  // namespace
}  // namespace qdx::blocks
