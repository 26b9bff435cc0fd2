// The bundled example through the real engine, then the straight-line
// sliding study: "計  算" writes the report, the bundle, the document's side
// file and "QBTSBL.DAT", and the results summary places the study's F on
// the page of each case.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "main/app/tests/app_fixture.h"
#include "main/app/tests/engine_folder.h"
#include "main/sliding/frm_suberi.h"
#include "main/sliding/install.h"
#include "main/summary/summary_load.h"
#include "platform/ui/tests/inside_window.h"

namespace qdx::sliding {
namespace {

namespace sfs = std::filesystem;
const sfs::path kSource = sfs::path(QDX_SOURCE_DIR);

class SlidingExampleRunTest : public app::testing::AppTest {
 protected:
  void SetUp() override { load(install); }
};

// Message texts are collected instead of shown, so the test can check that loading the summary
// raised none.
struct Quiet : data::MessageSink {
  std::vector<std::string> texts;
  void show(data::MessageIcon, const std::string&, const std::string& text) override { texts.push_back(text); }
};

TEST_F(SlidingExampleRunTest, TheStudyAfterARunOfTheExample) {
  app::testing::install_engine(folder);
  qdx::testing::TempFolder docs;
  for (const char* ext : {".MJ2", ".MB2", ".MK2", ".MH2", ".MV2"})
    sfs::copy_file(kSource / ("examples/caisson_breakwater" + std::string(ext)),
                   docs.file("caisson_breakwater" + std::string(ext)));
  form->subFileOpen(docs.file("caisson_breakwater.MJ2"), true);
  // Four Yes answers are queued before the run so that its confirmation dialogs do not stop it.
  for (int i = 0; i < 4; ++i) dialogs.answers.push_back(ui::Answer::Yes);
  // The engine run is given two minutes.
  form->engine_timeout_ms = 120 * 1000;
  form->menu("sakusei").click();
  ASSERT_EQ(dialogs.messages.back().text, "正常終了しました。");

  std::vector<double> f;
  // This callback runs while the window is modal; the F values are copied out before it closes.
  dialogs.on_modal = [&](ui::Form& window) {
    auto& w = dynamic_cast<FrmSuberi&>(window);
    ASSERT_FALSE(w.cases().empty());
    EXPECT_EQ(w.Txt_Sbr(0).text(), "-10.000");  // the caisson's base
    EXPECT_EQ(w.Txt_Sbr(1).text(), "-10.000");
    // Both mound bottoms (boxes 2 and 10) are set to -15 and both shoulders (boxes 3 and 11) to 5,
    // below and beside the -10 caisson base.
    for (int i : {2, 10}) w.Txt_Sbr(i).set_text("-15");
    for (int i : {3, 11}) w.Txt_Sbr(i).set_text("5");
    w.Command2.click();
    for (const SuberiResult& r : w.results()) f.push_back(r.F);
    app::testing::AppTest::screenshot(w, "frm_suberi_example");
    EXPECT_EQ(ui::testing::controls_outside(w), std::vector<std::string>{}) << "frm_suberi_example";
  };
  // Opening and calculating must add no message at all.
  const size_t before = dialogs.messages.size();
  form->menu_bar().find("mnuSuberi")->click();
  EXPECT_EQ(dialogs.messages.size(), before);
  ASSERT_FALSE(f.empty());
  EXPECT_TRUE(std::all_of(f.begin(), f.end(), [](double x) { return x > 0; }));
  // Report number 19 prefixes the report and bundle names.
  for (const char* name : {"19SUBERIL.PDT", "19SUBERIL.PZA", "QBTSBL.DAT"}) EXPECT_TRUE(folder.exists(name)) << name;
  EXPECT_TRUE(docs.exists("caisson_breakwater.SBL"));

  summary::Summary sm;
  Quiet quiet;
  ASSERT_TRUE(summary::load_summary(sm, folder.path(), quiet));
  EXPECT_TRUE(quiet.texts.empty());
  EXPECT_EQ(sm.StraightSlipLoaded, 1);
  // The summary's first page must show the first case's F exactly as calculated.
  EXPECT_DOUBLE_EQ(sm.page(0, 0).SlipF[0][0], f[0]);
}

}  // namespace
}  // namespace qdx::sliding
