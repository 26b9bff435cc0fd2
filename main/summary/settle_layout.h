// What the parts of the results summary window share: where its columns
// stand and how its labels and numbers are set.
#pragma once

#include <cstddef>
#include <string>

#include "main/summary/summary_page.h"
#include "platform/text/number_text.h"
#include "platform/ui/controls.h"

namespace qdx::summary::settle {

inline constexpr int kPointRows = 3;      // check points shown at a time
inline constexpr double kRightShift = 2580;  // the right column stands this far right of the left
// The bearing values of a column: wide enough for four digits before the
// point in the fonts installed here.
inline constexpr double kValueLeft = 2880, kValueWidth = 750;

// Every number of the window has three decimals.
inline std::string f3(double v) { return text::format_fixed(v, 3); }

// A transparent label of the table at its place.
inline ui::Label& place(ui::Label& l, double left, double top, double width, ui::Align align, double height = 240) {
  l.move(left, top, width, height);
  l.set_alignment(align);
  l.set_transparent(true);
  return l;
}

}  // namespace qdx::summary::settle
