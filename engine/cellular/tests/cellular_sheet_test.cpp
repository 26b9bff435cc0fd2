// The calculation sheet "中詰め抜け出し.TXT" of the hand-worked wall.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/cellular/cellular_sheet.h"
#include "engine/cellular/cellular_text.h"
#include "engine/cellular/tests/cellular_fixture.h"
#include "platform/fs/tests/temp_folder.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

using testing::CellularWall;
using testing::crlf_lines;
using testing::has_line;

class Sheet : public ::testing::Test {
 protected:
  CellularWall w;

  std::vector<std::string> sheet() {
    w.calc();
    EXPECT_EQ(write_nukedashi_txt(*w.run, *w.checks), 0);
    return crlf_lines(text::from_cp932(w.dir.read("中詰め抜け出し.TXT")));
  }
};

// One block under the safety-factor method (F = 2.203, R / S = 1.912).
TEST_F(Sheet, OneBlockSafetyFactorMethod) {
  const auto l = sheet();
  ASSERT_GE(l.size(), 40u);
  EXPECT_EQ(l[0], std::string(90, '='));
  EXPECT_EQ(l[1], "H.W.L.  +2.000(m) [波圧時－波の山が作用]    a点 < -10.000m 面 >");
  EXPECT_EQ(l[2], std::string(90, '-'));
  const std::vector<std::string> head = {
      "載荷重",
      "  q =  0.000 (kN/m2)",
      "",
      "中詰め土圧強度",
      "  DL =  +1.000(m)    p =   0.000 (kN/m2)",
      "  DL =  -3.000(m)    p =  4.000 × 10.000 × 0.60 +   0.000 =  24.000 (kN/m2)",
      "  DL =  -9.000(m)    p =  24.000 (kN/m2)",
      "",
      "",
      "中詰め土圧",
      "  P = 1/2×(0.000 + 24.000) × 4.000 + 1/2×(24.000 + 24.000) × 6.000 = 192.000  (kN/m)",
      "",
      "中詰めによる壁面摩擦によって生じる抵抗力",
      "  F = 192.000 × 0.70 = 134.400 (kN/m)",
      "",
      "中詰めによる壁面摩擦によって生じる抵抗モーメント",
      "  Mf = 134.400 × (9.900 + 5.900 + 5.500 + 1.500) = 3064.320 (kN･m/m)",
      "",
      "",
      "",
      "中詰重量を除いた全鉛直力モーメント(特性値)",
      "  Wt = 50000.000 - ( 15000.000 - 6000.000 ) = 41000.000  (kN･m/m)",
      "    壁体に作用する全鉛直力モーメント :  50000.000 (kN･m/m)",
      "    控除する中詰め材の重量モーメント :  15000.000 (kN･m/m)",
      "    控除する中詰め材の浮力モーメント :   6000.000 (kN･m/m)",
      "",
      "全水平力モーメント(特性値)",
      "  Ph = 20000.000  (kN･m/m)",
      "",
      "転倒に対する安全率",
      "       41000.000 + 3064.320  ",
      "   F = ─────────── = 2.203  ≧ 1.20  ... OK",
      "              20000.000     ",
      "",
      "",
      "中詰重量を除いた全鉛直力モーメント(設計用値)",
      "  Wt = 48000.000 - ( 15000.000 - 6000.000 ) = 39000.000  (kN･m/m)",
  };
  for (size_t i = 0; i < head.size(); ++i) EXPECT_EQ(l[3 + i], head[i]) << i;
  const std::vector<std::string> tail = {
      "照査",
      "  耐力   Wt + Mfd = 39000.000 + 3064.320  = 42064.320 (kN・m/m)",
      "  作用力 γa・Ph  = 1.00 × 22000.000     = 22000.000 (kN・m/m)",
      "  耐力作用比",
      "           42064.320 / 22000.000 =  1.912  ≧ 1.0  ... OK",
      std::string(90, '-'),
      "",
      "",
      "",
      "",
  };
  ASSERT_GE(l.size(), tail.size());
  for (size_t i = 0; i < tail.size(); ++i) EXPECT_EQ(l[l.size() - tail.size() + i], tail[i]) << i;
  EXPECT_FALSE(has_line(l, "ブロックA部分"));
}

// Partial-factor method: the Mfd line after the block; both checks stay.
TEST_F(Sheet, PartialFactorMethodAddsTheDesignMoment) {
  w.run->design.partial_factor_method = 1;
  w.run->design.partial_factor[10][2] = 1.02;
  const auto l = sheet();
  EXPECT_TRUE(has_line(l, "  Mfd = 1.02 × 3064.320 = 3125.606 (kN･m/m)"));
  EXPECT_TRUE(has_line(l, "転倒に対する安全率"));
  EXPECT_TRUE(has_line(l, "           41925.606 / 24200.000 =  1.732  ≧ 1.0  ... OK"));
}

