// How much one report document may make of what it names. Every file the
// viewer reads is bounded, but a small document may place a large form,
// draw a large drawing or picture many times, or carry a title or heading
// of megabytes: so each document as a whole has budgets. Past a budget what
// is left out is marked on the page and named in the warnings, and the rest
// of the document is still shown.
//
// The budgets stand far above what the engine's reports reach: over the
// example and its variants at most 1,318 form and table lines, 11,092
// drawing records with 12,441 bytes of text and 1,778 bytes of headings in
// one document, titles of 26 bytes and headings of 64; the main program's
// trial report draws one picture, its window's graph, of a few million
// pixels at most.
#pragma once

#include <cstddef>

namespace qdx::view {

constexpr std::size_t kMaxPlacedLines = 50000;       // lines of forms, tables and notes
// Drawings: their records and the bytes of their texts, counted at each
// line that names one (a text is drawn and measured glyph by glyph).
constexpr std::size_t kMaxDrawingSize = 500000;
constexpr std::size_t kMaxHeadingBytes = 64 * 1024;  // text of the headings and chapters
constexpr std::size_t kMaxTitleBytes = 512;          // line 1
constexpr std::size_t kMaxPicturePixels = 40000000;  // pixels of the pictures decoded to be drawn

// One budget as a document spends it. A budget that runs out for good
// (`until_refused`) leaves out everything after the first thing that did
// not fit, so that one mark can say what is missing from there on; the
// others leave out only what does not fit, each with its own mark.
class Allowance {
 public:
  Allowance(std::size_t limit, bool until_refused) : limit_(limit), until_refused_(until_refused) {}

  // What may still be taken: nothing once a budget that runs out for good
  // has left something out.
  std::size_t room() const { return until_refused_ && refused() ? 0 : limit_ - used_; }
  // Takes `amount` when it fits in the room; otherwise leaves it out.
  bool take(std::size_t amount, int line);
  // Counts `amount` as left out at `line` (the first such line is kept).
  void leave_out(std::size_t amount, int line);

  std::size_t limit() const { return limit_; }
  bool refused() const { return refused_items_ > 0; }
  std::size_t refused_items() const { return refused_items_; }
  std::size_t refused_amount() const { return refused_amount_; }
  int first_refused_line() const { return first_refused_line_; }

 private:
  std::size_t limit_;
  bool until_refused_;
  std::size_t used_ = 0;
  std::size_t refused_items_ = 0;
  std::size_t refused_amount_ = 0;
  int first_refused_line_ = 0;
};

}  // namespace qdx::view
