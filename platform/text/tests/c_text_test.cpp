#include "platform/text/c_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "platform/fs/tests/temp_folder.h"
#include "platform/fs/write_fault.h"
#include "platform/text/cp932.h"

namespace qdx::text {
namespace {

TEST(CText, WidthsOfStringsCountCp932Bytes) {
  EXPECT_EQ(sj_format("%-8s|", sj("波圧")), to_cp932("波圧") + "    |");
  EXPECT_EQ(sj_format("%-16s%8.3f", sj("滑動"), 1.5), to_cp932("滑動") + std::string(12, ' ') + "   1.500");
}

TEST(CText, PrintfWritesCrLfAndFgetsGivesTextModeLines) {
  testing::TempFolder dir;
  {
    CFile f(std::fopen(dir.file("R.PDT").c_str(), "wb"));
    ASSERT_TRUE(f);
    text_printf(f.get(), "自重の算定\n%d,%s\n", 5, "abc");
  }
  EXPECT_EQ(dir.read("R.PDT"), to_cp932("自重の算定") + "\r\n5,abc\r\n");

  CFile f(std::fopen(dir.file("R.PDT").c_str(), "rb"));
  char buf[256];
  ASSERT_NE(text_fgets(buf, sizeof buf, f.get()), nullptr);
  EXPECT_EQ(std::string(buf), to_cp932("自重の算定") + "\n");
  ASSERT_NE(text_fgets(buf, sizeof buf, f.get()), nullptr);
  EXPECT_STREQ(buf, "5,abc\n");
  // At the end the buffer keeps the last line, as fgets leaves it.
  EXPECT_EQ(text_fgets(buf, sizeof buf, f.get()), nullptr);
  EXPECT_STREQ(buf, "5,abc\n");
}

TEST(CText, FgetsStopsAtTheBufferSize) {
  testing::TempFolder dir;
  dir.write("L", "abcdef\r\nxy");
  CFile f(std::fopen(dir.file("L").c_str(), "rb"));
  char buf[4];
  ASSERT_NE(text_fgets(buf, sizeof buf, f.get()), nullptr);
  EXPECT_STREQ(buf, "abc");
  ASSERT_NE(text_fgets(buf, sizeof buf, f.get()), nullptr);
  EXPECT_STREQ(buf, "def");
  ASSERT_NE(text_fgets(buf, sizeof buf, f.get()), nullptr);
  EXPECT_STREQ(buf, "\n");
  ASSERT_NE(text_fgets(buf, sizeof buf, f.get()), nullptr);
  EXPECT_STREQ(buf, "xy");
}

// The walk of a format finds a non-finite value only in a floating-point
// conversion, past every other kind of argument before it.
bool refused(const char* format, ...) {
  va_list args;
  va_start(args, format);
  const bool r = has_non_finite_argument(format, args);
  va_end(args);
  return r;
}

TEST(CText, TheFormatWalkFindsNonFiniteFloatingArguments) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::nan("");
  EXPECT_FALSE(refused("%6.3f %e %g", 1.5, -2.0, 1e308));
  EXPECT_TRUE(refused("%6.3f", inf));
  EXPECT_TRUE(refused("%+7.3f", -inf));
  EXPECT_TRUE(refused("%1.3f", nan));
  // Every argument kind before it is stepped over by its size.
  EXPECT_TRUE(refused("%d %ld %lld %zu %c %s %p %x %*.*f", 1, 2L, 3LL, size_t{4}, 'c', "s", nullptr, 5u, 8, 3,
                      nan));
  EXPECT_FALSE(refused("%d %ld %lld %zu %c %s %p %x %*.*f", 1, 2L, 3LL, size_t{4}, 'c', "s", nullptr, 5u, 8, 3,
                       0.5));
  EXPECT_TRUE(refused("%Lf", static_cast<long double>(inf)));
  // "%%" is a percent sign, not a conversion; an integer is never refused.
  EXPECT_FALSE(refused("%%f %d", 7));
  EXPECT_FALSE(refused("%%%d%%", 7));
}

// A value that prints as zero at its precision is written as the zero it
// is, never "-0.000": -0.0 (a moment of a zero force on the negative side)
// and the negative values below half a unit of the last decimal, in every
// floating conversion, with the width and flags of the format. A negative
// value that does not print as zero keeps its sign.
TEST(CText, ANegativeValueThatPrintsAsZeroHasNoSign) {
  struct Row {
    const char* format;
    double value;
    const char* text;
  };
  const Row rows[] = {
      {"%8.3f", -0.0, "   0.000"},    {"%1.3f", -0.0004, "0.000"},   {"%1.3f", -0.00049, "0.000"},
      {"%10.3f", -1e-20, "     0.000"}, {"%+7.3f", -0.0, " +0.000"}, {"%+1.3f", -0.0003, "+0.000"},
      {"%-7.3f|", -0.0, "0.000  |"},  {"%f", -4e-7, "0.000000"},     {"%.0f", -0.4, "0"},
      {"%e", -0.0, "0.000000e+00"},   {"%g", -0.0, "0"},             {"%1.1f", -0.04, "0.0"},
      // Not zero at the precision: the sign stays.
      {"%1.3f", -0.0006, "-0.001"},   {"%6.3f", -0.001, "-0.001"},   {"%.0f", -0.6, "-1"},
      {"%e", -1e-30, "-1.000000e-30"}, {"%g", -1e-30, "-1e-30"},     {"%1.1f", -0.06, "-0.1"},
  };
  for (const Row& r : rows) EXPECT_EQ(sj_format(r.format, r.value), r.text) << r.format << " " << r.value;
  EXPECT_EQ(sj_format("%Lf", -0.0L), "0.000000");
  // Through a file as well, every conversion of the line.
  testing::TempFolder dir;
  {
    CFile f(std::fopen(dir.file("R.CSV").c_str(), "wb"));
    text_printf(f.get(), "%1.3f,%1.3f,%8.3f\n", -0.0, -2.5, -0.0001);
  }
  EXPECT_EQ(dir.read("R.CSV"), "0.000,-2.500,   0.000\r\n");
}

// A negative number after an arithmetic operator of its line is written in
// parentheses, so that "10.000/2.0--1.000" reads "10.000/2.0-(-1.000)":
// after the ASCII and the full-width operators, after an operator that a
// string argument brought, in any numeric conversion. The parentheses take
// the room of the blanks that pad the number where there are two. A number
// at the start of its line or of a bracket, after "=" or ",", a positive
// one, a zero and a conversion that prints its sign on purpose ("%+") are
// left as printf writes them.
TEST(CText, ANegativeNumberAfterAnOperatorIsInParentheses) {
  struct Row {
    std::string text;
    std::string expected;
  };
  const Row rows[] = {
      {sj_format("%1.3f/2.0-%1.3f", 10.0, -1.0), "10.000/2.0-(-1.000)"},
      {sj_format("(%1.3f - %1.3f)/%1.3f", -500.0, 600.0, -100.0), "(-500.000 - 600.000)/(-100.000)"},
      {sj_format("%1.3f + %1.3f * %1.3f", 1.0, -2.0, -3.0), "1.000 + (-2.000) * (-3.000)"},
      {sj_format("1.000×%10.3f =", -274.25), sj("1.000×(-274.250) =")},
      {sj_format("%1.3f － %9.3f", 5000.0, -6000.0), sj("5000.000 － (-6000.000)")},
      {sj_format("%1.3f＋%1.3f÷%1.3f・%1.3f", 1.0, -2.0, -3.0, -4.0), sj("1.000＋(-2.000)÷(-3.000)・(-4.000)")},
      {sj_format("%d×%d", 3, -2), sj("3×(-2)")},
      {sj_format("%1.3f-%e", 1.0, -1e-30), "1.000-(-1.000000e-30)"},
      {sj_format("%1.3f-%-8.3f|", 1.0, -1.0), "1.000-(-1.000)|"},
      {sj_format("%s%6.3f", sj("1/2×"), -1.5), sj("1/2×(-1.500)")},
      // Left as they are.
      {sj_format("%1.3f %+1.3f-%1.3f", 1.0, -2.0, 3.0), "1.000 -2.000-3.000"},
      {sj_format("x = %1.3f, %1.3f (%1.3f)", -1.0, -2.0, -3.0), "x = -1.000, -2.000 (-3.000)"},
      {sj_format("a -\n%1.3f", -1.0), "a -\n-1.000"},
      {sj_format("%1.3f-%1.3f", 1.0, -0.0), "1.000-0.000"},
      {sj_format("%1.3f-%1.3f", 1.0, 2.0), "1.000-2.000"},
      // "メ" ends in the byte of "－"'s lead: no operator before the number.
      {sj_format("%s%1.3f", sj("メ|"), -1.0), std::string(sj("メ|")) + "-1.000"},
  };
  for (const Row& r : rows) EXPECT_EQ(r.text, r.expected);
  // Through a file as well.
  testing::TempFolder dir;
  {
    CFile f(std::fopen(dir.file("R.CSV").c_str(), "wb"));
    text_printf(f.get(), ",, e = b/2-x = %1.3f/2.0-%1.3f = %1.3f (m)\n", 10.0, -1.0, 6.0);
  }
  EXPECT_EQ(dir.read("R.CSV"), ",, e = b/2-x = 10.000/2.0-(-1.000) = 6.000 (m)\r\n");
}

TEST(CText, OperandTextParenthesisesANegativeNumberWithinItsBlanks) {
  const std::pair<const char*, const char*> rows[] = {
      {"  -1.000", "(-1.000)"}, {" -1.000", "(-1.000)"},  {"-1.000  ", "(-1.000)"}, {"-1.000", "(-1.000)"},
      {"    -5", "  (-5)"},     {"-1e-05", "(-1e-05)"},   {"1.000", "1.000"},       {"  1.000", "  1.000"},
      {"-", "-"},               {"-abc", "-abc"},         {"--1", "--1"},           {"-1.2.3", "-1.2.3"},
      {"", ""},                 {"   ", "   "},
  };
  for (const auto& [in, out] : rows) EXPECT_EQ(operand_text(in), out) << "'" << in << "'";
}

TEST(CText, AnOperatorEndsATextBlanksAside) {
  for (const char* yes : {"a -", "a + ", "2*", "1/", "×", "x －  ", "＋", "÷", "k・"})
    EXPECT_TRUE(ends_with_operator(sj(yes))) << yes;
  for (const char* no : {"", "   ", "a =", "(", ",", "a", "メ|", "－x", "-)"})
    EXPECT_FALSE(ends_with_operator(sj(no))) << no;
}

// A line with a negative zero is formatted one conversion at a time; every
// other conversion of it (every argument kind, "%%", widths and precisions
// from the list, CP932 strings) gives what snprintf gives.
TEST(CText, ALineWithANegativeZeroIsOtherwiseWhatSnprintfGives) {
  const char* format = "%d|%-5ld|%lld|%zu|%c|%s|%-10s|%x|%o|%u|%*.*f|%-*d|%.*f|%5.2f%%|%%d|%+d|%05d|%#x|%hd|%p";
  const std::string s = sj("波圧");
  int pointer_target = 0;
  char expected[512];
  std::snprintf(expected, sizeof expected, format, -7, 8L, -9LL, size_t{10}, 'q', s.c_str(), "ab", 255u, 8u, 3000000000u,
                9, 2, 0.0, 4, 5, -1, 1.25, 12.345, 6, 7, 255, static_cast<short>(-3), static_cast<void*>(&pointer_target));
  EXPECT_EQ(sj_format(format, -7, 8L, -9LL, size_t{10}, 'q', s.c_str(), "ab", 255u, 8u, 3000000000u, 9, 2, -0.0, 4, 5, -1,
                      1.25, 12.345, 6, 7, 255, static_cast<short>(-3), static_cast<void*>(&pointer_target)),
            expected);
}

// A refused value writes nothing; the message names the file and the line
// the value would have stood on.
TEST(CText, ANonFiniteNumberIsNeverWritten) {
  testing::TempFolder dir;
  CFile f = CFile::output(std::fopen(dir.file("01HAATSU.PDT").c_str(), "wb"), dir.file("01HAATSU.PDT"));
  text_printf(f.get(), "19  %6.3f\n", 0.5);
  try {
    text_printf(f.get(), "波圧\n20  %6.3f\n21  %6.3f\n", std::numeric_limits<double>::infinity(), 1.0);
    FAIL() << "an infinite value was written";
  } catch (const NonFiniteNumber& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find("01HAATSU.PDT"), std::string::npos) << what;
    EXPECT_NE(what.find("20     inf"), std::string::npos) << what;
  }
  try {
    text_printf(f.get(), "%1.3f,%1.3f,%d\n", 2.0, std::nan(""), 3);
    FAIL() << "a value that is no number was written";
  } catch (const NonFiniteNumber& e) {
    EXPECT_NE(std::string(e.what()).find("出力する行: 2.000,nan,3\n"), std::string::npos) << e.what();
  }
  EXPECT_THROW(sj_format("%1.3f", std::nan("")), NonFiniteNumber);
  EXPECT_TRUE(f.close());
  EXPECT_EQ(dir.read("01HAATSU.PDT"), "19   0.500\r\n");
}

}  // namespace
}  // namespace qdx::text

