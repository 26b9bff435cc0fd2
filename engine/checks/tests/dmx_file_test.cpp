/*
 * Tests of write_dmx_file. The fixture makes a run folder and a cp932, CRLF-ended DT_PATH file
 * that names the document path without an extension, so the writer's output is "<that path>.DMX".
 * Every test starts with all cases skipped and studies only what it exports. The file holds the
 * header "#1", then one force line per exported force (kind, slot, pattern, magnitude, arm), then
 * 16 base lines of six fields. A missing DT_PATH or target folder ends the run with status -1 and
 * a single message.
 */
#include "platform/text/tests/cp932_lines.h"
#include "engine/checks/dmx_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/run/tests/run_fixture.h"
#include "platform/text/cp932.h"

namespace qdx::engine {
namespace {

// Every expected line is ASCII, so the file's CRLF-split cp932 lines can be compared with plain
// string literals.
std::vector<std::string> cp932_lines_of(const std::string& bytes) { return qdx::testing::crlf_lines(bytes); }

// The base line for a slot and pattern with nothing studied: position, level, b, θ, p1 and γa' all
// zero.
const std::string kZeros = "0.0000,0.0000,0.0000,0.0000,0.0000,0.0000";

// Two check points, the wall base is the second: its check point (18, -10)
// for the crest, its negative check point (0, -10.5) for the trough. The
// document lies in "<folder>/試験表/防波堤".
class DmxFile : public ::testing::Test {
 protected:
  testing::RunInFolder r;
  testing::Captured captured;
  engine::Run& run = *r.run;
  std::unique_ptr<CheckResults> results = std::make_unique<CheckResults>();
  std::string doc_folder = r.dir.path() + "/試験表";

