// The meter of the work painting a document does (work_meter.h): whatever
// kind of work makes a document heavy, painting it ends near the meter's
// bound with a mark where it stops, on every page after it, and one
// warning; a page keeps what it was allowed at its first painting. The
// other budgets stand at the program's sizes here, the meter's at
// kBound, far below its own, on documents as much smaller.
#include <gtest/gtest.h>

#include <QPainter>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/fs/tests/temp_folder.h"
#include "platform/ui/qt_test_environment.h"
#include "viewer/page_painter.h"
#include "viewer/pdf_export.h"
#include "viewer/report_set.h"
#include "viewer/tests/costly_painting.h"
#include "viewer/tests/expanding_documents.h"
#include "viewer/tests/null_paint_device.h"
#include "viewer/tests/viewer_run.h"
#include "viewer/text_painter.h"

namespace qdx::view::testing {
namespace {

using qdx::testing::TempFolder;

constexpr std::size_t kBound = 5000000;

std::shared_ptr<RunBudget> metered_budget(std::size_t bound) {
  RunLimits limits;
  limits.work = bound;
  return std::make_shared<RunBudget>(limits);
}

std::unique_ptr<LoadedDocument> load_here(const std::string& folder, const std::string& name,
                                          const std::shared_ptr<RunBudget>& budget) {
  ReportFolders folders({});
  std::string error;
  std::unique_ptr<LoadedDocument> doc = load_document(folders, budget, folder + "/" + name, error);
  EXPECT_TRUE(doc) << error;
  return doc;
}

// The text without line ends and runs of blanks, as pdftotext cuts it.
std::string without_blanks(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != ' ' && c != '\n' && c != '\f') out += c;
  return out;
}

// The text of each page, as pdftotext ends each with a form feed.
std::vector<std::string> page_texts(const std::string& text) {
  std::vector<std::string> pages;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\f', start)) != std::string::npos; start = end + 1)
    pages.push_back(text.substr(start, end - start));
  return pages;
}

// A document loaded on a run's budgets whose pages may each spend
// `page_work` of the meter.
std::unique_ptr<LoadedDocument> load_with_page_share(const std::string& folder, const std::string& name,
                                                     std::size_t page_work) {
  RunLimits limits;
  limits.page_work = page_work;
  return load_here(folder, name, std::make_shared<RunBudget>(limits));
}

const char kStopped[] = "描画の量が帳票ごとの上限 5000000 を超えるため、ここから先は示しません";
const char kNotShown[] = "描画の量が帳票ごとの上限 5000000 を超えたため";

// Documents heavy in one kind of work each, every one within the other
// budgets: frames of a missing drawing, which no budget but the pages
// counts; characters without a glyph; user-defined characters and DEL;
// texts in 200 sizes, each size a font; the lines of a drawing; 500
// pictures of 100 × 100 decoded, each a file of its own. Each is
// made into a PDF as the command makes it: painting stops at the item that
// finds the meter past its bound, which so passes it by less than the
// largest item of these documents and the running head of a page cost (a
// line of 112 glyphs and a font for its size: 23,300), less than 1 %. The
// page where it stops shows what it drew before the mark, every page after
// it only the mark that it is not shown, and the warning names the line of
// the document where the mark stands.
TEST(ViewerWorkMeter, EveryKindOfHeavyWorkEndsNearTheBoundWithTheMark) {
  struct Case {
    const char* label;
    std::function<std::string(const std::string&)> write;
    const char* drawn;  // what the pages show before the meter stops them
  } cases[] = {
      {"frames of a missing drawing", [](const std::string& f) { return write_missing_drawings(f, 3000); },
       "図面MISSING.PZKが見つかりません"},
      {"bytes that are no character", [](const std::string& f) { return write_byte_form(f, "\xFD", 112, 80, 60); },
       "〓〓〓〓"},
      {"user-defined characters and DEL",
       [](const std::string& f) { return write_byte_form(f, "\xF0\x40\x7F", 37, 80, 60); }, "〓?〓?〓?"},
      {"texts in 200 sizes", [](const std::string& f) { return write_sized_texts(f, 200, 2000, 10); }, "A"},
      {"lines of a drawing", [](const std::string& f) { return write_repeated_drawing(f, 3000); }, nullptr},
      {"pictures decoded", [](const std::string& f) { return write_distinct_pictures(f, 25, 20, 100); }, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TempFolder dir;
    const std::string name = c.write(dir.path());
    const std::unique_ptr<LoadedDocument> doc = load_here(dir.path(), name, metered_budget(kBound));
    ASSERT_TRUE(doc);
    std::vector<const Page*> pages;
    for (const Page& p : doc->pages) pages.push_back(&p);
    QByteArray pdf;
    QString error;
    ASSERT_TRUE(make_pdf(pages, QStringLiteral("meter"), pdf, error)) << error.toStdString();
    const WorkMeter& meter = doc->composed.work->meter();
    EXPECT_GT(meter.used(), kBound);
    EXPECT_LE(meter.used(), kBound + kBound / 100);
    const std::vector<std::string> warnings = doc->composed.work->take_warnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].rfind(name + " ", 0), 0u) << warnings[0];
    ASSERT_NE(warnings[0].find(std::string(" 行目: ") + kStopped), std::string::npos) << warnings[0];
    const std::string line = warnings[0].substr(name.size() + 1, warnings[0].find(" 行目: ") - name.size() - 1);
    EXPECT_TRUE(doc->composed.work->take_warnings().empty());

    dir.write("out.pdf", std::string(pdf.constData(), static_cast<std::size_t>(pdf.size())));
    const std::vector<std::string> texts = page_texts(pdf_text(dir.file("out.pdf")));
    ASSERT_EQ(texts.size(), pages.size());
    int stopped = 0;
    for (int page = 1; page <= static_cast<int>(pages.size()); ++page) {
      SCOPED_TRACE(page);
      const std::string text = without_blanks(texts[static_cast<std::size_t>(page - 1)]);
      const bool mark = text.find(without_blanks(std::string("［") + line + " 行目: " + kStopped + "］")) != std::string::npos;
      const bool not_shown = text.find(without_blanks(kNotShown)) != std::string::npos;
      if (stopped == 0 && mark) stopped = page;
      if (stopped == 0 || page == stopped) {
        EXPECT_FALSE(not_shown);
        if (c.drawn) {
          EXPECT_NE(text.find(c.drawn), std::string::npos);
        }
      } else {
        EXPECT_FALSE(mark);
        EXPECT_NE(text.find(without_blanks(std::string("［") + kNotShown + "（" + line + " 行目、" + std::to_string(stopped) +
                                  " 頁）、この頁は示しません］")),
                  std::string::npos);
        if (c.drawn) {
          EXPECT_EQ(text.find(c.drawn), std::string::npos);
        }
      }
    }
    EXPECT_GT(stopped, 0);
    EXPECT_LT(stopped, static_cast<int>(pages.size()));
  }
}

