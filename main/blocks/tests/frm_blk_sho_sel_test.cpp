// The shape chooser: its list lines and preview, and the folder it leaves
// behind for the whole program.
#include "main/blocks/frm_blk_sho_sel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "main/app/tests/app_fixture.h"
#include "main/blocks/install.h"
#include "main/blocks/shape_chooser_rules.h"
#include "platform/text/cp932.h"
#include "platform/ui/tests/inside_window.h"

namespace qdx::blocks {
namespace {

// A 2 m x 1 m shape file with four corner points; segment 3 dotted.
std::string shape_file(const std::string& name, const std::string& dims) {
  return text::to_cp932("#直立消波ブロック002\r\n" + name + "\r\n消波ブロック\r\n" + dims +
                        "\r\n1\r\n1,2.5,2.5\r\n4\r\n0,0\r\n2,0\r\n2,1\r\n0,1\r\n4\r\n1,2,0\r\n2,3,0\r\n3,4,1\r\n"
                        "4,1,0\r\n0\r\n0.8\r\n");
}

class FrmBlkShoSelTest : public app::testing::AppTest {
 protected:
  void SetUp() override {
    load(install);
    std::filesystem::create_directories(folder.file("shapes/sub"));
    folder.write("shapes/TB2.CSV", shape_file("TB-2t", "2,1,1.5,2.5,0.8,0.45"));
    folder.write("shapes/big.csv", shape_file("長い名前のブロック型式", "12.25,10,1,123.5,-1,0.5"));
    folder.write("shapes/other.csv", "#not a shape\r\n");
    folder.write("shapes/.hidden.csv", shape_file("hidden", "2,1,1.5,2.5,0.8,0.45"));
    app::program_state().shape_folder = folder.file("shapes") + "/";
  }

  std::string choose(const std::function<void(FrmBlkShoSel&)>& act) {
    dialogs.on_modal = [&](ui::Form& f) {
      if (auto* w = dynamic_cast<FrmBlkShoSel*>(&f)) act(*w);
    };
    return show_FrmBlkShoSel(form.get());
  }
};

TEST_F(FrmBlkShoSelTest, ListsEveryReadableShapeOfTheFolderAndPreviewsTheFirst) {
  std::string chosen = choose([&](FrmBlkShoSel& w) {
    ASSERT_EQ(w.List1.list_count(), 2);
    // name 20 bytes, kind 16, B H L 7, V 9, Gx Gy 7; a long name pushes on.
    EXPECT_EQ(w.List1.list(0),
              "TB-2t                消波ブロック       2.000   1.000   1.500     2.500   0.800   0.450");
    EXPECT_EQ(w.List1.list(1),
              "長い名前のブロック型式 消波ブロック      12.250  10.000   1.000   123.500  -1.000   0.500");
    EXPECT_EQ(w.List1.list_index(), 0);
    EXPECT_EQ(w.Label3.caption(), "TB2");
    screenshot(w, "FrmBlkShoSel");
    EXPECT_EQ(ui::testing::controls_outside(w), std::vector<std::string>{}) << "FrmBlkShoSel";
    w.List1.set_list_index(1);
    EXPECT_EQ(w.Label3.caption(), "big");
    w.Command1(0).click();
  });
  EXPECT_EQ(chosen, "big");
}

TEST_F(FrmBlkShoSelTest, CancelAfterAFolderChangeKeepsTheNewFolder) {
  const std::string chosen = choose([&](FrmBlkShoSel& w) {
    ASSERT_TRUE(w.Dir1.set_path(folder.file("shapes/sub")));
    EXPECT_EQ(w.List1.list_count(), 0);
    EXPECT_EQ(w.Label3.caption(), "TB2");  // the last preview stays
    w.Command1(1).click();
  });
  EXPECT_EQ(chosen, "");
  EXPECT_EQ(app::program_state().shape_folder, folder.file("shapes/sub") + "/");
}

TEST_F(FrmBlkShoSelTest, CloseBoxChoosesNothingEvenAfterAnEarlierChoice) {
  ASSERT_EQ(choose([](FrmBlkShoSel& w) { w.Command1(0).click(); }), "TB2");
  EXPECT_EQ(choose([](FrmBlkShoSel& w) { w.close(); }), "");
}

TEST_F(FrmBlkShoSelTest, MissingFolderFallsBackToTheProgramFolder) {
  app::program_state().shape_folder = folder.file("gone") + "/";
  choose([](FrmBlkShoSel& w) { w.Command1(1).click(); });
  std::string expected = app::program_state().document.program_folder;
  if (expected.back() != '/') expected += "/";
  EXPECT_EQ(app::program_state().shape_folder, expected);
}

TEST(ShapePreview, TwoByOneMetreShapeAtAThousandTwipsPerMetre) {
  data::AbsorberShape s;
  s.width = 2;
  s.height = 1;
  s.shape_point_count = 4;
  const double xs[] = {0, 0, 2, 2, 0}, ys[] = {0, 0, 0, 1, 1};
  for (int p = 1; p <= 4; ++p) {
    s.shape_point_x[p] = xs[p];
    s.shape_point_y[p] = ys[p];
  }
  s.segment_count = 3;
  s.segment_start = {0, 1, 3, 2};
  s.segment_end = {0, 3, 4, 7};  // segment 3 names no point: skipped
  s.segment_dashed = {0, 0, 1, 0};
  // Scale min(4000 / 3, 2000 / 2) = 1000; left edge x -1, top edge y 1.5.
  const std::vector<PreviewLine> lines = preview_lines(s, 4000, 2000);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].x1, 1000);
  EXPECT_EQ(lines[0].y1, 1500);
  EXPECT_EQ(lines[0].x2, 3000);
  EXPECT_EQ(lines[0].y2, 500);
  EXPECT_FALSE(lines[0].dotted);
  EXPECT_EQ(lines[1].x1, 3000);
  EXPECT_EQ(lines[1].x2, 1000);
  EXPECT_EQ(lines[1].y2, 500);
  EXPECT_TRUE(lines[1].dotted);
}

}  // namespace
}  // namespace qdx::blocks
