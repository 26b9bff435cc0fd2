// The rules of the design-conditions screen that need no widget: what a
// collect makes of the cellular load rows, the anchor angle, the project
// name and the water levels' used flags, and which entries leaving a box
// refuses.
#pragma once

#include <array>
#include <string>

#include "main/datastore/conditions.h"

namespace qdx::conditions {

// One row of the cellular load frame as the screen holds it.
struct CellularRow {
  double top = 0, bottom = 0, weight = 0, weight_submerged = 0;
};
constexpr int kCellularRows = 3;

// Rebuilds the cellular load layers from the rows: slots 0..2 are cleared,
// then every row with a top above its bottom (by 0.0001 at least) and a unit
// weight of 0.0001 or more is stored in the next slot, in row order.
void store_cellular_layers(data::ConditionsData& c, const std::array<CellularRow, kCellularRows>& rows);

// The anchor angle a collect stores: 1.0 for a magnitude below 0.0001.
double anchor_angle_to_store(double read);

// The text without its leading and trailing spaces (VB Trim).
std::string trim_spaces(const std::string& text);

// The used flag of TideLevel slots 0..3: 1 when any of the slot's six
// switches (three situations, two sides) is 1, else 2.
void derive_tide_used(data::ConditionsData& c);

// The refusal of a TideLevel name longer than 15 CP932 bytes; empty when
// the name is accepted.
std::string tide_name_refusal(const std::string& name);

// Whether an anchor angle lies in 0.0001..179.999 degrees.
bool anchor_angle_accepted(double degrees);
inline constexpr const char* kAnchorAngleRefusal = "傾斜角 0度＜α＜180度 の範囲で設定して下さい。";

}  // namespace qdx::conditions
