// Tables of reals as comma-separated lines of the data files.
#pragma once

#include <cstdint>

#include "platform/text/fields.h"

namespace qdx::data {

// a[0..n-1] as one line; nothing at all for n below 1.
void subWriteAry1(const double* a, int16_t n, text::FieldWriter& file);
// One line per row: a[i * columns + j], i the line.
void subWriteAry2(const double* a, int16_t rows, int16_t columns, text::FieldWriter& file);
// Readers of the same layouts, field by field (ReadFailure on a bad field).
void subReadAry1(double* a, int16_t n, text::FieldReader& file);
void subReadAry2(double* a, int16_t rows, int16_t columns, text::FieldReader& file);

}  // namespace qdx::data
