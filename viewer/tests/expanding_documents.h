// Small report documents that make far more than their size: a form, a
// drawing or pictures placed again and again, a title or a heading of
// megabytes. Each writer puts the document and the files it names into a
// folder and returns the document's file name. The viewer's tests check
// what its budgets make of them; the viewer's benchmark times them.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace qdx::view::testing {

// A 2.6 KB report placing one 300 KB form of 100,000 lines 200 times.
std::string write_repeated_form(const std::string& folder);
// A 300,000-record drawing named 200 times.
std::string write_repeated_drawing(const std::string& folder);
// `count` drawings, each a picture of 5600 × 5600 pixels of its own. The
// pictures are uncompressed (BMP); `filled` writes every pixel, otherwise
// the files are sparse (their headers alone are read unless one is drawn).
std::string write_large_pictures(const std::string& folder, int count, bool filled);
// A title of 1 MB over 100 pages (a chapter on each).
std::string write_long_title(const std::string& folder);
// One heading of `bytes` bytes of numbered words ("w0000001 w0000002 …").
std::string write_long_heading(const std::string& folder, std::size_t bytes);

// The numbered words of a heading written by write_long_heading.
std::string heading_word(std::size_t n);

struct ExpandingDocument {
  const char* label;
  std::string (*write)(const std::string& folder);
};
// The documents above as the benchmark runs them: the pictures ten and
// twenty, filled; the heading of 4 MB.
const std::vector<ExpandingDocument>& expanding_documents();

}  // namespace qdx::view::testing
