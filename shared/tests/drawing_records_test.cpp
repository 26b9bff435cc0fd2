#include "shared/drawing_records.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/text/cp932.h"

namespace qdx::report {
namespace {

struct Case {
  const char* what;
  std::function<void(ReportFile&)> write;
  std::string expected;
};

void expect_all(std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    ReportFile f;
    c.write(f);
    EXPECT_EQ(f.bytes(), c.expected) << c.what;
  }
}

TEST(DrawingRecords, FieldsRightAlignedWithoutSeparators) {
  expect_all({
      {"line", [](ReportFile& f) { subPzkLine(f, 100, 200, 1234, 5, 0, 2); }, "L  100  200 1234    5 0 2\r\n"},
      {"circle", [](ReportFile& f) { subPzkCircle(f, -50, 7, 10, 2); }, "A  -50    7  10 2\r\n"},
      {"arrow", [](ReportFile& f) { subPzkArrow(f, 10, 20, 30, 40, 50, 20, 3); },
       "Y   10   20   30   40  50  20   3\r\n"},
      {"arc", [](ReportFile& f) { subPzkArc(f, 100, 0, 0, 0, 0, -100, 2); },
       "P  100    0    0    0    0 -100   2\r\n"},
      {"text", [](ReportFile& f) { subPzkText(f, 120, 340, 25, 20, 90, 2, text::to_cp932("滑動")); },
       "K  120  340  25  20  90 2\r\n" + text::to_cp932("滑動") + "\r\n"},
  });
}

TEST(DrawingRecords, WideTextForm) {
  expect_all({
      {"height and width in five", [](ReportFile& f) { subPzkTextWide(f, 1800, 2775, 50, 50, "0.0"); },
       "K 1800 2775   50   50    0 2\r\n0.0\r\n"},
      {"negative x", [](ReportFile& f) { subPzkTextWide(f, -42, 7, 60, 60, text::to_cp932("ε")); },
       "K  -42    7   60   60    0 2\r\n" + text::to_cp932("ε") + "\r\n"},
      {"height of five digits", [](ReportFile& f) { subPzkTextWide(f, 0, 0, 12345, 1, "N="); },
       "K    0    012345    1    0 2\r\nN=\r\n"},
      {"empty text", [](ReportFile& f) { subPzkTextWide(f, 0, 0, 50, 50, ""); }, ""},
  });
}

TEST(DrawingRecords, EdgeCases) {
  expect_all({
      {"line, equal points", [](ReportFile& f) { subPzkLine(f, 3, 4, 3, 4, 0, 2); }, ""},
      {"line, one unit in x", [](ReportFile& f) { subPzkLine(f, 3, 4, 4, 4, 0, 2); }, "L    3    4    4    4 0 2\r\n"},
      {"line, one unit in y", [](ReportFile& f) { subPzkLine(f, 3, 4, 3, 5, 1, 3); }, "L    3    4    3    5 1 3\r\n"},
      {"arrow, equal points", [](ReportFile& f) { subPzkArrow(f, 7, 7, 7, 7, 50, 20, 2); }, ""},
      {"arrow, one unit", [](ReportFile& f) { subPzkArrow(f, 0, 0, 0, 1, 50, 20, 2); },
       "Y    0    0    0    1  50  20   2\r\n"},
      {"arc, all points equal", [](ReportFile& f) { subPzkArc(f, 0, 0, 0, 0, 0, 0, 2); },
       "P    0    0    0    0    0    0   2\r\n"},
      {"circle, radius 0", [](ReportFile& f) { subPzkCircle(f, 10, 10, 0, 2); }, ""},
      {"circle, radius -5", [](ReportFile& f) { subPzkCircle(f, 0, 0, -5, 2); }, "A    0    0  -5 2\r\n"},
      {"text, empty", [](ReportFile& f) { subPzkText(f, 0, 0, 10, 10, 0, 2, ""); }, ""},
      {"text, one blank", [](ReportFile& f) { subPzkText(f, 0, 0, 10, 10, 0, 2, " "); },
       "K    0    0  10  10   0 2\r\n \r\n"},
      {"x of 12345 touches the field before", [](ReportFile& f) { subPzkLine(f, 1, 2, 12345, 4, 0, 2); },
       "L    1    212345    4 0 2\r\n"},
      {"x of -12345 shifts the rest", [](ReportFile& f) { subPzkLine(f, 1, 2, -12345, 4, 0, 2); },
       "L    1    2-12345    4 0 2\r\n"},
      {"angle -45", [](ReportFile& f) { subPzkText(f, 0, 0, 10, 10, -45, 2, "A"); },
       "K    0    0  10  10 -45 2\r\nA\r\n"},
  });
}

TEST(DrawingRecords, PointsFarApartAreNeverTakenAsOne) {
  expect_all({
      {"line", [](ReportFile& f) { subPzkLine(f, -20000, 0, 20000, 0, 0, 2); }, "L-20000    020000    0 0 2\r\n"},
      {"arrow", [](ReportFile& f) { subPzkArrow(f, 0, -20000, 0, 20000, 50, 20, 2); },
       "Y    0-20000    020000  50  20   2\r\n"},
  });
}

}  // namespace
}  // namespace qdx::report
