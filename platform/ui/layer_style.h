// The style of the layer's widgets: Qt's own, except that text is placed in
// the line boxes of text_layout.h and grid cells keep the narrow text margin
// of the grids the screens were laid out for. For platform/ui only.
#pragma once

namespace qdx::ui {

// Installs the style for the whole application (once; again is harmless).
void install_layer_style();

// Pixels between a grid cell's side and its text.
constexpr int kCellTextMargin = 2;

}  // namespace qdx::ui
