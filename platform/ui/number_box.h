// A text box for a number: it shows its value in a fixed number of decimals
// and reads back as the number its text begins with. Until its text is
// changed it reads back the value it was given, so that showing and
// collecting a screen loses no digits the format does not show; once the
// text is changed, by the user's typing or by set_text, it reads back its
// text, also when that ends as the text it showed.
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
  // The remembered value while the text is unchanged since it was shown,
  // else the number the text begins with ("." as decimal point, leading
  // blanks skipped; 0 when it begins with none).
  double value() const;
  // True once the text changed after a value was last shown (a set_text of
  // the text it already holds changes nothing).
  bool edited() const;
  // For a LostFocus handler: an unedited box is shown again from its value
  // in the new format; an edited text that reads as a number is rewritten as
  // that number in the format; any other text as `policy` says.
  void reformat(int decimals, NumberPolicy policy);

 protected:
  void text_typed() override { edited_ = true; }

 private:
  void text_changed();

  bool shown_ = false;
  bool showing_ = false;
  bool edited_ = false;
  double shown_value_ = 0;
  std::string shown_text_;
};

}  // namespace qdx::ui
