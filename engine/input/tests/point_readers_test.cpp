/*
 * Tests the readers of three input files written into a run folder: QBTKNT.CAL with the check
 * points, QBTHAP.CAL with the wave and tsunami intensity tables, and the anchor catalogue
 * TIBULANK.DAT. ExchangeWriter builds the files line by line in a given shape and marks where each
 * record starts. Expected values are therefore fetched back by mark, line offset and item, and the
 * same bytes also feed the cut and damaged-line tests. Missing files, negative counts, too many
 * segments and a zero safety factor under the anchor study each end the run with -1.
 */
#include "engine/input/point_readers.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/run/tests/exchange_writer.h"
#include "engine/run/tests/run_fixture.h"

namespace qdx::engine {
namespace {

using testing::ExchangeWriter;

// Each test gets a fresh run folder and message capture. run is bound to the folder's Run, so r
// must stay declared before it.
class PointReaders : public ::testing::Test {
 protected:
  testing::RunInFolder r;
  testing::Captured captured;
  engine::Run& run = *r.run;
};

// Each check point takes 18 lines: three int lines, two lines of 10 ints, four two-real lines, one
// real, one int and seven one-real lines. After the points come the mound table of 15 lines and
// one line each for material and seismic values.
ExchangeWriter check_point_file() {
  ExchangeWriter w;
  for (int i = 0; i < kCheckPoints; ++i) {
    w.mark("point" + std::to_string(i)).lines(3, "i").ints(10).ints(10).lines(4, "rr").reals(1).ints(1);
    w.lines(7, "r");
  }
  w.mark("mound").lines(15, "rr");
  w.mark("material").ints(15);
  w.mark("seismic").reals(15);
  return w;
}

TEST_F(PointReaders, CheckPointsAllFifteenRecords) {
  ExchangeWriter w = check_point_file();
  r.dir.write("QBTKNT.CAL", w.bytes());
  read_knt_cal(run);
  auto I = [&](const std::string& m, int off, int item) { return ExchangeWriter::int_at(w.at(m) + off, item); };
  auto R = [&](const std::string& m, int off, int item) { return ExchangeWriter::real_at(w.at(m) + off, item); };
  const CheckPoint& p = run.check_points[14];
  EXPECT_EQ(p.kept[2], I("point14", 2, 0));
  EXPECT_EQ(p.related_block[0], I("point14", 3, 0));
  EXPECT_EQ(p.related_block[19], I("point14", 4, 9));
  EXPECT_EQ(p.negative_x, R("point14", 5, 1));
  EXPECT_EQ(p.check_level, R("point14", 6, 0));
  EXPECT_EQ(p.negative_level, R("point14", 6, 1));
  EXPECT_EQ(p.front_toe[1], R("point14", 7, 1));
  EXPECT_EQ(p.rear_toe[0], R("point14", 8, 0));
  EXPECT_EQ(p.friction, R("point14", 9, 0));
  EXPECT_EQ(p.backfill_kind, I("point14", 10, 0));
  EXPECT_EQ(p.backfill_values[6], R("point14", 17, 0));
  EXPECT_EQ(run.check_points[3].mound_thickness, R("mound", 3, 1));
  EXPECT_EQ(run.check_points[9].backfill_material, I("material", 0, 9));
  EXPECT_EQ(run.check_points[14].apparent_seismic_k, R("seismic", 0, 14));
  // There are 15 points of 18 lines each, giving 270; the mound table adds 15 and the material and
  // seismic lines one each, so the file has 287 lines.
  EXPECT_EQ(w.next_line(), 287);
}

// Case c of each table has a count line and n0 segment lines (first_count for case 0, otherwise
// c), then a count line and c % 3 more. It ends with 15 four-real lines and one int-real-real
// line.
ExchangeWriter intensity_file(int first_count) {
  ExchangeWriter w;
  for (const char* table : {"wave", "tsunami"})
    for (int c = 0; c < kIntensityCases; ++c) {
      w.mark(std::string(table) + std::to_string(c));
      const int n0 = c == 0 ? first_count : c, n1 = c % 3;
      w.count(n0).lines(n0, "rrrr").count(n1).lines(n1, "rrrr").lines(15, "rrrr").line("irr");
    }
  return w;
}

TEST_F(PointReaders, IntensitiesOfBothTables) {
  ExchangeWriter w = intensity_file(8);
  r.dir.write("QBTHAP.CAL", w.bytes());
  // The file gives case 1 a first count of 1, so the 5 set here must be replaced by the reader.
  run.wave_intensity.cases[1].point_count[0] = 5;  // emptied before reading
  read_hap_cal(run);
  const IntensityCase& c = run.tsunami_intensity.cases[7];
  // For tsunami case 7 the first count is at at, its seven lines at at+1 to at+7, the second count
  // at at+8 with 7 % 3 = 1 line at at+9. The 15 uplift lines run from at+10 to at+24, and the
  // switch line is at at+25.
  const int at = w.at("tsunami7");
  EXPECT_EQ(c.point_count[0], 7);
  EXPECT_EQ(c.point_count[1], 1);
  EXPECT_EQ(c.segment[0][6].lower_intensity, ExchangeWriter::real_at(at + 7, 3));
  EXPECT_EQ(c.segment[1][0].upper_level, ExchangeWriter::real_at(at + 9, 0));
  EXPECT_EQ(c.uplift[14][3], ExchangeWriter::real_at(at + 24, 3));
  EXPECT_EQ(c.buoyancy_switch, ExchangeWriter::int_at(at + 25, 0));
  EXPECT_EQ(run.wave_intensity.cases[0].point_count[0], 8);
  EXPECT_EQ(run.wave_intensity.cases[1].point_count[0], 1);
}

// The check-point and intensity files are written whole by the main
// program: cut before a line, or with a line damaged, they end the run.
TEST_F(PointReaders, CutOrDamagedFilesEndTheRun) {
  const std::string knt = check_point_file().bytes(), hap = intensity_file(8).bytes();
  auto read_knt = [&] { read_knt_cal(run); };
  auto read_hap = [&] { read_hap_cal(run); };
  testing::expect_cuts_refused(r, captured, "QBTKNT.CAL", knt, read_knt);
  testing::expect_cuts_refused(r, captured, "QBTHAP.CAL", hap, read_hap);
  const ExchangeWriter w = check_point_file();
  // Two values where the writer writes "x,negative x": one damaged number.
  testing::expect_damaged_line_refused(r, captured, "QBTKNT.CAL",
                                       testing::replace_line(knt, w.at("point3") + 5, "-16.57-16.5"),
                                       w.at("point3") + 5, read_knt);
  const ExchangeWriter h = intensity_file(8);
  testing::expect_damaged_line_refused(r, captured, "QBTHAP.CAL",
                                       testing::replace_line(hap, h.at("wave2") + 1, "1,2,3"), h.at("wave2") + 1,
                                       read_hap);
}

TEST_F(PointReaders, MoreThanEightSegmentsEndTheRun) {
  // Case 0 of each table gets nine first-part segments, one more than the reader accepts.
  r.dir.write("QBTHAP.CAL", intensity_file(9).bytes());
  EXPECT_EQ(testing::ending_status([&] { read_hap_cal(run); }), -1);
  ASSERT_EQ(captured.messages.size(), 1u);
  EXPECT_NE(captured.messages[0].find("QBTHAP.CAL"), std::string::npos);
}

TEST_F(PointReaders, MissingFilesEndTheRunWithTheirMessages) {
  struct Case { int (*reader)(engine::Run&); const char* message; };
  const Case cases[] = {
      {read_knt_cal, "error|条件設定ファイル (QBTKNT.CAL) が見つかりません。\nインストールが正常に行われていない可能性があります。"},
      {read_hap_cal, "error|条件設定ファイル (QBTHAP.CAL) が見つかりません。\nインストールが正常に行われていない可能性があります。"},
      {read_tibulank, "error|タイブルアンカーファイル (TIBULANK.DAT) が見つかりません。\nインストールが正常に行われていない可能性があります。"},
  };
  for (const Case& c : cases) {
    // No file is written in this test, so each reader meets a missing file. The capture is cleared
    // so that each reader's single message is checked alone.
    captured.messages.clear();
    EXPECT_EQ(testing::ending_status([&] { c.reader(run); }), -1);
    ASSERT_EQ(captured.messages.size(), 1u);
    EXPECT_EQ(captured.messages[0], c.message);
  }
}

// Tas = Tus / safety factor, to 0.1: 250 / 2.5 = 100.0, 250 / 1.5 = 166.67,
// 250 / 1.2 = 208.33. The catalogue's own second and third numbers never count.
TEST_F(PointReaders, AnchorTensionsComeFromTheSafetyFactors) {
  // Layout: two comment lines, the entry count, then per entry a name line and a numbers line
  // whose first value is Tus, fourth the tendon size and sixth the anchor body size. The second
  // entry gives 400 / 2.5 = 160.0.
  r.dir.write("TIBULANK.DAT", "comment\r\ncomment\r\n2\r\nANCHOR-A\r\n250,1,2,12.7,0,115\r\nANCHOR-B\r\n400,0,0,15.2,0,135\r\n");
  run.design.anchor.tas_safety[0] = 2.5;
  run.design.anchor.tas_safety[1] = 1.5;
  run.design.anchor.tas_safety[2] = 1.2;
  read_tibulank(run);
  ASSERT_EQ(run.anchors.entries.size(), 2u);
  const AnchorEntry& a = run.anchors.entries[0];
  EXPECT_EQ(a.anchor_name, "ANCHOR-A");
  EXPECT_DOUBLE_EQ(a.tas[0], 100.0);
  EXPECT_DOUBLE_EQ(a.tas[1], 166.7);
  EXPECT_DOUBLE_EQ(a.tas[2], 208.3);
  EXPECT_EQ(a.tendon_size, 12.7);
  EXPECT_EQ(a.anchor_body_size, 115.0);
  EXPECT_DOUBLE_EQ(run.anchors.entries[1].tas[0], 160.0);
}

// A zero safety factor would divide by zero: with the anchor study it is
// refused; without it the allowable loads are not used and stay 0.
TEST_F(PointReaders, AZeroTasSafetyFactorIsRefusedUnderTheAnchorStudy) {
  r.dir.write("TIBULANK.DAT", "comment\r\ncomment\r\n1\r\nANCHOR-A\r\n250,1,2,12.7,0,115\r\n");
  run.design.anchor.tas_safety[0] = 2.5;
  run.design.anchor.tas_safety[1] = 0;
  run.design.anchor.tas_safety[2] = 1.2;
  // With anchor_method not set to 1 the zero factor passes: tas[1] stays 0 and no message is
  // shown.
  read_tibulank(run);
  ASSERT_EQ(run.anchors.entries.size(), 1u);
  EXPECT_DOUBLE_EQ(run.anchors.entries[0].tas[0], 100.0);
  EXPECT_EQ(run.anchors.entries[0].tas[1], 0);
  EXPECT_TRUE(captured.messages.empty());

  run.design.anchor.anchor_method = 1;
  EXPECT_EQ(testing::ending_status([&] { read_tibulank(run); }), -1);
  ASSERT_EQ(captured.messages.size(), 1u);
  EXPECT_EQ(captured.messages[0], "error|アンカーの許容荷重の安全率が0です。\nデータを確認して下さい。");
}

TEST_F(PointReaders, ANegativeAnchorCountEndsTheRun) {
  r.dir.write("TIBULANK.DAT", "comment\r\ncomment\r\n-3\r\n");
  EXPECT_EQ(testing::ending_status([&] { read_tibulank(run); }), -1);
}

// The installed catalogue: 7-wire strand breaking loads times strand count,
// from the weakest; every entry reads whole.
TEST_F(PointReaders, InstalledCatalogueReadsFromTheWeakest) {
  std::ifstream in(std::string(QDX_SOURCE_DIR) + "/data/TIBULANK.DAT", std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  r.dir.write("TIBULANK.DAT", bytes.str());
  // Factors of 1 make each allowable load equal to its breaking load, which the loop checks
  // through tas[0].
  run.design.anchor.tas_safety[0] = run.design.anchor.tas_safety[1] = run.design.anchor.tas_safety[2] = 1.0;
  read_tibulank(run);
  const auto& e = run.anchors.entries;
  ASSERT_EQ(e.size(), 22u);
  EXPECT_EQ(e.front().tus, 183.0);  // one 12.7 mm strand
  EXPECT_EQ(e.back().tus, 4 * 573.0);
  for (size_t i = 1; i < e.size(); ++i) EXPECT_LE(e[i - 1].tus, e[i].tus);
  for (const AnchorEntry& a : e) {
    EXPECT_FALSE(a.anchor_name.empty());
    EXPECT_GT(a.tendon_size, 0.0);
    EXPECT_GT(a.anchor_body_size, 0.0);
    EXPECT_DOUBLE_EQ(a.tas[0], a.tus);
  }
}

}  // namespace
}  // namespace qdx::engine
