// A text box for a number: it shows its value in a fixed number of decimals
// and reads back as the number its text begins with. While the text is still
// the one it showed, it reads back the value it was given, so that showing
// and collecting a screen loses no digits the format does not show.
#pragma once

#include <string>

#include "platform/ui/controls.h"

namespace qdx::ui {

// What leaving a box does with a text that is not a number.
enum class NumberPolicy {
  LeadingNumber,    // shows the number the text begins with (0 when none)
  WholeNumberOnly,  // leaves the text as typed
};

class NumberBox : public TextBox {
 public:
  explicit NumberBox(Container& parent);

  // Shows `v` with `decimals` decimals and remembers it; fires on_change as
  // set_text does.
  void show_value(double v, int decimals);
  // The remembered value while the text is the one shown, else the number
  // the text begins with ("." as decimal point, leading blanks skipped; 0
  // when it begins with none).
  double value() const;
  // True once the text differs from the one last shown.
  bool edited() const;
  // For a LostFocus handler: an unedited box is shown again from its value
  // in the new format; an edited text that reads as a number is rewritten as
  // that number in the format; any other text as `policy` says.
  void reformat(int decimals, NumberPolicy policy);

 private:
  bool shown_ = false;
  double shown_value_ = 0;
  std::string shown_text_;
};

}  // namespace qdx::ui
