// The main program's writers of drawing records (".PZK"): one primitive of a
// figure becomes one line. Arguments are drawing units (y downwards), pens
// and degrees, already scaled by the caller; nothing is clipped. Each field
// is right-aligned to its width with no separator after the record letter,
// so a value as wide as its field touches the field before it and a wider
// one is written whole and shifts the rest of the line.
#pragma once

#include <cstdint>
#include <string>

#include "shared/report_file.h"

namespace qdx::report {

// "L" x1 y1 x2 y2 (5 each), line type (2), pen (2). Nothing when the two
// points coincide.
void subPzkLine(ReportFile& file, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t line_type, int16_t pen);

// "Y" arrow from (x1, y1) to its head at (x2, y2) (5 each), head length (4),
// head width (4), pen (4). Nothing when the two points coincide.
void subPzkArrow(ReportFile& file, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t head_length,
                 int16_t head_width, int16_t pen);

// "P" arc about (xc, yc) from (x1, y1) to (x2, y2) (5 each), pen (4).
// Always written.
void subPzkArc(ReportFile& file, int16_t x1, int16_t y1, int16_t xc, int16_t yc, int16_t x2, int16_t y2,
               int16_t pen);

// "A" circle about (x, y) (5 each), radius (4), pen (2). Nothing for radius 0
// (a negative radius is written as it is).
void subPzkCircle(ReportFile& file, int16_t x, int16_t y, int16_t radius, int16_t pen);

// "K" text at (x, y) (5 each), character height (4), width (4), angle in
// degrees (4), pen (2), then the text (CP932) as a line of its own. Nothing
// at all for an empty text.
void subPzkText(ReportFile& file, int16_t x, int16_t y, int16_t height, int16_t width, int16_t angle, int16_t pen,
                const std::string& text_cp932);

// The other "K" form, of the chart drawings: x, y, character height and
// width in 5 characters each, then angle 0 (5) and pen 2 (2) as the fixed
// "    0 2", and the text as a line of its own. Nothing for an empty text.
void subPzkTextWide(ReportFile& file, int16_t x, int16_t y, int16_t height, int16_t width,
                    const std::string& text_cp932);

}  // namespace qdx::report