// "--pdf" says where the meter stopped a document once its pages are
// painted, after the warnings of reading it, and ends with 0 since the PDF
// was made.
TEST(ViewerWorkMeter, TheCommandWarnsWhereTheMeterStoppedADocument) {
  TempFolder dir;
  const std::string name = write_missing_drawings(dir.path(), 3000);
  const ProgramRun r = run_pdf_here(dir.path(), "out.pdf", {name}, metered_budget(kBound));
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const std::string missing = "qdxview: 警告: 01MISS.PDT 3002 行目: 図面 MISSING.PZK が見つかりません\n";
  const std::size_t last_read = r.err.find(missing);
  ASSERT_NE(last_read, std::string::npos);
  const std::size_t stopped = r.err.find(std::string(" 行目: ") + kStopped + "\n");
  ASSERT_NE(stopped, std::string::npos) << r.err.substr(r.err.size() - 500);
  EXPECT_GT(stopped, last_read);
  EXPECT_EQ(r.err.rfind("qdxview: 警告: 01MISS.PDT ", stopped), last_read + missing.size());
  EXPECT_TRUE(dir.exists("out.pdf"));
}

// A page may spend a share of its document's bound only: each page of a
// drawing of 3,000 lines (1,500,000 of work) stops near a bound of
// 1,000,000, after some two thirds of the lines and the page's running
// head, with the mark, and the pages after it are painted all the same.
// One warning says so, at the first.
TEST(ViewerWorkMeter, APageStopsNearItsShareOfTheBound) {
  TempFolder dir;
  const std::string name = write_repeated_drawing(dir.path(), 3000);
  const std::size_t page_work = 1000000;
  const std::unique_ptr<LoadedDocument> doc = load_with_page_share(dir.path(), name, page_work);
  ASSERT_TRUE(doc);
  ASSERT_GE(doc->pages.size(), 100u);
  NullPaintDevice device;
  QPainter painter(&device);
  const WorkMeter& meter = doc->composed.work->meter();
  for (const Page& page : doc->pages) {
    SCOPED_TRACE(page.number);
    const std::size_t before = meter.used();
    paint_page(painter, page);
    EXPECT_GT(meter.used() - before, page_work);
    EXPECT_LE(meter.used() - before, page_work + page_work / 100);
    const DocumentWork::Allowed* allowed = doc->composed.work->allowed(page.number);
    ASSERT_TRUE(allowed);
    EXPECT_EQ(allowed->stop, DocumentWork::Stop::Page);
    EXPECT_NEAR(static_cast<double>(allowed->items), 2000, 20);
    EXPECT_EQ(doc->composed.work->mark(page.number),
              "［" + std::to_string(allowed->line) +
                  " 行目: 描画の量が頁ごとの上限 1000000 を超えるため、この頁のここから先は示しません］");
  }
  EXPECT_FALSE(doc->composed.work->cut());
  EXPECT_EQ(doc->composed.work->take_warnings(),
            std::vector<std::string>{"01DRAW.PDT 3 行目: 描画の量が頁ごとの上限 1000000 を超えるため、1 頁のここから先は"
                                     "示しません（ほかの頁も、上限を超えるところから先は示しません）"});
}

