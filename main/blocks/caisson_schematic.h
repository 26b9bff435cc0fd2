// The section schematic of the caisson editor's sizes page without its
// window: where the transverse and longitudinal views stand for the room
// counts, and the lines, captions and footings that draw them. The schematic
// is not to scale: only the room counts, the footing and the block kind move
// it. Coordinates are twips of the picture, origin top left, y downwards.
#pragma once

#include <string>
#include <vector>

namespace qdx::blocks {

// One view's outline and room pitch (oudan_x1 .. oudan_pitch, and the
// judan_ twins).
struct ViewFrame {
  int x1 = 0;  // left edge
  int y1 = 0;  // top edge
  int x2 = 0;  // right edge
  int y2 = 0;  // bottom edge
  int pitch = 0;
  bool operator==(const ViewFrame&) const = default;
};

// What the schematic is drawn from.
struct SchematicLayout {
  int rooms_across = 1;  // 1..8
  int rooms_along = 1;   // 1..8
  int footing = 0;       // list index of the footing type, 0 "1.両側・水平" .. 6
  bool cellular = false;
  double inner_width = 5760;   // the picture's inner area
  double inner_height = 5460;
};

// The pitch of a view with `rooms` rooms: 1260, 960, then 60 less per room.
int room_pitch(int rooms);
// A view with `rooms` rooms, centred on x 3120, its top at `top`.
ViewFrame view_frame(int rooms, int top);
// The transverse view at the top, the longitudinal one below the half.
ViewFrame transverse_frame(const SchematicLayout& s);
ViewFrame longitudinal_frame(const SchematicLayout& s);

enum class Pen { White, Black };

// One stroke of the schematic: a line, or the outline of a box.
struct SchematicLine {
  double x1, y1, x2, y2;
  Pen pen = Pen::White;
  bool dotted = false;
  bool box = false;
  bool operator==(const SchematicLine&) const = default;
};

// The white line across the whole picture at half its height.
SchematicLine separator_line(const SchematicLayout& s);
// The strokes of the block in drawing order: each view's outline and rooms,
// the transverse view with its footings.
std::vector<SchematicLine> schematic_lines(const SchematicLayout& s);

// The captions "横断方向" and "縦断方向", one character per line in light
// green, their top left at x 120.
struct SchematicCaption {
  double x, y;
  std::string text;
};
std::vector<SchematicCaption> schematic_captions(const SchematicLayout& s);

// The footing shapes of each list index, sea side (left) and land side.
enum class FootingShape { None, Horizontal, Trapezoidal };
FootingShape sea_side_footing(int footing);
FootingShape land_side_footing(int footing);

}  // namespace qdx::blocks
