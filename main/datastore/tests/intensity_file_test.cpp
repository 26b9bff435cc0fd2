// The intensity file: the current two-table layout and the two older
// single-table layouts, and the row counts checked against the table.
#include "main/datastore/intensity_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main/datastore/data_set_files.h"
#include "main/datastore/tests/companion_support.h"
#include "main/datastore/tests/conditions_support.h"
#include "main/datastore/tests/recording_sink.h"
#include "platform/fs/tests/temp_folder.h"

namespace qdx::data {
namespace {

using qdx::testing::TempFolder;
using testing::lines_of;
using testing::new_document;
using testing::RecordingSink;

std::string intensity_text(const DesignData& d) {
  text::FieldWriter w;
  write_intensity_file(w, d);
  return w.bytes();
}

void read_intensities(const std::string& bytes, DesignData& d, int version) {
  text::FieldReader r;
  r.assign(bytes);
  read_intensity_file(r, d, version);
}

// 16 cases of 18 lines: two faces without rows, 15 uplift lines, the
// buoyancy line.
TEST(IntensityFile, NewDocumentHasSixteenCasesWithoutRows) {
  auto lines = lines_of(intensity_text(*new_document()));
  ASSERT_EQ(lines.size(), 16u * 18u);
  for (size_t c = 0; c < 16; ++c) {
    EXPECT_EQ(lines[c * 18], "0");
    EXPECT_EQ(lines[c * 18 + 1], "0");
    EXPECT_EQ(lines[c * 18 + 2], "0,0,0,0");
    EXPECT_EQ(lines[c * 18 + 17], "0,0,0");
  }
}

// Every field of both tables comes back, those the wave editor never shows
// included (back face, crown uplift, line levels).
TEST(IntensityFile, BothTablesRoundTrip) {
  auto d = new_document();
  testing::fill_intensities(*d);
  std::string file = intensity_text(*d);
  auto lines = lines_of(file);
  EXPECT_EQ(lines[0], "1");                  // wave case 0: one row in front
  EXPECT_EQ(lines[1], "0.5,2.5,-1.5,-3.5");  // levels, then intensities
  EXPECT_EQ(lines[2], "8");                  // eight at the back
  auto back = new_document();
  read_intensities(file, *back, 4004);
  EXPECT_EQ(back->intensity.wave_intensity_table, d->intensity.wave_intensity_table);
  EXPECT_EQ(back->intensity.tsunami_intensity_table, d->intensity.tsunami_intensity_table);
  EXPECT_EQ(intensity_text(*back), file);
}

// Nine rows are the table's size; ten are a read error of the file.
TEST(IntensityFile, NineRowsLoadTenAreAReadError) {
  TempFolder folder;
  auto d = new_document();
  RecordingSink sink;
  ASSERT_TRUE(subWriteDataFiles(*d, folder.file("doc"), 0, folder.path(), sink));
  auto lines = lines_of(folder.read("doc.MH2"));
  std::vector<std::string> rows(9, "2,1,30,20");
  lines[18] = "9";  // wave case 1, front face
  lines.insert(lines.begin() + 19, rows.begin(), rows.end());
  folder.write("doc.MH2", testing::joined(lines, lines.size()));
  auto back = new_document();
  ASSERT_TRUE(subReadDataFiles(*back, folder.file("doc.MJ2"), folder.file("doc"), sink));
  EXPECT_EQ(back->intensity.wave_intensity_table[1].band_count[0], 9);
  EXPECT_EQ(back->intensity.wave_intensity_table[1].band_intensity[0][8][1], 20);

  lines[18] = "10";
  lines.insert(lines.begin() + 19, "2,1,30,20");
  folder.write("doc.MH2", testing::joined(lines, lines.size()));
  auto bad = new_document();
  EXPECT_FALSE(subReadDataFiles(*bad, folder.file("doc.MJ2"), folder.file("doc"), sink));
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].title, "ReadError");
  EXPECT_EQ(sink.messages[0].text,
            "波圧強度データ読み込み中にエラーが発生しました。\n[" + folder.file("doc.MH2") + "]");
}

// Version 3100: per case the row count, its rows, the uplift, its mode and
// an integer that is dropped; items run on regardless of line ends.
TEST(OlderIntensityFiles, SecondLayoutDropsTheThirdClosingItem) {
  std::string file = "2\r\n3,1,40,30\r\n1,-2,30,10\r\n15.5,2,7\r\n";
  file += "1,2.5,0.5,9,8,11,1,99\r\n";
  for (int c = 2; c < 8; ++c) file += "0,0,0,0\r\n";
  auto d = new_document();
  read_intensities(file, *d, 3100);
  const auto& t = d->intensity.legacy_intensity_table;
  EXPECT_EQ(t[0].band_count, 2);
  EXPECT_EQ(t[0].band_level[1][1], -2);
  EXPECT_EQ(t[0].band_intensity[1][1], 10);
  EXPECT_EQ(t[0].uplift_value, 15.5);
  EXPECT_EQ(t[0].uplift_mode, 2);
  EXPECT_EQ(t[1].band_count, 1);
  EXPECT_EQ(t[1].band_level[0][0], 2.5);
  EXPECT_EQ(t[1].band_intensity[0][1], 8);
  EXPECT_EQ(t[1].uplift_value, 11);
  EXPECT_EQ(t[1].uplift_mode, 1);
}

TEST(OlderIntensityFiles, KeywordLayoutReadsTheCasesItNames) {
  auto d = new_document();
  d->intensity.legacy_intensity_table[2].uplift_value = 77;
  read_intensities("\"H_KYODO\"\r\n5,1\r\n4,3,20,10,6,1\r\n0,0,12.5,0\r\n8,0,1,2\r\n", *d, 2500);
  const auto& t = d->intensity.legacy_intensity_table;
  EXPECT_EQ(t[5].band_count, 1);
  EXPECT_EQ(t[5].band_level[0][1], 3);
  EXPECT_EQ(t[5].uplift_value, 6);
  EXPECT_EQ(t[0].uplift_value, 12.5);
  EXPECT_EQ(t[8].uplift_mode, 2);
  EXPECT_EQ(t[2].uplift_value, 77);  // not in the file: kept

  auto e = new_document();
  e->intensity.legacy_intensity_table[0].uplift_value = 5;
  read_intensities("H_KYOD\r\n0,0,1,1\r\n", *e, 2500);
  EXPECT_EQ(e->intensity.legacy_intensity_table[0].uplift_value, 5);
}

TEST(OlderIntensityFiles, BadCaseNumberOrRowCountIsAReadError) {
  for (const char* file :
       {"H_KYODO\r\n9,0,1,1\r\n", "H_KYODO\r\n-1,0,1,1\r\n", "H_KYODO\r\n1,10\r\n", "H_KYODO\r\n1,2,1,1,1,1\r\n"}) {
    auto d = new_document();
    EXPECT_THROW(read_intensities(file, *d, 3030), text::ReadFailure) << file;
  }
  auto d = new_document();
  EXPECT_THROW(read_intensities("10\r\n", *d, 3999), text::ReadFailure);
}

}  // namespace
}  // namespace qdx::data
