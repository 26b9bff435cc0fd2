// How much one run of the viewer may make of what its reports name: the
// PDF of a command, or everything a window opens. Every file the viewer
// reads is bounded, but a small document may place a large form, repeat a
// header form on every page, draw a large drawing or picture many times,
// carry a title or heading of megabytes, or start a page thousands of
// times; and a folder of such documents, or one document named many times,
// multiplies each of these. So the budgets count what is made and painted,
// and hold for the whole run: every document of it spends from the same
// budgets. Past a budget what is left out is marked on the page where it
// begins and named in the warnings, and the rest is still shown. What
// painting it all costs, however it comes about, is held by a meter of
// each document's work (work_meter.h).
//
// The budgets stand at least twice above what the largest run of the system
// makes: the engine's reports of the largest document
// (examples/largest_document.h: 24 cases, 15 check points, 20 blocks, 20
// other forces a case at every point, five ground sections, the limit
// states, both methods' reports, the backfill or the anchors, the cellular
// check) and the reports the main program's studies write beside them
// (viewer/tests/largest_run.h). Under either standard, with the backfill or
// the anchors, they made at most 3,559 pages, 141,634 lines (forms, tables,
// headings and the header forms repeated), 1,078,029 drawing records and
// bytes of drawing text and 28,686 bytes of headings when the budgets were
// set, with titles of 30 bytes; the trial report draws one picture, the
// graph of its window, which is smaller than the screen: at most 33,177,600
// pixels on one of 7680 x 4320. The viewer's tests hold that run to half
// of every budget. No file of it comes near the bounds of one file either:
// the largest report has 4.4 MB and 48,435 items, the largest drawing
// bundle 122,472 lines.
#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "viewer/reader/work_meter.h"

namespace qdx::view {

// Lines of forms, tables, notes and headings, a header form's lines on
// every page it is repeated on; a line wider than half the widest counts as
// two (kWideLineColumns, composed_document.h).
constexpr std::size_t kMaxPlacedLines = 320000;
// Drawings: their records and the bytes of their texts, counted each time
// one is drawn (a text is drawn and measured glyph by glyph).
constexpr std::size_t kMaxDrawingSize = 2500000;
constexpr std::size_t kMaxHeadingBytes = 128 * 1024;  // text of the headings and chapters
constexpr std::size_t kMaxTitleBytes = 512;           // line 1, of each document
// Pictures: the pixels they decode to and how many are drawn, each time one
// is drawn; no picture larger than kMaxPictureSide a side is decoded.
constexpr std::size_t kMaxPicturePixels = 80000000;
constexpr std::size_t kMaxPictures = 1000;
constexpr int kMaxPictureSide = 8000;
constexpr std::size_t kLargestPicture = static_cast<std::size_t>(kMaxPictureSide) * kMaxPictureSide;
constexpr std::size_t kMaxPages = 8000;

// One budget as the documents of a run spend it. A budget that runs out for
// good (`until_refused`) gives nothing more once it has refused something,
// so that everything after the first thing left out is left out too and one
// mark can say what is missing from there on; the others refuse only what
// does not fit.
class Allowance {
 public:
  Allowance(std::size_t limit, bool until_refused) : limit_(limit), until_refused_(until_refused) {}

  // What may still be taken.
  std::size_t room() const { return spent_ ? 0 : limit_ - used_; }
  // Takes `amount` when it fits in the room; otherwise refuses it.
  bool take(std::size_t amount);
  // Refuses what was found not to fit without taking it.
  void refuse();
  std::size_t limit() const { return limit_; }
  std::size_t used() const { return used_; }
  // How many times it refused something.
  std::size_t refusals() const { return refusals_; }

 private:
  std::size_t limit_;
  bool until_refused_;
  std::size_t used_ = 0;
  bool spent_ = false;
  std::size_t refusals_ = 0;
};

// What one document was refused of one budget, for its mark and warning.
class Refusals {
 public:
  void add(std::size_t amount, int line);
  bool any() const { return items_ > 0; }
  std::size_t items() const { return items_; }
  std::size_t amount() const { return amount_; }
  int first_line() const { return first_line_; }

 private:
  std::size_t items_ = 0;
  std::size_t amount_ = 0;
  int first_line_ = 0;
};

// The sizes of a run's budgets: the program's own unless said otherwise. A
// run of other sizes (the tests' small ones) goes past them in the same
// way, and its marks and warnings name its own sizes.
struct RunLimits {
  std::size_t lines = kMaxPlacedLines;
  std::size_t drawings = kMaxDrawingSize;
  std::size_t headings = kMaxHeadingBytes;
  std::size_t picture_pixels = kMaxPicturePixels;
  std::size_t pictures = kMaxPictures;
  std::size_t pages = kMaxPages;
  std::size_t work = kMaxDocumentWork;  // of each document (work_meter.h)
  std::size_t page_work = kMaxPageWork;  // of each page
  // The screen pixels a twip of the page takes at the largest zoom of the
  // window whose run it is; 0 for a PDF's or a printer's, which rasterize
  // nothing here.
  double screen_scale = 0;
};

// What a picture file's header says it decodes to, in pixels; or why it
// cannot be drawn (UTF-8), with no pixels: it is drawn as a frame.
struct PictureMeasure {
  std::size_t pixels = 0;
  std::string unreadable;
};

// The budgets of one run, shared by every document it loads.
struct RunBudget {
  RunBudget() : RunBudget(RunLimits{}) {}
  explicit RunBudget(const RunLimits& limits)
      : lines{limits.lines, true},
        drawings{limits.drawings, false},
        headings{limits.headings, true},
        picture_pixels{limits.picture_pixels, false},
        pictures{limits.pictures, false},
        pages{limits.pages, true},
        document_work(limits.work),
        page_work(limits.page_work),
        screen_scale(limits.screen_scale) {}

  Allowance lines;
  Allowance drawings;
  Allowance headings;
  Allowance picture_pixels;
  Allowance pictures;
  Allowance pages;
  // The bounds of each document's meter of work, and of each page's share.
  std::size_t document_work;
  std::size_t page_work;
  double screen_scale;
  // What each picture file was found to be when it was measured, by path:
  // a picture named again is not read again to be counted.
  std::map<std::string, PictureMeasure> picture_sizes;

  // How many times any of them refused something: a document loaded while
  // this grew was cut.
  std::size_t refusals() const {
    return lines.refusals() + drawings.refusals() + headings.refusals() + picture_pixels.refusals() +
           pictures.refusals() + pages.refusals();
  }
};

}  // namespace qdx::view
