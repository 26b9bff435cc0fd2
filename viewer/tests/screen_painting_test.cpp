// Painting on a screen: the window paints what it exposes and leaves out
// what it does not, which looks the same where it shows; it never zooms
// past the largest zoom its pages are charged for; what the fonts it keeps
// hold of the screen's glyphs stays within its bound, however many sizes
// the pages paged through come in; and a name a line gives is quoted short
// in the notes a page draws, however long the line.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>
#if defined(__SANITIZE_ADDRESS__)
// The AddressSanitizer's runtime (sanitizer/allocator_interface.h, which
// the compiler does not always install).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

#include "platform/fs/tests/temp_folder.h"
#include "platform/ui/qt_test_environment.h"
#include "viewer/fonts.h"
#include "viewer/page_geometry.h"
#include "viewer/page_painter.h"
#include "viewer/page_view.h"
#include "viewer/report_set.h"
#include "viewer/screen_painting.h"
#include "viewer/tests/costly_painting.h"
#include "viewer/tests/viewer_run.h"
#include "viewer/text_painter.h"
#include "viewer/viewer_window.h"

namespace qdx::view::testing {
namespace {

using qdx::testing::TempFolder;

constexpr double kScale = 0.08;  // pixels per twip: a page 952 pixels wide

// A page painted on a white image as the window paints it, the image
// exposing `exposed` only (an empty region: all of it).
QImage painted(const Page& page, const QRegion& exposed) {
  QImage image(static_cast<int>(kPageWidth * kScale), static_cast<int>(kPageHeight * kScale), QImage::Format_RGB32);
  image.fill(Qt::white);
  if (!exposed.isEmpty()) image.paintEngine()->setSystemClip(exposed);
  QPainter painter(&image);
  painter.scale(kScale, kScale);
  paint_page(painter, page);
  painter.end();
  return image;
}

// How far two pictures differ within `box` at most, in levels of a colour.
// An outline that crosses the edge of what is exposed is smoothed a level
// or three apart along that edge (Qt's rasterizing); a line or glyph left
// out differs by a hundred and more.
int largest_difference(const QImage& a, const QImage& b, const QRect& box) {
  int most = 0;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
    }
  return most;
}

// Where the window exposes a part of its page, a box outside it is not
// drawn, one inside it or touching it is: a line's box, without width,
// counts a few pixels round it.
TEST(ViewerScreenPainting, WhatIsNotExposedIsNotDrawn) {
  QImage image(400, 400, QImage::Format_RGB32);
  image.paintEngine()->setSystemClip(QRegion(100, 100, 100, 100));
  QPainter painter(&image);
  const ScreenPage page(painter);
  painter.scale(2, 2);  // the box's units are half a pixel
  const struct {
    QRectF box;
    bool shown;
  } cases[] = {
      {QRectF(60, 60, 20, 20), true},   // within
      {QRectF(0, 0, 40, 40), false},    // above and to the left
      {QRectF(120, 0, 20, 200), false},  // to the right
      {QRectF(0, 0, 200, 200), true},   // over all of it
      {QRectF(101, 0, 0, 200), true},   // a line just past its right edge
      {QRectF(110, 0, 0, 200), false},  // a line well past it
  };
  for (const auto& c : cases) EXPECT_EQ(exposed(painter, c.box), c.shown) << c.box.x() << " " << c.box.y();
  painter.end();
  // A PDF or a printer draws everything.
  QImage whole(400, 400, QImage::Format_RGB32);
  QPainter all(&whole);
  const ScreenPage all_of_it(all);
  EXPECT_TRUE(exposed(all, QRectF(-1000, -1000, 1, 1)));
}

// The example's reports of forms and drawings, each page painted where a
// band across it is exposed: within the band it looks as the page painted
// whole does, but for the smoothing along the band's edges; outside it
// nothing is drawn.
TEST(ViewerScreenPainting, WhatIsExposedLooksAsThePageDoes) {
  const std::string& folder = example_run_folder();
  for (const char* report : {"01HAATSU.PDT", "03JIJYU.PDT", "11SHIJI.PDT"}) {
    SCOPED_TRACE(report);
    ReportFolders folders({QDX_PROGRAM_DIR});
    std::string error;
    const std::unique_ptr<LoadedDocument> doc =
        load_document(folders, nullptr, folder + "/" + report, error);
    ASSERT_TRUE(doc) << error;
    for (const Page& page : doc->pages) {
      SCOPED_TRACE(page.number);
      const QImage whole = painted(page, QRegion());
      const QRect band(0, whole.height() / 3, whole.width() * 2 / 3, whole.height() / 4);
      const QImage part = painted(page, QRegion(band));
      EXPECT_LE(largest_difference(part, whole, band), 8);
      QImage outside = part;
      QPainter blank(&outside);
      blank.fillRect(band, Qt::white);
      blank.end();
      QImage white(part.size(), part.format());
      white.fill(Qt::white);
      EXPECT_EQ(outside, white);
    }
  }
}

// The view shows a page at 300 % at most, fitted or chosen, however wide
// it is; the window charges its pages' painting as that zoom draws them.
TEST(ViewerScreenPainting, TheViewNeverZoomsPastItsLargestZoom) {
  PageView view;
  view.show();
  view.resize(6000, 800);
  view.set_fit(PageView::Fit::Width);
  EXPECT_EQ(view.zoom(), PageView::kLargestZoom);
  view.set_zoom(8);
  EXPECT_EQ(view.zoom(), PageView::kLargestZoom);
  EXPECT_DOUBLE_EQ(view.largest_scale(), PageView::kLargestZoom * view.logicalDpiX() / 1440.0 * view.devicePixelRatioF());

  TempFolder dir;
  const auto budget = std::make_shared<RunBudget>();
  ViewerWindow window(dir.path(), budget);
  EXPECT_GT(budget->screen_scale, 0);
  EXPECT_EQ(budget->screen_scale, window.page_view()->largest_scale());
}

// The bytes the process's heap holds now: Qt's caches of glyphs are among
// them.
std::size_t heap_in_use() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
#endif
}

