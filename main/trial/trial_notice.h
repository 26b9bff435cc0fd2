// A plain notice of the trial windows: OK only, no icon, under the program's
// title.
#pragma once

#include <string>

#include "main/app/program_state.h"
#include "platform/ui/dialogs.h"

namespace qdx::trial {

inline void trial_notice(const std::string& text) {
  ui::msg_box(text, ui::Buttons::OK, ui::Icon::None, app::kApplicationTitle);
}

}  // namespace qdx::trial
