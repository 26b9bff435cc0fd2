// A typed number shown again in a fixed number of decimals.
#pragma once

#include "platform/text/number_text.h"
#include "platform/ui/controls.h"

namespace qdx::conditions {

// A text that reads as a number, rewritten with `decimals`; any other text
// stays as typed.
inline void reformat(ui::TextBox& box, int decimals) {
  if (auto v = text::parse_real(box.text())) box.set_text(text::format_fixed(*v, decimals));
}

}  // namespace qdx::conditions
