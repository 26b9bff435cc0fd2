// The whole check chain on the caisson of check_fixture.h against the values
// worked out by caisson_hand_check.py (kept beside this file): sliding
// μ(W − U)/P, overturning, the toe pressures of a triangle (wave crest) and
// a trapezoid (earthquake, both sides), and the wall-base values.
#include <gtest/gtest.h>

#include "engine/checks/tests/check_fixture.h"

namespace qdx::engine::testing {
namespace {

const char* const kZeroGround =
    "0,   0.000,   0.000,   0.000,   0.000,   0.000,   0.000,   0.000,   0.000,   0.000,   0.000,"
    "   0.000,   0.000,   0.000,   0.000,   0.000,       0";

std::vector<std::string> expected_res(const char* method_flag) {
  return {
      std::string("   1,   1,   ") + method_flag + ",\"" + text::to_cp932("防波堤ケーソン.MJ2") + "\"",
      // wave crest: Fs = 0.6 × 2978 / 1500, Fo = 27113.333 / 9000; design values of sliding and overturning
      "   0,   0,   0,   1.000",
      "  20.000, -10.000",
      "   1.191,   1.200,   1,   3.012,   1.200,   0",
      "   0.851,   1.000,   1,   2.329,   1.000,   0",
      "   0",
      "   0",
      "   0.000,   0.000,   0.000,   0.000,0",
      " -10.000, 326.428,   0.000, 500.000,  18.246",  // triangle: b = 3x
      kZeroGround,
      // earthquake towards the harbour
      "   0,   2,   0,   1.000",
      "  20.000, -10.000",
      "   2.813,   1.000,   0,   6.334,   1.100,   0",
      "   2.813,   1.000,   0,   6.334,   1.000,   0",
      "   0",
      "   0",
      "   0.000,   0.000,   0.000,   0.000,0",
      " -10.000, 278.382,  99.419, 600.000,  20.000",  // trapezoid
      kZeroGround,
      // earthquake towards the sea: the same about the sea end of the base
      "   0,   3,   0,   1.000",
      "   0.000, -10.000",
      "   2.813,   1.000,   0,   6.334,   1.100,   0",
      "   2.813,   1.000,   0,   6.334,   1.000,   0",
      "   0",
      "   0",
      "   0.000,   0.000,   0.000,   0.000,0",
      " -10.000, 278.382,  99.419, 600.000,  20.000",
      kZeroGround,
  };
}

TEST(CaissonCheck, SafetyFactorMethodWritesTheHandComputedResults) {
  CaissonCase c;
  c.run_chain();
  EXPECT_EQ(crlf_lines(c.file("QBTRES.DAT")), expected_res("0"));

  const std::vector<std::string> hsk = crlf_lines(c.file("QBTHSK.DAT"));
  ASSERT_EQ(hsk.size(), 5u);
  EXPECT_EQ(hsk[0], text::to_cp932("潮位No,ﾊﾟﾀｰﾝ,断面No,潮位,V,H,B,b',x,e,p1,p2,許容F,結果F-Bishop,N,結果F漁港,φ,i,q,H,2b'"));
  EXPECT_EQ(hsk[1], "   0,   3,   1,  26,  12,  13,   9,   5,   7,\"" + text::to_cp932("防波堤ケーソン.MJ2") + "\"");
  EXPECT_EQ(hsk[2], "0,0,0,1.000,2978.000,1500.000,20.000,18.246,6.0820,3.918,326.428,0.000,1.000,0.000,0.000,0.000,"
                    "45.000,0.504,244.821,1500.000,12.164,0,0.000,0.000");
  EXPECT_EQ(hsk[3], "0,2,0,1.000,3778.000,805.547,20.000,20.000,8.4210,1.579,278.382,99.419,1.000,0.000,0.000,0.000,"
                    "45.000,0.213,224.321,805.547,16.842,0,0.000,0.000");
  // Side 1 reports the trapezoid mirrored (state 3) but the flag of the
  // reversed eccentricity looks at the state before the mirror.
  EXPECT_EQ(hsk[4], "0,3,0,1.000,3778.000,805.547,20.000,20.000,8.4210,1.579,278.382,99.419,1.000,0.000,0.000,0.000,"
                    "45.000,0.213,224.321,805.547,16.842,0,0.000,0.000");
  EXPECT_EQ(c.results->bearing[load_case(0, LoadPattern::HarbourSide)].base.state, kReversedTrapezoid);
  EXPECT_EQ(c.run->negative_reaction_flag, 0);
  EXPECT_TRUE(c.captured.messages.empty());
}

TEST(CaissonCheck, PartialFactorMethodWritesTheMeanValueLoad) {
  CaissonCase c;
  c.run->design.partial_factor_method = 1;
  c.run_chain();
  EXPECT_EQ(crlf_lines(c.file("QBTRES.DAT")), expected_res("1"));
  const std::vector<std::string> hsk = crlf_lines(c.file("QBTHSK.DAT"));
  ASSERT_EQ(hsk.size(), 5u);
  // Values 1 to 8 stay characteristic; i, q, H, 2b' and the last two come
  // from the mean values, whose 2b' = 2x is taken before x is rounded.
  EXPECT_EQ(hsk[2], "0,0,0,1.000,2978.000,1500.000,20.000,18.246,6.0820,3.918,326.428,0.000,1.000,0.000,0.000,0.000,"
                    "45.000,0.504,244.801,1500.000,12.165,0,2978.000,1500.000");
  EXPECT_EQ(hsk[3], "0,2,0,1.000,3778.000,805.547,20.000,20.000,8.4210,1.579,278.382,99.419,1.000,0.000,0.000,0.000,"
                    "45.000,0.213,224.320,805.547,16.842,0,3778.000,805.547");
}

}  // namespace
}  // namespace qdx::engine::testing
