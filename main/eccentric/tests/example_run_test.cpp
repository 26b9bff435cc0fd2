// The bundled example through the real engine, then the eccentric-load
// windows from the menu: the chart-method window with one row per case of the
// engine's file and the installed charts; the Bishop screen whose typed F
// reaches "QBTHSK.DAT", the rebuilt report, the summary and the ".SBB",
// and whose slope-stability export writes one ".TXW" per case.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "main/app/tests/app_fixture.h"
#include "main/eccentric/fishing_port_window.h"
#include "main/eccentric/slope_model.h"
#include "main/eccentric/frm_harbors.h"
#include "main/eccentric/install.h"
#include "main/results/eccentric_load_file.h"
#include "main/summary/summary_load.h"
#include "platform/text/cp932.h"
#include "platform/text/number_text.h"
#include "platform/ui/tests/inside_window.h"

namespace qdx::eccentric {
namespace {

namespace sfs = std::filesystem;

// Each test loads the application with the eccentric windows installed, copies in the data files
// and runs the engine on the example. Engine results are then read from `folder`, while the
// document, its .SBB and the .TXW exports are read from `docs`.
class EccentricExampleRunTest : public app::testing::AppTest {
 protected:
  // Copies every regular file of the source tree's data directory, except its CMakeLists.txt, into
  // the test folder, replacing any copy already there. The report tests call this before load()
  // because the report numbering is read at start-up.
  void copy_data_files() {
    for (const auto& e : sfs::directory_iterator(source / "data"))
      if (e.is_regular_file() && e.path().filename() != "CMakeLists.txt")
        sfs::copy_file(e.path(), folder.file(e.path().filename().string()), sfs::copy_options::overwrite_existing);
  }
  // Opens a copy of the example document and runs the engine on it.
  void run_example() {
    // The engine binary has to sit in the test folder beside the results it writes.
    sfs::copy_file(sfs::path(QDX_PROGRAM_DIR) / "qdxcal", folder.file("qdxcal"));
    // The five files of the example document are copied together into `docs`, so opening the .MJ2
    // finds its companions.
    for (const char* ext : {".MJ2", ".MB2", ".MK2", ".MH2", ".MV2"})
      sfs::copy_file(source / ("examples/caisson_breakwater" + std::string(ext)),
                     docs.file("caisson_breakwater" + std::string(ext)));
    form->subFileOpen(docs.file("caisson_breakwater.MJ2"), true);
    // Four Yes answers are queued for any question dialogs the run raises, taken in order.
    for (int i = 0; i < 4; ++i) dialogs.answers.push_back(ui::Answer::Yes);
    // 120 s, written in milliseconds, allowed for the engine run.
    form->engine_timeout_ms = 120 * 1000;
    form->menu("sakusei").click();
  }
  const sfs::path source = sfs::path(QDX_SOURCE_DIR);
  qdx::testing::TempFolder docs;
};

// Collects the text of each message instead of showing it, so a test can assert that loading the
// summary raised none.
struct NoMessages : data::MessageSink {
  void show(data::MessageIcon, const std::string&, const std::string& text) override { shown.push_back(text); }
  std::vector<std::string> shown;
};

TEST_F(EccentricExampleRunTest, TheMenuOpensTheWindowWithTheRunsCases) {
  load([](app::Form1& f) { install(f); });
  copy_data_files();
  run_example();

  results::EccentricLoadFile engine_file;
  ASSERT_EQ(engine_file.read(folder.path()), results::EccentricLoadFile::Status::Read);
  const int count = engine_file.header.record_count;
  ASSERT_GT(count, 0);
  int shown = 0;
  // Called for each modal form. Only the chart-method window is checked; any other form passes
  // through untouched.
  dialogs.on_modal = [&](ui::Form& f) {
    if (f.name != "frmFishingPort") return;
    ++shown;
    auto& w = static_cast<FishingPortWindow&>(f);
    // The window shows one row per engine record: row count − 1 is visible and row count is not.
    EXPECT_TRUE(w.txtFai(count - 1).visible());
    EXPECT_FALSE(w.txtFai(count).visible());
    for (int r = 0; r < count; ++r) {
      const results::EccentricLoadRecord& rec = engine_file.records[r];
      // Expected tanθ is H/V rounded to three decimals. For example, H 15 and V 100 give 0.15,
      // printed "0.150".
      const double tan = std::round(rec[results::h_char] / rec[results::v_char] * 1000) / 1000;
      EXPECT_EQ(w.lblT5(r).caption(), text::format_fixed(tan, 3)) << r;
      EXPECT_EQ(w.txtFai(r).text(), "45.0") << r;
    }
    app::testing::AppTest::screenshot(w, "frmFishingPort_example");
    // An empty list means no control of the window lies outside it.
    EXPECT_EQ(ui::testing::controls_outside(w), std::vector<std::string>{}) << "frmFishingPort_example";
  };
  form->menu("henshin_OLD").click();
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(ended.empty());
}

TEST_F(EccentricExampleRunTest, ChartMethodReportAndItsFactorInTheSummary) {
  // The installed report numbering is read at start-up: the report is 20.
  copy_data_files();
  load([](app::Form1& f) { install(f); });
  run_example();
  // Messages from the run are cleared so the single message asserted below comes from the window.
  dialogs.messages.clear();
  double f0 = 0;
  // The graph window opened by cmdG is only photographed and checked for controls outside it.
  dialogs.on_modal = [&](ui::Form& f) {
    if (f.name == "frmGraph1" || f.name == "frmGraph2") {
      app::testing::AppTest::screenshot(f, f.name + "_example");
      EXPECT_EQ(ui::testing::controls_outside(f), std::vector<std::string>{}) << f.name + "_example";
      return;
    }
    if (f.name != "frmFishingPort") return;
    auto& w = static_cast<FishingPortWindow&>(f);
    // The first row's F is taken as the window opens, before any action, for comparison with the
    // summary.
    f0 = mdl_hensin().results[0].F;
    w.cmnMakePDT.click();
    // Focus enters and leaves the φ box without a change of text.
    w.txtFai_GotFocus(0);
    w.txtFai_LostFocus(0);
    w.cmdG.click();
  };
  form->menu("henshin_OLD").click();
  // The first row's φ of 45.0 lies on a chart, so cmdG opens the one-chart window and not the
  // two-chart one.
  EXPECT_EQ(dialogs.modal_forms, (std::vector<std::string>{"frmFishingPort", "frmGraph1"}));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "帳票作成終了");
  const std::string report = text::from_cp932(folder.read("20HSKKJ.PDT"));
  EXPECT_EQ(report.substr(0, report.find("\r\n")), "偏心荷重荷重の検討(漁港旧基準)");
  EXPECT_NE(report.find("$0  MHM_HKG1.PFM    B_HSK"), std::string::npos);
  const std::string bundle = folder.read("20HSKKJ.PZA");
  // The bundle ends with two "$E" lines.
  EXPECT_EQ(bundle.substr(bundle.size() - 8), "$E\r\n$E\r\n");

