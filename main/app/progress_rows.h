// The rows of the engine's progress window. The engine sends one line per
// stage; each line has its own row, so that the document and project names,
// the stages finished so far and, in a water-level trial, the time range and
// the current step all stay on screen as the run goes on.
#pragma once

#include <array>
#include <string>

namespace qdx::app {

class ProgressRows {
 public:
  // The two header lines, the eight stages of a design run, the trial's
  // range and time lines, and one row for a line of any other form.
  static constexpr int kRows = 13;

  // Puts the line into its row and returns the row. The first header line
  // starts a run: it empties the stage rows.
  int put(const std::string& line);
  const std::string& text(int row) const { return texts_[static_cast<size_t>(row)]; }

  // Where a row's text starts, in pixels of the window's client area.
  static int left(int row);
  static int top(int row);

 private:
  std::array<std::string, kRows> texts_;
};

}  // namespace qdx::app
