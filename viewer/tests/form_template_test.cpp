// Form templates as data/forms/FORMAT.md fixes them: slots filled with the
// writer's text, padded or pushing the line on, markup, the figure box,
// fields left out by name, the check-list forms as plain text, and damaged
// templates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fs/tests/temp_folder.h"
#include "platform/text/tests/cp932_lines.h"
#include "platform/text/cp932.h"
#include "viewer/reader/composed_document.h"
#include "viewer/reader/form_template.h"

namespace qdx::view::testing {
namespace {

using qdx::testing::TempFolder;

std::string form_bytes(const std::string& utf8) { return qdx::testing::cp932_lines(utf8); }

FormTemplate read_form(const std::string& utf8, bool literal = false) {
  FormTemplate t;
  std::string error;
  EXPECT_TRUE(parse_form_template(form_bytes(utf8), literal, t, error)) << error;
  return t;
}

std::vector<FieldLine> fields(std::initializer_list<std::pair<int, const char*>> list) {
  std::vector<FieldLine> out;
  for (const auto& [n, t] : list) out.push_back(FieldLine{n, text::to_cp932(t), 0});
  return out;
}

// The filled lines as UTF-8, subscripts in [], superscripts in ^().
std::vector<std::string> shown(const std::vector<StyledText>& lines) {
  std::vector<std::string> out;
  for (const StyledText& l : lines) {
    std::string s;
    for (const Run& r : l.runs()) {
      std::string t = text::from_cp932(r.text);
      s += r.script == Script::Sub ? "[" + t + "]" : r.script == Script::Super ? "^(" + t + ")" : t;
    }
    out.push_back(s);
  }
  return out;
}

TEST(ViewerFormTemplate, SlotsTakeTheWritersTextAtTheirColumn) {
  FormTemplate t = read_form(
      "MBM_HT01.PFM\n3\n"
      "  波長 L     {00     } m\n"
      "  水深 h     {01    } m   周期 T {02} s\n"
      "  {03}|{04}|\n");
  ASSERT_EQ(t.lines.size(), 3u);
  EXPECT_TRUE(t.has_slot(2));
  EXPECT_FALSE(t.has_slot(5));
  std::vector<std::string> out = shown(fill_form(t, fields({{0, "127.928"}, {1, "16.800"}, {2, "11.000"}, {3, "ab"}})));
  EXPECT_EQ(out[0], "  波長 L     127.928   m");      // padded to the slot's 9 columns
  EXPECT_EQ(out[1], "  水深 h     16.800   m   周期 T 11.000 s");  // wider than "{02}": pushes on
  EXPECT_EQ(out[2], "  ab  |    |");                  // a field without a line shows blanks
}

TEST(ViewerFormTemplate, MarkupInBodyAndFieldsTakesNoColumns) {
  FormTemplate t = read_form("F.PFM\n2\n  p$S1$Z = {00    } kN/m$U2$Z\n  {01   }end\n");
  std::vector<std::string> out = shown(fill_form(t, fields({{0, "68.225"}, {1, "P$SH$Z"}})));
  EXPECT_EQ(out[0], "  p[1] = 68.225   kN/m^(2)");
  EXPECT_EQ(out[1], "  P[H]     end");  // "PH" is 2 columns, padded to 7
}

// A slot after an arithmetic operator of the body shows a negative number
// in parentheses, taking the room of its blanks: the moment of the bearing
// report's lever arm, "(5000.000 － -6000.000) / 1000.000", reads
// "(5000.000 － (-6000.000)) / 1000.000". The same field elsewhere, a
// positive number, a text and a slot after "=", "(" or another slot stay as
// written; the measured widths agree with the filled lines.
TEST(ViewerFormTemplate, ANegativeNumberAfterAnOperatorIsInParentheses) {
  FormTemplate t = read_form(
      "MBM_SJ00.PFM\n4\n"
      "x = ({00      } － {01      }) / {02     } = {03  } (m)\n"
      "e = {04  } / 2 － {03  } = {05  } (m)\n"
      "{01      }|{05  }{03  }|2×{06   }・{07}\n"
      "M$SV$Z×{01      }\n");
  const auto f = fields({{0, "  5000.000"}, {1, " -6000.000"}, {2, "1000.000"}, {3, "-1.000"}, {4, "10.000"},
                         {5, " 6.000"}, {6, "  -0.500"}, {7, "∞"}});
  const std::vector<std::string> out = shown(fill_form(t, f));
  EXPECT_EQ(out, (std::vector<std::string>{"x = (  5000.000 － (-6000.000)) / 1000.000  = -1.000 (m)",
                                           "e = 10.000 / 2 － (-1.000) =  6.000 (m)",
                                           " -6000.000| 6.000-1.000|2×(-0.500)・∞  ", "M[V]×(-6000.000)"}));
  const std::vector<StyledText> filled = fill_form(t, f);
  const std::vector<std::size_t> widths = filled_widths(t, f);
  ASSERT_EQ(widths.size(), filled.size());
  for (std::size_t k = 0; k < filled.size(); ++k) EXPECT_EQ(widths[k], static_cast<std::size_t>(filled[k].width())) << k;
}

TEST(ViewerFormTemplate, WhatIsNoSlot) {
  // Three digits, a letter, a number above 49, no closing brace, and the
  // trail byte of "ボ" (0x7B, "{"): braces are looked for only where a
  // character starts.
  FormTemplate t = read_form("F.PFM\n1\n{123} {0a} {50} {07 x} {3} ボ01} {01}\n");
  std::vector<std::string> out = shown(fill_form(t, fields({{1, "X"}, {7, "Y"}})));
  EXPECT_EQ(out[0], "{123} {0a} {50} {07 x} {3} ボ01} X   ");
}

TEST(ViewerFormTemplate, FigureBoxCommentsAndCheckListForms) {
  FormTemplate t = read_form("MBM_HT06.PFM\n1\nbody\n# a comment\n#FIGURE 40 0 30 12\n");
  ASSERT_TRUE(t.figure.has_value());
  EXPECT_EQ(t.figure->column, 40);
  EXPECT_EQ(t.figure->rows, 12);
  EXPECT_TRUE(t.damage.empty());
  // The engine's check-list text: no slots, no markup, lines as they stand.
  FormTemplate list = read_form("CHKLST1.PFM\n3\n\n ◎ {00} $S x\n#not a directive inside the body\n", true);
  EXPECT_EQ(shown(fill_form(list, fields({{0, "v"}}))),
            (std::vector<std::string>{"", " ◎ {00} $S x", "#not a directive inside the body"}));
}

TEST(ViewerFormTemplate, FieldsLeftOutByName) {
  FormTemplate t = read_form("MHM_AN03.PFM\n1\nFs = {03    }\n# anchor values: no anchor here\n#OMIT 21 22\n#OMIT 25\n");
  EXPECT_TRUE(t.damage.empty());
  for (int field : {21, 22, 25}) EXPECT_TRUE(t.omits(field)) << field;
  for (int field : {3, 24, 27}) EXPECT_FALSE(t.omits(field)) << field;
  // A field that has a slot is shown whatever the directive says, and the
  // contradiction is told.
  FormTemplate both = read_form("F.PFM\n1\n{03}\n#OMIT 03 04\n");
  EXPECT_FALSE(both.omits(3));
  EXPECT_TRUE(both.omits(4));
  ASSERT_FALSE(both.damage.empty());
  EXPECT_EQ(both.damage.items.front().line, 4);
  EXPECT_EQ(shown(fill_form(both, fields({{3, "ab"}}))), (std::vector<std::string>{"ab  "}));
}

TEST(ViewerFormTemplate, LeftOutFieldsAreNeitherPrintedNorTabledNorWarned) {
  TempFolder dir;
  dir.write("AN.PFM", form_bytes("AN.PFM\n1\nFs = {03    }\n#OMIT 21 25\n"));
  dir.write("08SHOUSA.PDT", form_bytes("安定\n  26  12  14  11  50  57        sample\n"
                                       "$0  AN.PFM\n03  1.234\n21  0.000\n25  0.000\n27  (1.000)\n$E\n"));
  ReportDocument doc;
  std::string error;
  ASSERT_TRUE(parse_report_document(dir.read("08SHOUSA.PDT"), doc, error)) << error;
  ReportFolders folders{{}};
  const ComposedDocument c = compose_document("08SHOUSA.PDT", doc, folders.for_document(dir.file("08SHOUSA.PDT")));
  ASSERT_EQ(c.blocks.size(), 1u);
  std::vector<std::string> lines;
  for (const GridLine& l : c.blocks[0].lines) lines.push_back(text::from_cp932(l.text.plain()));
  // 27 is not named: it alone goes into the table of fields without a slot.
  EXPECT_EQ(lines, (std::vector<std::string>{"Fs = 1.234   ", "［様式 AN.PFM にない欄の値］", "27  (1.000)"}));
  ASSERT_EQ(c.warnings.size(), 1u);
  EXPECT_NE(c.warnings[0].find("欄 27 がありません"), std::string::npos) << c.warnings[0];
}

TEST(ViewerFormTemplate, DamagedTemplates) {
  struct Case {
    const char* text;
    std::size_t lines;
    bool figure;
  } cases[] = {
      {"F.PFM\n5\na\nb\n", 2, false},                      // fewer body lines than counted
      {"F.PFM\n1\na\n#FIGURE 1 2 x 4\n", 1, false},          // unreadable figure
      {"F.PFM\n1\na\n#FIGURE -1 0 5 5\n", 1, false},         // negative
      {"F.PFM\n1\na\n#FIGURE 0 0 5000 5\n", 1, false},       // beyond the bound
      {"F.PFM\n1\na\n#FIGURE 0 0 5 5\n#FIGURE 1 1 5 5\n", 1, true},  // twice: the first holds
      {"F.PFM\n1\na\n#SOMETHING\n", 1, false},
      {"F.PFM\n1\na\n#OMIT\n", 1, false},               // names no field
      {"F.PFM\n1\na\n#OMIT 21 x\n", 1, false},
      {"F.PFM\n1\na\n#OMIT 21 50\n", 1, false},         // beyond the slots' numbers
      {"F.PFM\n1\na\n#OMIT 21 -3\n", 1, false},
      {"F.PFM\n1\na\ntext after the body\n", 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    FormTemplate t = read_form(c.text);
    EXPECT_EQ(t.lines.size(), c.lines);
    EXPECT_EQ(t.figure.has_value(), c.figure);
    EXPECT_FALSE(t.damage.empty());
  }
  for (const char* not_a_form : {"", "F.PFM\n", "F.PFM\nmany\na\n", "F.PFM\n-2\n"}) {
    FormTemplate t;
    std::string error;
    EXPECT_FALSE(parse_form_template(form_bytes(not_a_form), false, t, error)) << not_a_form;
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace qdx::view::testing
