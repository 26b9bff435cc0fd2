// The ".psf" file: what the writer puts on each line, the round trip, the
// older layout, the headers refused, values on other lines, and the
// failures (too few values, a value that is not a finite number, a file
// that cannot be written).
#include "main/conditions/psf_file.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/fs/tests/temp_folder.h"

namespace qdx::conditions {
namespace {

std::vector<std::string> lines_of(const std::string& bytes) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) end = bytes.size();
    out.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return out;
}

// n values v, v + step, ... joined by commas.
std::string values(int n, double v, double step) {
  std::ostringstream s;
  for (int i = 0; i < n; ++i) s << (i ? "," : "") << v + i * step;
  return s.str();
}

// Every cell a distinct value with two decimals (as the boxes give), so
// that a misplaced value shows.
data::PartialFactorTable numbered() {
  data::PartialFactorTable t;
  int k = 101;
  auto fill = [&k](double* a, int n) {
    for (int i = 0; i < n; ++i) a[i] = k++ / 100.0;
  };
  for (auto* r : {&t.pf_friction, &t.pf_wave_horizontal, &t.pf_wave_vertical, &t.pf_uplift, &t.pf_structure,
                  &t.pf_seismic, &t.pf_dynamic_pressure})
    fill(r->data(), 13);
  for (int k = 0; k < 4; ++k) {
    fill(t.pf_tide[static_cast<size_t>(k)].data(), 13);
    fill(t.pf_unit_weight[static_cast<size_t>(k)].data(), 13);
  }
  fill(t.pf_sliding_resistance.data(), 13);
  for (auto* g : {&t.pf_slip_surcharge, &t.pf_slip_slice_weight, &t.pf_slip_tan_phi, &t.pf_slip_cohesion,
                  &t.pf_slip_structure, &t.pf_bearing_sand, &t.pf_bearing_clay})
    fill(g->data(), 3);
  fill(&t.pf_backfill_resistance, 1);
  fill(&t.pf_backfill_structure, 1);
  fill(&t.pf_cellular_structure, 1);
  return t;
}

class PsfFile : public ::testing::Test {
 protected:
  qdx::testing::TempFolder folder;
  std::string path = folder.file("factors.psf");
};

TEST_F(PsfFile, TheWriterLinesOfANewDocument) {
  data::PartialFactorTable t;
  t.pf_seismic[6] = 1.25;
  t.pf_dynamic_pressure = t.pf_seismic;
  ASSERT_TRUE(write_psf(path, t));
  const std::vector<std::string> lines = lines_of(folder.read("factors.psf"));
  ASSERT_EQ(lines.size(), 24u);
  EXPECT_EQ(lines[0], "\"QDX0002\"");
  EXPECT_EQ(lines[1], "1,0.79,1,1,1,1,1,1,1,1,1,1,1");              // friction
  EXPECT_EQ(lines[2], "1,1.04,1.15,0.74,1.12,1,1,1,1,1,1,1,1");     // horizontal wave force
  EXPECT_EQ(lines[5], "1,1.03,1.04,1,1,1,1,1,1,1,1,1,1");           // HWL
  EXPECT_EQ(lines[9], "1,0.98,0.98,0.98,1,1,1,1,1,1,1,1,1");        // RC
  EXPECT_EQ(lines[14], "1,1,1,1,1,1.2,1.1,1,1,1.2,1.2,1,1");        // structural analysis
  EXPECT_EQ(lines[15], "1,1,1,1,1,1,1.25,1,1,1,1,1,1");             // seismic
  EXPECT_EQ(lines[16], lines[15]);                                  // dynamic pressure
  EXPECT_EQ(lines[17], "0.91,1,1");
  EXPECT_EQ(lines[19], "0.96,1,1");
  EXPECT_EQ(lines[22], "1,1.2,1");
  EXPECT_EQ(lines[23], "0.4,0.4,0.4,0.66,0.66,0.66");
  for (int i = 1; i <= 16; ++i) EXPECT_EQ(lines[static_cast<size_t>(i)].substr(0, 2), "1,") << i;
}

TEST_F(PsfFile, ReadsBackWhatItWrote) {
  const data::PartialFactorTable t = numbered();
  ASSERT_TRUE(write_psf(path, t));
  data::PartialFactorTable back;
  ASSERT_EQ(read_psf(path, back), PsfRead::Read);
  // The spare column 13, the spare rows and the fourth situation slots are
  // not in the file.
  data::PartialFactorTable expected = t;
  data::PartialFactorTable d;
  for (auto* r : {&expected.pf_friction, &expected.pf_wave_horizontal, &expected.pf_wave_vertical,
                  &expected.pf_uplift, &expected.pf_structure, &expected.pf_seismic, &expected.pf_dynamic_pressure})
    (*r)[13] = 1.0;
  for (int k = 0; k < 4; ++k) {
    expected.pf_tide[static_cast<size_t>(k)][13] = d.pf_tide[static_cast<size_t>(k)][13];
    expected.pf_unit_weight[static_cast<size_t>(k)][13] = d.pf_unit_weight[static_cast<size_t>(k)][13];
  }
  EXPECT_EQ(back, expected);
}

