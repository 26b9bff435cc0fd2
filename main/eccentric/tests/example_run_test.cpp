// The bundled example through the real engine, then the chart-method window
// from the menu: one row per case of the engine's file, with the installed
// charts.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "main/app/tests/app_fixture.h"
#include "main/eccentric/fishing_port_window.h"
#include "main/eccentric/install.h"
#include "main/results/eccentric_load_file.h"
#include "platform/text/number_text.h"

namespace qdx::eccentric {
namespace {

namespace sfs = std::filesystem;

class ExampleRunTest : public app::testing::AppTest {};

TEST_F(ExampleRunTest, TheMenuOpensTheWindowWithTheRunsCases) {
  const sfs::path source = sfs::path(QDX_TEST_DIR) / "../..";
  load([](app::Form1& f) { install(f); });
  sfs::copy_file(sfs::path(QDX_PROGRAM_DIR) / "qdxcal", folder.file("qdxcal"));
  for (const auto& e : sfs::directory_iterator(source / "data"))
    if (e.is_regular_file() && e.path().filename() != "CMakeLists.txt")
      sfs::copy_file(e.path(), folder.file(e.path().filename().string()), sfs::copy_options::overwrite_existing);
  qdx::testing::TempFolder docs;
  for (const char* ext : {".MJ2", ".MB2", ".MK2", ".MH2", ".MV2"})
    sfs::copy_file(source / ("examples/caisson_breakwater" + std::string(ext)),
                   docs.file("caisson_breakwater" + std::string(ext)));
  form->subFileOpen(docs.file("caisson_breakwater.MJ2"), true);
  for (int i = 0; i < 4; ++i) dialogs.answers.push_back(ui::Answer::Yes);
  form->engine_timeout_ms = 120 * 1000;
  form->menu("sakusei").click();

  results::EccentricLoadFile engine_file;
  ASSERT_EQ(engine_file.read(folder.path()), results::EccentricLoadFile::Status::Read);
  const int count = engine_file.header.record_count;
  ASSERT_GT(count, 0);
  int shown = 0;
  dialogs.on_modal = [&](ui::Form& f) {
    if (f.name != "frmFishingPort") return;
    ++shown;
    auto& w = static_cast<FishingPortWindow&>(f);
    EXPECT_TRUE(w.txtFai(count - 1).visible());
    EXPECT_FALSE(w.txtFai(count).visible());
    for (int r = 0; r < count; ++r) {
      const results::EccentricLoadRecord& rec = engine_file.records[r];
      const double tan = std::round(rec[results::h_char] / rec[results::v_char] * 1000) / 1000;
      EXPECT_EQ(w.lblT5(r).caption(), text::format_fixed(tan, 3)) << r;
      EXPECT_EQ(w.txtFai(r).text(), "45.0") << r;
    }
    app::testing::AppTest::screenshot(w, "frmFishingPort_example");
  };
  form->menu("henshin_OLD").click();
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(ended.empty());
}

}  // namespace
}  // namespace qdx::eccentric
