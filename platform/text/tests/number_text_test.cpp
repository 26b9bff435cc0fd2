#include "platform/text/number_text.h"

#include <clocale>
#include <cmath>
#include <limits>
#include <gtest/gtest.h>

namespace qdx::text {
namespace {

TEST(NumberText, RealsAreWrittenWithFifteenSignificantDigits) {
  struct Case { double v; const char* text; };
  const Case cases[] = {
      {0.0, "0"}, {-0.0, "0"}, {3.0, "3"}, {-12.0, "-12"}, {0.5, "0.5"}, {-0.25, "-0.25"},
      {1.2345, "1.2345"}, {0.1 + 0.2, "0.3"}, {123456789012345.0, "123456789012345"},
      {1e15, "1E+15"}, {0.0001, "0.0001"}, {0.00001, "1E-05"}, {-2.5e-7, "-2.5E-07"},
      {9.81, "9.81"}, {1.0 / 3.0, "0.333333333333333"},
  };
  for (const auto& c : cases) EXPECT_EQ(format_real(c.v), c.text) << c.v;
}

TEST(NumberText, ParseAcceptsWhatBothProgramsWrite) {
  EXPECT_EQ(parse_real(".5"), 0.5);
  EXPECT_EQ(parse_real("-.5"), -0.5);
  EXPECT_EQ(parse_real(" 2.5 "), 2.5);
  EXPECT_EQ(parse_real("1E-05"), 1e-5);
  EXPECT_EQ(parse_real("+3"), 3.0);
  EXPECT_FALSE(parse_real(""));
  EXPECT_FALSE(parse_real("1.5x"));
  EXPECT_FALSE(parse_real("nan"));
  EXPECT_FALSE(parse_real("--1"));
  EXPECT_EQ(parse_integer(" 42"), 42);
  EXPECT_FALSE(parse_integer("4.2"));
}

TEST(NumberText, LocaleNeverChangesTheDecimalPoint) {
  // A user locale with a decimal comma must not reach the files.
  const char* old = std::setlocale(LC_ALL, nullptr);
  std::string saved = old ? old : "C";
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) std::setlocale(LC_NUMERIC, "C");
  EXPECT_EQ(format_real(2.5), "2.5");
  EXPECT_EQ(format_fixed(2.5, 3), "2.500");
  EXPECT_EQ(parse_real("2.5"), 2.5);
  std::setlocale(LC_ALL, saved.c_str());
}

TEST(NumberText, LeadingNumbersAsAtoiTakesThem) {
  EXPECT_EQ(leading_integer("  3abc"), 3);
  EXPECT_EQ(leading_integer("abc"), 0);
  EXPECT_EQ(leading_integer("-12 x"), -12);
  EXPECT_DOUBLE_EQ(leading_real(" 1.5 rest"), 1.5);
  EXPECT_DOUBLE_EQ(leading_real("-.5"), -0.5);
  for (const char* not_a_number : {"inf", "-inf", "nan", "infinity", ".", "+"})
    EXPECT_EQ(leading_real(not_a_number), 0.0) << not_a_number;
  EXPECT_EQ(format_fixed(-0.0001, 2), "0.00");
}

}  // namespace
}  // namespace qdx::text

namespace qdx::text {
namespace {

TEST(VbVal, SkipsBlanksInsideTheNumberAndStopsAtTheFirstOtherCharacter) {
  struct Case {
    const char* text;
    double value;
  };
  const Case cases[] = {
      {"2 5", 25},     {" 1.23456", 1.23456}, {"- 0. 5", -0.5}, {"0.65abc", 0.65},
      {"abc", 0},      {"", 0},               {"1 2e1", 120},   {"3,5", 3},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(vb_val(c.text), c.value) << c.text;
}

// Whatever the reader accepts, what the writer writes of it reads back: at
// the ends of the double range, of both signs.
TEST(NumberText, EveryReadableValueIsWrittenReadably) {
  const double largest = std::numeric_limits<double>::max();
  const double smallest_normal = std::numeric_limits<double>::min();
  const double smallest = std::numeric_limits<double>::denorm_min();
  for (double v : {largest, std::nextafter(largest, 0.0), 1.797693134862315e308, 1.79769313486231e308,
                   smallest_normal, std::nextafter(smallest_normal, 1.0), std::nextafter(smallest_normal, 0.0),
                   smallest}) {
    for (double signed_v : {v, -v}) {
      auto back = parse_real(format_real(signed_v));
      ASSERT_TRUE(back) << format_real(signed_v);
      // Written with 15 digits: the value comes back within that precision
      // (the subnormals only within their own, coarser one).
      EXPECT_NEAR(*back, signed_v, std::fabs(signed_v) * 1e-14 + 1e-323) << format_real(signed_v);
    }
  }
  EXPECT_EQ(format_real(largest), "1.79769313486231E+308");
  EXPECT_EQ(format_real(-largest), "-1.79769313486231E+308");
}

}  // namespace
}  // namespace qdx::text