// Decoding a picture is charged to its document's meter, not to the share
// of the page it stands on: a picture is decoded once and kept, and never
// again when the page is painted again. A picture of 1000 × 1000 (1,250,000
// of work to decode, its pixels and what its rows inflate to) on a page
// that may spend 100,000: the page is drawn whole.
TEST(ViewerWorkMeter, DecodingAPictureIsNoPartOfThePagesShare) {
  TempFolder dir;
  const std::string name = write_distinct_pictures(dir.path(), 1, 1, 1000);
  const std::size_t page_work = 100000;
  const std::unique_ptr<LoadedDocument> doc = load_with_page_share(dir.path(), name, page_work);
  ASSERT_TRUE(doc);
  ASSERT_EQ(doc->pages.size(), 1u);
  NullPaintDevice device;
  QPainter painter(&device);
  paint_page(painter, doc->pages[0]);
  const WorkMeter& meter = doc->composed.work->meter();
  EXPECT_GE(meter.used() - meter.drawn(), 1000000u + 1000u * 1001u / 4);
  EXPECT_LT(meter.drawn(), page_work);
  const DocumentWork::Allowed* allowed = doc->composed.work->allowed(1);
  ASSERT_TRUE(allowed);
  EXPECT_EQ(allowed->stop, DocumentWork::Stop::None);
  EXPECT_TRUE(doc->composed.work->take_warnings().empty());
}