  DmxFile() {
    // The writer does not create folders; the missing-folder test below shows that a path into an
    // absent folder ends the run.
    std::filesystem::create_directory(doc_folder);
    // The non-ASCII folder and name check that the path read from DT_PATH is converted back from
    // cp932 before the file is opened.
    r.dir.write("DT_PATH", text::to_cp932(doc_folder + "/防波堤") + "\r\n");
    DesignConditions& dc = run.design;
    for (auto& slot : dc.case_switch)
      for (int& s : slot) s = kCaseSkipped;
    dc.check_point_count = 2;
    dc.ground_section_count = 1;
    // γa' appears as the sixth field of each base line written for a studied case.
    dc.ground[0].gamma_a_sub = 10.0;
    // The base values come from index 1, the second of the two points in use; with no point in
    // use, the third test shows that nothing is read.
    CheckPoint& base = run.check_points[1];
    base.check_x = 18.0, base.check_level = -10.0;
    base.negative_x = 0.0, base.negative_level = -10.5;
  }
  // Index [1] on totals is the wall-base check point; the load case index counts slot ×
  // kLoadPatterns + pattern, as the earthquake test uses it.
  ForceTotals& totals(int load_case) { return results->cases[load_case].totals[1]; }
  std::vector<std::string> written() { return cp932_lines_of(r.dir.read("試験表/防波堤.DMX")); }
};

TEST_F(DmxFile, WaveCrestAndTroughAtHwl) {
  run.design.case_switch[0][0] = run.design.case_switch[0][1] = kCaseStudied;
  ForceTotals& crest = totals(0);
  // Arm = |moment / force|: 1000 / 400 = 2.5, written to four decimals.
  crest.ph[0] = 400, crest.ph_moment[0] = 1000;         // arm 2.5
  crest.pv[0] = 0.00004, crest.pv_moment[0] = 3;        // below 0.0001: no arm
  // Magnitudes are exported as absolute values: |−200| = 200 and 1200 / 200 = 6.
  crest.uplift[0] = -200, crest.uplift_moment[0] = -1200;  // |F| 200, arm 6
  crest.ph[1] = 9999;                                   // a design value: not exported
  ForceTotals& trough = totals(1);
  // −150 is written as 150 with arm −300 / −150 = 2; the uplift gives 810 / 90 = 9.
  trough.ph[0] = -150, trough.ph_moment[0] = -300;
  trough.uplift[0] = 90, trough.uplift_moment[0] = 810;
  BaseReaction& b0 = results->bearing[0].base;
  b0.b = 15.786, b0.theta_deg = 21.8, b0.p1 = 431.679;
  BaseReaction& b1 = results->bearing[1].base;
  b1.b = 18.0, b1.theta_deg = 6.0, b1.p1 = -12.5;  // a negative reaction is exported as it stands
  totals(6).ph[0] = 777;                             // L.W.L. crest: not studied
  write_dmx_file(run, *results);
  // Each studied wave pattern gives three force lines in the order horizontal (1), vertical (4),
  // uplift (2). The crest's base line uses the check point (18, −10), and the trough's uses the
  // negative check point (0, −10.5).
  std::vector<std::string> expected = {
      "#1",
      "1,0,0,400.0000,2.5000", "4,0,0,0.0000,0.0000", "2,0,0,200.0000,6.0000",
      "1,0,1,150.0000,2.0000", "4,0,1,0.0000,0.0000", "2,0,1,90.0000,9.0000",
      "18.0000,-10.0000,15.7860,21.8000,431.6790,10.0000",
      "0.0000,-10.5000,18.0000,6.0000,-12.5000,10.0000"};
  // 16 base lines in all, less the two written above.
  for (int k = 0; k < 14; ++k) expected.push_back(kZeros);
  EXPECT_EQ(written(), expected);
  EXPECT_TRUE(captured.messages.empty());
}

TEST_F(DmxFile, EarthquakeCaseWritesOneDynamicPressureLine) {
  run.design.case_switch[1][2] = kCaseStudied;  // L.W.L., sea side
  run.design.case_switch[1][4] = kCaseStudied;  // a tsunami case: never exported
  run.design.ground_section_count = 0;          // no foundation: γa' 0
  // Slot 1, pattern 2: index 1 × kLoadPatterns + 2.
  ForceTotals& quake = totals(1 * kLoadPatterns + 2);
  quake.dynamic[0] = 80, quake.dynamic_moment[0] = 320;
  // The earthquake case exports only its dynamic pressure line (arm 320 / 80 = 4), so this
  // horizontal force never appears.
  quake.ph[0] = 50;
  // bearing is indexed by the same load case number. Its base line lands at index 2 + 4 × 1 + 2,
  // after the header, the one force line, and four base lines per slot.
  results->bearing[8].base.b = 17.0;
  write_dmx_file(run, *results);
  const std::vector<std::string> lines = written();
  // The header, one force line and 16 base lines.
  ASSERT_EQ(lines.size(), 1u + 1 + 16);
  EXPECT_EQ(lines[1], "3,1,2,80.0000,4.0000");
  // Base lines run slot by slot over the four wave and earthquake patterns.
  EXPECT_EQ(lines[2 + 4 + 2], "18.0000,-10.0000,17.0000,0.0000,0.0000,0.0000");
  for (int k = 2; k < 18; ++k) {
    if (k == 8) continue;
    EXPECT_EQ(lines[k], kZeros) << k;
  }
}

// Without a check point in use there is no wall base to read.
TEST_F(DmxFile, NoCheckPointGivesOnlyZeroBaseLines) {
  // The crest is studied, yet no force line is written either, because the totals are read at the
  // wall-base check point.
  run.design.case_switch[0][0] = kCaseStudied;
  run.design.check_point_count = 0;
  write_dmx_file(run, *results);
  std::vector<std::string> expected = {"#1"};
  for (int k = 0; k < 16; ++k) expected.push_back(kZeros);
  EXPECT_EQ(written(), expected);
}

TEST_F(DmxFile, UntitledDocumentLandsInTheProgramFolder) {
  r.dir.write("DT_PATH", text::to_cp932(r.dir.path() + "/untitled") + "\r\n");
  write_dmx_file(run, *results);
  // 17 lines: the header and 16 zero base lines, since no case is studied.
  EXPECT_EQ(cp932_lines_of(r.dir.read("untitled.DMX")).size(), 17u);
}

TEST_F(DmxFile, MissingDataPathOrFolderEndsTheRun) {
  struct Case { const char* what; bool data_path; std::string message; };
  const Case cases[] = {
      {"no DT_PATH", false, "error|データパスファイル[DT_PATH]がオープンできません。"},
      {"no such folder", true, "error|Sorbeth用ファイル[" + r.dir.path() + "/無い/防波堤.DMX]がオープンできません。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    captured.messages.clear();
    // DT_PATH is removed on each pass, so the first case runs without one and the second writes
    // its own.
    std::filesystem::remove(r.dir.file("DT_PATH"));
    if (c.data_path) r.dir.write("DT_PATH", text::to_cp932(r.dir.path() + "/無い/防波堤") + "\r\n");
    // ending_status returns the status the run ends with; both failures end it with −1.
    EXPECT_EQ(testing::ending_status([&] { write_dmx_file(run, *results); }), -1);
    // Exactly one error message is reported, with the path as the writer built it.
    ASSERT_EQ(captured.messages.size(), 1u);
    EXPECT_EQ(captured.messages[0], c.message);
  }
}

}  // namespace
}  // namespace qdx::engine
