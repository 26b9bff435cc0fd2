// The bundled example through the real engine, then the results summary
// from the menu: the window shows the run's pages and "終 了" writes the
// save file, the report and the table.
#include <gtest/gtest.h>

#include <filesystem>

#include "main/app/tests/app_fixture.h"
#include "main/app/tests/engine_folder.h"
#include "main/summary/figures_dialog.h"
#include "main/summary/install.h"
#include "main/summary/settle_window.h"
#include "platform/text/cp932.h"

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

}  // namespace
}  // namespace qdx::summary
