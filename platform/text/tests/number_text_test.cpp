#include "platform/text/number_text.h"

#include <clocale>
#include <cmath>
#include <iterator>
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

// A display format rounds the number as it reads, half away from zero:
// 37.25 and 0.125 are held exactly and are ties; 1.005, 2.675 and 9.995 are
// held a hair below their ties (1.00499999...) and still read as them.
// Printf's "%.*f" gives 37.2, 0.12, 1.00, 2.67 and 9.99 for them.
TEST(NumberText, FixedDecimalsRoundTheNumberAsItReadsHalfAwayFromZero) {
  struct Case {
    double v;
    int decimals;
    const char* text;
  };
  const Case cases[] = {
      // ties
      {37.25, 1, "37.3"}, {-37.25, 1, "-37.3"}, {1.005, 2, "1.01"}, {0.125, 2, "0.13"}, {-0.125, 2, "-0.13"},
      {0.05, 1, "0.1"}, {-0.05, 1, "-0.1"}, {2.675, 2, "2.68"}, {-2.675, 2, "-2.68"}, {1.0005, 3, "1.001"},
      {0.5, 0, "1"}, {2.5, 0, "3"}, {-2.5, 0, "-3"}, {9.995, 2, "10.00"}, {99.95, 1, "100.0"},
      {-0.005, 2, "-0.01"}, {123456789.125, 2, "123456789.13"}, {1234567890123.45, 1, "1234567890123.5"},
      // no ties
      {37.24, 1, "37.2"}, {37.26, 1, "37.3"}, {1.004, 2, "1.00"}, {0.124, 2, "0.12"}, {-0.004, 2, "0.00"},
      {-0.0001, 2, "0.00"}, {-0.0, 1, "0.0"}, {0.0, 2, "0.00"}, {7.0, 1, "7.0"}, {2.5, 3, "2.500"},
      {1.23456, 3, "1.235"}, {-1.23449, 3, "-1.234"}, {45.0, 1, "45.0"}, {1e-20, 3, "0.000"},
      {-1e-20, 3, "0.000"}, {3.14159, 0, "3"}, {1e20, 2, "100000000000000000000.00"},
      {-987654321.987, 1, "-987654322.0"},
  };
  for (const Case& c : cases) EXPECT_EQ(format_fixed(c.v, c.decimals), c.text) << c.v << " " << c.decimals;
}

// A computed value reads as its 15 significant digits, the text the data
// files store it as: 0.7 × 1.5 is held as 1.0499999999999998 and reads
// 1.05, a tie; it shows 1.1 before it is saved as after it is read back.
TEST(NumberText, AComputedValueReadsAsTheFileStoresIt) {
  const double computed[] = {0.7 * 1.5, 0.1 + 0.2, 1.15 * 100, 4.35 * 100, 1.0 / 3.0, 0.145 * 3, -0.7 * 1.5};
  const char* const shown[] = {"1.1", "0.3", "115.0", "435.0", "0.3", "0.4", "-1.1"};
  for (size_t i = 0; i < std::size(computed); ++i) {
    const double v = computed[i];
    EXPECT_EQ(format_fixed(v, 1), shown[i]) << format_real(v);
    for (int decimals = 0; decimals <= 4; ++decimals)
      EXPECT_EQ(format_fixed(v, decimals), format_fixed(*parse_real(format_real(v)), decimals)) << format_real(v);
  }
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
