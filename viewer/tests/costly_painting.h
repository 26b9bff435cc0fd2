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

}  // namespace qdx::view::testing
