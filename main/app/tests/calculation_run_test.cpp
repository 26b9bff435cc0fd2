#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFontMetrics>
#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <tuple>

#include "main/app/engine_run.h"
#include "main/app/progress_rows.h"
#include "main/app/dialog_message_sink.h"
#include "main/app/tests/app_fixture.h"
#include "main/app/tests/sound_document.h"
#include "main/datastore/data_set_files.h"
#include "platform/fs/names.h"
#include "platform/ui/tests/inside_window.h"

namespace qdx::app {
namespace {

class CalculationRunTest : public testing::AppTest {
 protected:
  // The main window with a document that passes the input checks, saved as
  // it stands (no save question before a run).
  void load() {
    AppTest::load();
    screen_services().frmDispResult = [this] { ++result_windows; };
    data::design_data() = *sound_document();
    DialogMessageSink sink;
    ASSERT_TRUE(data::subWriteDataFiles(data::design_data(), "ORG", 1, folder.path(), sink));
  }
  // A stand-in engine: a shell script run in the program folder.
  void install_engine(const std::string& body) {
    folder.write("qdxcal", "#!/bin/sh\n" + body + "\n");
    ::chmod(folder.file("qdxcal").c_str(), 0755);
  }
  int result_windows = 0;  // openings of the result window
  std::vector<std::string> titles() {
    std::vector<std::string> out;
    for (auto& m : dialogs.messages) out.push_back(m.title);
    return out;
  }
};

TEST_F(CalculationRunTest, ARunWritesItsFilesShowsTheEnginesMessagesAndThenTheResult) {
  load();
  folder.write("01HAATSU.PDT", "old result");
  install_engine(R"(
[ -e 01HAATSU.PDT ] && echo stale >> seen.txt
[ -e QBTJKN.CAL ] && echo cal >> seen.txt
cat DT_PATH > dt_path.txt
printf 'PROGRESS\t処理FILE [untitled]\n' >&2
printf 'MSG\t計算\t終了しました。\\n  [C:\\\\x]\n' >&2
printf 'RESULT' > QBTRES.DAT
exit 0)");
  bool disabled_while_running = false;
  form->on_engine_progress = [&](ProgressWindow& p) {
    disabled_while_running = !form->enabled();
    EXPECT_EQ(p.lblProgress(0).caption(), "処理FILE [untitled]");
    EXPECT_FALSE(p.trial_stop_button.visible());
  };
  form->menu("sakusei").click();
  EXPECT_EQ(folder.read("seen.txt"), "cal\n");
  EXPECT_EQ(folder.read("dt_path.txt"), folder.path() + "/untitled\r\n");
  EXPECT_TRUE(disabled_while_running);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, "計算");
  EXPECT_EQ(dialogs.messages[0].text, "終了しました。\n  [C:\\x]");
  EXPECT_EQ(result_windows, 1);
  EXPECT_TRUE(form->enabled());
}

// The crown level follows the wall while it is not typed in; a block change
// that was never painted must still reach the engine with the wall's crest.
TEST_F(CalculationRunTest, TheEngineGetsTheCrestOfTheWallItIsGiven) {
  load();
  data::DesignData& d = data::design_data();
  ASSERT_EQ(d.conditions.wave_top_input, 0);
  d.blocks.block_table[0].polygon.vertex_y[0] = 12;  // the wall now rises to +4
  data::subSetBlkPts(d.blocks, 0);
  install_engine("exit 0");
  dialogs.answers.push_back(ui::Answer::No);  // the save check: run without saving
  form->menu("sakusei").click();
  data::DesignData cal;
  data::subInitData(cal);
  DialogMessageSink sink;
  ASSERT_TRUE(data::read_data_set(cal, folder.path(), "CAL", sink));
  EXPECT_DOUBLE_EQ(cal.conditions.wave_top_level, 4.0);
}

// A related-block count outside 0..20 in the check-point file does not keep
// the document from opening; the check before the run counts the related
// blocks again, and the engine gets that count.
TEST_F(CalculationRunTest, ACheckPointFileWithACountOf25OpensAndTheRunCountsAgain) {
  load();
  const std::string base = folder.file("岸壁");
  DialogMessageSink sink;
  ASSERT_TRUE(data::subWriteDataFiles(data::design_data(), base, 0, folder.path(), sink));
  std::string points = folder.read("岸壁.MK2");
  // Slot 0: number, spare, then the count on the third line.
  const std::string head = "0\r\n0\r\n1\r\n";
  ASSERT_EQ(points.substr(0, head.size()), head);
  folder.write("岸壁.MK2", "0\r\n0\r\n25\r\n" + points.substr(head.size()));
  form->subFileOpen(base + ".MJ2", true);
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(form->caption(), "Molvane Ver.1.0.0 - 岸壁");
  EXPECT_EQ(data::design_data().check_points[0].related_block_count, 25);
  install_engine("cp QBTKNT.CAL seen.cal");
  // The recount is a change of the document: the save check asks.
  dialogs.answers.push_back(ui::Answer::No);
  form->menu("sakusei").click();
  EXPECT_EQ(titles(), std::vector<std::string>{"保存確認"});
  // The one block of the wall is the point's one related block.
  EXPECT_EQ(folder.read("seen.cal").substr(0, head.size()), head);
  EXPECT_EQ(data::design_data().check_points[0].related_block_count, 1);
}

TEST_F(CalculationRunTest, ExitCodeOneShowsNothingAndTheOldResultsAreGone) {
  load();
  folder.write("01HAATSU.PDT", "old result");
  folder.write("QBTRES.DAT", "old");
  install_engine("exit 1");
  form->menu("sakusei").click();
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(result_windows, 0);
  EXPECT_FALSE(folder.exists("01HAATSU.PDT"));
  EXPECT_FALSE(folder.exists("QBTRES.DAT"));
  EXPECT_TRUE(folder.exists("DT_PATH"));
  EXPECT_TRUE(fs::exists_in(folder.path(), "QBTJKN.CAL"));
  EXPECT_TRUE(form->enabled());
}

TEST_F(CalculationRunTest, ACrashAKillAnOddExitCodeOrATimeOutEndTheWaitWithAMessage) {
  const struct {
    const char* script;
    const char* text_start;
    int timeout_ms;  // generous where the script must end by itself, even on a loaded machine
  } cases[] = {
      {"printf R > QBTRES.DAT; kill -SEGV $$", "計算プログラムが異常終了しました。", 8000},
      {"printf R > QBTRES.DAT; kill -KILL $$", "計算プログラムが異常終了しました。", 8000},
      {"printf R > QBTRES.DAT; exit 3", "計算プログラムが予期しない終了コード（3）で終了しました。", 8000},
      {"printf R > QBTRES.DAT; exec sleep 30", "計算プログラムが制限時間内に終了しませんでした。", 300},
  };
  for (auto& c : cases) {
    load();
    dialogs.messages.clear();
    form->engine_timeout_ms = c.timeout_ms;
    install_engine(c.script);
    auto t0 = std::chrono::steady_clock::now();
    form->menu("sakusei").click();
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(10)) << c.script;
    ASSERT_EQ(dialogs.messages.size(), 1u) << c.script;
    EXPECT_EQ(dialogs.messages[0].title, "計算・帳票作成");
    EXPECT_EQ(dialogs.messages[0].text.rfind(c.text_start, 0), 0u) << dialogs.messages[0].text;
    EXPECT_EQ(result_windows, 0) << c.script;
    EXPECT_TRUE(form->enabled()) << c.script;
  }
}

