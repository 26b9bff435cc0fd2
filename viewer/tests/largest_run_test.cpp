// The largest run the system can make (examples/largest_document.h: every
// table of the document at its largest, with the reports the main
// program's studies write beside the engine's) through the viewer: a PDF
// command and a window, each spending one budget on all of it, lay out
// every report whole, with no mark and no warning; and every budget of the
// program stands at least twice above what the run spends of it. Of the
// studies that exclude each other the run takes the backfill, whose report
// is the longest (the anchors' is a few pages), under both standards: the
// harbour's makes the most lines, the fishing port's the most pages and
// drawings. The layout is painted on a device that draws nothing, to count
// the work of painting it (a PDF of it would take minutes under the
// sanitizers), but for one report the window saves as PDF.
// The tests of a process share what they make (each engine run, each
// layout), but each test may run in a process of its own, side by side
// with the others: so each test makes what it checks and checks it whole,
// one run each. The runs with the backfill, each laid out for one PDF and
// checked that the engine ran them to their end, under either standard;
// the fishing port's opened in the window; the engine run on the documents
// with the anchors.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPainter>
#include <QStatusBar>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "examples/largest_document.h"
#include "main/app/input_checks.h"
#include "platform/fs/tests/temp_folder.h"
#include "platform/ui/qt_test_environment.h"
#include "platform/ui/scripted_dialogs.h"
#include "viewer/page_painter.h"
#include "viewer/page_view.h"
#include "viewer/report_set.h"
#include "viewer/tests/largest_run.h"
#include "viewer/tests/layout_invariants.h"
#include "viewer/tests/null_paint_device.h"
#include "viewer/tests/viewer_run.h"
#include "viewer/viewer_window.h"

