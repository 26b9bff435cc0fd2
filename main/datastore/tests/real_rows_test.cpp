/*
 * Tests the row writers and readers: a 4 by 9 table is written as one CRLF line per row and read
 * back exactly, and a short line makes the reader throw.
 */
#include "main/datastore/real_rows.h"

#include <gtest/gtest.h>

namespace qdx::data {
namespace {

TEST(RealRows, TableRoundTripsLineByLine) {
  double a[4][9];
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 9; ++j) a[i][j] = i * 10 + j * 0.25 - 1;
  text::FieldWriter w;
  subWriteAry2(&a[0][0], 4, 9, w);
  std::string bytes = w.bytes();
  int lines = 0;
  for (size_t p = 0; (p = bytes.find("\r\n", p)) != std::string::npos; p += 2) ++lines;
  EXPECT_EQ(lines, 4);
  EXPECT_EQ(bytes.substr(0, bytes.find("\r\n")), "-1,-0.75,-0.5,-0.25,0,0.25,0.5,0.75,1");

  double b[4][9] = {};
  text::FieldReader r;
  r.assign(bytes);
  subReadAry2(&b[0][0], 4, 9, r);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 9; ++j) EXPECT_EQ(a[i][j], b[i][j]);
  // The reader must have consumed every line the writer produced.
  EXPECT_TRUE(r.at_end());
}

TEST(RealRows, EmptyRowWritesNothingAndShortFileFails) {
  text::FieldWriter w;
  subWriteAry1(nullptr, 0, w);
  EXPECT_EQ(w.bytes(), "");
  text::FieldReader r;
  r.assign("1,2\r\n");
  double a[3];
  // Three values are asked for but the line holds two, so subReadAry1 throws ReadFailure.
  EXPECT_THROW(subReadAry1(a, 3, r), text::ReadFailure);
}

}  // namespace
}  // namespace qdx::data
