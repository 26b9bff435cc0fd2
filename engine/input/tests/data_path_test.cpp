/*
 * Tests read_data_path on a DT_PATH file in a temporary run folder. The first line, read as CP932
 * bytes, becomes a UTF-8 base path, and a relative line is joined to the run's folder. Later lines
 * are ignored. A missing file or a 512-byte line ends the run with -1 and shows the message the
 * caller passed in, while a 511-byte line reads whole.
 */
#include "engine/input/data_path.h"

#include <gtest/gtest.h>

#include "engine/run/tests/run_fixture.h"
#include "platform/text/cp932.h"

namespace qdx::engine {
namespace {

const char kMessage[] = "データパスファイル (DT_PATH) がオープンできません。";

TEST(DataPath, NonAsciiFolderComesBackAsItsUtf8Path) {
  testing::RunInFolder r;
  const std::string base = r.dir.path() + "/試験表/防波堤";
  const std::string line = text::to_cp932(base);
  // The second byte of 表 in CP932 is the byte of "\": it must not split the path.
  ASSERT_NE(text::to_cp932("表").find('\\'), std::string::npos);
  // A second line is written so that only the first line can be seen to become the base.
  r.dir.write("DT_PATH", line + "\r\nsecond line\r\n");
  const DataPath p = read_data_path(*r.run, kMessage);
  EXPECT_EQ(p.base, base);
  EXPECT_EQ(p.line_cp932, line);
}

TEST(DataPath, LineEndsAndRelativeBases) {
  struct Case { std::string bytes, base; };
  testing::RunInFolder r;
  const std::string& folder = r.dir.path();
  // An empty file still yields a base: the run's folder followed by a trailing slash.
  const Case cases[] = {
      {"/doc/a\r\n", "/doc/a"},
      {"/doc/a\n", "/doc/a"},
      {"/doc/a", "/doc/a"},          // no line end at all
      {"doc\r\n", folder + "/doc"},  // not absolute: in the run's folder
      {"", folder + "/"},            // an empty file is an empty line
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    r.dir.write("DT_PATH", c.bytes);
    EXPECT_EQ(read_data_path(*r.run, kMessage).base, c.base);
  }
}

TEST(DataPath, MissingFileOrOverlongLineEndsTheRunWithTheCallersMessage) {
  struct Case { const char* what; int length; bool write; int status; };
  const Case cases[] = {
      {"missing", 1, false, -1},
      {"511 bytes", 511, true, 99},
      {"512 bytes", 512, true, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::RunInFolder r;
    testing::Captured captured;
    // The length counts the leading slash, so 511 gives "/" plus 510 x's, a 511-byte line before
    // its end.
    const std::string base = "/" + std::string(c.length - 1, 'x');
    if (c.write) r.dir.write("DT_PATH", base + "\r\n");
    DataPath p;
    // The message is spelled differently from kMessage, so the one shown must come from the caller
    // and not from a fixed text.
    EXPECT_EQ(testing::ending_status([&] { p = read_data_path(*r.run, "データパスファイル[DT_PATH]がオープンできません。"); }),
              c.status);
    // The case expecting 99 is the one that completes: its base must be read back and no message
    // shown.
    if (c.status == 99) {
      EXPECT_EQ(p.base, base);
      EXPECT_TRUE(captured.messages.empty());
    } else {
      ASSERT_EQ(captured.messages.size(), 1u);
      EXPECT_EQ(captured.messages[0], "error|データパスファイル[DT_PATH]がオープンできません。");
    }
  }
}

}  // namespace
}  // namespace qdx::engine
