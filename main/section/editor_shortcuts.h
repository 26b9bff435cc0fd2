// What the mouse editors and the boxes of the section screens share: the open
// document, its number of check points, the hint in the status bar, the
// whole-text selection of a box and the radius of a pick.
#pragma once

#include <string>

#include "main/app/form1.h"
#include "main/datastore/design_data.h"
#include "platform/ui/controls.h"

namespace qdx::section {

// A pick takes the nearest block or vertex, however far from the click.
constexpr double kPickRadius = 9999.9;

inline data::DesignData& doc() { return data::design_data(); }

inline int point_count() { return doc().conditions.check_point_count; }

// The editing hint in the second panel of the status bar.
inline void hint(app::Form1& form, const std::string& text) { form.stv_gm.set_panel_text(1, text); }

inline void select_all(ui::TextBox& box) { box.set_selection(0, static_cast<int>(box.text().size())); }

}  // namespace qdx::section
