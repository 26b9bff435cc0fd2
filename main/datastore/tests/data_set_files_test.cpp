/*
 * Tests writing and reading a design document's five data files, both as a document beside a base
 * path (third argument 0) and as a set of QBT files with an extension in a folder (third argument
 * 1). subWriteDataFiles writes the files, subReadDataFiles reads a document from its conditions
 * file and base path, read_data_set reads a set, and funQbtFilesDiffer compares two sets file by
 * file. Every failure is reported through a RecordingSink, and the tests check the count, icon,
 * title and text of its messages. Each test works in its own TempFolder. Documents of older format
 * versions are made by writing current files and then overwriting the conditions file with
 * conditions_text at the wanted version.
 */
#include "main/datastore/data_set_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "main/datastore/tests/conditions_support.h"
#include "main/datastore/tests/recording_sink.h"
#include "platform/fs/names.h"
#include "platform/fs/tests/temp_folder.h"
#include "platform/fs/write_fault.h"

namespace qdx::data {
namespace {

using qdx::testing::TempFolder;
using testing::kDocumentExtensions;
using testing::new_document;
using testing::RecordingSink;

// One document is written as set "EDT" and as document "doc", and each pair must match byte for
// byte. set_file_name(i, ...) and kDocumentExtensions[i] are paired by index, so both name lists
// must keep the same file order.
TEST(WriteDataFiles, SnapshotAndDocumentAreByteIdentical) {
  TempFolder folder;
  auto d = new_document();
  // Friction 0.55 differs from the 0.6 a new document holds, so the check-point file being
  // compared carries an edited value.
  d->check_points[0].point_number = 0;
  d->check_points[0].friction_coefficient = 0.55;
  RecordingSink sink;
  ASSERT_TRUE(subWriteDataFiles(*d, "EDT", 1, folder.path(), sink));
  ASSERT_TRUE(subWriteDataFiles(*d, folder.file("doc"), 0, folder.path(), sink));
  // Both writes succeed, and success posts no message to the sink.
  EXPECT_TRUE(sink.messages.empty());
  for (int i = 0; i < kDataSetFiles; ++i) {
    ASSERT_TRUE(folder.exists(set_file_name(i, "EDT")));
    EXPECT_EQ(folder.read(set_file_name(i, "EDT")), folder.read(std::string("doc") + kDocumentExtensions[i])) << i;
  }
}

TEST(WriteDataFiles, NewDocumentSetHasTheDefaultCheckPointFile) {
  TempFolder folder;
  auto d = new_document();
  RecordingSink sink;
  ASSERT_TRUE(subWriteDataFiles(*d, "EDT", 1, folder.path(), sink));
  std::string knt = folder.read("QBTKNT.EDT");
  int lines = 0;
  for (size_t p = 0; p < knt.size(); ++p) {
    // Any byte of 0x80 or above would mean CP932 text in the default check-point file.
    ASSERT_LT(static_cast<unsigned char>(knt[p]), 0x80u);
    if (knt[p] == '\n') {
      // A '\n' at position 0 would have no byte before it, so this assert guards the knt[p - 1]
      // read.
      ASSERT_GT(p, 0u);
      EXPECT_EQ(knt[p - 1], '\r');
      ++lines;
    }
  }
  EXPECT_EQ(lines, 287);
  EXPECT_EQ(knt.substr(knt.size() - 2), "\r\n");
  EXPECT_EQ(folder.read("QBTJKN.EDT").substr(0, 6), "4004\r\n");
}

// "missing" is not a folder in the temp folder, so the document's first file (.MJ2) cannot be
// created. A single message shows that the write stops at the first failure.
TEST(WriteDataFiles, DocumentWriteFailureNamesTheFileAndStops) {
  TempFolder folder;
  auto d = new_document();
  RecordingSink sink;
  // With document writes the message names the file by its extension, as in "(.MJ2)".
  EXPECT_FALSE(subWriteDataFiles(*d, folder.file("missing/doc"), 0, folder.path(), sink));
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].icon, MessageIcon::Exclamation);
  EXPECT_EQ(sink.messages[0].title, kApplicationTitle);
  EXPECT_EQ(sink.messages[0].text, "条件ファイル(.MJ2)に書き込み出来ません。");
}

