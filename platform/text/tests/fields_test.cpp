/*
 * Tests the comma-separated CP932 records with CRLF line ends. FieldReader takes typed fields one
 * after another across line breaks, gives texts back as UTF-8, and throws ReadFailure on
 * malformed, out-of-range, missing or control-character input. FieldWriter formats numbers, quoted
 * texts and bare lines, and blanks control characters so its output reads back. save and open
 * carry the bytes through a temporary folder. write_lines and read_lines cover plain line files.
 */
#include "platform/text/fields.h"

#include <gtest/gtest.h>

#include "platform/fs/tests/temp_folder.h"
#include "platform/text/cp932.h"

namespace qdx::text {
namespace {

TEST(FieldReader, ReadsFieldsAcrossLinesWhereverRecordsEnd) {
  FieldReader r;
  // text() drops the trailing blank of "x y ", while line() keeps the commas of the rest of its
  // line.
  r.assign("4004\r\n1,2.5,-.25\r\n\"a,b\",x y \r\ntitle, with comma\r\n7\r\n");
  EXPECT_EQ(r.int16(), 4004);
  EXPECT_EQ(r.integer(), 1);
  EXPECT_EQ(r.real(), 2.5);
  EXPECT_EQ(r.real(), -0.25);
  EXPECT_EQ(r.text(), "a,b");
  EXPECT_EQ(r.text(), "x y");
  EXPECT_EQ(r.line(), "title, with comma");
  EXPECT_FALSE(r.at_end());
  EXPECT_EQ(r.int16(), 7);
  EXPECT_TRUE(r.at_end());
  // Once every field is taken, any further read throws.
  EXPECT_THROW(r.real(), ReadFailure);
}

TEST(FieldReader, MalformedAndOutOfRangeFieldsAreReadFailures) {
  FieldReader r;
  r.assign("abc,40000,1.5\r\n");
  // A failed read still moves past its field: next comes 40000, beyond int16's 32767, then 1.5.
  EXPECT_THROW(r.real(), ReadFailure);
  EXPECT_THROW(r.int16(), ReadFailure);
  EXPECT_EQ(r.integer(), 2);  // a real read into an integer rounds half to even
  FieldReader empty;
  empty.assign("");
  EXPECT_TRUE(empty.at_end());
  EXPECT_THROW(empty.line(), ReadFailure);
  EXPECT_THROW(empty.text(), ReadFailure);
}

TEST(FieldReader, TextsComeOutAsUtf8) {
  FieldReader r;
  r.assign(to_cp932("\"波圧\"\r\nＨ．Ｗ．Ｌ．\r\n"));
  EXPECT_EQ(r.text(), "波圧");
  EXPECT_EQ(r.line(), "Ｈ．Ｗ．Ｌ．");
}

// A text holding a control character is damage: 0x1A at the start of a line
// would end the file for the next reader, CR or LF would split the record.
TEST(FieldReader, TextsWithControlCharactersAreReadFailures) {
  using namespace std::string_literals;
  // Each case carries one control character, or CR LF inside quotes. The SUB, NUL and DEL cases
  // sit inside or after ordinary letters.
  for (const std::string& text : {"ab\x1a" "c\r\n"s, "\"a\x1a" "b\"\r\n"s, "a\x01" "b\r\n"s, "a\x7f" "b\r\n"s,
                                  "a\tb\r\n"s, "\"ab\r\ncd\"\r\n"s, "a\0b\r\n"s}) {
    FieldReader as_field, as_line;
    as_field.assign(text);
    as_line.assign(text);
    EXPECT_THROW(as_field.text(), ReadFailure) << text;
    // A line starting with a quote is checked only as a field.
    if (text[0] != '"') {
      EXPECT_THROW(as_line.line(), ReadFailure) << text;
    }
  }
}

// The writer blanks control characters, so that what it writes reads back.
TEST(FieldWriter, ControlCharactersAreWrittenAsBlanks) {
  FieldWriter w;
  w.bare_line("\x1a" "name");
  w.quoted("a\x1f" "b\x7f");
  w.end_line();
  // Each control character becomes exactly one blank, so lengths stay the same.
  EXPECT_EQ(w.bytes(), " name\r\n\"a b \"\r\n");
  FieldReader r;
  r.assign(w.bytes());
  EXPECT_EQ(r.line(), " name");
  EXPECT_EQ(r.text(), "a b ");
}

TEST(FieldWriter, WritesCommaSeparatedLinesInCp932WithCrLf) {
  FieldWriter w;
  w.integer(4004).end_line();
  // real(3) writes "3" with no decimal point, the same as integer(2) writes "2".
  w.real(1.5).real(-0.25).real(3).integer(2).end_line();
  w.quoted("Ver2.0.0～").end_line();
  w.bare_line("タイトル, with comma");
  double row[3] = {1, 2, 0.125};
  w.reals(row, 3).end_line();
  EXPECT_EQ(w.bytes(), std::string("4004\r\n1.5,-0.25,3,2\r\n\"Ver2.0.0\x81\x60\"\r\n") +
                           to_cp932("タイトル, with comma") + "\r\n1,2,0.125\r\n");
}

TEST(FieldWriter, WhatItWritesReadsBack) {
  testing::TempFolder dir;
  FieldWriter w;
  // The embedded double quote is expected back as a single quote.
  w.real(1.0 / 3.0).real(-1e-7).real(123456.789).quoted("名前\"q").end_line();
  ASSERT_TRUE(w.save(dir.file("X.MJ2")));
  FieldReader r;
  ASSERT_TRUE(r.open(dir.file("X.MJ2")));
  EXPECT_NEAR(r.real(), 1.0 / 3.0, 1e-15);  // fifteen significant digits
  EXPECT_DOUBLE_EQ(r.real(), -1e-7);
  EXPECT_DOUBLE_EQ(r.real(), 123456.789);
  EXPECT_EQ(r.text(), "名前'q");  // a quote inside a text would cut it
  EXPECT_TRUE(r.at_end());
  // open returns false for a file that does not exist.
  EXPECT_FALSE(r.open(dir.file("missing")));
}

TEST(LineFiles, LinesLoseOneTrailingCarriageReturn) {
  testing::TempFolder dir;
  // An empty entry still gets its own CRLF line and reads back as an empty string.
  ASSERT_TRUE(write_lines(dir.file("L.DAT"), {"一", "", "x"}));
  EXPECT_EQ(dir.read("L.DAT"), to_cp932("一") + "\r\n\r\nx\r\n");
  std::vector<std::string> lines;
  ASSERT_TRUE(read_lines(dir.file("L.DAT"), lines));
  EXPECT_EQ(lines, (std::vector<std::string>{"一", "", "x"}));
}

}  // namespace
}  // namespace qdx::text
