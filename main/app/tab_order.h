// The Tab order of a window's controls. Qt gives the order in which the
// controls were built; where that is not the order a person reads the
// window (left column top to bottom, then the next column or frame), the
// window sets its order here.
#pragma once

#include <vector>

#include "platform/ui/control.h"

namespace qdx::app {

// Tab goes from each control to the next one in the order given. Controls
// not named keep their places in the window's order around them.
void set_tab_chain(const std::vector<ui::Control*>& controls);

}  // namespace qdx::app
