// What the shape chooser shows, without a window: the readable shape files
// of a folder with their list lines, and the preview's lines.
#pragma once

#include <string>
#include <vector>

#include "main/datastore/blocks.h"

namespace qdx::blocks {

// Column header of the list, aligned with shape_list_line.
inline constexpr const char* kShapeListHeader =
    " 名  称               種 別                Ｂ      Ｈ      Ｌ        Ｖ      Gx      Gy";

// Name 20 and kind 16 bytes left-aligned, B, H, L 7, V 9, Gx and Gy 7 bytes
// right-aligned with 3 decimals, single blanks between; nothing is cut.
std::string shape_list_line(const data::AbsorberShape& shape);

struct ListedShape {
  std::string file_name;  // without ".csv"
  std::string line;
};

// The "*.csv" files of the folder (any case, hidden files skipped) that read
// as shapes, in name order.
std::vector<ListedShape> list_shape_files(const std::string& shape_folder);

struct PreviewLine {
  int x1, y1, x2, y2;  // twips from the picture's top left
  bool dotted;
};

// The segments of a shape drawn centred in a picture of `width` x `height`
// twips, y upward, at the largest scale that fits the shape with 0.5 m on
// every side. Segments whose ends are not points of the shape are skipped.
std::vector<PreviewLine> preview_lines(const data::AbsorberShape& shape, double width, double height);

}  // namespace qdx::blocks