// What paging through a folder's reports with "次頁" at 300 % holds after
// each page shown: the fonts made so far and kept, what they hold of the
// screen's glyphs, and the heap.
struct Held {
  std::size_t made = 0, kept = 0, screen = 0, heap = 0;
};
std::vector<Held> page_through(const std::string& folder) {
  ViewerWindow window(folder);
  window.resize(1200, 900);
  window.show();
  QComboBox* zoom = window.findChild<QComboBox*>();
  zoom->setCurrentIndex(zoom->count() - 1);
  QAction* next = nullptr;
  for (QAction* action : window.findChildren<QAction*>())
    if (action->text().startsWith(QStringLiteral("次頁"))) next = action;
  std::vector<Held> held;
  if (!next) return held;
  for (QApplication::processEvents();; QApplication::processEvents()) {
    held.push_back(Held{grid_fonts_made(), grid_fonts_kept(), grid_fonts_screen_bytes(), heap_in_use()});
    if (!next->isEnabled()) break;
    next->trigger();
  }
  return held;
}

// Pages of 200 kanji each in a size of its own, all shown at once at
// 300 %, some 49 pixels high: each page makes a font, in which the screen
// keeps some 450 KB of glyphs (200 of 49 x 49 pixels, with what Qt keeps
// for each glyph and for the font). Paged through without a bound, the
// heap grows by what the fonts kept are said to hold, within a fifth. On a
// bound of 2 MB what the fonts kept hold stays within it at every page,
// they are never more than the bound holds, and the heap stays where it
// was once the bound is reached (it grows by less than a tenth of what the
// later pages drew), though every page made a font of its own. On a bound
// smaller than a page's glyphs the window keeps the font of the page shown.
TEST(ViewerScreenPainting, PagingThroughManySizesKeepsTheWindowsMemoryFlat) {
  constexpr std::size_t kLeastPage = 400 << 10, kMostPage = 500 << 10;
  TempFolder few, many;
  write_kanji_pages(few.path(), 1, 8, 200, 120);
  write_kanji_pages(many.path(), 1, 40, 200, 200);
  give_up_grid_fonts();
  const std::vector<Held> unbound = page_through(few.path());
  ASSERT_EQ(unbound.size(), 8u);
  const Held& first = unbound.front();
  const Held& last = unbound.back();
  EXPECT_EQ(last.made - first.made, 7u);
  EXPECT_EQ(last.kept - first.kept, 7u);
  const double said = static_cast<double>(last.screen - first.screen);
  EXPECT_GT(said, 7.0 * kLeastPage);
  EXPECT_LT(said, 7.0 * kMostPage);
  const double grown = static_cast<double>(last.heap) - static_cast<double>(first.heap);
  EXPECT_GT(grown, 0.8 * said);
  EXPECT_LT(grown, 1.2 * said);

  // A bound smaller than one page's glyphs keeps the fonts of the page
  // being painted all the same: none is made twice in one painting.
  for (const std::size_t bound : {std::size_t{2} << 20, std::size_t{64} << 10}) {
    SCOPED_TRACE(bound);
    give_up_grid_fonts();
    bound_grid_fonts_screen_bytes(bound);
    const std::vector<Held> bounded = page_through(many.path());
    bound_grid_fonts_screen_bytes();
    give_up_grid_fonts();
    ASSERT_EQ(bounded.size(), 40u);
    const std::size_t most_kept = std::max<std::size_t>(1, bound / kLeastPage);
    for (std::size_t k = 0; k < bounded.size(); ++k) {
      SCOPED_TRACE(k);
      if (k > 0) {
        EXPECT_EQ(bounded[k].made, bounded[k - 1].made + 1);
      }
      EXPECT_LE(bounded[k].screen, std::max(bound, kMostPage));
      EXPECT_LE(bounded[k].kept, most_kept);
    }
    const std::size_t reached = most_kept + 1;
    EXPECT_LT(static_cast<double>(bounded.back().heap) - static_cast<double>(bounded[reached].heap),
              0.1 * static_cast<double>((bounded.size() - 1 - reached) * kLeastPage));
  }
}

