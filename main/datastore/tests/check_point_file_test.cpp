/*
 * Tests the check-point file writer and reader. Each test builds a DesignData and writes it
 * through write_check_point_file. The bytes are then either split into CR LF lines and compared
 * with the expected layout, or fed back through read_check_point_file and compared slot by slot.
 * The version passed to the reader decides which trailing tables are read. It also decides what
 * happens to backfill value 5 of a kind-3 point. filled_points gives every slot distinct
 * non-default values, so a dropped or misplaced field shows up in a round trip.
 */
#include "main/datastore/check_point_file.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace qdx::data {
namespace {

// Splits at each CR LF and drops the terminator. Text after the last CR LF is not returned; it is
// reported as a test failure instead, so a writer that omits the final terminator is caught. An
// empty input gives no lines and no failure.
std::vector<std::string> crlf_lines(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  // start jumps past both terminator bytes. For example "a\r\nb\r\n" finds p=1 and then p=4,
  // yields "a" and "b", and leaves start at 6, which equals the size.
  for (size_t p; (p = bytes.find("\r\n", start)) != std::string::npos; start = p + 2)
    lines.push_back(bytes.substr(start, p - start));
  EXPECT_EQ(start, bytes.size()) << "text after the last CR LF";
  return lines;
}

// Serialises a document through a fresh writer and returns the exact file bytes.
std::string write(const DesignData& d) {
  text::FieldWriter w;
  write_check_point_file(w, d);
  return w.bytes();
}

// The file of a new document, line by line as the layout gives it: each of
// the 15 unused slots is number -1, spare 0, count 0, two lines of ten
// flags, four coordinate pairs of 9999, mu 0.6, kind 1 and the seven
// backfill values 0, 0, 0, 18, 10, 0, 15; then the mound table, the
// material line and the seismic line, all zero.
std::vector<std::string> new_document_lines() {
  std::vector<std::string> want;
  for (int slot = 0; slot < 15; ++slot) {
    for (const char* l : {"-1", "0", "0", "0,0,0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,0,0,0", "9999,9999", "9999,9999",
                          "9999,9999", "9999,9999", "0.6", "1", "0", "0", "0", "18", "10", "0", "15"})
      want.push_back(l);
  }
  // After 15 slots of 18 lines each (270 lines), the mound table adds one line per slot and the
  // material and seismic lines add one each: 270 + 15 + 2 = 287.
  for (int slot = 0; slot < 15; ++slot) want.push_back("0,0");
  want.push_back("0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
  want.push_back("0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
  return want;
}

TEST(CheckPointFile, NewDocumentIs287KnownLines) {
  auto d = std::make_unique<DesignData>();
  std::vector<std::string> lines = crlf_lines(write(*d));
  // Asserted first, so a wrong count stops the test before the element-by-element comparison
  // floods the output.
  ASSERT_EQ(lines.size(), 287u);
  EXPECT_EQ(lines, new_document_lines());
}

// Every slot differs from the defaults and from its neighbours. The point number equals the slot,
// one related-block flag moves with the slot, and x shifts by the slot. The backfill kind cycles
// through 1..5 and the material alternates 0/1.
std::unique_ptr<DesignData> filled_points() {
  auto d = std::make_unique<DesignData>();
  for (int s = 0; s < 15; ++s) {
    CheckPoint& p = d->check_points[s];
    p.point_number = static_cast<int16_t>(s);
    p.related_block_count = 2;
    // One flag sits at the slot index and one at index 19. Since the twenty flags are written as
    // two lines of ten, both flag lines carry data.
    p.related_blocks[s] = 1;
    p.related_blocks[19] = 1;
    p.point_x = {1.25 + s, -3.5, 0};
    p.point_y = {-10.125, -11, 0};
    p.front_toe = {0.1, -12};
    p.rear_toe = {20.75, -12};
    p.friction_coefficient = 0.55;
    // Slot 1 gets kind 2 and slot 2 gets kind 3; the version test depends on this.
    p.backfill_kind = static_cast<int16_t>(1 + s % 5);
    p.backfill_values = {2.5, 3, 4, 19, 11, 0.7, 30};
    p.mound_width = 1.5;
    p.mound_thickness = 2.25;
    p.backfill_material = static_cast<int16_t>(s % 2);
    p.apparent_seismic_coefficient = 0.15;
  }
  return d;
}

TEST(CheckPointFile, CurrentFileReadsBackEverySlot) {
  auto d = filled_points();
  auto back = std::make_unique<DesignData>();
  text::FieldReader r;
  r.assign(write(*d));
  // Under 4004 every table is read, so the whole document must come back equal and the reader must
  // consume every byte.
  read_check_point_file(r, *back, 4004);
  EXPECT_TRUE(r.at_end());
  EXPECT_EQ(back->check_points, d->check_points);
}

TEST(CheckPointFile, UnusedSlotSurvivesUnchanged) {
  auto d = std::make_unique<DesignData>();
  // Slot 14 keeps point number -1, the unused marker. Its changed friction and last backfill value
  // must still come back as stored rather than being reset to the defaults.
  d->check_points[14].friction_coefficient = 0.45;
  d->check_points[14].backfill_values[6] = 20;
  auto back = std::make_unique<DesignData>();
  text::FieldReader r;
  r.assign(write(*d));
  read_check_point_file(r, *back, 4004);
  EXPECT_EQ(back->check_points[14], d->check_points[14]);
}

// One row of the version gates: whether the mound table and the seismic line are read, and what
// value 5 of the kind-3 slot is read back as.
struct VersionCase {
  int version;
  bool mound_read;
  bool seismic_read;
  double harbour_a_friction;  // value 5 of a kind-3 point stored as 0.7
};

class CheckPointVersions : public ::testing::TestWithParam<VersionCase> {};

TEST_P(CheckPointVersions, TrailingTablesAndHarbourAFollowTheVersion) {
  const VersionCase& c = GetParam();
  auto d = filled_points();
  auto back = std::make_unique<DesignData>();
  text::FieldReader r;
  r.assign(write(*d));
  read_check_point_file(r, *back, c.version);
  const CheckPoint& kind3 = back->check_points[2];  // slot 2 has kind 3
  ASSERT_EQ(kind3.backfill_kind, 3);
  EXPECT_EQ(kind3.backfill_values[5], c.harbour_a_friction);
  EXPECT_EQ(back->check_points[1].backfill_values[5], 0.7);  // kind 2 keeps its value
  // A table that is not read leaves the zeros of the freshly made document.
  EXPECT_EQ(kind3.mound_width, c.mound_read ? 1.5 : 0);
  EXPECT_EQ(kind3.mound_thickness, c.mound_read ? 2.25 : 0);
  EXPECT_EQ(back->check_points[1].backfill_material, c.mound_read ? 1 : 0);
  EXPECT_EQ(kind3.apparent_seismic_coefficient, c.seismic_read ? 0.15 : 0);
}

// Each gate is tested on both sides. The mound table is read from 2200 and the seismic line from
// 3030. Below 3039, value 5 of a kind-3 point comes back as 0.8; from 3039 on it keeps the stored
// 0.7.
INSTANTIATE_TEST_SUITE_P(Gates, CheckPointVersions,
                         ::testing::Values(VersionCase{1000, false, false, 0.8}, VersionCase{2199, false, false, 0.8},
                                           VersionCase{2200, true, false, 0.8}, VersionCase{3029, true, false, 0.8},
                                           VersionCase{3030, true, true, 0.8}, VersionCase{3038, true, true, 0.8},
                                           VersionCase{3039, true, true, 0.7}, VersionCase{4004, true, true, 0.7}),
                         [](const auto& info) { return "v" + std::to_string(info.param.version); });

TEST(CheckPointFile, ShortFileFailsAndKeepsTheSlotsRead) {
  auto d = filled_points();
  std::string bytes = write(*d);
  std::vector<std::string> lines = crlf_lines(bytes);
  std::string cut;
  // At 18 lines per slot, this keeps two whole slots (36 lines) and five lines of slot 2. That
  // reaches slot 2's two flag lines but stops before its coordinates.
  for (int i = 0; i < 18 * 2 + 5; ++i) cut += lines[i] + "\r\n";  // slots 0, 1 and part of 2
  auto back = std::make_unique<DesignData>();
  text::FieldReader r;
  r.assign(cut);
  // The reader throws when the lines run out. The slots it had already stored are kept, not rolled
  // back.
  EXPECT_THROW(read_check_point_file(r, *back, 4004), text::ReadFailure);
  // Slot 1 matches except for the trailing tables, which the reader never reached, so those fields
  // stay zero.
  EXPECT_EQ(back->check_points[1], [&] {
    CheckPoint p = d->check_points[1];
    p.mound_width = p.mound_thickness = 0;
    p.backfill_material = 0;
    p.apparent_seismic_coefficient = 0;
    return p;
  }());
  // The partly read slot keeps the fields parsed before the failure.
  EXPECT_EQ(back->check_points[2].point_number, 2);
  // Slots after the failure point stay default.
  EXPECT_EQ(back->check_points[3], CheckPoint{});
}

TEST(CheckPointFile, ARelatedBlockCountOutsideTheBlockTableIsReadAsStored) {
  // Line 3 of slot 0 carries the count; the flags and everything after it
  // are read as in any other file.
  for (int16_t count : {25, 21, -1, 0, 20}) {
    SCOPED_TRACE(count);
    auto d = filled_points();
    // Counts above 20, negative counts, zero and exactly 20 are all written as plain integers and
    // read back without a failure. The twenty flags are still two lines of ten.
    d->check_points[0].related_block_count = count;
    const std::vector<std::string> lines = crlf_lines(write(*d));
    // lines[2] is the third line of slot 0, the count line.
    ASSERT_EQ(lines[2], std::to_string(count));
    auto back = std::make_unique<DesignData>();
    text::FieldReader r;
    // The bytes are written again rather than rebuilt from the split lines, so the reader sees
    // exactly what the writer produced.
    r.assign(write(*d));
    EXPECT_NO_THROW(read_check_point_file(r, *back, 4004));
    EXPECT_TRUE(r.at_end());
    EXPECT_EQ(back->check_points, d->check_points);
  }
}

}  // namespace
}  // namespace qdx::data