TEST_F(CalculationRunTest, AnExchangeSetThatCannotBeWrittenStopsTheRunBeforeTheEngine) {
  load();
  folder.write("01HAATSU.PDT", "old result");
  std::filesystem::create_directory(folder.file("QBTJKN.CAL"));  // cannot be replaced by a file
  install_engine("echo ran > ran.txt");
  form->menu("sakusei").click();
  EXPECT_FALSE(folder.exists("ran.txt"));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.messages[0].text.find("QBTJKN"), std::string::npos) << dialogs.messages[0].text;
  EXPECT_TRUE(folder.exists("01HAATSU.PDT"));
  EXPECT_TRUE(form->enabled());
}

TEST_F(CalculationRunTest, AMissingEngineTouchesNothing) {
  load();
  folder.write("01HAATSU.PDT", "old result");
  form->menu("sakusei").click();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "計算プログラム（qdxcal）が見つかりません。\n計算を中止します。");
  EXPECT_FALSE(folder.exists("DT_PATH"));
  EXPECT_FALSE(fs::exists_in(folder.path(), "QBTJKN.CAL"));
  EXPECT_TRUE(folder.exists("01HAATSU.PDT"));
}

TEST_F(CalculationRunTest, CancelInTheSaveCheckDoesNotStartTheRun) {
  load();
  screen_services().subGetSekkei = [] { data::design_data().conditions.project_name = "変更"; };
  install_engine("echo ran > ran.txt");
  dialogs.answers.push_back(ui::Answer::Cancel);
  form->menu("sakusei").click();
  EXPECT_EQ(titles(), (std::vector<std::string>{"保存確認"}));
  EXPECT_FALSE(folder.exists("ran.txt"));
  EXPECT_FALSE(folder.exists("DT_PATH"));
}