namespace qdx::text {
namespace {

// An output whose write or close fails is noted by its path; an input or a
// complete output is not.
TEST(CFile, AFailedOutputIsNoted) {
  clear_failed_outputs();
  qdx::testing::TempFolder dir;
  {
    CFile good = CFile::output(std::fopen(dir.file("GOOD.PDT").c_str(), "wb"), dir.file("GOOD.PDT"));
    std::fputs("text\n", good.get());
    EXPECT_TRUE(good.close());
  }
  EXPECT_EQ(first_failed_output(), "");
  {
    // /dev/full refuses every write as a full disk does; the buffered text
    // fails at the close.
    CFile full = CFile::output(std::fopen("/dev/full", "wb"), "/dev/full");
    std::fputs("text\n", full.get());
    EXPECT_FALSE(full.close());
  }
  EXPECT_EQ(first_failed_output(), "/dev/full");
  clear_failed_outputs();
  {
    fs::ScopedWriteFault fault([](const std::string& p) { return p.ends_with("SEAM.PDT"); });
    CFile seam = CFile::output(std::fopen(dir.file("SEAM.PDT").c_str(), "wb"), dir.file("SEAM.PDT"));
    std::fputs("text\n", seam.get());
  }  // closed by its destructor
  EXPECT_EQ(first_failed_output(), dir.file("SEAM.PDT"));
  clear_failed_outputs();
}

}  // namespace
}  // namespace qdx::text
