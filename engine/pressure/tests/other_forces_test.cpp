// Other external forces: the lists per check point, the CSV table and the
// report.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/pressure/other_force_reports.h"
#include "engine/pressure/other_forces.h"
#include "engine/report/report_document.h"
#include "engine/run/end_calc.h"
#include "engine/run/messages.h"
#include "platform/fs/tests/temp_folder.h"
#include "platform/text/cp932.h"

namespace qdx::engine {
namespace {

// Test fixture holding a temporary folder used as the run folder, a fresh Run and result set, and
// d as a shorthand for the run's design conditions.
struct Forces {
  qdx::testing::TempFolder dir;
  std::unique_ptr<Run> run = std::make_unique<Run>();
  std::unique_ptr<OtherForceResults> out = std::make_unique<OtherForceResults>();
  // d binds through run, so it must stay declared after run. Members are initialised in
  // declaration order, and an earlier d would bind through an empty pointer.
  DesignConditions& d = run->design;

  Forces() {
    run->folder = dir.path();
    run->rounding = {1, 0};
    // Slot 0 is marked 1 and every other slot 2, and every case switch starts out skipped. As a
    // result, only the cases that add_force turns on are computed, and only in tide slot 0.
    for (int t = 0; t < kTideSlots; ++t) {
      d.tide_used[t] = t == 0 ? 1 : 2;
      for (int p = 0; p < kLoadPatterns; ++p) d.case_switch[t][p] = kCaseSkipped;
    }
    // This name and level appear in the CSV heading, formatted as +1.500m.
    d.tide_level[0] = 1.5;
    d.tide_name[0] = "H.W.L.";
  }
  // Appends at check_point_count with no bound check. The check and negative levels and x are set
  // equal, so any difference between the two sides comes from the code, not the data.
  void add_point(double level, double x) {
    CheckPoint& c = run->check_points[d.check_point_count++];
    c.check_level = c.negative_level = level;
    c.check_x = c.negative_x = x;
  }
  OtherForce& add_force(int load_case, const std::string& name) {
    // The switch index wraps with % kLoadPatterns, while the force list keeps the raw load_case
    // index.
    d.case_switch[0][load_case % kLoadPatterns] = kCaseStudied;
    OtherForce& f = d.other_force[load_case][d.other_force_count[load_case]++];
    f.name = name;
    // The five factors give design values of 1.0, 1.1, 1.2, 1.0 and 0.9 times each entered value.
    const double factors[] = {1.0, 1.1, 1.2, 1.0, 0.9};
    for (int e = 0; e < 5; ++e) f.factors[e] = factors[e];
    // Every check point switch starts on. Tests turn one off afterwards through the returned
    // reference, which points into run->design.
    for (int i = 0; i < kCheckPoints; ++i) f.point_switch[i] = 1;
    return f;
  }
  // Files are written in CP932, so expected strings are compared against the decoded text.
  std::string read(const std::string& name) const { return text::from_cp932(dir.read(name)); }
};

TEST(OtherForces, VerticalEntryWithItsDesignValues) {
  Forces s;
  s.add_point(-10.0, 22.0);
  OtherForce& f = s.add_force(0, "NAME");
  f.v = 10.0;
  f.x = 20.0;  // 2.0 on the sea side of the check point
  calc_gairyoku(*s.run, *s.out);
  const OtherForceCase& c = s.out->cases[0];
  EXPECT_EQ(c.any, 1);
  EXPECT_EQ(c.any_vertical, 1);
  EXPECT_EQ(c.any_horizontal, 0);
  const OtherForceList& v = c.points[0].vertical;
  ASSERT_EQ(v.count, 1);
  // The arm is check_x − x = 22 − 20 = 2, and the moment is 10 × 2 = 20. Each design moment is its
  // design value times that arm.
  EXPECT_DOUBLE_EQ(v.arm[0], 2.0);
  EXPECT_DOUBLE_EQ(v.moment[0], 20.0);
  const double design[] = {10, 11, 12, 10, 9};
  for (int e = 0; e < 5; ++e) {
    EXPECT_DOUBLE_EQ(v.design_value[0][e], design[e]);
    EXPECT_DOUBLE_EQ(v.design_moment[0][e], 2 * design[e]);
    EXPECT_DOUBLE_EQ(v.sum_value[e], design[e]);
  }
  EXPECT_EQ(c.points[0].horizontal.count, 0);
}

TEST(OtherForces, NegativeSideTakesTheArmFromTheNegativePoint) {
  Forces s;
  s.add_point(-10.0, 22.0);
  OtherForce& f = s.add_force(1, "NAME");  // wave trough, side 1
  f.v = 10.0;
  f.x = 20.0;
  calc_gairyoku(*s.run, *s.out);
  // The data match the previous test, but load case 1 gives −2.0 instead of 2.0, even though
  // negative_x equals check_x.
  EXPECT_DOUBLE_EQ(s.out->cases[1].points[0].vertical.arm[0], -2.0);
}

TEST(OtherForces, HorizontalByLevelAndPassiveByName) {
  struct Case {
    const char* name;
    double h, y;
    int mode;
    double mh;
    int horizontal, passive;
    double value, arm, moment;
  } cases[] = {
      {"H", 5.0, -10.0, 0, 0.0, 1, 0, 5.0, 0.0, 0.0},    // at the reference level
      {"H", 5.0, -10.5, 0, 0.0, 0, 0, 0.0, 0.0, 0.0},    // below it: left out
      {"H", 5.0, -10.5, 1, 3.0, 1, 0, 5.0, -0.5, 3.0},   // unless the moment is entered
      {"@PAS", -8.0, -6.0, 0, 0.0, 0, 1, 8.0, 4.0, 32.0},
  };
  // At y = −10.5 the force lies 0.5 below the check level −10 and is dropped, unless moment_mode
  // is 1. Then it is kept with arm −0.5 and the entered mh = 3 as its moment. The @PAS entry goes
  // to the passive list with value 8, the sign of h reversed, arm −6 − (−10) = 4 and moment 8 × 4
  // = 32.
  for (const Case& k : cases) {
    Forces s;
    s.add_point(-10.0, 22.0);
    OtherForce& f = s.add_force(0, k.name);
    f.h = k.h;
    f.y = k.y;
    f.moment_mode = k.mode;
    f.mh = k.mh;
    calc_gairyoku(*s.run, *s.out);
    const OtherForcePoint& p = s.out->cases[0].points[0];
    ASSERT_EQ(p.horizontal.count, k.horizontal) << k.name << k.y;
    ASSERT_EQ(p.passive.count, k.passive) << k.name;
    const OtherForceList& l = k.passive ? p.passive : p.horizontal;
    // When the only entry is dropped, the case's any flag stays 0.
    if (l.count == 0) {
      EXPECT_EQ(s.out->cases[0].any, 0);
      continue;
    }
    EXPECT_DOUBLE_EQ(l.value[0], k.value);
    EXPECT_DOUBLE_EQ(l.arm[0], k.arm);
    EXPECT_DOUBLE_EQ(l.moment[0], k.moment);
    EXPECT_EQ(l.moment_input[0], k.mode);
    if (k.passive) {
      // The stored name drops the leading @ of the entered "@PAS".
      EXPECT_EQ(l.name[0], "PAS");
    }
  }
}

TEST(OtherForces, CountFromTheFileIsBounded) {
  Forces s;
  s.add_point(-10.0, 22.0);
  s.add_force(0, "NAME").v = 1.0;
  // The count is pushed far past the one filled entry, yet the call still returns with just that
  // vertical entry.
  s.d.other_force_count[0] = 1000;
  calc_gairyoku(*s.run, *s.out);
  EXPECT_EQ(s.out->cases[0].points[0].vertical.count, 1);
}

TEST(OtherForceCsv, RowsAndTotalsPerCheckPoint) {
  Forces s;
  s.add_point(-10.0, 22.0);
  s.add_point(-12.0, 22.0);
  OtherForce& f = s.add_force(0, "NAME");
  f.v = 10.0;
  f.x = 20.0;
  // The force is switched off at point b, so b gets no entry row but still gets its total row,
  // filled with zeros.
  f.point_switch[1] = 0;
  calc_gairyoku(*s.run, *s.out);
  write_gairyoku_csv(*s.run, *s.out);
  const std::string csv = s.read("検討点毎の他外力.CSV");
  EXPECT_NE(csv.find(" H.W.L.  +1.500m 波圧時-波の山\r\n"), std::string::npos);
  // Each row holds the name, value, arm and moment, then, for each of the five factors, an empty
  // cell, the factor, its design value and its design moment.
  EXPECT_NE(csv.find(",NAME,10.000000,2.000000,20.000000,,1.000000,10.000000,20.000000,,1.100000,11.000000,"
                     "22.000000,,1.200000,12.000000,24.000000,,1.000000,10.000000,20.000000,,0.900000,9.000000,"
                     "18.000000\r\n"),
            std::string::npos);
  // The second point has no entry but still its total row.
  EXPECT_NE(csv.find(",b点 -12.000m,,,,,,0.000000,0.000000"), std::string::npos);
  EXPECT_NE(csv.find(",鉛直力,,,,,特性値"), std::string::npos);
  // The file ends with an empty line after the last block.
  EXPECT_EQ(csv.substr(csv.size() - 4), "\r\n\r\n");
}

TEST(OtherForceCsv, NoEntryLeavesOneEmptyLinePerUsedSlot) {
  Forces s;
  // Marking slot 1 as used as well gives two used slots. With no forces, each slot yields one
  // empty line.
  s.d.tide_used[1] = 1;
  calc_gairyoku(*s.run, *s.out);
  write_gairyoku_csv(*s.run, *s.out);
  EXPECT_EQ(s.read("検討点毎の他外力.CSV"), "\r\n\r\n");
  // With nothing to report, the writer returns 1 and creates no PDT file.
  EXPECT_EQ(write_gairyoku_pdt(*s.run, *s.out), 1);
  EXPECT_FALSE(s.dir.exists("12GAIRYOKU.PDT"));
}

TEST(OtherForcePdt, SafetyFactorMethodShowsTheCharacteristicColumn) {
  Forces s;
  s.d.data_file_name = "SAMPLE.MJ2";
  s.d.load_case_names[0][kStateNameSafety] = text::to_cp932("波浪時");
  s.d.load_case_names[0][kInwardName] = text::to_cp932("港外→港内");
  s.add_point(-10.0, 22.0);
  OtherForce& f = s.add_force(0, "HV");
  f.v = 10.0;
  f.x = 20.0;
  f.h = 5.0;
  f.y = -10.0;
  calc_gairyoku(*s.run, *s.out);
  EXPECT_EQ(write_gairyoku_pdt(*s.run, *s.out), 0);
  const std::string block_tail =
      "$0  MBM_GA22.PFM\n01  a点(-10.000m)\n02  HV\n";
  // The horizontal block comes before the vertical one. H = 5 at y = −10 has arm 0 and moment 0,
  // and V = 10 at x = 20 has arm 2 and moment 20.
  const std::string expected =
      "その他外力の算定\n" + text::from_cp932(pdt_stamp_line(s.run->run_stamp, "SAMPLE.MJ2")) +
      "$M0 その他外力の算定\n$1  1行.PFM\n"
      "$M1 H.W.L.  +1.500m 波浪時－港外→港内\n$0  1行.PFM\n"
      "$R  5\n$0  1行.PFM\n00   水平力\n$0  MBM_GA21.PFM\n03  H\n04  y\n05  H・y\n" +
      block_tail + "03     5.000\n04    0.000\n05       0.000\n07    1.00\n$0  1行.PFM\n$2  1行.PFM\n" +
      "$R  5\n$0  1行.PFM\n00   鉛直力\n$0  MBM_GA21.PFM\n03  V\n04  x\n05  V・x\n" + block_tail +
      "03    10.000\n04    2.000\n05      20.000\n07    1.00\n$0  1行.PFM\n$2  1行.PFM\n$E\n";
  std::string file = s.read("12GAIRYOKU.PDT");
  // Carriage returns are stripped so that the expected text can use bare newlines.
  std::string lf;
  for (char ch : file)
    if (ch != '\r') lf += ch;
  EXPECT_EQ(lf, expected);
}

TEST(OtherForcePdt, PartialFactorMethodListsTheBaseColumnsAtTheBaseOnly) {
  Forces s;
  s.d.partial_factor_method = 1;
  s.add_point(-10.0, 22.0);
  s.add_point(-12.0, 22.0);
  for (const char* name : {"A", "B"}) {
    OtherForce& f = s.add_force(0, name);
    f.v = 10.0;
    f.x = 20.0;
    f.point_switch[1] = 0;  // only above the upper point
  }
  calc_gairyoku(*s.run, *s.out);
  write_gairyoku_pdt(*s.run, *s.out);
  const std::string pdt = s.read("12GAIRYOKU.PDT");
  // Each search resumes one byte after the previous match, so overlapping occurrences are also
  // counted.
  auto count = [&](const std::string& what) {
    int n = 0;
    for (size_t at = pdt.find(what); at != std::string::npos; at = pdt.find(what, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("00   鉛直力[特性値]"), 1);
  EXPECT_EQ(count("00   鉛直力[滑動用]"), 1);
  EXPECT_EQ(count("00   鉛直力[転倒用]"), 1);
  EXPECT_EQ(count("[支持力用"), 0);  // the mean and bearing columns: base only
  EXPECT_EQ(count("$R  7\r\n"), 3);   // 4 + two entries + their total
  EXPECT_EQ(count("$0  MBM_GA23.PFM\r\n"), 2);
  // The total block at point a sums both entries: V is 10 + 10 = 20 and the moments are 20 + 20 =
  // 40.
  EXPECT_EQ(count("$0  MBM_GA23.PFM /F\r\n01  a点(-10.000m)\r\n03    20.000\r\n05      40.000\r\n"), 1);
  EXPECT_EQ(count("$0  MBM_GA26.PFM /F"), 2);
  // The factor 1.10 appears once for each of the two entries, A and B.
  EXPECT_EQ(count("07    1.10\r\n"), 2);
}

}  // namespace
}  // namespace qdx::engine

namespace qdx::engine {
namespace {

TEST(OtherForceCsv, FileThatCannotBeCreatedEndsTheRun) {
  Forces s;
  // The folder does not exist, so the CSV cannot be created.
  s.run->folder = s.dir.file("missing/folder");
  std::vector<std::string> shown;
  // Only the titles of MSG messages are kept. The sink is cleared after the call so that later
  // messages do not reach this lambda once shown is gone.
  set_message_sink([&](const std::string& kind, const std::string& title, const std::string&) {
    if (kind == "MSG") shown.push_back(title);
  });
  // status stays 99 if no EndOfRun is thrown, so the check for −1 also proves that the run ended.
  int status = 99;
  try {
    write_gairyoku_csv(*s.run, *s.out);
  } catch (const EndOfRun& e) {
    status = e.status;
  }
  set_message_sink({});
  EXPECT_EQ(status, -1);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], "error");
}

}  // namespace
}  // namespace qdx::engine
