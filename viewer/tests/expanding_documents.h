// Small report documents that make far more than their size: a form, a
// drawing or pictures placed again and again, a title or a heading of
// megabytes. Each writer puts the document and the files it names into a
// folder and returns the document's file name. The viewer's benchmark times
// them at the sizes they are given below, which go past the program's
// budgets; the viewer's tests check what the budgets make of them, mostly
// made smaller, on budgets as much smaller (RunLimits).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qdx::view::testing {

// A PNG chunk of that type and data, with its check sum.
std::string png_chunk(const char* type, std::string_view data);
// An icon file of one entry that says 1 × 1 and holds `picture` (a PNG).
std::string icon_file(const std::string& picture);

// A 2.6 KB report placing one form of `lines` lines 200 times (a 1 MB
// form of 340,000 lines).
std::string write_repeated_form(const std::string& folder, int lines = 340000);
// A drawing of `records` line records named 200 times.
std::string write_repeated_drawing(const std::string& folder, int records = 300000);
// `count` drawings, each a picture of side × side pixels of its own. The
// pictures are uncompressed (BMP); `filled` writes every pixel, otherwise
// the files are sparse (their headers alone are read unless one is drawn).
std::string write_large_pictures(const std::string& folder, int count, bool filled, int side = 5600);
// A title of 1 MB over `chapters` pages (a chapter on each).
std::string write_long_title(const std::string& folder, int chapters = 100);
// One heading of `bytes` bytes of numbered words ("w0000001 w0000002 …").
std::string write_long_heading(const std::string& folder, std::size_t bytes);
// A form of one line of 25,000 slots of field 01, filled with a field of
// 100,000 bytes.
std::string write_wide_template_line(const std::string& folder);
// `count` drawings, each of one picture record naming one icon file whose
// entry says 1 × 1 and which holds a PNG picture of side × side pixels.
std::string write_icon_pictures(const std::string& folder, int count, int side = 5000);
// `count` reports, each drawing one picture of side × side (a sparse BMP);
// their names in report order.
std::vector<std::string> write_picture_reports(const std::string& folder, int count, int side = 5600);
// A report whose 18-line header form stands above `pages` forms of a page
// each (the header repeated on all of them but the first).
std::string write_header_pages(const std::string& folder, int pages);
// A report of `bytes` bytes: the header form above, then empty chapters,
// each of which starts a page.
std::string write_header_chapters(const std::string& folder, std::size_t bytes);
// One drawing of `count` picture records of a picture of 1 × 1 pixel (its
// name one byte long).
std::string write_many_pictures(const std::string& folder, int count = 249000);
// A report of `bytes` bytes of empty chapters.
std::string write_empty_chapters(const std::string& folder, std::size_t bytes);

// Documents whose lines cost more to keep, lay out and draw than they
// show: script markup in every column, a header form over every page, a
// heading that never breaks at a blank.
// A form of `lines` lines, each of 224 columns: 112 x "$Sx$Zx" (`script`:
// a subscript in every other column) or 224 x "x", placed `copies` times
// (the budget of lines holds 320,000: 80 x 3,990 = 319,200).
std::string write_column_form(const std::string& folder, bool script, int lines = 80, int copies = 3990);
// A header form of 18 such lines (its first a slot) over `chapters` empty
// chapters, each of which starts a page.
std::string write_column_header_chapters(const std::string& folder, bool script, int chapters = 7990);
// One heading of level 0 (the largest type) of `count` "見" (two bytes
// each) without a blank, then a heading of level 1.
std::string write_unbroken_heading(const std::string& folder, std::size_t count = 64000);

// The numbered words of a heading written by write_long_heading.
std::string heading_word(std::size_t n);

struct ExpandingDocument {
  const char* label;
  // Writes the document and what it names into a folder; the reports to
  // name to the viewer (none: every report of the folder).
  std::vector<std::string> (*write)(const std::string& folder);
};
// The documents above as the benchmark runs them: the pictures ten and
// twenty, filled; the heading of 4 MB; forty and eighty icons; thirty and
// fifty reports of a picture each, and one of them named thirty times; a
// header form over 8,400 pages and over 100 KB of chapters; 1 MB of empty
// chapters.
const std::vector<ExpandingDocument>& expanding_documents();

}  // namespace qdx::view::testing
