// The work painting a document does, measured where it is done. The other
// budgets (document_budget.h) count what a document makes: lines, drawing
// records, pictures, pages. What painting them costs also depends on how:
// a character drawn on its own, a font for a size, a picture decoded, a
// glyph or a circle as large as the page on a screen. Each such kind was
// found only once a document made it heavy. So the painter and the picture
// decoders charge one meter per document for the work they actually do, at
// the place where they do it, and past its bound drawing stops: a kind of
// work nobody has thought of yet still ends near that bound. A page may
// spend a share of it only, so that no page takes long to paint, however
// often the window paints it.
//
// A page is painted item by item (a line of a form, a line of a heading, a
// record of a drawing, …), and an item that may hold any number of glyphs
// (a drawing's text) part by part. Its first painting charges the meter
// and settles how much of the page is drawn: all of it while the meter is
// within its bounds; otherwise the items before the one that found it past
// a bound, or, where an item's own glyphs took it there, that item as far
// as the glyph that did. Every later painting (the window paints its page
// again whenever it is shown, scrolled or zoomed, and may have opened page
// 500 first) draws as much, charges nothing and so never runs the meter
// out: a page looks the same at every painting. Where a page stops, a mark
// says why; the first stop of a document for each bound is also said once
// in a warning. Past the document's bound the rest of the document is not
// shown; past a page's, the rest of that page.
//
// On a screen what an item costs grows with what it covers: a glyph's
// outline and box, a stroke's length, a picture's area. A document that a
// window paints is charged that too, as large as the largest zoom of the
// window makes it (DocumentWork::screen_scale, screen_cost.h), against each
// page's share: so the items a page settles keep every later painting of it
// short, at any zoom. A PDF or a printer rasterizes nothing here.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace qdx::view {

// What the meter counts, each weighed by about how long it takes in tens
// of nanoseconds (a Release build, a PDF: a glyph placed in a run 250 ns,
// a call of the painter 5 µs with what the PDF makes of it; a font a page
// uses, made for its size or found again, up to 10 µs on a screen with its
// first glyphs drawn, counted twice; a pixel decoded 10 ns, four bytes
// inflated as many: a PNG of eight-bit samples decodes in some 18 ns a
// pixel, a JPEG in 13). A screen's rasterizing is counted in tens of
// nanoseconds already.
enum class Work : unsigned char {
  Call,      // a call of the painter that draws (a glyph run, a line, a text, a picture)
  Glyph,     // a glyph placed or a character laid out
  Font,      // a font a page uses, for a face at a size
  Pixel,     // a pixel decoded
  Inflated,  // four bytes inflated
  Screen,    // ten nanoseconds of a screen's rasterizing at the window's largest zoom
};

constexpr std::size_t work_weight(Work kind) {
  switch (kind) {
    case Work::Call: return 500;
    case Work::Glyph: return 25;
    case Work::Font: return 2000;
    case Work::Pixel: return 1;
    case Work::Inflated: return 1;
    case Work::Screen: return 1;
  }
  return 1;
}

// The bound of one document's work: about what painting the whole largest
// run of the system costs (474,221,075 for its 3,559 pages when the bound
// was set, some 5 s of a PDF), so that one document may be as heavy as all
// of it; more than five times its heaviest document (its report of the
// other forces, 888 pages of tables and drawings: 89,928,175).
// viewer/tests/largest_run_test.cpp holds that document to a fifth of it.
constexpr std::size_t kMaxDocumentWork = 500000000;
// The bound of one page's work: ten times the heaviest page of that run (a
// page of the check list, 1,440,750; 2,050,037 with what a screen at the
// window's largest zoom costs besides), some 0.15 s of a PDF and at most a
// few tenths of a second on the screen, whatever the page draws and at any
// zoom. Decoding its pictures is not part of it: a picture is decoded once
// and kept (picture_cache.h), so that it never comes again when the page is
// painted again, and the budget of pictures' pixels holds it already. A
// screen's rasterizing is part of it alone: the window paints a page at a
// time, and the document's bound stands for painting all of it into a PDF
// or for a printer.
constexpr std::size_t kMaxPageWork = 15000000;

class WorkMeter {
 public:
  explicit WorkMeter(std::size_t limit) : limit_(limit) {}

  void charge(Work kind, std::size_t amount) {
    const std::size_t work = amount * work_weight(kind);
    if (kind == Work::Screen) {
      screen_ += work;
      return;
    }
    used_ += work;
    if (kind != Work::Pixel && kind != Work::Inflated) drawn_ += work;
  }
  std::size_t used() const { return used_; }
  // What drawing took of it, without decoding.
  std::size_t drawn() const { return drawn_; }
  // What a screen's rasterizing took besides, which a page's share alone
  // counts.
  std::size_t screen() const { return screen_; }
  std::size_t limit() const { return limit_; }
  bool passed() const { return used_ > limit_; }

