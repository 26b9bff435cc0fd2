#include "shared/report_lines.h"

#include <gtest/gtest.h>

#include "platform/text/cp932.h"

namespace qdx::report {
namespace {

using text::to_cp932;

struct BuiltText {
  std::string built, expected;
};

void expect_built(std::initializer_list<BuiltText> cases) {
  for (const BuiltText& c : cases) EXPECT_EQ(c.built, c.expected);
}

TEST(ReportLines, NumbersRightAlignedOrWhole) {
  expect_built({{right_aligned(5, 5), "    5"},
              {right_aligned(-50, 5), "  -50"},
              {right_aligned(12345, 5), "12345"},
              {right_aligned(-12345, 5), "-12345"},
              {right_aligned(0, 1), "0"}});
}

TEST(ReportLines, Headings) {
  expect_built({{heading(0, to_cp932("水位トライアル結果")), to_cp932("$M0 水位トライアル結果")},
              {heading(1, "H.W.L."), "$M1 H.W.L."},
              {chapter_heading(0, to_cp932("入力チェックリスト")), to_cp932("$N0 入力チェックリスト")},
              {chapter_heading(1, to_cp932("寸法図")), to_cp932("$N1 寸法図")}});
}

TEST(ReportLines, HeaderFormAndItsEnd) {
  expect_built({{header_form_line("QBT_TRL03.PFM"), "$H  QBT_TRL03.PFM"}, {header_end_line(), "$H  "}});
}

TEST(ReportLines, KeepTogether) {
  expect_built({{keep_together_line(17), "$R  17"}, {keep_together_line(4), "$R  4"}, {keep_together_line(0), "$R  0"}});
}

TEST(ReportLines, FieldLines) {
  expect_built({{field_line(1, "  File [X]"), "01    File [X]"},
              {field_line(13, ""), "13  "},
              {field_line(0, to_cp932("a点")), to_cp932("00  a点")},
              {field_line(49, "x"), "49  x"}});
}

TEST(ReportLines, FormLines) {
  expect_built({{form_line(0, to_cp932("1行.PFM")), to_cp932("$0  1行.PFM")},
              {form_line(1, "MBM_GA21.PFM"), "$1  MBM_GA21.PFM"},
              {form_line(2, to_cp932("2行.PFM")), to_cp932("$2  2行.PFM")},
              {form_line_final(0, "MBM_GA23.PFM"), "$0  MBM_GA23.PFM /F"}});
}

TEST(ReportLines, FormLineWithADrawingFromByte21) {
  expect_built({
      {form_line_with_drawing(0, "MHM_HKG1.PFM", "B_HSK01A.PZK"), "$0  MHM_HKG1.PFM    B_HSK01A.PZK"},
      // "1行.PFM" is 7 bytes: 11 bytes of form line and 9 blanks.
      {form_line_with_drawing(0, to_cp932("1行.PFM"), "X.PZK"), to_cp932("$0  1行.PFM") + "         X.PZK"},
      // A form reaching byte 20 keeps one blank before the drawing.
      {form_line_with_drawing(1, "ABCDEFGHIJKL.PFM", "D.PZK"), "$1  ABCDEFGHIJKL.PFM D.PZK"},
  });
  EXPECT_EQ(form_line_with_drawing(0, to_cp932("1行.PFM"), "X.PZK").find("X.PZK"), 20u);
}

TEST(ReportLines, DrawingAlone) {
  expect_built({{drawing_line(0, "TRIAL.PZK"), "$0                  TRIAL.PZK"},
              {drawing_line(1, "KENTO.PZK"), "$1                  KENTO.PZK"}});
}

TEST(ReportLines, EndAndMarkup) {
  expect_built({{end_line(), "$E"},
              {superscript("2"), "$U2$Z"},
              {subscript("H"), "$SH$Z"},
              {"(kN/m" + superscript("3") + ")", "(kN/m$U3$Z)"}});
}

}  // namespace
}  // namespace qdx::report
