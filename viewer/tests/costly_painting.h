// Report documents whose painting costs more than their size says: lines
// of bytes that are no CP932 character or are user-defined characters,
// drawings of texts in many sizes, pages of frames of drawings that are
// missing, many pictures each decoded once. Each writer puts the document and the files it names
// into a folder and returns the document's file name. The viewer's
// benchmark times them at the sizes of the program's budgets (the
// defaults below); the viewer's tests paint them made smaller, on budgets
// as much smaller.
#pragma once

#include <string>
#include <vector>

namespace qdx::view::testing {

// A form of `lines` lines, each `cell` repeated `count` times (CP932
// bytes: "\xFD" a byte that is no character, "x" one that is), placed
// `copies` times: 80 lines of 112 columns placed 3,990 times fill the
// budget of lines.
std::string write_byte_form(const std::string& folder, const std::string& cell, int count = 112, int lines = 80,
                            int copies = 3990);

// A drawing of `texts` texts of one letter, in `sizes` sizes from 20 up
// (one: all in size 20), named `copies` times: 2,000 texts named 600 times
// nearly fill the budget of drawings (2,400,000 of 2,500,000).
std::string write_sized_texts(const std::string& folder, int sizes, int texts = 2000, int copies = 600);

// A report naming a drawing that is missing on each of `lines` lines: a
// frame with a note for each, twelve on a page; 96,000 reach the budget
// of pages.
std::string write_missing_drawings(const std::string& folder, int lines = 96000);

// `drawings` drawings of `each` pictures, every one a file of its own (a
// PNG of side × side grey pixels): each is decoded once where it is drawn.
std::string write_distinct_pictures(const std::string& folder, int drawings, int each, int side);

// What a text or a shape covers on the screen, and what one item holds:
// `texts` texts of one large "鬱" stacked at one place, each turned one
// degree more than the one before when `turned` (0 to 359 again and
// again); `circles` circles each as large as the drawing; one text of
// `length` "x". 20,000 stacked texts, 28,000 turned ones and 28,000
// circles stay within a page's share of the meter (kMaxPageWork); the
// text of 2,400,000 "x" costs four times that share.
std::string write_stacked_glyphs(const std::string& folder, int texts = 20000, bool turned = false);
std::string write_full_circles(const std::string& folder, int circles = 28000);
std::string write_long_text(const std::string& folder, int length = 2400000);

// `reports` reports, each drawings of `per_page` one-letter texts, one
// drawing a page, `texts` texts in all, in sizes that all differ within
// the report (each size a font), from `first_size` up: 23,800 of them
// bring each report just under its meter's bound as it stood when fonts
// were kept with their documents, and 52 such reports fill the run's
// budget of drawings. Their names, in report order.
std::vector<std::string> write_sized_reports(const std::string& folder, int reports = 52, int texts = 23800,
                                             int per_page = 700, int first_size = 20);

// `reports` reports of `pages` pages each, every page a chapter of its
// own with a drawing of `per_page` different kanji in lines of 40, a quarter of their size
// apart, all in a size of the page's own (no two pages of the reports
// alike, from `first_size` up). Lines of 40 in sizes from 120 are wider
// than the drawing's sheet: each drawing is made smaller to the page's
// width, so that every page shows its kanji alike, some 49 pixels high at
// 300 % on a screen of 96 dpi, each page's in a font of its own, all of
// them at once at the top of the page. Three reports of 179 pages of 1,500
// kanji stay within every budget. `stretch`: each kanji that many times as
// wide as it is high, the lines as long as before, so many kanji fewer on
// each (at 1.5, some 49 pixels high and 73 wide at 300 %). Their names, in
// report order.
std::vector<std::string> write_kanji_pages(const std::string& folder, int reports = 3, int pages = 179,
                                           int per_page = 1500, int first_size = 120, double stretch = 1);

}  // namespace qdx::view::testing