TEST_F(CalculationRunTest, TheTrialsStopButtonAsksThenInterruptsTheEngine) {
  load();
  install_engine("printf 'PROGRESS\\tt=1\\n' >&2\nexec sleep 30");
  dialogs.answers.push_back(ui::Answer::Yes);
  EngineRunRequest r;
  r.program_folder = folder.path();
  r.args = {"TRIAL"};
  r.trial = true;
  r.owner = form.get();
  r.timeout_ms = 20000;
  r.on_progress = [](ProgressWindow& p) {
    EXPECT_TRUE(p.trial_stop_button.visible());
    p.trial_stop_button.click();
  };
  auto t0 = std::chrono::steady_clock::now();
  EngineRunResult out = run_engine(r);
  EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(10));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "水位トライアル　計算を中止しますか？");
  EXPECT_EQ(dialogs.messages[0].title, "津波検討");
  EXPECT_TRUE(out.stopped);
  EXPECT_EQ(out.signal, SIGINT);
  EXPECT_EQ(engine_failure_text(out), "");
  EXPECT_TRUE(form->enabled());
}

TEST_F(CalculationRunTest, AFailedInputCheckLeavesTheRunFilesAndResults) {
  load();
  data::design_data().conditions.check_point_count = 0;
  folder.write("01HAATSU.PDT", "old result");
  install_engine("echo ran > ran.txt");
  form->menu("sakusei").click();
  EXPECT_EQ(titles(), (std::vector<std::string>{"検討点"}));
  EXPECT_FALSE(folder.exists("ran.txt"));
  EXPECT_FALSE(folder.exists("DT_PATH"));
  EXPECT_FALSE(fs::exists_in(folder.path(), "QBTJKN.CAL"));
  EXPECT_TRUE(folder.exists("01HAATSU.PDT"));
}

TEST_F(CalculationRunTest, TheResultDisplayNeedsResultsAndWarnsAboutLaterEdits) {
  load();
  form->menu("kekka").click();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "計算結果データがありません。\r\n計算を実行してください。");
  EXPECT_EQ(dialogs.messages[0].title, "計算結果表示");
  install_engine("printf R > QBTRES.DAT");
  form->menu("sakusei").click();
  dialogs.messages.clear();
  result_windows = 0;
  form->menu("kekka").click();  // unchanged since the run
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(result_windows, 1);
  screen_services().subGetSekkei = [] { data::design_data().conditions.project_name = "変更"; };
  form->menu("kekka").click();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "前回の計算よりデータが更新されています。\r\n前回の計算結果を表示します。");
  EXPECT_EQ(result_windows, 2);
}

TEST_F(CalculationRunTest, PrintingNeedsAReportAndTheViewer) {
  load();
  form->menu("printout").click();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "未計算の為、印刷する帳票はありません。");
  // A trial report alone lets printing go on; nothing was calculated, so
  // the notice comes first.
  folder.write("14TRIAL.PDT", "trial");
  dialogs.messages.clear();
  form->menu("printout").click();
  EXPECT_EQ(titles(), (std::vector<std::string>{"帳票印刷", "帳票印刷"}));
  EXPECT_EQ(dialogs.messages[1].text, "Lumadoc.EXE が見つかりません。");
  EXPECT_TRUE(runner.requests.empty());

  folder.write("lumadoc", "#!/bin/sh\n");
  ::chmod(folder.file("lumadoc").c_str(), 0755);
  dialogs.messages.clear();
  runner.results.push_back({process::ChildState::Crashed, -1, {}});
  form->menu("printout").click();
  ASSERT_EQ(runner.requests.size(), 1u);
  EXPECT_EQ(runner.requests[0].program, folder.file("lumadoc"));
  EXPECT_EQ(runner.requests[0].args, (std::vector<std::string>{"/PDTOPEN"}));
  EXPECT_EQ(runner.requests[0].folder, folder.path());
  EXPECT_EQ(runner.requests[0].disable, form.get());
  EXPECT_GT(runner.requests[0].timeout_ms, 0);
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[1].text, "Lumadoc.EXE が異常終了しました。");
  EXPECT_TRUE(form->enabled());
}

