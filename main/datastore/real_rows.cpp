/*
 * Writes and reads tables of reals held flat in row-major order, one text line per row, through
 * the field writer and reader.
 */
#include "main/datastore/real_rows.h"

namespace qdx::data {

void subWriteAry1(const double* a, int16_t n, text::FieldWriter& file) {
  if (n < 1) return;
  file.reals(a, n).end_line();
}

void subWriteAry2(const double* a, int16_t rows, int16_t columns, text::FieldWriter& file) {
  // Row i starts at a + i·columns; with columns below 1 every row is skipped, so the table writes
  // nothing.
  for (int i = 0; i < rows; ++i) subWriteAry1(a + i * columns, columns, file);
}

void subReadAry1(double* a, int16_t n, text::FieldReader& file) { file.read_reals(a, n); }

void subReadAry2(double* a, int16_t rows, int16_t columns, text::FieldReader& file) {
  for (int i = 0; i < rows; ++i) file.read_reals(a + i * columns, columns);
}

}  // namespace qdx::data
