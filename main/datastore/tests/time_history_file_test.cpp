// The time-history file: title, count and samples; the count checked
// against what the file holds.
#include "main/datastore/time_history_file.h"

#include <gtest/gtest.h>

#include <string>

#include "main/datastore/data_set_files.h"
#include "main/datastore/tests/companion_support.h"
#include "main/datastore/tests/conditions_support.h"
#include "main/datastore/tests/recording_sink.h"
#include "platform/fs/tests/temp_folder.h"
#include "platform/text/cp932.h"

namespace qdx::data {
namespace {

using qdx::testing::TempFolder;
using testing::new_document;
using testing::RecordingSink;

// Writes the document's time history through a fresh FieldWriter and returns the bytes, so the
// tests can compare the exact file text.
std::string history_text(const DesignData& d) {
  text::FieldWriter w;
  write_time_history_file(w, d);
  return w.bytes();
}

// Version 4004 is at or above kFirstVersionWithTimeHistory (4000), so the reader does not return
// early.
void read_history(const std::string& bytes, DesignData& d, int version = 4004) {
  text::FieldReader r;
  r.assign(bytes);
  read_time_history_file(r, d, version);
}

TEST(TimeHistoryFile, EmptyHistoryIsTwoLines) {
  // An empty document writes an empty title line and then the count 0.
  EXPECT_EQ(history_text(*new_document()), "\r\n0\r\n");
  auto d = new_document();
  d->time_history.history_title = "old";
  read_history("\r\n0\r\n", *d);
  EXPECT_EQ(d->time_history.history_title, "");
  EXPECT_EQ(d->time_history.sample_count, 0);
  // After reading an empty history, each array keeps only its trailing element: count + 1 = 1.
  EXPECT_EQ(d->time_history.front_level.size(), 1u);
}

TEST(TimeHistoryFile, TitleAndSamplesRoundTrip) {
  auto d = new_document();
  testing::fill_time_history(*d);
  std::string file = history_text(*d);
  // The title is written bare, commas and quotes included, in CP932. Each row is time, front
  // level, back level.
  EXPECT_EQ(file,
            text::to_cp932("wave, \"east\" gauge.csv") + "\r\n3\r\n0,1.5,0.5\r\n2.5,3.25,1\r\n1.25,-0.75,2.125\r\n");
  auto back = new_document();
  read_history(file, *back);
  EXPECT_EQ(back->time_history.history_title, d->time_history.history_title);
  EXPECT_EQ(back->time_history.sample_time, d->time_history.sample_time);
  EXPECT_EQ(back->time_history.front_level, d->time_history.front_level);
  // back_minus_front is back minus front for each row: 0.5 − 1.5 = −1, 1 − 3.25 = −2.25, 2.125 −
  // (−0.75) = 2.875, then the trailing 0.
  EXPECT_EQ(back->time_history.back_minus_front, (std::vector<double>{-1, -2.25, 2.875, 0}));
  EXPECT_EQ(history_text(*back), file);
}

// Through the frame: the statistics are derived after the load, although
// the time step is back at its default.
TEST(TimeHistoryFile, LoadDerivesTheStatistics) {
  TempFolder folder;
  auto d = new_document();
  testing::fill_time_history(*d);
  d->time_history.time_step = 0.25;
  RecordingSink sink;
  ASSERT_TRUE(subWriteDataFiles(*d, folder.file("doc"), 0, folder.path(), sink));
  auto back = new_document();
  ASSERT_TRUE(subReadDataFiles(*back, folder.file("doc.MJ2"), folder.file("doc"), sink));
  // time_step is not written to the file, so the loaded document has the default 1.0.
  EXPECT_EQ(back->time_history.time_step, 1.0);
  // With the step aligned, the whole-struct comparison checks everything else.
  d->time_history.time_step = 1.0;
  EXPECT_EQ(back->time_history, d->time_history);
  EXPECT_EQ(back->time_history.front_max, 3.25);
  // The largest positive back-minus-front difference is 2.875 at sample 2, which shows the
  // statistics were derived during the load.
  EXPECT_EQ(back->time_history.pull_peaks[0], 2.875);
  EXPECT_EQ(back->time_history.pull_peak_samples[0], 2);
}

TEST(TimeHistoryFile, CountPromisingMoreRowsIsAReadError) {
  TempFolder folder;
  auto d = new_document();
  RecordingSink sink;
  ASSERT_TRUE(subWriteDataFiles(*d, folder.file("doc"), 0, folder.path(), sink));
  // Overwrites the written .MV2 with a count of 3 but only two rows.
  folder.write("doc.MV2", "t\r\n3\r\n0,1,2\r\n1,2,3\r\n");
  auto back = new_document();
  EXPECT_FALSE(subReadDataFiles(*back, folder.file("doc.MJ2"), folder.file("doc"), sink));
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].title, "ReadError");
  EXPECT_EQ(sink.messages[0].text,
            "津波トライアルデータ読み込み中にエラーが発生しました。\n[" + folder.file("doc.MV2") + "]");
  // The two samples read stay, and the arrays still hold one element more.
  const TimeHistory& h = back->time_history;
  EXPECT_EQ(h.sample_count, 2);
  // Back levels 2 and 3 come from the two rows, then the 0 padding added after the failure.
  EXPECT_EQ(h.back_level, (std::vector<double>{2, 3, 0}));
  EXPECT_EQ(h.front_minus_back.size(), 3u);
  EXPECT_EQ(h.front_max, 0);  // no statistics after a failed read
}

