// The work painting a document does, measured where it is done. The other
// budgets (document_budget.h) count what a document makes: lines, drawing
// records, pictures, pages. What painting them costs also depends on how:
// a character drawn on its own, a font made for a size, a picture decoded.
// Each such kind was found only once a document made it heavy. So the
// painter and the picture decoders charge one meter per document for the
// work they actually do, at the place where they do it, and past its bound
// drawing stops: a kind of work nobody has thought of yet still ends near
// that bound. A page may spend a share of it only, so that no page takes
// long to paint, however often the window paints it.
//
// A page is painted item by item (a line of a form, a line of a heading, a
// record of a drawing, …). Its first painting charges the meter and settles
// how many of its items the page draws: all of them while the meter is
// within its bounds, those before the item that found it past one
// otherwise. Every later painting (the window paints its page again
// whenever it is shown, scrolled or zoomed, and may have opened page 500
// first) draws as many items, charges nothing and so never runs the meter
// out: a page looks the same at every painting. Where a page stops, a mark
// says why; the first stop of a document for each bound is also said once
// in a warning. Past the document's bound the rest of the document is not
// shown; past a page's, the rest of that page.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qdx::view {

// What the meter counts, each weighed by about how long it takes in tens
// of nanoseconds (a Release build, a PDF: a glyph placed in a run 250 ns,
// a call of the painter 5 µs with what the PDF makes of it, a font made
// for a size 10 µs and the few kilobytes it keeps, which weigh more; a
// pixel decoded 10 ns, four bytes inflated as many: a PNG of eight-bit
// samples decodes in some 18 ns a pixel, a JPEG in 13).
enum class Work : unsigned char {
  Call,      // a call of the painter that draws (a glyph run, a line, a text, a picture)
  Glyph,     // a glyph placed or a character laid out
  Font,      // a font made for a size
  Pixel,     // a pixel decoded
  Inflated,  // four bytes inflated
};

constexpr std::size_t work_weight(Work kind) {
  switch (kind) {
    case Work::Call: return 500;
    case Work::Glyph: return 25;
    case Work::Font: return 20000;
    case Work::Pixel: return 1;
    case Work::Inflated: return 1;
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
// page of the check list, 1,440,750), some 0.15 s of a PDF and at most a few
// tenths of a second on the screen, whatever the page draws. Decoding its
// pictures is not part of it: a picture is decoded once and kept
// (picture_cache.h), so that it never comes again when the page is painted
// again, and the budget of pictures' pixels holds it already.
constexpr std::size_t kMaxPageWork = 15000000;

class WorkMeter {
 public:
  explicit WorkMeter(std::size_t limit) : limit_(limit) {}

  void charge(Work kind, std::size_t amount) {
    const std::size_t work = amount * work_weight(kind);
    used_ += work;
    if (kind != Work::Pixel && kind != Work::Inflated) drawn_ += work;
  }
  std::size_t used() const { return used_; }
  // What drawing took of it, without decoding.
  std::size_t drawn() const { return drawn_; }
  std::size_t limit() const { return limit_; }
  bool passed() const { return used_ > limit_; }

 private:
  std::size_t limit_;
  std::size_t used_ = 0;
  std::size_t drawn_ = 0;
};

// What the painter keeps for a document between its paintings (its fonts):
// of the painter's own kind, which the reader does not know.
struct PaintingKept {
  virtual ~PaintingKept() = default;
};

// The work of one document: its meter, what each page was allowed at its
// first painting, where drawing stopped.
class DocumentWork {
 public:
  DocumentWork(std::string file_name, std::size_t limit, std::size_t page_limit)
      : file_name_(std::move(file_name)), meter_(limit), page_limit_(page_limit) {}

  const WorkMeter& meter() const { return meter_; }
  WorkMeter& meter() { return meter_; }
  std::size_t page_limit() const { return page_limit_; }

  // Why a page stopped: past the document's bound, or past its own.
  enum class Stop : unsigned char { None, Document, Page };
  // What a page's first painting settled: the items it draws (a page that
  // drew all of its items may draw any number), why it stops after them,
  // and at the item of which line of the document's file.
  struct Allowed {
    std::size_t items = 0;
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

  std::unique_ptr<PaintingKept> kept;

 private:
  friend class PagePainting;
  // A page's first painting stopped for `stop` at line `line`.
  void note_stop(int page, Stop stop, int line);

  std::string file_name_;
  WorkMeter meter_;
  std::size_t page_limit_;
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
  bool stopped() const { return stopped_; }
  // The mark where the page stopped, at the item of line `line` of the
  // document's file (UTF-8).
  std::string stop(int line);

 private:
  DocumentWork* work_;
  int page_;
  bool first_ = false;
  std::size_t start_ = 0;  // what drawing had taken of the meter when the first painting began
  DocumentWork::Allowed allowed_;
  std::size_t drawn_ = 0;
  bool stopped_ = false;
  WorkMeter* charged_before_;
  DocumentWork* painted_before_;
};

// Charges the meter of the page being painted for the first time; nothing
// when none is.
void charge_work(Work kind, std::size_t amount);
// The document whose page is being painted (nullptr: none).
DocumentWork* document_painted();

}  // namespace qdx::view