// `count` (up to 2,820) different kanji of CP932's first level.
std::string kanji_text(int count) {
  std::string text;
  for (int n = 0; n < count; ++n) {
    const int trail = n % 188;
    text += static_cast<char>(0x89 + n / 188);
    text += static_cast<char>(trail < 63 ? 0x40 + trail : 0x80 + trail - 63);
  }
  return text;
}

// What a screen keeps of the glyphs the viewer draws, as Qt itself keeps
// them: a text of 300 different kanji drawn on an image (the raster engine
// a window paints with) stretched, turned, sheared, zoomed and at a device
// pixel ratio of 2, each time in fonts made anew. Where Qt keeps the
// glyphs, the heap grows by what the fonts kept are said to hold of them,
// within a fifth; where it fills their outlines instead, the heap grows by
// less than a tenth of what keeping them would take, and the fonts are
// said to hold no more. The sizes lie on either side of Qt's bound, some
// between the mean of a glyph's sides and its longer side, where a rule by
// the longer side would count nothing of what Qt keeps.
TEST(ViewerScreenPainting, WhatTheFontsAreSaidToHoldIsWhatQtKeeps) {
  constexpr int kGlyphs = 300, kPerLine = 15;
  const auto turned = [](double degrees, double wide) {
    QTransform t;
    t.rotate(degrees);
    return t.scale(wide, 1);  // stretched along the text, then turned, as a drawing's text is
  };
  struct Case {
    const char* what;
    int pixels;
    QTransform t;
    double ratio;  // the device's pixels for each of its own
    bool kept;
  };
  const Case cases[] = {
      {"plain", 57, QTransform(), 1, true},
      {"plain, too large", 71, QTransform(), 1, false},
      {"stretched 1.5: longer side 72, mean 59", 48, QTransform::fromScale(1.5, 1), 1, true},
      {"stretched 1.5: mean 73", 60, QTransform::fromScale(1.5, 1), 1, false},
      {"narrowed 0.6: longer side 80, mean 62", 80, QTransform::fromScale(0.6, 1), 1, true},
      {"narrowed 0.6: longer side 95, mean 74", 95, QTransform::fromScale(0.6, 1), 1, false},
      {"turned 30 degrees", 55, turned(30, 1), 1, true},
      {"turned 45 degrees", 52, turned(45, 1), 1, true},
      {"turned 30 degrees, too large", 70, turned(30, 1), 1, false},
      {"turned 120 degrees and stretched 1.5: mean 61", 50, turned(120, 1.5), 1, true},
      {"sheared", 40, QTransform(1, 0, 0.4, 1, 0, 0), 1, true},
      {"sheared, too large", 70, QTransform(1, 0, 0.4, 1, 0, 0), 1, false},
      {"zoomed 2", 31, QTransform::fromScale(2, 2), 1, true},
      {"zoomed 2, too large", 34, QTransform::fromScale(2, 2), 1, false},
      {"device pixel ratio 2", 29, QTransform(), 2, true},
      {"device pixel ratio 2, too large", 35, QTransform(), 2, false},
      {"device pixel ratio 2, stretched 1.5", 23, QTransform::fromScale(1.5, 1), 2, true},
  };
  const std::string text = kanji_text(kGlyphs);
  // The glyphs' boxes are measured once, when a character is first drawn:
  // before anything is counted here.
  for (std::size_t i = 0; i < text.size(); i += 2) grid_glyph(cp932_char(text.substr(i, 2)));
  // The text lies round the middle of the image, whole on it however it is
  // turned.
  QImage image(2400, 2400, QImage::Format_ARGB32_Premultiplied);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    give_up_grid_fonts();
    image.setDevicePixelRatio(c.ratio);
    image.fill(Qt::white);
    const std::size_t said_before = grid_fonts_screen_bytes(), heap_before = heap_in_use();
    QPainter painter(&image);
    painter.translate(1200 / c.ratio, 1200 / c.ratio);
    painter.setTransform(c.t, true);
    const double left = -c.pixels * kPerLine / 2.0, top = -c.pixels * kGlyphs / kPerLine / 2.0;
    for (int k = 0; k < kGlyphs; k += kPerLine)
      draw_grid_text(painter, plain_text(text.substr(2 * k, 2 * kPerLine)), left, top + c.pixels * (1 + k / kPerLine),
                     c.pixels / 2.0, c.pixels);
    painter.end();
    const double said = static_cast<double>(grid_fonts_screen_bytes()) - static_cast<double>(said_before);
    const double grown = static_cast<double>(heap_in_use()) - static_cast<double>(heap_before);
    // About what keeping them takes: 100 bytes and most of an em square
    // for each glyph.
    const double sides = c.pixels * c.ratio * std::sqrt(std::fabs(c.t.determinant()));
    const double keeping = kGlyphs * (100 + 0.7 * sides * sides);
    SCOPED_TRACE("said to hold " + std::to_string(said) + ", the heap grown by " + std::to_string(grown));
    if (c.kept) {
      EXPECT_GT(grown, 0.5 * keeping);
      EXPECT_GT(said, 0.8 * grown);
      EXPECT_LT(said, 1.2 * grown);
    } else {
      EXPECT_LT(grown, 0.1 * keeping);
      EXPECT_LT(said, 0.1 * keeping);
    }
  }
  give_up_grid_fonts();
}

