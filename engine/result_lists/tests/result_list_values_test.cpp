// What both forms of the result list print in a column of fixed width.
#include <gtest/gtest.h>

#include "engine/result_lists/result_list_values.h"

namespace qdx::engine {
namespace {

// A value that fits its column keeps "%*.3f"; a wider one loses decimals,
// rounded, until it fits; one whose whole part alone is wider is a row of
// asterisks. The texts are never wider than the column.
TEST(FittedValue, KeepsSignAndMagnitudeWithinTheColumn) {
  struct Row {
    double value;
    int field, columns;
    const char* text;
  };
  const Row rows[] = {
      {1.2, 7, 7, "  1.200"},          {999.999, 7, 7, "999.999"},     {-99.999, 7, 7, "-99.999"},
      {-735.944, 7, 7, "-735.94"},     {-735.944, 7, 8, "-735.944"},   {-100, 7, 7, "-100.00"},
      {1234.568, 7, 7, "1234.57"},     {-1234.567, 7, 8, "-1234.57"},  {-12345.678, 7, 7, " -12346"},
      {99999.96, 7, 7, " 100000"},     {-1234567, 7, 7, "*******"},    {-0.0004, 7, 7, "  0.000"},
      {-12345.678, 10, 10, "-12345.678"}, {-123456.789, 10, 10, "-123456.79"}, {12345678.9, 10, 10, "12345678.9"},
      {-1234567890, 10, 10, "**********"},
  };
  for (const Row& r : rows) {
    const std::string t = fitted_value(r.value, r.field, r.columns);
    EXPECT_EQ(t, r.text) << r.value << " " << r.field << " " << r.columns;
    EXPECT_LE(static_cast<int>(t.size()), r.columns) << r.value;
  }
}

// A value that loses decimals is rounded from the three decimals the other
// sheets print, half away from zero, never from the binary value below
// them: -320.085 is held as -320.08499…, which "%.2f" gives as -320.08;
// 1234.125 is held exactly, which "%.2f" rounds to the even 1234.12. Once
// rounded from the three-decimal text, never twice (12345.449 to one
// decimal is 12345.4, not 12345.45 and then 12345.5).
TEST(FittedValue, DropsDecimalsFromTheThreeDecimalText) {
  struct Row {
    double value;
    int field, columns;
    const char* text;
  };
  const Row rows[] = {
      {-320.085, 7, 7, "-320.09"},   {-39292.35, 7, 8, "-39292.4"}, {-121.045, 7, 7, "-121.05"},
      {1234.125, 7, 7, "1234.13"},   {-1234.125, 7, 8, "-1234.13"}, {12345.449, 7, 7, "12345.4"},
      {12345.45, 7, 7, "12345.5"},   {-9999.996, 7, 8, "-10000.0"}, {999999.5, 7, 7, "1000000"},
      {-99999.5, 7, 7, "-100000"},   {-0.004, 5, 5, " 0.00"},       {-0.005, 5, 5, "-0.01"},
      {-320.084, 7, 7, "-320.08"},
  };
  for (const Row& r : rows)
    EXPECT_EQ(fitted_value(r.value, r.field, r.columns), r.text) << r.value << " " << r.field << " " << r.columns;
}

}  // namespace
}  // namespace qdx::engine