// One font for each size texts come in, made at the first painting that
// asks for it and kept for the run, for every document of it: painting the
// pages again, or another document's of the same sizes, makes no font. Each
// page pays for the fonts it uses at its first painting, kept or made. A
// drawing of 2,000 texts in 200 sizes: each size in the fixed font, at the
// scale of the drawing on the page.
TEST(ViewerWorkMeter, AFontIsMadeOnceForEachSizeAndKeptForTheRun) {
  TempFolder dir;
  const std::string name = write_sized_texts(dir.path(), 200, 2000, 3);
  const auto paint_all = [](const LoadedDocument& doc) {
    NullPaintDevice device;
    QPainter painter(&device);
    for (const Page& page : doc.pages) paint_page(painter, page);
  };
  const std::unique_ptr<LoadedDocument> first = load_here(dir.path(), name, nullptr);
  ASSERT_TRUE(first);
  ASSERT_GE(first->pages.size(), 2u);
  give_up_grid_fonts();
  std::size_t before = grid_fonts_made();
  paint_all(*first);
  const std::size_t made = grid_fonts_made() - before;
  EXPECT_GE(made, 200u);
  EXPECT_LE(made, 210u);  // and those of the page's own lines
  for (int again = 0; again < 3; ++again) {
    before = grid_fonts_made();
    paint_all(*first);
    EXPECT_EQ(grid_fonts_made(), before);
  }
  const std::unique_ptr<LoadedDocument> second = load_here(dir.path(), name, nullptr);
  ASSERT_TRUE(second);
  before = grid_fonts_made();
  paint_all(*second);
  EXPECT_EQ(grid_fonts_made(), before);
  EXPECT_EQ(second->composed.work->meter().used(), first->composed.work->meter().used());
  // Each page of a drawing pays for its 200 sizes.
  EXPECT_GE(second->composed.work->meter().used(), second->pages.size() * 200 * work_weight(Work::Font));
}

// The fonts kept stay within their bound however many sizes a run's
// documents draw: three reports of 4,000 sizes each, all different, a page
// of 700 texts each, keep no more than kKeptFonts; a font given up for
// others is made again when a page asks for it.
TEST(ViewerWorkMeter, TheFontsKeptStayWithinTheirBound) {
  const std::shared_ptr<RunBudget> budget = std::make_shared<RunBudget>();
  std::vector<TempFolder> dirs(3);
  std::vector<std::unique_ptr<LoadedDocument>> docs;
  for (int r = 0; r < 3; ++r) {
    const std::string name = write_sized_reports(dirs[r].path(), 1, 4000, 700, 20 + r * 4000).front();
    docs.push_back(load_here(dirs[r].path(), name, budget));
  }
  give_up_grid_fonts();
  NullPaintDevice device;
  QPainter painter(&device);
  const std::size_t before = grid_fonts_made();
  for (const auto& doc : docs) {
    ASSERT_TRUE(doc);
    for (const Page& page : doc->pages) paint_page(painter, page);
    EXPECT_LE(grid_fonts_kept(), kKeptFonts);
  }
  EXPECT_GE(grid_fonts_made() - before, 12000u);
  EXPECT_EQ(grid_fonts_kept(), kKeptFonts);
  const std::size_t made = grid_fonts_made();
  paint_page(painter, docs.front()->pages.front());
  EXPECT_GE(grid_fonts_made() - made, 700u);
  EXPECT_TRUE(docs.front()->composed.work->take_warnings().empty());
}

