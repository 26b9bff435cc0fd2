// What the polygon, rectangle and wave-absorbing block editors share: the
// letter and partial-factor lists, the unit-weight presets, the behaviour of
// their number boxes and their messages.
#pragma once

#include <cmath>
#include <string>

#include "main/datastore/blocks.h"
#include "platform/ui/controls.h"
#include "platform/ui/number_box.h"

namespace qdx::blocks {

// The partial-factor classes of a block's weight: "ＷRC", "ＷNC", "Ｗsand",
// "Ｗ" (classes 0..3).
constexpr int kClassCount = 4;
extern const char* const kClassNames[kClassCount];

// A label stays at its anchor (the centroid or the middle of the block) while
// both its coordinates are within this of the anchor's.
constexpr double kAnchorTolerance = 0.0001;
inline bool near(double a, double b) { return std::fabs(a - b) < kAnchorTolerance; }

// "A" .. "T".
void fill_letters(ui::ComboBox& box);
// The class names, in class order.
void fill_classes(ui::ComboBox& box);
// A stored index shown in a list of `count` items; nothing chosen outside it.
void show_index(ui::ComboBox& box, int index, int count);

// The buttons "無筋C", "鉄筋C", "土ブロック": saturated, wet and submerged unit
// weights with their partial-factor class.
struct UnitWeightPreset {
  const char* caption;
  double saturated, wet, submerged;
  int weight_class;
};
extern const UnitWeightPreset kUnitWeightPresets[3];

// Entering selects the whole text; leaving shows the number it begins with
// in `decimals` decimals. No length limit: the box would cut a longer stored
// value.
void number_behaviour(ui::NumberBox& b, int decimals = 3);

// A warning under the application's title.
void warn(const std::string& text);

// True unless the typed length along the breakwater differs from 1 while the
// per-metre length stays at 1 and the person cancels the question about it;
// `length_name` is the bracketed name of the first.
bool lengths_confirmed(double length, double metre_length, const std::string& length_name);

// A length below 0.0001 (zero or negative) stands for 1 metre.
double length_or_one(double v);

}  // namespace qdx::blocks