 private:
  std::size_t limit_;
  std::size_t used_ = 0;
  std::size_t drawn_ = 0;
  std::size_t screen_ = 0;
};

// The work of one document: its meter, what each page was allowed at its
// first painting, where drawing stopped.
class DocumentWork {
 public:
  // `screen_scale`: the screen pixels a twip of the page takes at the
  // largest zoom of the window that paints the document (0: none does).
  DocumentWork(std::string file_name, std::size_t limit, std::size_t page_limit, double screen_scale = 0)
      : file_name_(std::move(file_name)), meter_(limit), page_limit_(page_limit), screen_scale_(screen_scale) {}

  const WorkMeter& meter() const { return meter_; }
  WorkMeter& meter() { return meter_; }
  std::size_t page_limit() const { return page_limit_; }
  double screen_scale() const { return screen_scale_; }

  // Why a page stopped: past the document's bound, or past its own.
  enum class Stop : unsigned char { None, Document, Page };
  // What a page's first painting settled: the items it draws (a page that
  // drew all of its items may draw any number) and of the last of them as
  // many parts (where that item's own parts took the meter past a bound;
  // any number otherwise), why it stops after them, and at the item of
  // which line of the document's file.
  struct Allowed {
    std::size_t items = 0;
    std::size_t parts = 0;
    Stop stop = Stop::None;
    int line = 0;
  };
  const Allowed* allowed(int page) const;
  void allow(int page, const Allowed& allowed) { allowed_[page] = allowed; }

  // Whether the meter stopped the document (not a page only).
  bool cut() const { return cut_page_ > 0; }
  // The mark of a page that stopped (UTF-8).
  std::string mark(int page) const;

  // The warnings of the first stops for each bound, once each.
  std::vector<std::string> take_warnings();

 private:
  friend class PagePainting;
  // A page's first painting stopped for `stop` at line `line`.
  void note_stop(int page, Stop stop, int line);

  std::string file_name_;
  WorkMeter meter_;
  std::size_t page_limit_;
  double screen_scale_;
  std::map<int, Allowed> allowed_;
  int cut_page_ = 0, cut_line_ = 0;
  bool page_cut_ = false;
  std::vector<std::string> warnings_;
};

// One painting of one page of a document (none: nothing counted, every
// item drawn), from its first item to its last or to where it stops. While
// the first painting of a page stands, the work done is charged to the
// document's meter (charge_work).
class PagePainting {
 public:
  PagePainting(DocumentWork* work, int page);
  ~PagePainting();
  PagePainting(const PagePainting&) = delete;
  PagePainting& operator=(const PagePainting&) = delete;

  // Whether the next item is drawn; once not, no later one is.
  bool next();
  // Whether the page stopped, before an item or inside one: what comes
  // next is its mark.
  bool stopped() const { return stopped_; }
  // The mark where the page stopped, at the item of line `line` of the
  // document's file (UTF-8).
  std::string stop(int line);

 private:
  friend bool next_part();
  bool part();
  // Whether the meter is past a bound, at the first painting; `allowed_`
  // then says which.
  bool past_bound();
  // Ends the page after what is drawn of it.
  void end_here();

  DocumentWork* work_;
  int page_;
  bool first_ = false;
  // What drawing and a screen's rasterizing had taken of the meter when the
  // first painting began.
  std::size_t start_ = 0, screen_start_ = 0;
  DocumentWork::Allowed allowed_;
  std::size_t drawn_ = 0;  // items begun
  std::size_t parts_ = 0;  // parts of the item begun last
  bool stopped_ = false;
  WorkMeter* charged_before_;
  DocumentWork* painted_before_;
  PagePainting* painting_before_;
};

// Whether the next part of the item being drawn (a glyph of a text) is
// drawn: always while no page is being painted, and for the mark where a
// page stopped. Once not, the item ends there, and the page stops after it
// (PagePainting::stopped).
bool next_part();

// Charges the meter of the page being painted for the first time; nothing
// when none is.
void charge_work(Work kind, std::size_t amount);
// Whether a page's first painting is being charged now.
bool charging();
// The document whose page is being painted (nullptr: none).
DocumentWork* document_painted();
// The screen pixels a twip of the page takes at the largest zoom of its
// window while a page of a document a window paints is charged; 0 while
// none is.
double screen_charged();
// How many first paintings of pages have begun: what is charged once a
// page (a font it uses) tells a page from the one before by it.
std::size_t first_paintings();

}  // namespace qdx::view