// When a set write fails, the message names the set file QBTJKN instead of an extension, and calls
// it the calculation conditions file.
TEST(WriteDataFiles, CopyWriteFailureHasTheExchangeMessage) {
  TempFolder folder;
  auto d = new_document();
  RecordingSink sink;
  EXPECT_FALSE(subWriteDataFiles(*d, "CAL", 1, folder.file("nowhere"), sink));
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, "計算用条件ファイル(QBTJKN)に書き込み出来ません。");
}

// The check-point file cannot replace what stands at its name (a folder, a
// read-only file, a write that fails): the five files are one document, so
// none of the old ones is replaced and no temporary file is left.
TEST(WriteDataFiles, FailureMidwayLeavesTheOldDocumentWhole) {
  // One obstacle per pass, each with a fresh folder. Every pass must end with the same single
  // message about the check-point file.
  enum Obstacle { kFolder, kReadOnly, kWriteFails };
  for (Obstacle obstacle : {kFolder, kReadOnly, kWriteFails}) {
    TempFolder folder;
    for (const char* ext : kDocumentExtensions) folder.write(std::string("doc") + ext, std::string("old ") + ext + "\r\n");
    const std::string blocked = folder.file("doc.MK2");
    if (obstacle == kFolder) {
      // The file is removed first because create_directory will not replace an existing file.
      std::filesystem::remove(blocked);
      std::filesystem::create_directory(blocked);
    }
    // With owner_read only, the file stands but cannot be opened for writing.
    if (obstacle == kReadOnly) std::filesystem::permissions(blocked, std::filesystem::perms::owner_read);
    // The fault fires only in the kWriteFails pass, and only for the .MK2 path. The other files
    // write normally, so the failure falls midway through the set.
    fs::ScopedWriteFault fault([&](const std::string& p) { return obstacle == kWriteFails && p == blocked; });
    auto d = new_document();
    RecordingSink sink;
    EXPECT_FALSE(subWriteDataFiles(*d, folder.file("doc"), 0, folder.path(), sink));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "検討点ファイル(.MK2)に書き込み出来ません。");
    for (const char* ext : kDocumentExtensions) {
      // In the folder pass .MK2 is a directory, so it has no text to compare.
      if (obstacle == kFolder && std::string(ext) == ".MK2") continue;
      EXPECT_EQ(folder.read(std::string("doc") + ext), std::string("old ") + ext + "\r\n") << obstacle << ext;
    }
    // Any temporary file left behind would raise the count. The folder pass expects 4, so the .MK2
    // directory is not counted.
    EXPECT_EQ(fs::list_files(folder.path()).size(), obstacle == kFolder ? 4u : 5u) << obstacle;
  }
}

// A name the user typed with a control character in it (0x1A after a blank
// once cut the reopened file short) is saved so that the document reopens.
TEST(WriteDataFiles, ANameWithAControlCharacterReopens) {
  TempFolder folder;
  auto d = new_document();
  // The name is stored with a leading blank and a 0x1A before "PORT".
  d->conditions.project_name = " \x1a" "PORT";
  RecordingSink sink;
  ASSERT_TRUE(subWriteDataFiles(*d, folder.file("doc"), 0, folder.path(), sink));
  auto back = new_document();
  ASSERT_TRUE(subReadDataFiles(*back, folder.file("doc.MJ2"), folder.file("doc"), sink));
  EXPECT_TRUE(sink.messages.empty());
  // Reading back gives just "PORT", so neither the blank nor the control character reaches the
  // saved text.
  EXPECT_EQ(back->conditions.project_name, "PORT");
}

// A document file holding a control character in a text was damaged
// elsewhere: it is refused with the file's read message.
TEST(ReadDataFiles, AControlCharacterInATextIsDamage) {
  TempFolder folder;
  auto d = new_document();
  d->conditions.project_name = "PORT";
  RecordingSink sink;
  ASSERT_TRUE(subWriteDataFiles(*d, folder.file("doc"), 0, folder.path(), sink));
  std::string conditions = folder.read("doc.MJ2");
  // The name is found in the written bytes so that one of its characters can be overwritten in
  // place.
  size_t at = conditions.find("PORT");
  ASSERT_NE(at, std::string::npos);
  // The 'P' becomes 0x1A, so a text inside a file that the writer itself produced now holds a
  // control character.
  conditions[at] = '\x1a';
  folder.write("doc.MJ2", conditions);
  auto back = new_document();
  EXPECT_FALSE(subReadDataFiles(*back, folder.file("doc.MJ2"), folder.file("doc"), sink));
  ASSERT_EQ(sink.messages.size(), 1u);
  // A read failure is reported as the file's read message with its full path in brackets on a
  // second line.
  EXPECT_EQ(sink.messages[0].text, "基本条件データ読み込み中にエラーが発生しました。\n[" + folder.file("doc.MJ2") + "]");
}

