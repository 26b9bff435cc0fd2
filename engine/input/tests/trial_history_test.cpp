/*
 * Tests TrialHistory on QBTTSU.CAL. A good file gives its count, then each sample's time, front
 * level and rear level in order. Each kind of bad file ends the run with -1 and one error message
 * naming the line at fault.
 */
#include "engine/input/trial_history.h"

#include <gtest/gtest.h>

#include "engine/run/tests/run_fixture.h"

namespace qdx::engine {
namespace {

TEST(TrialHistory, ReadsTheCountAndOneSampleAtATime) {
  testing::RunInFolder f;
  // A title, a count of 2, then two samples; the title's text is never checked.
  f.dir.write("qbttsu.cal", "津波\r\n2\r\n0.5,1.25,-0.5\r\n1,2,3\r\n");
  TrialHistory h(*f.run);
  EXPECT_EQ(h.count(), 2);
  const TrialSample a = h.next();
  EXPECT_EQ(a.time, 0.5);
  EXPECT_EQ(a.front_level, 1.25);
  EXPECT_EQ(a.rear_level, -0.5);
  EXPECT_EQ(h.next().rear_level, 3.0);
}

// A bad file ends the run with -1 and says which line is wrong; a sample
// line that is missing is never replaced by the one before it.
TEST(TrialHistory, BadFilesEndTheRunNamingTheLine) {
  struct Case { const char* bytes; int samples_read; const char* message; };
  const Case cases[] = {
      {nullptr, 0, "時刻歴水位ファイル (QBTTSU.CAL) がオープンできません。"},
      {"", 0, "時刻歴水位ファイル (QBTTSU.CAL) の 2 行目にデータ数がありません。\n計算を中止します。"},
      {"T\r\nabc\r\n", 0, "時刻歴水位ファイル (QBTTSU.CAL) の 2 行目にデータ数がありません。\n計算を中止します。"},
      {"T\r\n-1\r\n", 0, "時刻歴水位ファイル (QBTTSU.CAL) の 2 行目のデータ数 (-1) が負です。\n計算を中止します。"},
      {"T\r\n3\r\n0,1,2\r\n1,1,2\r\n", 2,
       "時刻歴水位ファイル (QBTTSU.CAL) の 5 行目がありません (データ数 3)。\n計算を中止します。"},
      {"T\r\n2\r\n0,1,2\r\n1,1\r\n", 1,
       "時刻歴水位ファイル (QBTTSU.CAL) の 4 行目が「時刻,前面水位,背面水位」の形ではありません。\n計算を中止します。"},
      {"T\r\n1\r\n\r\n", 0,
       "時刻歴水位ファイル (QBTTSU.CAL) の 3 行目が「時刻,前面水位,背面水位」の形ではありません。\n計算を中止します。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes ? c.bytes : "(missing)");
    testing::RunInFolder f;
    testing::Captured captured;
    if (c.bytes) f.dir.write("QBTTSU.CAL", c.bytes);
    int read = 0;
    EXPECT_EQ(testing::ending_status([&] {
                TrialHistory h(*f.run);
                // read grows only after next returns, so it counts the samples that parsed before
                // the run ended.
                for (int i = 0; i < h.count(); ++i, ++read) h.next();
              }),
              -1);
    EXPECT_EQ(read, c.samples_read);
    ASSERT_EQ(captured.messages.size(), 1u);
    EXPECT_EQ(captured.messages[0], std::string("error|") + c.message);
  }
}

}  // namespace
}  // namespace qdx::engine
