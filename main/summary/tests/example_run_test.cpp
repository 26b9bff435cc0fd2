// The bundled example through the real engine, then the results summary
// from the menu: the window shows the run's pages and "終 了" writes the
// save file, the report and the table. A small section built at test time
// shows what the summary makes of a case at the edge of the checks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "examples/tests/small_sections.h"
#include "main/app/dialog_message_sink.h"
#include "main/app/tests/app_fixture.h"
#include "main/datastore/data_set_files.h"
#include "main/app/tests/engine_folder.h"
#include "main/summary/figures_dialog.h"
#include "main/summary/install.h"
#include "main/summary/settle_window.h"
#include "platform/text/cp932.h"
#include "platform/ui/tests/inside_window.h"

namespace qdx::summary {
namespace {

namespace sfs = std::filesystem;

class SummaryExampleRunTest : public app::testing::AppTest {};

TEST_F(SummaryExampleRunTest, TheMenuOpensTheRunsSummaryAndFinishWritesItsFiles) {
  const sfs::path source = sfs::path(QDX_SOURCE_DIR);
  load([](app::Form1& f) { install(f); });
  app::testing::install_engine(folder);
  qdx::testing::TempFolder docs;
  for (const char* ext : {".MJ2", ".MB2", ".MK2", ".MH2", ".MV2"})
    sfs::copy_file(source / ("examples/caisson_breakwater" + std::string(ext)),
                   docs.file("caisson_breakwater" + std::string(ext)));
  form->subFileOpen(docs.file("caisson_breakwater.MJ2"), true);
  for (int i = 0; i < 4; ++i) dialogs.answers.push_back(ui::Answer::Yes);
  form->engine_timeout_ms = 120 * 1000;
  form->menu("sakusei").click();
  ASSERT_TRUE(folder.exists("QBTRES.DAT"));

  dialogs.messages.clear();
  int shown = 0;
  dialogs.on_modal = [&](ui::Form& f) {
    if (f.name == "FrmFiguresDialog") {
      app::testing::AppTest::screenshot(f, "FrmFiguresDialog");
      EXPECT_EQ(ui::testing::controls_outside(f), std::vector<std::string>{}) << "FrmFiguresDialog";
      return static_cast<FrmFiguresDialog&>(f).CmdOK.click();
    }
    ++shown;
    auto& w = static_cast<FrmSettle&>(f);
    EXPECT_NE(w.LblKK(0).caption(), "");
    EXPECT_NE(w.LblLKL(0).caption(), "");
    EXPECT_NE(w.Lbl(6).caption(), "");
    w.TxtLLL(1).set_text("1.35");
    w.TxtLLR(1).set_text("1.3");
    w.value_LostFocus(0, 1);
    w.TxtC(8).set_text("円弧すべり");
    app::testing::AppTest::screenshot(w, "frmSettle_example");
    EXPECT_EQ(ui::testing::controls_outside(w), std::vector<std::string>{}) << "frmSettle_example";
    w.cmnClose.click();
  };
  form->menu("matome").click();
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_TRUE(folder.exists("QBTMTM.DAT"));
  EXPECT_TRUE(folder.exists("結果のまとめ.CSV"));
  const std::string report = text::from_cp932(folder.read("02MATOM.PDT"));
  EXPECT_EQ(report.rfind("検討結果のまとめ\r\n", 0), 0u);
  EXPECT_NE(report.find("03  Fmin= 1.350 ≧ Fa= 1.300"), std::string::npos);
  EXPECT_TRUE(ended.empty());
}

// The small block of the engine's edge-case runs with cases that no ground
// reaction carries: its resultant 1 m beyond the toe (H 1200 at 5 m above
// the base, x = -1), the wall lifted by an upward force of 1100 (V = -100,
// x = 5, once read as p1 -10.000 "≦ qa") and the resultant 1 m beyond the
// heel (H -1200, x = 11, once spread uniformly by the option "等分布とする",
// p1 100.000 "≦ qa"). The engine writes the reaction of a resultant at the
// toe, p1 0.000 and b 0.000, with the ground not checked. The summary reads
// the wall-base row as the failure it is, in the window, the report and the
// table: p1 without bound, above the allowable toe pressure 500.
TEST_F(SummaryExampleRunTest, ACaseWithoutGroundReactionReadsAsFailed) {
  struct Row {
    const char* what;
    data::OtherForce force;
  };
  const Row rows[] = {{"beyond the toe", examples::testing::force(0, 1200, 5, 6)},
                      {"lifted", examples::testing::force(-1100, 60, 5, 1)},
                      {"beyond the heel", examples::testing::force(0, -1200, 5, 6)}};
  load([](app::Form1& f) { install(f); });
  app::testing::install_engine(folder);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // The summary's report and table of the case before never pass for this one's.
    for (const char* name : {"02MATOM.PDT", "結果のまとめ.CSV"}) std::filesystem::remove(folder.file(name));
    auto d = examples::testing::small_block();
    examples::testing::earthquake_case(*d, row.force);
    app::DialogMessageSink sink;
    ASSERT_TRUE(data::subWriteDataFiles(*d, "CAL", 1, folder.path(), sink));
    folder.write("DT_PATH", text::to_cp932(folder.file("edge")) + "\r\n");
    ASSERT_EQ(std::system(("cd '" + folder.path() + "' && ./qdxcal >/dev/null 2>&1").c_str()), 0);
    ASSERT_NE(folder.read("QBTRES.DAT").find("   1.000,   0.000,   0.000, 500.000,   0.000\r\n"), std::string::npos);

    int shown = 0;
    dialogs.on_modal = [&](ui::Form& f) {
      if (f.name == "FrmFiguresDialog") return static_cast<FrmFiguresDialog&>(f).CmdOK.click();
      ++shown;
      auto& w = static_cast<FrmSettle&>(f);
      EXPECT_EQ(w.LblLSL(0).caption(), "∞");
      EXPECT_EQ(w.LblLSSign(0).caption(), ">");
      EXPECT_EQ(w.LblLSR(0).caption(), "500.000");
      EXPECT_EQ(w.LblLSL(1).caption(), "未検討");  // the ground
      if (std::string(row.what) == "beyond the toe") {
        app::testing::AppTest::screenshot(w, "frmSettle_beyond_the_toe");
        EXPECT_EQ(ui::testing::controls_outside(w), std::vector<std::string>{}) << "frmSettle_beyond_the_toe";
      }
      w.cmnClose.click();
    };
    form->menu("matome").click();
    EXPECT_EQ(shown, 1);
    const std::string report = text::from_cp932(folder.read("02MATOM.PDT"));
    EXPECT_NE(report.find("P$S1$Z =      ∞ kN/m$U2$Z"), std::string::npos) << report;
    EXPECT_NE(report.find("   ＞ qa = 500.000 kN/m$U2$Z"), std::string::npos) << report;
    EXPECT_EQ(report.find("≦ qa = 500.000"), std::string::npos) << report;
    const std::string table = text::from_cp932(folder.read("結果のまとめ.CSV"));
    EXPECT_NE(table.find("P1=      ∞ , P2=   0.000 ＞ qa= 500.000"), std::string::npos) << table;
  }
}

}  // namespace
}  // namespace qdx::summary