// A document of a given format version: the conditions file as a file of
// that version holds it, the other files as the current writer writes them.
void write_document(const TempFolder& folder, const std::string& base, const char* version,
                    const DesignData& d) {
  RecordingSink sink;
  // The writer takes a modifiable document, so a copy is written and `d` reaches conditions_text
  // as the caller gave it.
  auto copy = std::make_unique<DesignData>(d);
  ASSERT_TRUE(subWriteDataFiles(*copy, folder.file(base), 0, folder.path(), sink));
  // Only .MJ2 is rewritten, at std::stoi(version), so "2199" gives a version-2199 conditions file.
  // The companion files stay as the current writer made them.
  folder.write(base + ".MJ2", testing::conditions_text(d, std::stoi(version)));
}

// A document saved at 4004 and reopened has every check point equal to the saved ones, including
// check point 3's seismic coefficient of 0.2.
TEST(ReadDataFiles, DocumentRoundTrips) {
  TempFolder folder;
  auto d = new_document();
  d->check_points[3].point_number = 3;
  d->check_points[3].apparent_seismic_coefficient = 0.2;
  write_document(folder, "doc", "4004", *d);
  auto back = new_document();
  RecordingSink sink;
  EXPECT_TRUE(subReadDataFiles(*back, folder.file("doc.MJ2"), folder.file("doc"), sink));
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_EQ(back->check_points, d->check_points);
}

TEST(ReadDataFiles, CompanionFilesAreFoundWithoutRegardToCase) {
  TempFolder folder;
  auto d = new_document();
  d->check_points[0].friction_coefficient = 0.7;
  write_document(folder, "doc", "4004", *d);
  // Only the extension's case changes. Reading 0.7 instead of the default 0.6 shows that the
  // lowercase file was found.
  std::filesystem::rename(folder.file("doc.MK2"), folder.file("doc.mk2"));
  auto back = new_document();
  RecordingSink sink;
  EXPECT_TRUE(subReadDataFiles(*back, folder.file("doc.MJ2"), folder.file("doc"), sink));
  EXPECT_EQ(back->check_points[0].friction_coefficient, 0.7);
}

TEST(ReadDataFiles, MissingBlockFileStopsWithItsOpenMessage) {
  TempFolder folder;
  auto d = new_document();
  d->check_points[0].friction_coefficient = 0.7;
  write_document(folder, "doc", "4004", *d);
  // The block file (壁体構成) is removed. The open failure stops the read before the check-point file
  // is read.
  std::filesystem::remove(folder.file("doc.MB2"));
  auto back = new_document();
  RecordingSink sink;
  EXPECT_FALSE(subReadDataFiles(*back, folder.file("doc.MJ2"), folder.file("doc"), sink));
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].icon, MessageIcon::Exclamation);
  // Open failures use the title "OpenError", while bad content uses "ReadError".
  EXPECT_EQ(sink.messages[0].title, "OpenError");
  EXPECT_EQ(sink.messages[0].text,
            "データファイル(壁体構成)をオープンできません。ファイルを確認して下さい。\n[" + folder.file("doc.MB2") + "]");
  EXPECT_EQ(back->check_points[0].friction_coefficient, 0.6);  // never read
}

TEST(ReadDataFiles, BadFieldGivesTheReadMessage) {
  TempFolder folder;
  write_document(folder, "doc", "4004", *new_document());
  // The first two lines parse, but "zero" is not a number, so the check-point read fails partway
  // through the file.
  folder.write("doc.MK2", "-1\r\n0\r\nzero\r\n");
  auto back = new_document();
  RecordingSink sink;
  EXPECT_FALSE(subReadDataFiles(*back, folder.file("doc.MJ2"), folder.file("doc"), sink));
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].title, "ReadError");
  EXPECT_EQ(sink.messages[0].text, "検討点データ読み込み中にエラーが発生しました。\n[" + folder.file("doc.MK2") + "]");
}