TEST(TimeHistoryFile, NegativeOrHugeCountsAreRefused) {
  // A negative count, the int32 maximum, a number beyond int32 and a word each make the reader
  // throw before any sample is taken.
  for (const char* file : {"t\r\n-1\r\n", "t\r\n2147483647\r\n0,0,0\r\n", "t\r\n99999999999\r\n", "t\r\nmany\r\n"}) {
    auto d = new_document();
    EXPECT_THROW(read_history(file, *d), text::ReadFailure) << file;
    EXPECT_EQ(d->time_history.sample_count, 0);
  }
}

// Histories longer than 32767 samples keep their sample numbers.
TEST(TimeHistoryFile, LongHistoryKeepsItsSampleNumbers) {
  const int n = 40000;
  std::string file = "long\r\n" + std::to_string(n) + "\r\n";
  // Front is 1 everywhere except 5 at sample 39000, and back is 0, so the differences equal the
  // front levels.
  for (int i = 0; i < n; ++i) file += std::to_string(i) + "," + (i == 39000 ? "5" : "1") + ",0\r\n";
  auto d = new_document();
  read_history(file, *d);
  subTuWtlStat(d->time_history);
  EXPECT_EQ(d->time_history.sample_count, n);
  EXPECT_EQ(d->time_history.front_max_sample, 39000);
  // The 1 at sample 0 first takes slot 0. Later equal 1s do not displace it, and the 5 at sample
  // 39000 pushes it down to slot 1.
  EXPECT_EQ(d->time_history.push_peak_samples[0], 39000);
  EXPECT_EQ(d->time_history.push_peak_samples[1], 0);
}

TEST(TimeHistoryFile, CountBeyondTheSamplesHeldIsNotWritten) {
  TempFolder folder;
  auto d = new_document();
  // A count of 5 over arrays that hold one element makes the writer throw, so the frame reports
  // one message and creates no .MV2 file.
  d->time_history.sample_count = 5;
  RecordingSink sink;
  EXPECT_FALSE(subWriteDataFiles(*d, folder.file("doc"), 0, folder.path(), sink));
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, "時刻歴水位データファイル(.MV2)に書き込み出来ません。");
  EXPECT_FALSE(folder.exists("doc.MV2"));
}

}  // namespace
}  // namespace qdx::data
