#include "main/results/result_file.h"

#include <gtest/gtest.h>

#include "main/results/tests/result_text.h"
#include "platform/fs/tests/temp_folder.h"
#include "platform/text/fields.h"
#include "shared/codes.h"

namespace qdx::results {
namespace {

using testing::block;
using testing::BlockText;
using testing::PointText;
using testing::result_text;

ResultFile read_text(const std::string& cp932) {
  text::FieldReader r;
  r.assign(cp932);
  ResultFile f;
  f.read(r);
  return f;
}

// Every field of a block in its place: two points, one ground section, the
// partial-factor method, backfill and cellular lines, each value distinct.
const char* const kFullBlock =
    "   2,   1,   1,\"港,湾.MJ2\"\r\n"
    "   3,   4,  10,  -0.500\r\n"
    "   1.000,  -2.000\r\n"
    "   3.000,  -4.000\r\n"
    "   1.101,    1.20,   0,   2.101,    1.30,   1\r\n"
    "   1.102,    1.00,   1,   2.102,    1.01,   2\r\n"
    "   1.201,    1.21,   2,   2.201,    1.31,   0\r\n"
    "   1.202,    1.02,   0,   2.202,    1.03,   1\r\n"
    "   1\r\n"
    "   3,   1.301,    1.22,   0,   1.302,    1.04,   1,   2.301,    1.32,   2,   2.302,    1.05,   0\r\n"
    "   1,   1.401,    1.23,   1,   1.402,    1.06,   0,   2.401,    1.33,   0,   2.402,    1.07,   1\r\n"
    "   1\r\n"
    "   1,   1.501,   1.200,   0.801,   1.000\r\n"
    "   0,   0.000,   0.000,   0.000,   1.000\r\n"
    "   1.601,   1.240,   2.601,   1.340,1\r\n"
    "   1.701,   1.250,   2.701,   1.350,0\r\n"
    " -10.000, 431.686,  12.500, 500.000,  15.784\r\n"
    "3, -10.000, 800.000, 431.000, 100.000,  16.000, -12.000, 250.000, 200.000, 90.000, 17.000,"
    " -14.000, 600.000, 150.000,  80.000,  18.000,       1\r\n";

TEST(ResultFile, EveryFieldOfABlockLandsInItsPlace) {
  ResultFile f = read_text(text::to_cp932(kFullBlock));
  EXPECT_EQ(f.point_count, 2);
  EXPECT_EQ(f.section_count, 1);
  EXPECT_EQ(f.partial_factor_flag, 1);
  ASSERT_EQ(f.case_count(), 1);
  const ResultCase& c = f.cases[0];
  EXPECT_EQ(c, (ResultCase{3, 4, 10, -0.5, 1, 1, 1}));

  const ResultPoint& a = f.points[0][0];
  const ResultPoint& b = f.points[0][1];
  EXPECT_EQ(a.x, 1.0);
  EXPECT_EQ(a.y, -2.0);
  EXPECT_EQ(b.x, 3.0);
  EXPECT_EQ(b.y, -4.0);
  EXPECT_EQ(a.fs, (Pair{1.101, 1.102}));
  EXPECT_EQ(a.fs_allow, (Pair{1.20, 1.00}));
  EXPECT_EQ(a.fs_judge, (JudgePair{0, 1}));
  EXPECT_EQ(a.fo, (Pair{2.101, 2.102}));
  EXPECT_EQ(a.fo_allow, (Pair{1.30, 1.01}));
  EXPECT_EQ(a.fo_judge, (JudgePair{1, 2}));
  EXPECT_EQ(b.fs, (Pair{1.201, 1.202}));
  EXPECT_EQ(b.fo_judge, (JudgePair{0, 1}));

  EXPECT_EQ(a.backfill_code, 3);
  EXPECT_EQ(a.bf_fs, (Pair{1.301, 1.302}));
  EXPECT_EQ(a.bf_fs_allow, (Pair{1.22, 1.04}));
  EXPECT_EQ(a.bf_fs_judge, (JudgePair{0, 1}));
  EXPECT_EQ(a.bf_fo, (Pair{2.301, 2.302}));
  EXPECT_EQ(a.bf_fo_allow, (Pair{1.32, 1.05}));
  EXPECT_EQ(a.bf_fo_judge, (JudgePair{2, 0}));
  EXPECT_EQ(b.backfill_code, 1);
  EXPECT_EQ(b.bf_fo_judge, (JudgePair{0, 1}));

  EXPECT_EQ(a.cellular_flag, 1);
  EXPECT_EQ(a.pullout, (Pair{1.501, 0.801}));
  EXPECT_EQ(a.pullout_allow, (Pair{1.2, 1.0}));
  EXPECT_EQ(b.cellular_flag, 0);

  EXPECT_EQ(a.fs_noanchor, (Pair{1.601, 0}));
  EXPECT_EQ(a.fs_noanchor_allow, (Pair{1.24, 0}));
  EXPECT_EQ(a.fo_noanchor, (Pair{2.601, 0}));
  EXPECT_EQ(a.fo_noanchor_allow, (Pair{1.34, 0}));
  EXPECT_EQ(a.anchor_flag, 1);
  EXPECT_EQ(b.anchor_flag, 0);
  EXPECT_EQ(b.fs_noanchor, (Pair{1.701, 0}));

  EXPECT_EQ(f.bases[0], (ResultBase{-10.0, 431.686, 12.5, 500.0, 15.784}));
  const ResultGround& g = f.grounds[0][0];
  EXPECT_EQ(g.kind, 3);
  EXPECT_EQ(g.sand, (GroundGroup{-10.0, 800.0, 431.0, 100.0, 16.0}));
  EXPECT_EQ(g.clay, (GroundGroup{-12.0, 250.0, 200.0, 90.0, 17.0}));
  EXPECT_EQ(g.improved, (GroundGroup{-14.0, 600.0, 150.0, 80.0, 18.0}));
  EXPECT_EQ(g.tail, 1);
}

TEST(ResultFile, TheLineBreaksPlayNoPart) {
  const std::string lines = text::to_cp932(kFullBlock);
  // The header on its line, then the whole block on one line.
  const size_t block_start = lines.find("\r\n") + 2;
  std::string one_line = lines.substr(0, block_start);
  std::string rest = lines.substr(block_start);
  for (size_t at = rest.find("\r\n"); at + 2 < rest.size(); at = rest.find("\r\n")) rest.replace(at, 2, ",");
  one_line += rest;
  ASSERT_EQ(one_line.find("\r\n", block_start), one_line.size() - 2);
  EXPECT_EQ(read_text(one_line), read_text(lines));
}

TEST(ResultFile, EdgeCasesOfTheLayout) {
  // A header without blocks.
  ResultFile none = read_text(result_text("   2,   1,   0,\"x\"", {}));
  EXPECT_EQ(none.case_count(), 0);
  EXPECT_EQ(none.point_count, 2);

  // Blocks for some cases only: slots by file order, case by slot and pattern.
  BlockText quake = block("   1,   2,   0,   2.000", 1);
  BlockText pull = block("   3,   5,   0,  -1.000", 1);
  ResultFile some = read_text(result_text("   1,   0,   0,\"x\"", {quake, pull}));
  ASSERT_EQ(some.case_count(), 2);
  EXPECT_EQ(some.cases[0].slot, 1);
  EXPECT_EQ(some.cases[0].pattern, 2);
  EXPECT_EQ(some.cases[1].slot, 3);
  EXPECT_EQ(some.cases[1].pattern, 5);
  EXPECT_EQ(some.cases[1].level, -1.0);

  // Flags other than 1 carry no lines: the next field is the next flag, then
  // the values before anchors.
  BlockText odd = block("   0,   0,   0,   1.500", 1);
  odd.backfill_flag = "   2";
  odd.cellular_flag = "  -1";
  odd.points[0].anchor = "   1.900,   1.200,   2.900,   1.200,0";
  odd.base = " -10.000, 123.000,  45.000, 500.000,  16.000";
  ResultFile flags = read_text(result_text("   1,   0,   0,\"x\"", {odd}));
  ASSERT_EQ(flags.case_count(), 1);
  EXPECT_EQ(flags.cases[0].backfill_flag, 2);
  EXPECT_EQ(flags.cases[0].cellular_flag, -1);
  EXPECT_EQ(flags.points[0][0].fs_noanchor[0], 1.9);
  EXPECT_EQ(flags.points[0][0].backfill_code, 0);
  EXPECT_EQ(flags.bases[0].p1, 123.0);

  // One point with anchor tension sets the block's flag; a block whose
  // points have none keeps 0. Values of result set 1 before anchors stay 0.
  BlockText anchored = block("   0,   0,   0,   1.500", 2);
  anchored.points[1].anchor = "   1.105,   1.200,   2.205,   1.200,1";
  BlockText plain = block("   0,   1,   0,   1.500", 2);
  ResultFile anchors = read_text(result_text("   2,   0,   0,\"x\"", {anchored, plain}));
  ASSERT_EQ(anchors.case_count(), 2);
  EXPECT_EQ(anchors.cases[0].anchor_flag, 1);
  EXPECT_EQ(anchors.cases[1].anchor_flag, 0);
  EXPECT_EQ(anchors.points[0][1].fs_noanchor, (Pair{1.105, 0}));
  EXPECT_EQ(anchors.points[0][1].fo_noanchor_allow, (Pair{1.2, 0}));

  // A ground line of a case with a negative base reaction ends with -1.
  BlockText negative = block("   0,   0,   0,   1.500", 1);
  negative.ground = {testing::ground_line(0, testing::kNoGroup, testing::kNoGroup, testing::kNoGroup, -1)};
  ResultFile bearing = read_text(result_text("   1,   1,   0,\"x\"", {negative}));
  ASSERT_EQ(bearing.case_count(), 1);
  EXPECT_EQ(bearing.grounds[0][0].tail, kBearingNotMade);

  // Blank lines after the last block end the file.
  ResultFile trailing = read_text(result_text("   1,   0,   0,\"x\"", {quake}) + "\r\n\r\n  \r\n");
  EXPECT_EQ(trailing.case_count(), 1);
}

TEST(ResultFile, AFileTheEngineCannotHaveWrittenIsRefusedWhole) {
  const std::string good = result_text("   1,   1,   0,\"x\"", [] {
    BlockText b = block("   0,   0,   0,   1.500", 1);
    b.ground = {testing::ground_line(0, " -10.000, 800.000, 300.000, 100.000,  16.000", testing::kNoGroup,
                                     testing::kNoGroup, 0)};
    return std::vector<BlockText>{b};
  }());
  auto with = [&](const std::string& from, const std::string& to) {
    std::string t = good;
    const size_t at = t.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? t : t.replace(at, from.size(), to);
  };
  const std::string one_block = result_text("", {block("   0,   0,   0,   1.500", 1)}).substr(2);
  std::string full = "   1,   0,   0,\"x\"\r\n";
  for (int n = 0; n < kLoadCases; ++n) full += one_block;
  const std::string many = full + one_block;
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"cut inside a block", good.substr(0, good.find(" -10.000"))},
      {"slot 7", with("   0,   0,   0,   1.500", "   7,   0,   0,   1.500")},
      {"pattern 6", with("   0,   0,   0,   1.500", "   0,   6,   0,   1.500")},
      {"formula code 15", with("   0,   0,   0,   1.500", "   0,   0,  15,   1.500")},
      {"16 check points", with("   1,   1,   0,", "  16,   1,   0,")},
      {"6 ground sections", with("   1,   1,   0,", "   1,   6,   0,")},
      {"method flag 2", with("   1,   1,   0,", "   1,   1,   2,")},
      {"ground kind 5", with("\r\n0, -10.000", "\r\n5, -10.000")},
      {"a text for a number", with("   5.000,  -8.000", "   5.000,  abc")},
      {"25 blocks", many},
  };
  for (const auto& c : cases) {
    text::FieldReader r;
    r.assign(c.text);
    ResultFile f;
    EXPECT_THROW(f.read(r), text::ReadFailure) << c.what;
  }
  // 24 blocks are what the engine can write.
  EXPECT_EQ(read_text(full).case_count(), kLoadCases);
}

TEST(ResultFile, ReadingFromTheProgramFolder) {
  qdx::testing::TempFolder folder;
  ResultFile f;
  EXPECT_EQ(f.read(folder.path()), ResultFile::Status::Missing);
  EXPECT_EQ(f.case_count(), 0);
  folder.write("qbtres.dat", result_text("   1,   0,   0,\"x\"", {block("   2,   3,   0,   0.000", 1)}));
  ASSERT_EQ(f.read(folder.path()), ResultFile::Status::Read);  // the name without regard to case
  EXPECT_EQ(f.case_count(), 1);
  folder.write("qbtres.dat", "   1,   0,   0,\"x\"\r\n   0,   0,   0,   1.500\r\n   1.0");
  EXPECT_EQ(f.read(folder.path()), ResultFile::Status::Unreadable);
  EXPECT_EQ(f, ResultFile{});  // never a partly filled model
}

}  // namespace
}  // namespace qdx::results