// Both failures share one sink. A missing file gives OpenError, and a first line "version" that is
// not a number gives ReadError, in that order.
TEST(ReadDataFiles, UnreadableConditionsFile) {
  TempFolder folder;
  RecordingSink sink;
  auto back = new_document();
  EXPECT_FALSE(subReadDataFiles(*back, folder.file("none.MJ2"), folder.file("none"), sink));
  folder.write("bad.MJ2", "version\r\n");
  EXPECT_FALSE(subReadDataFiles(*back, folder.file("bad.MJ2"), folder.file("bad"), sink));
  ASSERT_EQ(sink.messages.size(), 2u);
  EXPECT_EQ(sink.messages[0].title, "OpenError");
  EXPECT_EQ(sink.messages[0].text, "データファイル(基本条件)をオープンできません。ファイルを確認して下さい。\n[" +
                                       folder.file("none.MJ2") + "]");
  EXPECT_EQ(sink.messages[1].title, "ReadError");
  EXPECT_EQ(sink.messages[1].text,
            "基本条件データ読み込み中にエラーが発生しました。\n[" + folder.file("bad.MJ2") + "]");
}

// Which companion files a version opens: each case removes one file and
// tells whether the load must miss it.
struct DispatchCase {
  // The format version as text, passed to write_document, which calls std::stoi on it.
  const char* version;
  // The extension, with its dot, of the one companion file that is deleted before reading.
  const char* removed;
  const char* open_message;  // nullptr: the file is not opened at all
};

class ReadDispatch : public ::testing::TestWithParam<DispatchCase> {};

// The read decides which companion files to open from the conditions file's version. Deleting a
// file that is never opened changes nothing.
TEST_P(ReadDispatch, VersionDecidesWhichFilesAreOpened) {
  const DispatchCase& c = GetParam();
  TempFolder folder;
  write_document(folder, "doc", c.version, *new_document());
  std::filesystem::remove(folder.file(std::string("doc") + c.removed));
  auto back = new_document();
  RecordingSink sink;
  bool ok = subReadDataFiles(*back, folder.file("doc.MJ2"), folder.file("doc"), sink);
  // The file is not opened at all, so its absence is not noticed and the read succeeds without
  // messages.
  if (!c.open_message) {
    EXPECT_TRUE(ok);
    EXPECT_TRUE(sink.messages.empty());
    return;
  }
  EXPECT_FALSE(ok);
  ASSERT_EQ(sink.messages.size(), 1u);
  // The expected text is the case's open message followed by the removed file's path in brackets.
  EXPECT_EQ(sink.messages[0].text,
            std::string(c.open_message) + "\n[" + folder.file(std::string("doc") + c.removed) + "]");
}

const char* const kNoIntensity = "データファイル(波圧強度)をオープンできません。ファイルを確認して下さい。";
const char* const kNoHistory = "データファイル(津波トライアル)をオープンできません。ファイルを確認して下さい。";

// The cases mark the edges: the intensity file (.MH2) is opened from 2200 (2199 loads without it),
// and the history file (.MV2) from 4000 (3999 loads without it), with 4004 also needing it.
INSTANTIATE_TEST_SUITE_P(Versions, ReadDispatch,
                         ::testing::Values(DispatchCase{"2199", ".MH2", nullptr}, DispatchCase{"2200", ".MH2", kNoIntensity},
                                           DispatchCase{"3999", ".MV2", nullptr}, DispatchCase{"4000", ".MV2", kNoHistory},
                                           DispatchCase{"4004", ".MV2", kNoHistory}),
                         [](const auto& info) {
                           // Skipping the dot keeps the name to letters, digits and underscores,
                           // as in "v2200_without_MH2".
                           return std::string("v") + info.param.version + "_without_" + (info.param.removed + 1);
                         });

