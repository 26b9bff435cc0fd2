// Drawings (".PZK") and drawing bundles (".PZA"): each drawing is its name
// line, its header line ("46 h", or "45 h" for a picture drawing: h rows of
// 100 drawing units), its records and "$E" (which a drawing standing alone,
// and the last one of some bundles, leaves out). Coordinates are whole
// drawing units, x to the right and y downwards from the top left. A record
// that cannot be drawn is left out with a damage note naming its line.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "viewer/reader/text_lines.h"

namespace qdx::view {

enum class RecordKind : unsigned char {
  Line,    // "L" x1 y1 x2 y2 type pen
  Text,    // "K" x y w h angle pen, then the text line
  Arrow,   // "Y" x1 y1 x2 y2 head-length head-width pen
  Arc,     // "P" x1 y1 xc yc x2 y2 pen: counter-clockwise from 1 to 2 about c
  Circle,  // "A" x y r pen
  Bitmap,  // "B" x y w h flag flag, then the picture's file name
};

struct DrawingRecord {
  RecordKind kind = RecordKind::Line;
  int line = 0;
  std::array<int, 7> v{};
  std::string text;  // the text of "K" (markup kept) or the file of "B" (CP932)
};

struct Drawing {
  std::string name;  // as the name line holds it (CP932)
  int code = 46;
  int rows = 0;  // the header's height in rows of 100 units; 0 when not given
  int first_line = 0;
  std::vector<DrawingRecord> records;
  std::size_t text_bytes = 0;  // of the records' texts
  DamageList damage;
};

struct DrawingFile {
  std::vector<Drawing> drawings;
  DamageList damage;  // lines outside every drawing
  std::string error;  // the file could not be read: why (UTF-8)
};

// Bounds that keep a damaged file from making the viewer allocate or draw
// without end: a coordinate or size beyond kMaxCoordinate, more records
// than kMaxRecords in a file or more drawings than kMaxDrawings are left
// out with a note.
constexpr int kMaxCoordinate = 1000000;
constexpr int kMaxRows = 10000;
constexpr std::size_t kMaxRecords = 300000;
constexpr std::size_t kMaxDrawings = 5000;

DrawingFile parse_drawing_file(std::string_view bytes);

// The drawing of that name (without regard to case), or nullptr.
const Drawing* find_drawing(const DrawingFile& file, std::string_view name);

}  // namespace qdx::view
