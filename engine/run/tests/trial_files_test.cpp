// The step row and the Bishop line from check results set by hand: which
// value columns each method reads, the backfill values by method code and
// the bearing columns of a composite reaction.
#include "engine/run/trial_files.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/run/tests/trial_fixture.h"
#include "platform/text/cp932.h"

namespace qdx::engine {
namespace {

struct Rows {
  testing::RunInFolder f;
  std::unique_ptr<CheckResults> results = std::make_unique<CheckResults>();
  CaseResult& push = results->cases[4];

  // One check point; every value column k of a field holds base + k.
  Rows() {
    f.run->design.check_point_count = 1;
    ForceTotals& t = push.totals[0];
    StabilityResult& s = push.stability[0];
    for (int k = 0; k < kValueColumns; ++k) {
      s.fs[k] = 1 + k, s.fo[k] = 11 + k, s.mu[k] = 0.1 * k;
      t.sum_v[k] = 100 + k, t.sum_h[k] = 200 + k, t.sum_mv[k] = 300 + k, t.sum_mh[k] = 400 + k;
      t.ph[k] = 500 + k, t.ph_moment[k] = 600 + k;
    }
    BackfillResult& b = push.backfill[0];
    b.method = 3;
    b.fs = 1.5, b.ratio = 2.5, b.fo = 3.5, b.fo_reserved = 4.5;
    b.r = 10, b.rd = 12, b.mh = 7;
    push.base.h_net = 21, push.base.q = 22, push.base.width_2b = 23, push.base.reaction.base_width = 24;
    push.base.tan_theta = 0.25;
    EccentricLoad& e = push.eccentric;
    e.h4 = 31, e.surcharge_q = 32, e.width_2b = 33, e.base_width = 34, e.tan_theta = 0.35;
  }

  std::string row() {
    text::CFile out(std::fopen(f.dir.file("row.csv").c_str(), "wb"));
    write_trial_step_row(out.get(), *f.run, *results, {2.0, 1.5, 0.5}, TrialStep{}, 1);
    out.close();
    return text::from_cp932(f.dir.read("row.csv"));
  }
  std::string bishop() {
    text::CFile out(std::fopen(f.dir.file("bishop.csv").c_str(), "wb"));
    write_trial_bishop_line(out.get(), *f.run, *results, {2.0, 1.5, 0.5}, 0);
    out.close();
    return f.dir.read("bishop.csv");
  }
};

std::string forces(int v, int w, const std::string& mu) {
  const std::string n = std::to_string(v), m = std::to_string(w);
  return ",10" + n + ".000,20" + n + ".000,30" + m + ".000,40" + m + ".000," + mu + ",,50" + n +
         ".000,0.000,0.000,0.000,0.000,0.000,60" + m + ".000,0.000,0.000,0.000,0.000,0.000";
}

// Safety-factor method: column 0 throughout, Fs and Fo with backfill, R.
// Partial-factor method: sliding column 1, overturning column 2, the
// backfill's ratio and design resistance Rd, the eccentric-load values.
TEST(TrialFiles, EachMethodReadsItsValueColumns) {
  Rows safety;
  EXPECT_EQ(safety.row(), "2.0,1.500000,0.500000,1.000000,0.000000,,押し波,非越流,谷本式,,1.000,11.000,,1.500,----," +
                              forces(0, 0, "0.000") + ",10.000000,----,,0.000,0.000,0.000,,,21.000,22.000,23.000,24.000,0.250\r\n");
  EXPECT_EQ(safety.bishop(), "2.0,1.500,0.500,0,1,21.000,22.000,23.000,24.000,0.250\r\n");

  Rows partial;
  partial.f.run->design.partial_factor_method = 1;
  EXPECT_EQ(partial.row(), "2.0,1.500000,0.500000,1.000000,0.000000,,押し波,非越流,谷本式,,2.000,13.000,,2.500,----," +
                               forces(1, 2, "0.100") + ",12.000000,----,,0.000,0.000,0.000,,,31.000,32.000,33.000,34.000,0.350\r\n");
  EXPECT_EQ(partial.bishop(), "2.0,1.500,0.500,0,1,31.000,32.000,33.000,34.000,0.350\r\n");

  // The provisional backfill: both factors with backfill, and R with its
  // moment (the earth pressure PH in either method).
  partial.push.backfill[0].method = 1;
  EXPECT_NE(partial.row().find(",,2.500,4.500,,"), std::string::npos);
  EXPECT_NE(partial.row().find(",10.000,7.000,,"), std::string::npos);
  // No width 2b': the Bishop columns stay empty.
  partial.push.eccentric.width_2b = 0.00009;
  const std::string row = partial.row();
  EXPECT_EQ(row.substr(row.size() - 14), "0.000,,,,,,,\r\n");
  EXPECT_EQ(partial.bishop(), "2.0,1.500,0.500,0,0,0.000,0.000,0.000,0.000,0.000\r\n");
}

// Sand (type 1) and clay (type 3) whose check used the composite reaction:
// p2 is "----"; SCP (type 5) has no such rule.
TEST(TrialFiles, BearingColumnsOfACompositeReaction) {
  Rows r;
  r.f.run->design.check_point_count = 0;
  r.f.run->design.ground_section_count = 3;
  const int types[3] = {1, 3, 5};
  BearingResult& b = r.results->bearing[4];
  for (int l = 0; l < 3; ++l) {
    r.f.run->design.ground[l].section_type = types[l];
    b.levels[l].composite_used = 1;
  }
  b.sand[0] = SandBearing{};
  b.sand[0].p1 = 1, b.sand[0].p2 = 2, b.sand[0].width = 3, b.sand[0].qa = 4;
  b.clay[1].p1 = 5, b.clay[1].p2 = 6, b.clay[1].width = 7, b.clay[1].qa = 8;
  b.scp[2].p1 = 9, b.scp[2].p2 = 10, b.scp[2].width = 11, b.scp[2].qa = 12;
  b.base.p1 = 100, b.base.p2 = 50, b.base.b = 20;
  EXPECT_NE(r.row().find(",,,100.000,50.000,20.000,,1.000,----,3.000,4.000,5.000,----,7.000,8.000,9.000,10.000,11.000,"
                         "12.000,,21.000"),
            std::string::npos)
      << r.row();
}

// A trial file whose writes fail (a full disk) is noted, so that the run
// does not end well over a cut result file.
TEST(TrialFiles, AFailedWriteIsNotedForTheRunsEnd) {
  text::clear_failed_outputs();
  {
    text::CFile f = open_trial_file("/dev/full");
    ASSERT_TRUE(f);
    std::fputs("0.0,1.000,2.000\n", f.get());
  }
  EXPECT_EQ(text::first_failed_output(), "/dev/full");
  text::clear_failed_outputs();
}

}  // namespace
}  // namespace qdx::engine
