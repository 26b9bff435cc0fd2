#include "main/app/help_files.h"

#include <gtest/gtest.h>

#include "platform/fs/tests/temp_folder.h"

namespace qdx::app {
namespace {

using qdx::testing::TempFolder;

std::tm moment() {
  std::tm t{};
  t.tm_year = 2026 - 1900;
  t.tm_mon = 0;
  t.tm_mday = 2;
  t.tm_hour = 3;
  t.tm_min = 4;
  t.tm_sec = 5;
  return t;
}

TEST(RenovoInf, LineSevenWithTheTimeQuery) {
  TempFolder dir;
  dir.write("RENOVO.INF", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\nhttps://example.com/history.html\r\n8\r\n");
  auto a = revision_history_address(dir.path(), moment());
  ASSERT_TRUE(a.has_value());
  EXPECT_EQ(*a, "https://example.com/history.html?20260102-030405");
}

TEST(RenovoInf, MissingOrShortGivesNothing) {
  TempFolder dir;
  EXPECT_FALSE(revision_history_address(dir.path(), moment()).has_value());
  dir.write("Renovo.inf", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n");
  EXPECT_FALSE(revision_history_address(dir.path(), moment()).has_value());
}

TEST(ZumenDat, OneLineWithTheCommentInCp932) {
  TempFolder dir;
  EXPECT_EQ(subReadZumenDat(dir.path()), 0);
  ASSERT_TRUE(subWriteZumenDat(dir.path(), 1));
  // "1" + 7 blanks + "0" + "：タイトル左" + 3 blanks + "1：タイトル右" in CP932.
  std::string expected = "1       0\x81\x46\x83\x5e\x83\x43\x83\x67\x83\x8b\x8d\xb6   1\x81\x46\x83\x5e\x83\x43\x83\x67\x83\x8b\x89\x45\r\n";
  EXPECT_EQ(dir.read("ZUMEN.DAT"), expected);
  EXPECT_EQ(subReadZumenDat(dir.path()), 1);
  dir.write("ZUMEN.DAT", "");
  EXPECT_EQ(subReadZumenDat(dir.path()), 0);
}

}  // namespace
}  // namespace qdx::app