// A version-1000 document is read through .MJK, with .MBK and .MKT as companions and no .MH2 or
// .MV2.
TEST(ReadDataFiles, PredecessorReadsItsOwnCompanionsOnly) {
  TempFolder folder;
  auto d = new_document();
  d->check_points[0].backfill_kind = 3;
  d->check_points[0].backfill_values[5] = 0.7;
  d->check_points[0].mound_width = 4;
  RecordingSink sink;
  auto copy = std::make_unique<DesignData>(*d);
  ASSERT_TRUE(subWriteDataFiles(*copy, folder.file("old"), 0, folder.path(), sink));
  // These files are removed so that a read succeeding here cannot have used any current-format
  // file.
  for (const char* ext : {".MJ2", ".MH2", ".MV2"}) std::filesystem::remove(folder.file(std::string("old") + ext));
  std::filesystem::rename(folder.file("old.MB2"), folder.file("old.MBK"));
  std::filesystem::rename(folder.file("old.MK2"), folder.file("old.MKT"));
  // `d` holds the values set above, but the conditions file is written at version 1000.
  folder.write("old.MJK", testing::conditions_text(*d, 1000));
  auto back = new_document();
  EXPECT_TRUE(subReadDataFiles(*back, folder.file("old.MJK"), folder.file("old"), sink));
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_EQ(back->check_points[0].backfill_kind, 3);
  EXPECT_EQ(back->check_points[0].backfill_values[5], 0.8);  // version 1000
  // The 4 set above does not come back after this version-1000 read.
  EXPECT_EQ(back->check_points[0].mound_width, 0);
}

// Two sets written by hand into the program folder.
void write_set(const TempFolder& folder, const std::string& set, const std::string& last_history_line) {
  // A minimal set written by hand: a version line, two zero lines for blocks, an empty check-point
  // file, one intensity line, and a history title, a count and one sample line.
  folder.write("QBTJKN." + set, "4004\r\n");
  folder.write("QBTBLK." + set, "0\r\n0\r\n");
  folder.write("QBTKNT." + set, "");
  folder.write("QBTHAP." + set, "0\r\n");
  // last_history_line lets a test vary only the final line of the last file in the set.
  folder.write("QBTTSU." + set, "title\r\n1\r\n" + last_history_line + "\r\n");
}

// Two empty QBTKNT files count as equal.
TEST(QbtFilesDiffer, EqualSetsAndEmptyFilesCompareEqual) {
  TempFolder folder;
  write_set(folder, "EDT", "0,1,2");
  write_set(folder, "ORG", "0,1,2");
  EXPECT_FALSE(funQbtFilesDiffer(folder.path(), "EDT", "ORG"));
}

TEST(QbtFilesDiffer, LastLineOfTheLastFileCounts) {
  TempFolder folder;
  write_set(folder, "EDT", "0,1,2");
  // Sets that differ only at "2" against "2.5" in the last line of QBTTSU still differ.
  write_set(folder, "CAL", "0,1,2.5");
  EXPECT_TRUE(funQbtFilesDiffer(folder.path(), "EDT", "CAL"));
  // The result is the same with the sets in either order.
  EXPECT_TRUE(funQbtFilesDiffer(folder.path(), "CAL", "EDT"));
}

TEST(QbtFilesDiffer, ExtraEmptyLineAndCaseCount) {
  TempFolder folder;
  write_set(folder, "EDT", "0,1,2");
  write_set(folder, "ORG", "0,1,2");
  // A trailing empty line alone makes QBTBLK differ.
  folder.write("QBTBLK.ORG", "0\r\n0\r\n\r\n");
  EXPECT_TRUE(funQbtFilesDiffer(folder.path(), "EDT", "ORG"));
  folder.write("QBTBLK.ORG", "0\r\n0\r\n");
  // QBTBLK is equal again, and only the title's case differs.
  folder.write("QBTTSU.ORG", "Title\r\n1\r\n0,1,2\r\n");
  EXPECT_TRUE(funQbtFilesDiffer(folder.path(), "EDT", "ORG"));
  // The QBTTSU difference is still in place, so this check adds a non-empty file against an empty
  // one on top of it.
  folder.write("QBTKNT.ORG", "x\r\n");
  EXPECT_TRUE(funQbtFilesDiffer(folder.path(), "EDT", "ORG"));
}

TEST(QbtFilesDiffer, MissingFileIsADifference) {
  TempFolder folder;
  write_set(folder, "EDT", "0,1,2");
  write_set(folder, "ORG", "0,1,2");
  // A file missing from one set counts as a difference, whichever side it is missing from.
  std::filesystem::remove(folder.file("QBTHAP.ORG"));
  EXPECT_TRUE(funQbtFilesDiffer(folder.path(), "EDT", "ORG"));
  EXPECT_TRUE(funQbtFilesDiffer(folder.path(), "ORG", "EDT"));
  // No CAL set exists at all, so every file is missing on one side.
  EXPECT_TRUE(funQbtFilesDiffer(folder.path(), "EDT", "CAL"));
}