  summary::Summary table;
  NoMessages sink;
  ASSERT_TRUE(summary::load_summary(table, folder.path(), sink));
  EXPECT_TRUE(sink.shown.empty());
  // A positive F keeps the summary comparison from passing as 0 == 0.
  EXPECT_GT(f0, 0);
  EXPECT_EQ(table.Pages[0][0].EccentricF[0], f0);
  EXPECT_TRUE(ended.empty());
}

TEST_F(EccentricExampleRunTest, BishopResultsReachTheFileTheReportAndTheSummary) {
  // The installed report numbering is read at start-up: the report is 09.
  copy_data_files();
  load([](app::Form1& f) { install(f); });
  run_example();
  ASSERT_TRUE(folder.exists("09HENSIN.PPP"));
  results::EccentricLoadFile engine_file;
  ASSERT_EQ(engine_file.read(folder.path()), results::EccentricLoadFile::Status::Read);
  const int count = engine_file.header.record_count;
  ASSERT_GT(count, 0);
  // Every case takes an F, whatever its load inclination.
  data::design_data().conditions.bishop_low_inclination = 1;
  dialogs.messages.clear();
  int shown = 0;
  dialogs.on_modal = [&](ui::Form& f) {
    if (f.name != "frmHarbors") return;
    ++shown;
    auto& w = static_cast<FrmHarbors&>(f);
    ASSERT_EQ(w.cases().CaseCount(), count);
    EXPECT_EQ(w.Txt_Sbr(4).text(), "-10.000");  // the caisson stands at -10.0 m
    for (int r = 0; r < count; ++r) {
      // The F values 1.500, 1.625, 1.750 and so on are exact in binary, which lets the file check
      // below compare with EXPECT_EQ.
      w.txtF(r).set_text(text::format_fixed(1.5 + 0.125 * r, 3));
      // Leaving the box commits the typed text as that case's F.
      w.txtF_LostFocus(r);
    }
    app::testing::AppTest::screenshot(w, "frmHarbors_example");
    EXPECT_EQ(ui::testing::controls_outside(w), std::vector<std::string>{}) << "frmHarbors_example";
    w.cmnMakePDT.click();
  };
  form->menu("henshin").click();
  ASSERT_EQ(shown, 1);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "帳票作成終了");