TEST_F(PsfFile, TheOlderLayoutLeavesTheTsunamiValues) {
  // 15 rows of 9 values (0.1, 0.2, ... in file order), 5 pairs, 3, then 4.
  std::string f = "\"QDX0001\"\r\n";
  for (int r = 0; r < 15; ++r) f += values(9, 2 + r * 0.1, 0.001) + "\r\n";
  for (int g = 0; g < 5; ++g) f += values(2, 5 + g * 0.1, 0.01) + "\r\n";
  f += "6.1,6.2,6.3\r\n6.4,6.5,6.6,6.7\r\n";
  folder.write("old.psf", f);
  data::PartialFactorTable t = numbered();
  const data::PartialFactorTable before = t;
  ASSERT_EQ(read_psf(folder.file("old.psf"), t), PsfRead::Read);
  EXPECT_DOUBLE_EQ(t.pf_friction[0], 2);
  EXPECT_DOUBLE_EQ(t.pf_friction[8], 2.008);
  EXPECT_EQ(t.pf_friction[9], before.pf_friction[9]);
  EXPECT_DOUBLE_EQ(t.pf_unit_weight[3][0], 3.1);   // row 12 of the file
  EXPECT_DOUBLE_EQ(t.pf_structure[0], 3.2);        // no sliding-resistance row
  EXPECT_DOUBLE_EQ(t.pf_seismic[1], 3.301);
  EXPECT_DOUBLE_EQ(t.pf_dynamic_pressure[8], 3.408);
  EXPECT_EQ(t.pf_sliding_resistance, before.pf_sliding_resistance);
  EXPECT_DOUBLE_EQ(t.pf_slip_surcharge[0], 5);
  EXPECT_DOUBLE_EQ(t.pf_slip_surcharge[1], 5.01);
  EXPECT_EQ(t.pf_slip_surcharge[2], before.pf_slip_surcharge[2]);
  EXPECT_DOUBLE_EQ(t.pf_slip_structure[1], 5.41);
  EXPECT_DOUBLE_EQ(t.pf_cellular_structure, 6.3);
  EXPECT_DOUBLE_EQ(t.pf_bearing_sand[1], 6.5);
  EXPECT_DOUBLE_EQ(t.pf_bearing_clay[0], 6.6);
  EXPECT_DOUBLE_EQ(t.pf_bearing_clay[1], 6.7);
  EXPECT_EQ(t.pf_bearing_sand[2], before.pf_bearing_sand[2]);
  EXPECT_EQ(t.pf_bearing_clay[2], before.pf_bearing_clay[2]);
  for (int c = 9; c <= 12; ++c) EXPECT_EQ(t.pf_structure[static_cast<size_t>(c)], before.pf_structure[static_cast<size_t>(c)]) << c;
}

TEST_F(PsfFile, HeadersAndLineBreaks) {
  ASSERT_TRUE(write_psf(path, numbered()));
  const std::string written = folder.read("factors.psf");
  const std::string body = written.substr(written.find("\r\n") + 2);
  std::string one_line = body;  // every value on one line
  for (size_t p; (p = one_line.find("\r\n")) != std::string::npos;) one_line.replace(p, 2, ",");
  one_line.pop_back();
  struct Case {
    std::string text;
    PsfRead result;
  };
  for (const Case& c : {Case{"\"QDX0003\"\r\n" + body, PsfRead::Read}, Case{"QDX0002\r\n" + body, PsfRead::Read},
                        Case{"\"QDX0002\"\r\n" + one_line + "\r\n", PsfRead::Read},
                        Case{"\"QDX0002\"," + one_line, PsfRead::Read},
                        Case{"\"qdx0002\"\r\n" + body, PsfRead::NotPsf}, Case{"\"MJ2\"\r\n" + body, PsfRead::NotPsf},
                        Case{"", PsfRead::Unreadable}}) {
    folder.write("case.psf", c.text);
    data::PartialFactorTable t;
    EXPECT_EQ(read_psf(folder.file("case.psf"), t), c.result) << c.text.substr(0, 12);
    if (c.result == PsfRead::Read) {
      data::PartialFactorTable expected;
      ASSERT_EQ(read_psf(path, expected), PsfRead::Read);
      EXPECT_EQ(t, expected) << c.text.substr(0, 12);
    } else {
      EXPECT_EQ(t, data::PartialFactorTable{}) << c.text.substr(0, 12);
    }
  }
}

TEST_F(PsfFile, AGapKeepsTheValuesBeforeIt) {
  // 13 values of the friction row, 7 of the horizontal wave force row, then
  // the file ends; then the same with a field that is not a number and with
  // one beyond the range of a real.
  const std::string head = "\"QDX0002\"\r\n" + values(13, 2, 0.01) + "\r\n" + values(7, 3, 0.01);
  for (const std::string& tail : {std::string("\r\n"), std::string(",abc,1\r\n"), std::string(",1e999,1\r\n")}) {
    folder.write("cut.psf", head + tail);
    data::PartialFactorTable t;
    EXPECT_EQ(read_psf(folder.file("cut.psf"), t), PsfRead::Unreadable) << tail;
    EXPECT_DOUBLE_EQ(t.pf_friction[12], 2.12) << tail;
    EXPECT_DOUBLE_EQ(t.pf_wave_horizontal[6], 3.06) << tail;
    EXPECT_EQ(t.pf_wave_horizontal[7], 1.0) << tail;
    EXPECT_EQ(t.pf_uplift, data::PartialFactorTable{}.pf_uplift) << tail;
  }
  data::PartialFactorTable t;
  EXPECT_EQ(read_psf(folder.file("missing.psf"), t), PsfRead::Unreadable);
}

TEST_F(PsfFile, AFailedWriteLeavesTheOldFile) {
  folder.write("old.psf", "old");
  std::filesystem::create_directory(folder.file("old.psf.dir"));
  EXPECT_FALSE(write_psf(folder.file("old.psf.dir"), numbered()));  // a folder stands there
  EXPECT_FALSE(write_psf(folder.file("no/such/folder.psf"), numbered()));
  EXPECT_EQ(folder.read("old.psf"), "old");
}

}  // namespace
}  // namespace qdx::conditions