namespace qdx::view::testing {
namespace {

namespace files = std::filesystem;

// The main program's check before a run: every message it would show, every
// question answered No.
struct KeptChecks : app::CheckDialogs {
  std::vector<std::string> said;
  void inform(const std::string& text, const std::string& title) override { said.push_back(title + ": " + text); }
  bool ask(const std::string& text, const std::string& title) override {
    said.push_back(title + ": " + text);
    return false;
  }
};

struct LargestRun {
  qdx::testing::TempFolder dir;
  std::unique_ptr<data::DesignData> design = std::make_unique<data::DesignData>();
  int check = -1;  // what the check before a run gave
  std::vector<std::string> said;
  ProgramRun engine;
  std::string studies;  // what the studies could not write
};

// The run of the largest document with `choice`, made once for all tests:
// checked as the main program checks it, its exchange set written, the
// engine run, the studies' reports written.
const LargestRun& largest_run(const examples::LargestChoice& choice) {
  static std::map<std::pair<bool, bool>, std::unique_ptr<LargestRun>> runs;
  std::unique_ptr<LargestRun>& run = runs[{choice.fishing_port, choice.backfill}];
  if (run) return *run;
  run = std::make_unique<LargestRun>();
  examples::make_largest_document(*run->design, choice);
  KeptChecks checks;
  run->check = app::funInpDtChk(*run->design, checks);
  run->said = checks.said;
  std::string error;
  if (!prepare_run(run->dir.path(), (files::path(qdx_source_dir) / "data").string(), QDX_PROGRAM_DIR, *run->design,
                   error)) {
    run->studies = error;
    return *run;
  }
  run->engine = run_program(files::absolute(files::path(QDX_PROGRAM_DIR) / "qdxcal").string(), {}, run->dir.path(), 600000);
  run->studies = write_study_reports(run->dir.path(), *run->design);
  return *run;
}

// The largest runs: with the backfill, under either standard.
const examples::LargestChoice kChoices[] = {{false, true}, {true, true}};

std::string label(const examples::LargestChoice& c) {
  return std::string(c.fishing_port ? "fishing port" : "harbour") + (c.backfill ? ", backfill" : ", anchors");
}

// The names the engine and the studies write in the largest run, besides the
// report numbers: every kind of report the system makes except the anchors'.
const char* const kReports[] = {"CHKLST", "SKJKN", "HAATSU", "MATOM", "YOUATSU", "JIJYU", "FURYOKU", "DOSUI",
                                "GAIRYOKU", "SHOUSA", "HENSIN", "URAGOME", "SHIJI", "KEKA", "KEKB", "GENKAI",
                                "SNAKA", "SUBERIL", "HSKKJ", "KTWAKU", "FYJ00", "TRIAL"};

// The main program's check lets the run of `choice` start, and the engine
// runs it to its end, the studies' reports written after it.
void expect_run_to_its_end(const examples::LargestChoice& choice) {
  SCOPED_TRACE(label(choice));
  const LargestRun& run = largest_run(choice);
  EXPECT_EQ(run.check, 0);
  EXPECT_TRUE(run.said.empty()) << listed(run.said);
  ASSERT_TRUE(run.engine.exited) << run.engine.err;
  EXPECT_EQ(run.engine.exit_code, 0) << run.engine.err;
  // The design run and the limit-state pass both end normally, the
  // anchors found where they are studied.
  EXPECT_NE(run.engine.err.find("MSG\tEND\t正常終了しました。"), std::string::npos) << run.engine.err;
  EXPECT_NE(run.engine.err.find("《限界状態用外力計算》"), std::string::npos) << run.engine.err;
  EXPECT_EQ(run.engine.err.find("MSG\terror"), std::string::npos) << run.engine.err;
  if (!choice.backfill) {
    EXPECT_NE(run.engine.err.find("MSG\tアンカー種別\t選択されたアンカー"), std::string::npos) << run.engine.err;
  }
  EXPECT_EQ(run.studies, "");
}

// The runs with the anchors; those with the backfill (kChoices) are checked
// alike by the test that lays them out.
TEST(ViewerLargestRun, TheMainProgramRunsTheLargestDocumentToItsEnd) {
  for (const examples::LargestChoice& choice : {examples::LargestChoice{false, false}, examples::LargestChoice{true, false}})
    expect_run_to_its_end(choice);
}

// A report of the run as "--pdf" loads it: one after another, on one
// budget for all.
struct LaidOutReport {
  std::string name, error;
  std::size_t pages = 0, title = 0;
  bool cut = false;
  std::vector<std::string> warnings;
  std::vector<std::string> marks;  // the viewer's marked lines and the notes of drawings not drawn
  std::size_t work = 0;            // the work of painting its pages, as its meter counts it
  std::size_t page_work = 0;       // of its heaviest page, into a PDF
  std::size_t screen_page_work = 0;  // and on the screen, at the window's largest zoom
  bool painted_whole = false;      // no page stopped for the meter
};

// The budgets of a run whose pages are charged as a window charges them,
// at its largest zoom on a screen of 96 dpi: a document's work is what a
// PDF's is, and a page's share holds what the screen costs besides.
RunLimits screen_limits() {
  RunLimits limits;
  limits.screen_scale = PageView::kLargestZoom * 96 / 1440;
  return limits;
}

struct CommandLayout {
  std::vector<LaidOutReport> reports;
  std::shared_ptr<RunBudget> budget = std::make_shared<RunBudget>(screen_limits());
  bool painted = false;
};

// Made once for all tests: the reports loaded, and, when `painted`, their
// pages painted (the work, the most of the time, that only the PDF's
// budgets need).
const CommandLayout& command_layout(const examples::LargestChoice& choice, bool painted = true) {
  static std::map<std::pair<bool, bool>, std::unique_ptr<CommandLayout>> layouts;
  std::unique_ptr<CommandLayout>& out = layouts[{choice.fishing_port, choice.backfill}];
  if (out && (out->painted || !painted)) return *out;
  out = std::make_unique<CommandLayout>();
  out->painted = painted;
  ReportFolders folders({QDX_PROGRAM_DIR});
  for (const ReportEntry& e : list_reports(largest_run(choice).dir.path())) {
    LaidOutReport r;
    r.name = e.name;
    const std::unique_ptr<LoadedDocument> doc = load_document(folders, out->budget, e.path, r.error);
    if (doc) {
      r.pages = doc->pages.size();
      r.title = doc->composed.title.size();
      r.cut = doc->cut;
      r.warnings = doc->composed.warnings;
      for (const Block& b : doc->composed.blocks) {
        for (const GridLine& l : b.lines)
          if (l.style == LineStyle::Mark) r.marks.push_back(l.text.plain());
        if (b.has_drawing && !b.drawing.drawing) r.marks.push_back(b.drawing_note);
      }
      if (painted) {
        // Its pages painted in order, as a PDF paints them.
        NullPaintDevice device;
        QPainter painter(&device);
        // A page's share is what drawing it takes, without decoding, and what
        // the screen costs.
        const WorkMeter& meter = doc->composed.work->meter();
        for (const Page& page : doc->pages) {
          const std::size_t drawn = meter.drawn(), screen = meter.screen();
          paint_page(painter, page);
          r.page_work = std::max(r.page_work, meter.drawn() - drawn);
          r.screen_page_work = std::max(r.screen_page_work, meter.drawn() - drawn + meter.screen() - screen);
        }
        painter.end();
        r.work = doc->composed.work->meter().used();
        r.painted_whole = !doc->composed.work->cut();
        for (const std::string& w : doc->composed.work->take_warnings()) r.warnings.push_back(w);
      }
    }
    out->reports.push_back(std::move(r));
  }
  return *out;
}

// Every report of the folder loaded as "--pdf" loads them, on the program's
// budgets: each whole, and each budget spent to half its size at most.
void expect_pdf_meets_no_budget(const examples::LargestChoice& choice) {
  SCOPED_TRACE(label(choice));
  const CommandLayout& layout = command_layout(choice);
  std::size_t pages = 0, title = 0, work = 0, page_work = 0, screen_page_work = 0;
  for (const LaidOutReport& r : layout.reports) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(r.error, "");
    EXPECT_TRUE(r.warnings.empty()) << listed(r.warnings);
    EXPECT_TRUE(r.marks.empty()) << listed(r.marks);
    EXPECT_FALSE(r.cut);
    EXPECT_TRUE(r.painted_whole);
    EXPECT_GT(r.pages, 0u);
    pages += r.pages;
    title = std::max(title, r.title);
    work = std::max(work, r.work);
    page_work = std::max(page_work, r.page_work);
    screen_page_work = std::max(screen_page_work, r.screen_page_work);
  }
  for (const char* report : kReports)
    EXPECT_TRUE(std::any_of(layout.reports.begin(), layout.reports.end(),
                            [&](const LaidOutReport& r) { return r.name.find(report) != std::string::npos; }))
        << report;
  const RunBudget& budget = *layout.budget;
  EXPECT_EQ(pages, budget.pages.used());
  // Each budget the run spent, as the program sizes it, and how far above
  // it each stands: twice at the least, the meter's bounds far above its
  // heaviest document and page (work_meter.h).
  const struct {
    const char* what;
    std::size_t used, limit, program, above;
  } spent[] = {{"pages", budget.pages.used(), budget.pages.limit(), kMaxPages, 2},
               {"lines", budget.lines.used(), budget.lines.limit(), kMaxPlacedLines, 2},
               {"drawings", budget.drawings.used(), budget.drawings.limit(), kMaxDrawingSize, 2},
               {"heading bytes", budget.headings.used(), budget.headings.limit(), kMaxHeadingBytes, 2},
               {"pictures", budget.pictures.used(), budget.pictures.limit(), kMaxPictures, 2},
               {"picture pixels", budget.picture_pixels.used(), budget.picture_pixels.limit(), kMaxPicturePixels, 2},
               {"title bytes", title, kMaxTitleBytes, kMaxTitleBytes, 2},
               {"work of the heaviest document", work, budget.document_work, kMaxDocumentWork, 5},
               {"work of the heaviest page", page_work, budget.page_work, kMaxPageWork, 10},
               {"work of the heaviest page on the screen", screen_page_work, budget.page_work, kMaxPageWork, 5}};
  for (const auto& s : spent) {
    EXPECT_EQ(s.limit, s.program) << s.what;
    EXPECT_LE(s.above * s.used, s.limit) << s.what;
    std::printf("largest run, %s: %zu reports, %s %zu of %zu\n", label(choice).c_str(), layout.reports.size(), s.what,
                s.used, s.limit);
  }
}

// The window opens every report of the run one after another on its one
// budget, the program's: each shows the pages the command makes of it
// without a warning, and the last one, opened when all the others have
// spent their share, is saved whole.
void expect_window_shows_it_whole(const examples::LargestChoice& choice) {
  SCOPED_TRACE(label(choice));
  const LargestRun& run = largest_run(choice);
  ASSERT_TRUE(run.engine.exited) << run.engine.err;
  // The pages the command makes of each report.
  const CommandLayout& layout = command_layout(choice, false);
  ::setenv("QDX_HOME", QDX_PROGRAM_DIR, 1);  // the forms are the program folder's
  ViewerWindow window(run.dir.path());
  ::unsetenv("QDX_HOME");
  ASSERT_EQ(window.report_list()->count(), static_cast<int>(layout.reports.size()));
  for (int row = 0; row < window.report_list()->count(); ++row) {
    const LaidOutReport& r = layout.reports[static_cast<std::size_t>(row)];
    SCOPED_TRACE(r.name);
    window.report_list()->setCurrentRow(row);
    EXPECT_EQ(window.reports()[static_cast<std::size_t>(row)].name, r.name);
    EXPECT_EQ(window.page_count(), static_cast<int>(r.pages));
    const std::string status = window.statusBar()->currentMessage().toStdString();
    EXPECT_EQ(status.find("警告"), std::string::npos) << status;
  }
  ui::ScriptedDialogs dialogs;
  const std::string saved = run.dir.file("saved.pdf");
  dialogs.files.push_back(saved);
  window.save_pdf();
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(window.statusBar()->currentMessage().toStdString(), saved + " に保存しました。");
  const std::string text = pdf_text(saved);
  EXPECT_EQ(static_cast<int>(std::count(text.begin(), text.end(), '\f')), window.page_count());
}

// The runs with the backfill, under either standard, each run to its end
// and laid out for one PDF, within its budgets; the fishing port's (the
// most pages) into the window's too.
TEST(ViewerLargestRun, TheHarbourRunGoesThroughOnePdfsBudget) {
  expect_run_to_its_end(kChoices[0]);
  expect_pdf_meets_no_budget(kChoices[0]);
}

TEST(ViewerLargestRun, TheFishingPortRunGoesThroughOnePdfsBudget) {
  expect_run_to_its_end(kChoices[1]);
  expect_pdf_meets_no_budget(kChoices[1]);
}

TEST(ViewerLargestRun, TheWindowShowsTheFishingPortRunWhole) { expect_window_shows_it_whole(kChoices[1]); }

}  // namespace
}  // namespace qdx::view::testing