  results::EccentricLoadFile written;
  ASSERT_EQ(written.read(folder.path()), results::EccentricLoadFile::Status::Read);
  ASSERT_EQ(written.header.record_count, count);
  for (int r = 0; r < count; ++r) EXPECT_EQ(written.records[r][results::f_bishop], 1.5 + 0.125 * r) << r;

  // One block per case in place of its marker.
  const std::string report = text::from_cp932(folder.read("09HENSIN.PDT"));
  size_t blocks = 0;
  // The first find needs the first block to carry F 1.500. Each later find starts one character
  // past the last hit, so every marker after it is counted once.
  for (size_t at = report.find("$0  MBM_HKK4.PFM\r\n00   1.500"); at != std::string::npos;
       at = report.find("$0  MBM_HKK4.PFM", at + 1))
    ++blocks;
  EXPECT_EQ(blocks, static_cast<size_t>(count));
  // No "## HSK END" marker is left in the rebuilt report.
  EXPECT_EQ(report.find("## HSK END"), std::string::npos);
  EXPECT_EQ(report.substr(report.size() - 4), "$E\r\n");

  const std::string sbb = docs.read("caisson_breakwater.SBB");
  // The 17 characters are four "0\r\n" or "2\r\n" lines (12 characters) plus "-10\r\n" (5
  // characters).
  EXPECT_EQ(std::count(sbb.begin(), sbb.end(), '\n'), 26);
  EXPECT_EQ(sbb.substr(0, 17), "0\r\n2\r\n0\r\n2\r\n-10\r\n");

  // The results summary shows the typed F of the first case.
  summary::Summary table;
  NoMessages sink;
  ASSERT_TRUE(summary::load_summary(table, folder.path(), sink));
  EXPECT_TRUE(sink.shown.empty());
  EXPECT_EQ(table.Pages[0][0].EccentricF[0], 1.5);
  EXPECT_TRUE(ended.empty());
}

TEST_F(EccentricExampleRunTest, SlopeStabilityExportWritesOneFilePerCaseBesideTheDocument) {
  copy_data_files();
  load([](app::Form1& f) { install(f); });
  run_example();
  results::EccentricLoadFile engine_file;
  ASSERT_EQ(engine_file.read(folder.path()), results::EccentricLoadFile::Status::Read);
  const int count = engine_file.header.record_count;
  ASSERT_GT(count, 0);
  dialogs.messages.clear();
  dialogs.on_modal = [&](ui::Form& f) {
    if (f.name != "frmHarbors") return;
    auto& w = static_cast<FrmHarbors&>(f);
    // A mound 3 m thick under the caisson, berms of 5 m.
    for (int k : {BermWidthSea, BermWidthHarbour}) w.Txt_Sbr(k).set_text("5");
    for (int k : {RubbleBottomSea, RubbleBottomHarbour}) w.Txt_Sbr(k).set_text("-13");
    // The export button writes one .TXW per case next to the document.
    w.CmdTXW(0).click();
  };
  form->menu("henshin").click();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "Bishopデータ(TXW Ver1.0) 作成終了");
  int files = 0;
  // The .TXW files are counted in `docs`, the document's folder, not in the engine's folder.
  for (const auto& e : sfs::directory_iterator(docs.path()))
    if (e.path().extension() == ".TXW") ++files;
  EXPECT_EQ(files, count);
  EXPECT_TRUE(docs.exists("caisson_breakwater.SBB"));
  EXPECT_TRUE(ended.empty());
}

}  // namespace
}  // namespace qdx::eccentric
