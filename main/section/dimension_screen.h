// Screen 5 "寸法線": the options and buttons of the five groups of
// dimension-line points, the picking of their points on the section picture
// and the drawing of the points.
#pragma once

#include <memory>

#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"

namespace qdx::app {
class Form1;
}

namespace qdx::section {

// The legends "■" of the groups, in their colours.
struct DimensionControls {
  ui::ControlArray<ui::Label> lbl_SP{"lbl_SP"};
};

// A press on the picture while screen 5 is shown (picture twips).
void subSunpoEdit(app::Form1& form, int button, double X, double Y);
// Draws the points of the five groups with their numbers.
void subDrawDimPts(app::Form1& form);
// The delete-all button of a group.
void cmd_SP_Click(app::Form1& form, int index);
// The hint of option index in status panel 1.
void opt_SP_GotFocus(app::Form1& form, int index);

// Lays out screen 5, adds the legends and wires the options, buttons, the
// press hook and the drawing hook.
void install_dimension_lines(app::Form1& form);

}  // namespace qdx::section
