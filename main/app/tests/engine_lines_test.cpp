/*
 * Feeds EngineLineReader chunks of engine output and checks the EngineLine records it yields, then
 * checks unescape_engine_text on its own.
 */
#include "main/app/engine_lines.h"

#include <gtest/gtest.h>

namespace qdx::app {
namespace {

TEST(EngineLines, MessagesAndProgressComeBackWithTheirLineBreaksAndBackslashes) {
  EngineLineReader r;
  // Split in the middle of a line, as a pipe delivers it.
  auto first = r.feed("MSG\terror\t計算できません。\\n  [C:\\\\data]\nPROG");
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0], (EngineLine{EngineLine::Message, "error", "計算できません。\n  [C:\\data]"}));
  // The held "PROG" joins "RESS" into one Progress line; the sanitizer line has no known prefix
  // and yields nothing; the unterminated MSG is held until finish.
  auto second = r.feed("RESS\tケース 1\r\n==2== AddressSanitizer: noise\nMSG\t正常\t");
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0], (EngineLine{EngineLine::Progress, "", "ケース 1"}));
  auto last = r.finish();
  ASSERT_EQ(last.size(), 1u);
  EXPECT_EQ(last[0], (EngineLine{EngineLine::Message, "正常", ""}));
  EXPECT_TRUE(r.finish().empty());
}

TEST(EngineLines, UnescapingLeavesOtherBackslashesAlone) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {{"a\\nb", "a\nb"}, {"a\\\\nb", "a\\nb"}, {"a\\tb", "a\\tb"}, {"end\\", "end\\"}, {"", ""}};
  for (auto& c : cases) EXPECT_EQ(unescape_engine_text(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace qdx::app