// A page's share is looked at glyph by glyph inside a text: a drawing's
// one text of 100,000 "x" (2,500,000 of work) on a page that may spend
// 1,000,000 stops inside the text, near the share, with the mark and one
// warning. The PDF shows as many x as that first painting drew, and so
// does a later painting of the page, which charges nothing.
TEST(ViewerWorkMeter, ALongTextStopsInsideWhereThePagesShareRunsOut) {
  TempFolder dir;
  const std::string name = write_long_text(dir.path(), 100000);
  const std::size_t page_work = 1000000;
  const std::unique_ptr<LoadedDocument> doc = load_with_page_share(dir.path(), name, page_work);
  ASSERT_TRUE(doc);
  ASSERT_EQ(doc->pages.size(), 1u);
  const std::vector<const Page*> pages{&doc->pages[0]};
  QByteArray pdf;
  QString error;
  ASSERT_TRUE(make_pdf(pages, QStringLiteral("long"), pdf, error)) << error.toStdString();
  const WorkMeter& meter = doc->composed.work->meter();
  const std::size_t used = meter.used();
  EXPECT_GT(used, page_work);
  EXPECT_LE(used, page_work + page_work / 100);
  const DocumentWork::Allowed* allowed = doc->composed.work->allowed(1);
  ASSERT_TRUE(allowed);
  EXPECT_EQ(allowed->stop, DocumentWork::Stop::Page);
  EXPECT_EQ(allowed->items, 2u);  // the document's head, and the text, the drawing's one record
  EXPECT_GT(allowed->parts, 30000u);
  EXPECT_LT(allowed->parts, 40000u);
  EXPECT_EQ(doc->composed.work->take_warnings(),
            std::vector<std::string>{"01LONG.PDT 3 行目: 描画の量が頁ごとの上限 1000000 を超えるため、1 頁のここから先は"
                                     "示しません（ほかの頁も、上限を超えるところから先は示しません）"});
  for (int painting = 0; painting < 2; ++painting) {
    SCOPED_TRACE(painting);
    if (painting > 0) {
      ASSERT_TRUE(make_pdf(pages, QStringLiteral("long"), pdf, error)) << error.toStdString();
    }
    dir.write("out.pdf", std::string(pdf.constData(), static_cast<std::size_t>(pdf.size())));
    const std::string text = without_blanks(pdf_text(dir.file("out.pdf")));
    EXPECT_EQ(static_cast<std::size_t>(std::count(text.begin(), text.end(), 'x')), allowed->parts);
    EXPECT_NE(text.find(without_blanks("［3 行目: 描画の量が頁ごとの上限 1000000 を超えるため、この頁のここから先は示しません］")),
              std::string::npos);
  }
  EXPECT_EQ(meter.used(), used);
}

// On a screen what a glyph or a shape covers costs as well, as large as the
// window's largest zoom makes it (300 % of 96 dpi here): 2,000 texts "鬱"
// stacked at one place, turned or not, and 2,000 circles as large as their
// drawing, each page well within its share as a PDF paints it (1,050,000
// and 1,000,000 of 15,000,000), stop inside it where a window paints them,
// with the mark; small texts all over the page, as many, do not.
TEST(ViewerWorkMeter, AWindowChargesWhatItemsCoverAtItsLargestZoom) {
  const struct Case {
    const char* label;
    std::function<std::string(const std::string&)> write;
    bool stops;  // on the screen
  } cases[] = {
      {"stacked glyphs", [](const std::string& f) { return write_stacked_glyphs(f, 2000, false); }, true},
      {"turned glyphs", [](const std::string& f) { return write_stacked_glyphs(f, 2000, true); }, true},
      {"circles", [](const std::string& f) { return write_full_circles(f, 2000); }, true},
      {"small texts", [](const std::string& f) { return write_sized_texts(f, 1, 2000, 1); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    for (const double scale : {0.0, 3 * 96 / 1440.0}) {
      SCOPED_TRACE(scale);
      TempFolder dir;
      RunLimits limits;
      limits.screen_scale = scale;
      const std::unique_ptr<LoadedDocument> doc =
          load_here(dir.path(), c.write(dir.path()), std::make_shared<RunBudget>(limits));
      ASSERT_TRUE(doc);
      ASSERT_EQ(doc->pages.size(), 1u);
      NullPaintDevice device;
      QPainter painter(&device);
      paint_page(painter, doc->pages[0]);
      const WorkMeter& meter = doc->composed.work->meter();
      const DocumentWork::Allowed* allowed = doc->composed.work->allowed(1);
      ASSERT_TRUE(allowed);
      if (scale > 0 && c.stops) {
        EXPECT_EQ(allowed->stop, DocumentWork::Stop::Page);
        EXPECT_LT(allowed->items, 1000u);
        EXPECT_GT(meter.drawn() + meter.screen(), limits.page_work);
        EXPECT_LE(meter.drawn() + meter.screen(), limits.page_work + limits.page_work / 20);
      } else {
        EXPECT_EQ(allowed->stop, DocumentWork::Stop::None);
        EXPECT_LT(meter.drawn() + meter.screen(), limits.page_work / 5);
      }
      // The document's bound holds what a PDF or a printer paints.
      EXPECT_EQ(meter.used(), meter.drawn());
    }
  }
}

}  // namespace
}  // namespace qdx::view::testing