// Writing the same document twice gives equal sets. After one check point is edited and EDT is
// rewritten, they differ.
TEST(QbtFilesDiffer, WrittenSnapshotsOfOneDocumentAreEqual) {
  TempFolder folder;
  auto d = new_document();
  RecordingSink sink;
  ASSERT_TRUE(subWriteDataFiles(*d, "EDT", 1, folder.path(), sink));
  ASSERT_TRUE(subWriteDataFiles(*d, "ORG", 1, folder.path(), sink));
  EXPECT_FALSE(funQbtFilesDiffer(folder.path(), "EDT", "ORG"));
  d->check_points[5].friction_coefficient = 0.5;
  ASSERT_TRUE(subWriteDataFiles(*d, "EDT", 1, folder.path(), sink));
  EXPECT_TRUE(funQbtFilesDiffer(folder.path(), "EDT", "ORG"));
}

// A document with something in each of the five files.
std::unique_ptr<DesignData> filled_document() {
  auto d = new_document();
  d->conditions.project_name = "〇〇港防波堤";
  d->conditions.check_point_count = 2;
  for (int i = 0; i < 2; ++i) {
    d->check_points[i].point_number = static_cast<int16_t>(i);
    d->check_points[i].friction_coefficient = 0.6;
  }
  // Block 0 is a four-point caisson outline, counted in block_count and labelled 0.
  BlockRecord& b = d->blocks.block_table[0];
  b.block_type = 2;
  b.caisson.name = "ケーソン";
  b.caisson.outline_count = 4;
  b.caisson.outline_x = {0, 10, 10, 0};
  b.caisson.outline_y = {-8, -8, 2, 2};
  d->blocks.block_labels[0] = 0;
  d->blocks.block_count = 1;
  // Table entry 1 and band 0, so the values do not sit in the first slots.
  PressureIntensity& w = d->intensity.wave_intensity_table[1];
  w.band_count[0] = 2;
  w.band_level[0][1] = {1.5, -3.0};
  w.band_intensity[0][1] = {42.125, 30.5};
  TimeHistory& h = d->time_history;
  h.history_title = "津波";
  h.sample_count = 3;
  // Each of the three arrays has four entries, but sample_count is 3, so the last 0 lies beyond
  // the count.
  h.sample_time = {0, 10, 20, 0};
  h.front_level = {0.5, 1.25, 0.75, 0};
  h.back_level = {0.25, 0.5, 1.0, 0};
  return d;
}

// Reading a calculation set back gives the values the filled document was written with, across all
// five files.
TEST(ReadDataSet, TheCalculationSetReadsBackAsItWasWritten) {
  TempFolder folder;
  RecordingSink sink;
  ASSERT_TRUE(subWriteDataFiles(*filled_document(), "CAL", 1, folder.path(), sink));
  auto back = new_document();
  ASSERT_TRUE(read_data_set(*back, folder.path(), "CAL", sink));
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_EQ(back->conditions.project_name, "〇〇港防波堤");
  EXPECT_EQ(back->blocks.block_table[0].block_type, 2);
  EXPECT_EQ(back->blocks.block_table[0].caisson.outline_count, 4);
  EXPECT_EQ(back->conditions.check_point_count, 2);
  EXPECT_DOUBLE_EQ(back->intensity.wave_intensity_table[1].band_intensity[0][1][0], 42.125);
  EXPECT_EQ(back->time_history.sample_count, 3);
  EXPECT_DOUBLE_EQ(back->time_history.front_level[1], 1.25);
  // Nothing was lost or changed on the way: written again as another set,
  // every file is the same.
  ASSERT_TRUE(subWriteDataFiles(*back, "ORG", 1, folder.path(), sink));
  // Comparing the CAL set with the ORG set rewritten from the read-back document shows nothing was
  // lost or changed.
  EXPECT_FALSE(funQbtFilesDiffer(folder.path(), "CAL", "ORG"));
}

TEST(ReadDataSet, AMissingFileNamesItsPathAndFails) {
  TempFolder folder;
  RecordingSink sink;
  ASSERT_TRUE(subWriteDataFiles(*filled_document(), "CAL", 1, folder.path(), sink));
  // With QBTBLK gone, the read fails with the wall-structure open message and its full path.
  std::filesystem::remove(folder.file("QBTBLK.CAL"));
  auto back = new_document();
  EXPECT_FALSE(read_data_set(*back, folder.path(), "CAL", sink));
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].icon, MessageIcon::Exclamation);
  EXPECT_EQ(sink.messages[0].text, "データファイル(壁体構成)をオープンできません。ファイルを確認して下さい。\n[" +
                                       folder.file("QBTBLK.CAL") + "]");
}