// F = 2.203 against 2.20305 is OK within 0.0001; against 2.2032 it is out.
TEST_F(Sheet, JudgementToleranceOfTheSafetyFactor) {
  struct Row {
    double required;
    const char* line;
  };
  const Row rows[] = {{2.20305, "   F = ─────────── = 2.203  ≧ 2.20  ... OK"},
                      {2.2032, "   F = ─────────── = 2.203  ＜ 2.20  ... OUT"}};
  for (const Row& row : rows) {
    w.run->design.safety_factor[1][0] = row.required;
    EXPECT_TRUE(has_line(sheet(), row.line)) << row.required;
  }
}

// ω alone prints with the absent first entry as 0.000; four entries wrap
// after the third.
TEST_F(Sheet, SurchargeLines) {
  w.run->design.surcharge = 10.0;
  auto l = sheet();
  EXPECT_TRUE(has_line(l, "  ω = 10.000 (kN/m2)"));
  EXPECT_TRUE(has_line(l, "  q =  10.000 + 0.000 × 0.000  = 10.000 (kN/m2)"));

  DesignConditions& dc = w.run->design;
  dc.surcharge = 5.0;
  dc.surcharge_layer_count = 2;
  dc.surcharge_layers[0] = {5.0, 3.0, 18.0, 10.0};
  dc.surcharge_layers[1] = {4.0, 3.5, 18.0, 10.0};
  dc.tide_level[0] = 1.5;
  w.block(0, 0.0, -10.0, 12.0, {{1.0, 2, 23, 13}, {10.0, 1}, {1.0, 3}});
  l = sheet();
  // Σγh = 36 + 9 + 11.5 + 6.5 = 63, q = 68.
  EXPECT_TRUE(has_line(l, "  q = 5.000 +  2.000 × 18.000 +  0.500 × 18.000 +  0.500 × 23.000 + "));
  EXPECT_TRUE(has_line(l, "    0.500 × 13.000 = 68.000 (kN/m2)"));
}

// A lid alone without ω: one entry, "  q =  t × γ  = q".
TEST_F(Sheet, OneLidWithoutIntensity) {
  w.block(0, 0.0, -10.0, 12.0, {{1.0, 2, 23, 13}, {10.0, 1}, {1.0, 3}});
  w.run->design.tide_level[0] = 0.0;
  EXPECT_TRUE(has_line(sheet(), "  q =  1.000 × 23.000  = 23.000 (kN/m2)"));
}

// Two stacked blocks: each block's part under its letter, the P terms
// wrapping after two, and the sum of the moments.
TEST_F(Sheet, TwoBlocksListEachPart) {
  CaissonPart& b = w.block(1, 1.0, 1.0, 4.0, {{4.0, 1}});
  b.footing_kind = 5;
  w.run->blocks.block_label_no[1] = 1;
  w.run->check_points[0].related_block[1] = 1;
  w.run->blocks.block[0].caisson.room_width[0] = 5.0;
  w.run->design.tide_level[0] = 6.0;
  const auto l = sheet();
  EXPECT_TRUE(has_line(l, "ブロックB部分"));
  EXPECT_TRUE(has_line(l, "ブロックA部分"));
  EXPECT_TRUE(has_line(l, "  P = 1/2×(24.000 + 24.000) × 4.000 + 1/2×(24.000 + 30.000) × 1.000 + "));
  EXPECT_TRUE(has_line(l, "   1/2×(30.000 + 30.000) × 5.000 = 273.000  (kN/m)"));
  EXPECT_TRUE(has_line(l, "抵抗モーメントの合計"));
  EXPECT_TRUE(has_line(l, "  ∑Mf = 766.080 + 3783.780 = 4549.860 (kN･m/m)"));
}

// The sheet that cannot be opened: its message, and the run goes on.
TEST_F(Sheet, UnopenableSheetShowsItsMessage) {
  std::filesystem::create_directory(w.dir.file("中詰め抜け出し.TXT"));
  w.calc();
  EXPECT_EQ(write_nukedashi_txt(*w.run, *w.checks), 1);
  ASSERT_EQ(w.captured.messages.size(), 1u);
  EXPECT_EQ(w.captured.messages[0], "error|中詰め抜け出し CheckFile OPEN不可");
}

// A term after " + " whose first number is negative shows it in
// parentheses, on a wrapped line too; the first term only when the text
// before the list ends in an operator ("q = ω + ").
TEST(PutTerms, ANegativeFirstNumberAfterAnOperatorIsInParentheses) {
  const std::vector<std::string> terms = {"-1.000 × 18.000", " 2.000 × 18.000", "-0.500"};
  for (const bool after_operator : {false, true}) {
    ::qdx::testing::TempFolder dir;
    {
      text::CFile f(std::fopen(dir.file("T").c_str(), "wb"));
      std::vector<std::string> cp932;
      for (const std::string& t : terms) cp932.push_back(text::sj(t.c_str()));
      put_terms(f.get(), cp932, 2, "\n   ", after_operator);
    }
    EXPECT_EQ(text::from_cp932(dir.read("T")),
              std::string(after_operator ? "(-1.000)" : "-1.000") + " × 18.000 +  2.000 × 18.000 + \r\n   (-0.500)");
  }
}

}  // namespace
}  // namespace qdx::engine
