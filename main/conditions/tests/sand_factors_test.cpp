#include "main/conditions/sand_factors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "platform/fs/tests/temp_folder.h"
#include "platform/text/number_text.h"

namespace qdx::conditions {
namespace {

// The derived φ label by formula and mean N. By hand: √120 + 15 = 25.954;
// √200 + 15 = 29.142; √400 + 15 = 35; √120 + 20 = 30.954; √150 + 15 =
// 27.247; the formulas without an expression give 0.
TEST(SandFrictionAngle, LabelByFormula) {
  struct Case {
    int formula;
    double n;
    const char* label;
  };
  const Case cases[] = {{0, 10, "26.00"}, {3, 10, "29.10"}, {3, 20, "35.00"}, {1, 10, "31.00"},
                        {2, 10, "36.00"}, {4, 10, "27.20"}, {5, 10, "0.00"},  {6, 10, "0.00"}, {-1, 10, "0.00"}};
  for (const Case& c : cases)
    EXPECT_EQ(phi_label_text(friction_angle_of_n(c.formula, c.n)), c.label) << c.formula << " " << c.n;
  EXPECT_NEAR(friction_angle_of_n(0, 10), 25.9544511501, 1e-9);  // not rounded
}

TEST(SandFrictionAngle, LabelsRoundHalfAwayFromZero) {
  EXPECT_EQ(phi_label_text(26.25), "26.30");  // exactly a half
  EXPECT_EQ(phi_label_text(30.15), "30.20");  // 30.1499999... in binary
  EXPECT_EQ(phi_label_text(30.14), "30.10");
  EXPECT_EQ(phi_label_text(0.04), "0.00");
}

// Meyerhof by hand (π tan r from the closed forms, then 0.01):
// 30°: Nq = 3·e^(π/√3) = 18.401, Nγ = 17.401·tan 42° = 15.668;
// 0°: Nq = 1, Nγ = 0; 40°: Nq = 4.5989·e^(2.6361) = 64.195, Nγ = 63.195·tan 56° = 93.69.
TEST(MeyerhofFactors, ThePublishedPoints) {
  data::RoundingSettings rule_b;
  struct Case {
    double phi;
    const char* n_gamma;
    const char* n_q;
  };
  for (const Case& c : {Case{30, "15.67", "18.40"}, Case{0, "0.00", "1.00"}, Case{40, "93.69", "64.20"}}) {
    auto f = subCalcSjKeisu(rule_b, c.phi);
    ASSERT_TRUE(f) << c.phi;
    EXPECT_EQ(text::format_fixed(f->n_gamma, 2), c.n_gamma) << c.phi;
    EXPECT_EQ(text::format_fixed(f->n_q, 2), c.n_q) << c.phi;
  }
}

TEST(MeyerhofFactors, NinetyDegreesIsUnavailable) {
  data::RoundingSettings rule_b;
  EXPECT_FALSE(subCalcSjKeisu(rule_b, 90));
  EXPECT_FALSE(subCalcSjKeisu(rule_b, 89.99));
  EXPECT_TRUE(subCalcSjKeisu(rule_b, 60));
}

class FactorTable : public ::testing::Test {
 protected:
  void write(const std::string& content) {
    std::ofstream out(folder.file("SJ_KEISU"), std::ios::binary);  // any case of the name
    out << content;
  }
  std::optional<BearingFactors> look_up(double phi) { return subReadSjKeisu(folder.path(), phi); }
  qdx::testing::TempFolder folder;
};

// Records of 18 characters: key (4), Nγ (8), Nq (6, the line end counted).
const char* const kTable =
    "header line\r\n"
    "  32   26.8728.5\r\n"
    "  33   31.9432.2\r\n"
    "  34    1.00  2.50"  // no line end: 18 visible characters
    "  35   45.4141.4\r\n";

TEST_F(FactorTable, TheWholeDegreeSelectsTheRecord) {
  write(kTable);
  struct Case {
    double phi, n_gamma, n_q;
  };
  const Case cases[] = {{33.7, 31.94, 32.2}, {33.0, 31.94, 32.2}, {32.99, 26.87, 28.5}, {34.5, 1.0, 2.5},
                        {35, 45.41, 41.4},   {36, 0, 0},          {40.0, 114, 80},      {45, 114, 80}};
  for (const Case& c : cases) {
    auto f = look_up(c.phi);
    ASSERT_TRUE(f) << c.phi;
    EXPECT_DOUBLE_EQ(f->n_gamma, c.n_gamma) << c.phi;
    EXPECT_DOUBLE_EQ(f->n_q, c.n_q) << c.phi;
  }
}

TEST_F(FactorTable, FortyDegreesAndMoreIgnoreTheFile) {
  write("header\r\n  40    1.00  1.00\r\n");
  auto f = look_up(40.2);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->n_gamma, 114);
  EXPECT_EQ(f->n_q, 80);
}

TEST_F(FactorTable, AMissingOrCutFileIsUnavailable) {
  EXPECT_FALSE(look_up(30));
  write("header\r\n  30   19.1322.5\r\n  31   22.65");
  EXPECT_FALSE(look_up(30));
  EXPECT_FALSE(look_up(31));
  write("header\r\n  30   19.1322.5\r\n  31   22.6525.3\r\n");
  EXPECT_TRUE(look_up(31));
  write("header only");
  auto none = look_up(30);
  ASSERT_TRUE(none);
  EXPECT_EQ(none->n_q, 0);
}

// The installed table: 40 records with keys 0..39 in order, Nq 1 and Nγ 0 at
// 0, and Nq as Terzaghi's closed form gives it (to the digits shown).
TEST(InstalledFactorTable, FortyRecordsOfTerzaghisFactors) {
  std::ifstream in(std::string(QDX_SOURCE_DIR) + "/data/sj_keisu", std::ios::binary);
  ASSERT_TRUE(in);
  std::string line;
  std::getline(in, line);
  EXPECT_NE(line.find("Terzaghi"), std::string::npos);
  std::string rest((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_EQ(rest.size(), 40u * 18u);
  const double pi = std::acos(-1.0);
  double previous_gamma = -1;
  for (int k = 0; k < 40; ++k) {
    std::string r = rest.substr(static_cast<size_t>(k) * 18, 18);
    EXPECT_EQ(r.substr(16), "\r\n") << k;
    EXPECT_EQ(std::stoi(r.substr(0, 4)), k);
    double n_gamma = std::stod(r.substr(4, 8)), n_q = std::stod(r.substr(12, 4));
    double p = k * pi / 180;
    double terzaghi = std::exp(2 * (0.75 * pi - p / 2) * std::tan(p)) / (2 * std::pow(std::cos(pi / 4 + p / 2), 2));
    EXPECT_NEAR(n_q, terzaghi, n_q < 10 ? 0.005 : 0.05) << k;
    EXPECT_GT(n_gamma, previous_gamma) << k;
    previous_gamma = n_gamma;
  }
  EXPECT_EQ(rest.substr(0, 16), "   0    0.001.00");
}

}  // namespace
}  // namespace qdx::conditions