// A form, a drawing or a picture named by a line of 10,000 bytes: the
// notes its page draws, and the warnings, quote its first 60 bytes and "…".
TEST(ViewerScreenPainting, ALongNameIsQuotedShort) {
  TempFolder dir;
  const std::string form(10000, 'F'), drawing = std::string(10000, 'D') + ".PZK", picture(10000, 'P');
  dir.write("01A.PDT", report_fixture("名前", "$0  " + form + "\n$0                  " + drawing +
                                                  "\n$0                  PICS.PZK\n$E\n"));
  dir.write("01AA.PZA", "PICS.PZK\r\n45 28\r\nB 0 0 2800 2800 1 0\r\n" + picture + "\r\n$E\r\n");
  const ProgramRun r = run_pdf_here(dir.path(), "out.pdf", {"01A.PDT"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  for (char c : {'F', 'D', 'P'}) {
    EXPECT_EQ(r.err.find(std::string(61, c)), std::string::npos) << r.err.substr(0, 300);
    EXPECT_NE(r.err.find(std::string(60, c) + "…"), std::string::npos) << r.err.substr(0, 500);
  }
  std::string text;
  for (char c : pdf_text(dir.file("out.pdf")))
    if (c != '\n' && c != ' ') text += c;
  EXPECT_NE(text.find("様式" + std::string(60, 'F') + "…"), std::string::npos) << text.substr(0, 500);
  EXPECT_NE(text.find("図面" + std::string(60, 'D') + "…が見つかりません"), std::string::npos) << text.substr(0, 500);
  EXPECT_NE(text.find("絵" + std::string(60, 'P') + "…がありません"), std::string::npos) << text.substr(0, 500);
  for (char c : {'F', 'D', 'P'}) EXPECT_EQ(text.find(std::string(61, c)), std::string::npos);
}

}  // namespace
}  // namespace qdx::view::testing
