// The lines around the records of a drawing (".PZK"), alone or in a bundle
// (".PZA"): the head of a drawing and the bitmap record. Names are CP932.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "shared/report_file.h"

namespace qdx::report {

// The size line: the two-digit code, two blanks and the number of 100-unit
// rows right-aligned in 2 ("46   7", "45  14").
std::string drawing_size_line(int code, int rows);

// The head of a drawing: its name line (ending ".PZK"), then the size line.
// The drawing's closing "$E" in a bundle is the caller's: a drawing standing
// alone has none.
void put_drawing_head(ReportFile& file, std::string_view name, int code, int rows);

// A picture placed from a bitmap file: "B", the fixed fields 50 and 0, the
// width and height in drawing units (each right-aligned in 5; a wider value
// is written whole) and " 1 0".
std::string bitmap_record_line(int width, int height);
// The bitmap record and, on the next line, the bitmap's file name.
void put_bitmap_record(ReportFile& file, int width, int height, std::string_view bitmap_file);

}  // namespace qdx::report
