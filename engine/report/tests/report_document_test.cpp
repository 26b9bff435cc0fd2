/*
 * Checks the report text services: cutting at the first newline or at the last byte, cutting CP932
 * text at a byte limit without splitting a double-byte character, and the lead-byte test.
 */
#include "engine/report/report_document.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/text/cp932.h"

namespace qdx::engine {
namespace {

TEST(ReportDocument, CutNewlineEndsTheTextAtTheFirstLineEnd) {
  char buf[16] = "name\nrest";
  cut_newline(buf, sizeof buf);
  EXPECT_STREQ(buf, "name");
  char full[4] = {'a', 'b', 'c', 'd'};
  // All four bytes are text, so byte 3 becomes the terminator and 'd' is lost.
  cut_newline(full, 4);
  EXPECT_STREQ(full, "abc");
}

TEST(ReportDocument, SjisCutKeepsWholeCharacters) {
  struct Case { std::string in; int limit; std::string out; };
  std::string four = text::to_cp932("波圧自重");
  // Each character here takes two bytes, so a limit of 5 keeps two characters (4 bytes), and after
  // a leading "A" a limit of 4 keeps one (3 bytes).
  const Case cases[] = {
      {"ABCDEFGH", 5, "ABCDE"},
      {four, 5, four.substr(0, 4)},
      {"A" + four.substr(0, 6), 4, "A" + four.substr(0, 2)},
      {"ABC", 5, "ABC"},
  };
  for (const auto& c : cases) {
    char buf[32] = {};
    std::memcpy(buf, c.in.data(), c.in.size());
    sjis_cut(buf, sizeof buf, c.limit);
    EXPECT_EQ(std::string(buf), c.out);
  }
  EXPECT_EQ(is_sjis_lead(0x81), 1);
  EXPECT_EQ(is_sjis_lead(0xE0), 1);
  EXPECT_EQ(is_sjis_lead(0xA0), 0);
  EXPECT_EQ(is_sjis_lead('A'), 0);
}

}  // namespace
}  // namespace qdx::engine