TEST(ReadDataSet, NamesAreFoundWithoutRegardToCase) {
  TempFolder folder;
  RecordingSink sink;
  ASSERT_TRUE(subWriteDataFiles(*filled_document(), "CAL", 1, folder.path(), sink));
  // Only this one file's name changes case, and the read still finds it.
  std::filesystem::rename(folder.file("QBTJKN.CAL"), folder.file("qbtjkn.cal"));
  auto back = new_document();
  ASSERT_TRUE(read_data_set(*back, folder.path(), "CAL", sink));
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_EQ(back->conditions.project_name, "〇〇港防波堤");
}

}  // namespace
}  // namespace qdx::data

namespace qdx::data {
namespace {

using qdx::testing::TempFolder;
using testing::RecordingSink;

// After reading a document of an older layout, the data is what reading its
// own save gives: save, open, save gives the same five files. The fixture is
// the case that showed the fault: older layouts stored ten entries of a row
// whatever its count, and the first save carried an entry beyond the count
// that a reopened save had lost.
TEST(OlderLayouts, ASavedOlderDocumentSavesAlikeOnceReopened) {
  // Every listed format version goes through the same save, open and save check. Version 1000 is
  // read through the predecessor files.
  const int versions[] = {1000, 2000, 2120, 2134, 2200, 2201, 2202, 2203, 2206, 2300, 2301, 2312, 3000,
                          3002, 3003, 3004, 3005, 3006, 3007, 3008, 3009, 3010, 3011, 3012, 3013, 3014,
                          3015, 3016, 3017, 3018, 3019, 3020, 3021, 3022, 3023, 3024, 3025, 3026, 3027,
                          3028, 3029, 3032, 3034, 3035, 3036, 3037, 3038, 4000, 4001, 4002, 4003, 4004};
  TempFolder folder;
  auto d = testing::new_document();
  OtherForceTable& t = d->forces.other_forces;
  // The count is 1, but entry 3 is also filled, so some layouts store an entry that lies beyond
  // the count.
  t.entry_counts[0] = 1;
  t.entries[0][0].force_name = "A";
  t.entries[0][0].vertical_force = 2;
  t.entries[0][3].force_name = "X";
  t.entries[0][3].vertical_force = 5;
  RecordingSink sink;
  auto copy = std::make_unique<DesignData>(*d);
  ASSERT_TRUE(subWriteDataFiles(*copy, folder.file("old"), 0, folder.path(), sink));
  // The files are copied, not renamed, so the .MB2 and .MK2 files stay for the current-format
  // reads. The version-1000 read uses the .MBK and .MKT copies.
  std::filesystem::copy_file(folder.file("old.MB2"), folder.file("old.MBK"));
  std::filesystem::copy_file(folder.file("old.MK2"), folder.file("old.MKT"));
  for (int version : versions) {
    // Only the conditions file changes per version; the companion files written once above serve
    // every pass.
    const std::string old_conditions = version == 1000 ? "old.MJK" : "old.MJ2";
    folder.write(old_conditions, testing::conditions_text(*d, version));
    auto first = testing::new_document();
    ASSERT_TRUE(subReadDataFiles(*first, folder.file(old_conditions), folder.file("old"), sink)) << version;
    // "once" is the first save of the older document, and "twice" is the save after reopening
    // "once". Their five files must be identical.
    ASSERT_TRUE(subWriteDataFiles(*first, folder.file("once"), 0, folder.path(), sink));
    auto second = testing::new_document();
    ASSERT_TRUE(subReadDataFiles(*second, folder.file("once.MJ2"), folder.file("once"), sink)) << version;
    ASSERT_TRUE(subWriteDataFiles(*second, folder.file("twice"), 0, folder.path(), sink));
    for (const char* ext : kDocumentExtensions)
      EXPECT_EQ(folder.read(std::string("once") + ext), folder.read(std::string("twice") + ext)) << version << ext;
    // Other forces came with 2203; the counted entry survives.
    EXPECT_EQ(first->forces.other_forces.entries[0][0].force_name, version >= 2203 ? "A" : "") << version;
  }
  // One sink is shared by every pass, so a message from any version fails this check.
  EXPECT_TRUE(sink.messages.empty());
}

}  // namespace
}  // namespace qdx::data