TEST_F(CalculationRunTest, StudyEntriesCheckTheirPreconditions) {
  load();
  record_screen_calls();
  int harbors = -1, floating = 0;
  screen_services().frmHarbors = [&](int mode) { harbors = mode; };
  screen_services().FrmFU = [&] { ++floating; };
  form->menu("MnuFuyuji").click();
  EXPECT_EQ(dialogs.messages.back().text, "ケーソンは登録されていません。キャンセルします。");
  EXPECT_EQ(calls.front(), "subGetSekkei");  // the screens are still collected
  data::design_data().blocks.block_table[3].block_type = 2;
  form->menu("MnuFuyuji").click();
  EXPECT_EQ(floating, 1);

  form->menu("henshin").click();
  EXPECT_EQ(dialogs.messages.back().text, "計算結果ファイル QBTHSK.DAT が開けません!");
  EXPECT_EQ(dialogs.messages.back().title, "偏心傾斜荷重");
  EXPECT_EQ(harbors, -1);
  folder.write("QBTHSK.DAT", "x");
  form->menu("henshin").click();
  EXPECT_EQ(harbors, 0);
}

TEST_F(CalculationRunTest, TheProgressWindowBuildsUpLineByLineEachTextWhole) {
  load();
  // The engine's progress lines as it writes them: the two header lines (a
  // project name of 64 bytes), the stage texts padded to 26 bytes; in a
  // trial the header and the range before the steps, then per step the
  // header, the range and the time line.
  const std::string name64 = "ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ０１２３４５";
  const std::string file = "処理FILE [untitled]", project = "業務名称 [" + name64 + "]";
  const std::vector<std::string> stages = {
      "波圧・揚圧力の算定        ", "壁体重量の算定            ", "浮力の算定                ",
      "動水圧の算定              ", "他外力の算定              ", "安定検討                  ",
      "支持力の検討              ", "帳票作成                  "};
  const std::string range = "水位トライアル  計算範囲 [0.00]～[3600.00]";
  const std::string step1 = "  計算時刻 [   0.00]   前面水位 [ +1.250]   背面水位 [ -0.500]    ";
  const std::string step2 = "  計算時刻 [3600.00]   前面水位 [+12.345]   背面水位 [-12.345]    ";
  struct Run {
    const char* what;
    bool trial;
    std::vector<std::string> lines;
    // The rows on screen at the end, from the top, as (left, top, text).
    std::vector<std::tuple<int, int, std::string>> rows;
  };
  std::vector<Run> runs{
      {"design run", false, {file, project}, {{30, 25, file}, {30, 50, project}}},
      {"trial", true,
       {file, project, range, file, project, range, step1, file, project, range, step2},
       {{30, 25, file}, {30, 50, project}, {30, 100, range}, {30, 125, step2}}},
  };
  // Stage n of a design run stands at (50, 75 + 25 n) and stays there.
  for (int n = 1; n <= 8; ++n) {
    runs[0].lines.push_back(stages[static_cast<size_t>(n - 1)]);
    runs[0].rows.emplace_back(50, 75 + 25 * n, stages[static_cast<size_t>(n - 1)]);
  }
  for (const Run& run : runs) {
    SCOPED_TRACE(run.what);
    std::string script;
    for (const std::string& l : run.lines) script += "printf 'PROGRESS\\t" + l + "\\n' >&2\n";
    install_engine(script + "exit 0");
    EngineRunRequest r;
    r.program_folder = folder.path();
    r.trial = run.trial;
    if (run.trial) r.args = {"TRIAL"};
    r.owner = form.get();
    size_t seen = 0;
    std::vector<std::tuple<int, int, std::string>> last;
    r.on_progress = [&](ProgressWindow& p) {
      last.clear();
      for (int row = 0; row < ProgressRows::kRows; ++row) {
        ui::Label& label = p.lblProgress(row);
        if (label.caption().empty()) continue;
        auto* q = static_cast<QLabel*>(label.widget());
        last.emplace_back(q->x(), q->y(), label.caption());
        // The text fits its label on one line, and the label the window.
        EXPECT_LE(QFontMetrics(q->font()).horizontalAdvance(q->text()), q->width()) << label.caption();
        EXPECT_TRUE(QRect(QPoint(0, 0), p.inner()->size()).contains(q->geometry())) << label.caption();
      }
      if (++seen == run.lines.size()) {
        const std::string name = std::string("progress_") + (run.trial ? "trial" : "design");
        screenshot(p, name);
        EXPECT_EQ(ui::testing::controls_outside(p), std::vector<std::string>{}) << name;
      }
    };
    EXPECT_TRUE(run_engine(r).exited_with(0));
    EXPECT_EQ(seen, run.lines.size());
    std::sort(last.begin(), last.end(), [](const auto& a, const auto& b) { return std::get<1>(a) < std::get<1>(b); });
    EXPECT_EQ(last, run.rows);
  }
}

}  // namespace
}  // namespace qdx::app
