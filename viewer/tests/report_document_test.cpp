// The report document reader: each directive the writers produce, field
// lines, what is not a report document at all, and damage inside one.
#include <gtest/gtest.h>

#include <string>

#include "platform/text/cp932.h"
#include "platform/text/tests/cp932_lines.h"
#include "viewer/reader/report_document.h"

namespace qdx::view::testing {
namespace {

// The stamp line uses fixed four-character number fields, then blanks and the name. The stamp
// tests below rely on this: "  -1-100" reads as -1 and -100.
const char* const kStamp = "  26  12  14  11  50  57        caisson_breakwater";

// A document of the given body lines (UTF-8), CP932 with CR LF.
std::string pdt(const std::string& body_utf8, const char* title = "波力の算定") {
  std::string s = std::string(title) + "\n" + kStamp + "\n" + body_utf8;
  return qdx::testing::cp932_lines(s);
}

// On a parse failure it fails the test with the reader's message, but still returns what was read
// so the test can go on.
ReportDocument read_ok(const std::string& bytes) {
  ReportDocument doc;
  std::string error;
  EXPECT_TRUE(parse_report_document(bytes, doc, error)) << error;
  return doc;
}

// Items keep the document's CP932 bytes; this turns them into UTF-8 to compare with the literal
// texts.
std::string u(const std::string& cp932) { return text::from_cp932(cp932); }

TEST(ViewerReportDocument, TitleAndStampLine) {
  ReportDocument doc = read_ok(pdt("$E\n"));
  EXPECT_EQ(u(doc.title), "波力の算定");
  EXPECT_EQ(doc.stamp.values, (std::array<int, 6>{26, 12, 14, 11, 50, 57}));
  EXPECT_EQ(doc.stamp.name, "caisson_breakwater");
  EXPECT_TRUE(doc.ended);
  EXPECT_TRUE(doc.items.empty());
  EXPECT_TRUE(doc.damage.empty());
}

// Each case is a lone directive followed by "$E". The rows show that "$M" and "$N" take a
// one-digit number, a "$n" line with a form name is a Form that may name a drawing after it, one
// with only blanks before a .PZK name is a Drawing, "/F" marks a final form, and "$H" with nothing
// after it closes the header.
TEST(ViewerReportDocument, EachDirectiveBecomesItsItem) {
  struct Case {
    const char* line;
    ItemKind kind;
    int number;
    const char* text;
    const char* drawing;
    bool final_form;
  } cases[] = {
      {"$M0 波力の算定", ItemKind::Heading, 0, "波力の算定", "", false},
      {"$M2 波  長", ItemKind::Heading, 2, "波  長", "", false},
      {"$M1 ", ItemKind::Heading, 1, "", "", false},
      {"$M3", ItemKind::Heading, 3, "", "", false},
      {"$N0 入力チェックリスト", ItemKind::Chapter, 0, "入力チェックリスト", "", false},
      {"$N1 検討条件図", ItemKind::Chapter, 1, "検討条件図", "", false},
      {"$0  MBM_HT01.PFM", ItemKind::Form, 0, "MBM_HT01.PFM", "", false},
      {"$1  1行.PFM", ItemKind::Form, 1, "1行.PFM", "", false},
      {"$2  1行.PFM", ItemKind::Form, 2, "1行.PFM", "", false},
      {"$0  QBT_CHK03.PFM /F", ItemKind::Form, 0, "QBT_CHK03.PFM", "", true},
      {"$0  MBM_HT06.PFM    MBM_HT06.PZK", ItemKind::Form, 0, "MBM_HT06.PFM", "MBM_HT06.PZK", false},
      {"$0  MBM_DS00.pfm  mbm_ds00.pzk", ItemKind::Form, 0, "MBM_DS00.pfm", "mbm_ds00.pzk", false},
      {"$0                  HZU00.PZK", ItemKind::Drawing, 0, "", "HZU00.PZK", false},
      {"$1                  KENTO.PZK", ItemKind::Drawing, 1, "", "KENTO.PZK", false},
      {"$H  MBM_WK00.PFM", ItemKind::HeaderForm, 0, "MBM_WK00.PFM", "", false},
      {"$H  ", ItemKind::HeaderEnd, 0, "", "", false},
      {"$H", ItemKind::HeaderEnd, 0, "", "", false},
      {"$R  13", ItemKind::KeepTogether, 13, "", "", false},
      {"$R   9 ", ItemKind::KeepTogether, 9, "", "", false},  // the studies' "$R   n "
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ReportDocument doc = read_ok(pdt(std::string(c.line) + "\n$E\n"));
    ASSERT_EQ(doc.items.size(), 1u);
    const DocumentItem& item = doc.items[0];
    EXPECT_EQ(item.kind, c.kind);
    EXPECT_EQ(item.number, c.number);
    EXPECT_EQ(u(item.text), c.text);
    EXPECT_EQ(item.drawing, c.drawing);
    EXPECT_EQ(item.final_form, c.final_form);
    EXPECT_EQ(item.line, 3);
    EXPECT_TRUE(item.damage.empty()) << item.damage;
  }
}

// A field line holds a two-digit number, two blanks or a tab, and the text. Each field attaches to
// the last form item above it, including a header form.
TEST(ViewerReportDocument, FieldLinesFillTheFormPlacedLast) {
  ReportDocument doc = read_ok(pdt(
      "$0  MBM_HT01.PFM\n00  127.928\n01  16.800\n02  11.000\n"
      "$0  MBM_HTB01.PFM\n01  P$SH$Z\n00    \n05       363.912\n49\n"
      "$H  MBM_WK00.PFM\n03   体積 (m$U3$Z)\n"
      "$0  MBM_BV11.PFM\n05\t   110.000\n$E\n"));
  ASSERT_EQ(doc.items.size(), 4u);
  const auto& f0 = doc.items[0].fields;
  ASSERT_EQ(f0.size(), 3u);
  EXPECT_EQ(f0[0].number, 0);
  EXPECT_EQ(f0[0].text, "127.928");
  EXPECT_EQ(f0[2].number, 2);
  EXPECT_EQ(f0[2].line, 6);
  const auto& f1 = doc.items[1].fields;
  ASSERT_EQ(f1.size(), 4u);
  EXPECT_EQ(f1[0].text, "P$SH$Z");
  EXPECT_EQ(f1[1].text, "  ");           // blanks after the two separating ones stay
  EXPECT_EQ(f1[2].text, "     363.912");
  // A number with nothing after it gives a field with empty text.
  EXPECT_EQ(f1[3].number, 49);
  EXPECT_EQ(f1[3].text, "");
  ASSERT_EQ(doc.items[2].fields.size(), 1u);
  EXPECT_EQ(u(doc.items[2].fields[0].text), " 体積 (m$U3$Z)");
  // A tab in place of the two blanks: the text is all that follows it.
  ASSERT_EQ(doc.items[3].fields.size(), 1u);
  EXPECT_EQ(doc.items[3].fields[0].number, 5);
  EXPECT_EQ(doc.items[3].fields[0].text, "   110.000");
  EXPECT_TRUE(doc.items[3].damage.empty());
}

// Each input must fail with a reason. The inputs are: no bytes, binary data, a title with no
// stamp, a stamp with a non-number field, a stamp with five numbers, and a line that is no stamp
// at all.
TEST(ViewerReportDocument, NotAReportDocumentNamesWhy) {
  const std::string binary = std::string("\x89PNG\r\n\x1a\n\0\0\0", 11);
  // Replaces the stamp's first field "  26" with "  xx". The offset is taken from pdt(""), since
  // the title and stamp sit at the same place whatever body follows.
  for (const std::string& bytes : {std::string(), binary, std::string("title only\r\n"),
                                   pdt("$E\n").replace(pdt("").find("  26"), 4, "  xx"),
                                   std::string("title\r\n  26  12  14  11  50\r\n$E\r\n"),
                                   std::string("title\r\nnot a stamp\r\n$E\r\n")}) {
    ReportDocument doc;
    std::string error;
    EXPECT_FALSE(parse_report_document(bytes, doc, error));
    EXPECT_FALSE(error.empty());
  }
}

// Besides the usual form, a stamp may have no name at all, or a name containing a blank, and
// fields may be negative even when two of them touch.
TEST(ViewerReportDocument, AStampMayHaveAnEmptyNameOrNegativeNumbers) {
  Stamp s;
  EXPECT_TRUE(parse_stamp_line("   9   3   5  14   7   9        SAMPLE", s));
  EXPECT_EQ(s.values[0], 9);
  EXPECT_EQ(s.name, "SAMPLE");
  EXPECT_TRUE(parse_stamp_line("   0   0   0   0   0   0", s));
  EXPECT_EQ(s.name, "");
  EXPECT_TRUE(parse_stamp_line("  -1-100   0   0   0   0        x y", s));
  EXPECT_EQ(s.values[1], -100);
  EXPECT_EQ(s.name, "x y");
  EXPECT_FALSE(parse_stamp_line("  26  12  14  11  5057        name", s));  // five numbers
  EXPECT_FALSE(parse_stamp_line("  26  12  14  11  50  57x", s));
}

// Damage inside a document: the line is kept as a damaged item with its
// line number, the rest of the document is read on.
TEST(ViewerReportDocument, DamagedLinesAreKeptWithTheirLineNumbers) {
  struct Case {
    const char* line;
    ItemKind kind;  // what the line becomes
  } cases[] = {
      {"$X  unknown", ItemKind::Damaged},
      {"$Mx heading", ItemKind::Damaged},
      {"$M12 heading", ItemKind::Damaged},
      {"$R  many", ItemKind::Damaged},
      {"$R  -3", ItemKind::Damaged},
      {"$0", ItemKind::Damaged},
      {"$10  1行.PFM", ItemKind::Damaged},
      {"free text without directive", ItemKind::Damaged},
      {"00  a field before any form", ItemKind::Damaged},
      {"007 three digits", ItemKind::Damaged},
      {"$M7 deep", ItemKind::Heading},               // noted, taken as level 3
      {"$N5 chapter", ItemKind::Chapter},            // noted, taken as kind 0
      {"$0  A.PFM /X", ItemKind::Form},              // noted addition
      {"$0   B.PZK extra", ItemKind::Drawing},       // noted addition
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ReportDocument doc = read_ok(pdt("$M0 before\n" + std::string(c.line) + "\n$M0 after\n$E\n"));
    ASSERT_EQ(doc.items.size(), 3u);
    EXPECT_EQ(doc.items[1].kind, c.kind);
    EXPECT_EQ(doc.items[1].line, 4);
    EXPECT_FALSE(doc.items[1].damage.empty());
    ASSERT_EQ(doc.damage.items.size(), 1u);
    EXPECT_EQ(doc.damage.items[0].line, 4);
    EXPECT_EQ(u(doc.items[2].text), "after");
  }
  // A heading level above 3 is read as level 3.
  ReportDocument deep = read_ok(pdt("$M7 deep\n$E\n"));
  EXPECT_EQ(deep.items[0].number, 3);
}

TEST(ViewerReportDocument, TheEndMarkAndACutEnd) {
  // The trial report ends without "$E": nothing is wrong.
  ReportDocument trial = read_ok(pdt("$0  1行.PFM\n00  x\n"));
  EXPECT_FALSE(trial.ended);
  EXPECT_TRUE(trial.damage.empty());
  // A last line without its line end: the file was cut.
  std::string cut = pdt("$0  1行.PFM\n00  12");
  ReportDocument doc = read_ok(cut);
  ASSERT_EQ(doc.items.size(), 2u);
  EXPECT_EQ(doc.items[0].fields[0].text, "12");
  EXPECT_FALSE(doc.items[1].damage.empty());
  // Lines after "$E" are not shown, and a mark says so.
  ReportDocument after = read_ok(pdt("$E\n$M0 late\n$M0 later\n"));
  ASSERT_EQ(after.items.size(), 1u);
  EXPECT_NE(after.items[0].damage.find("2 行"), std::string::npos);
}

// The eccentric-load report's marker where the studies insert their
// results: nothing to show, nothing wrong.
TEST(ViewerReportDocument, TheStudyMarkerIsPassedOver) {
  // The "##" line sits between a form's field and the next heading, and yields neither an item nor
  // damage.
  ReportDocument doc = read_ok(pdt("$0  4行.PFM\n00  x\n## HSK END    3\n$M2 next\n$E\n"));
  ASSERT_EQ(doc.items.size(), 2u);
  EXPECT_EQ(doc.items[1].kind, ItemKind::Heading);
  EXPECT_TRUE(doc.damage.empty());
}

// 2100 field lines under one form, more than kMaxFieldsPerItem. The document is still read, and
// one item results.
TEST(ViewerReportDocument, AFormWithThousandsOfFieldsIsCutWithANote) {
  std::string body = "$0  1行.PFM\n";
  for (int i = 0; i < 2100; ++i) body += "00  x\n";
  ReportDocument doc = read_ok(pdt(body));
  ASSERT_EQ(doc.items.size(), 1u);
  EXPECT_EQ(doc.items[0].fields.size(), kMaxFieldsPerItem + 1);  // and the mark of the cut
  EXPECT_FALSE(doc.items[0].damage.empty());
}

// A check-list form name is CHKLST, then one or more digits, then .PFM, in any letter case. Names
// without digits, with a letter in place of the digits, or with another extension do not match.
TEST(ViewerReportDocument, CheckListFormNames) {
  EXPECT_TRUE(is_check_list_form("CHKLST0.PFM"));
  EXPECT_TRUE(is_check_list_form("chklst14.pfm"));
  EXPECT_FALSE(is_check_list_form("CHKLST.PFM"));
  EXPECT_FALSE(is_check_list_form("CHKLSTA.PFM"));
  EXPECT_FALSE(is_check_list_form("CHKLST1.PZK"));
}

}  // namespace
}  // namespace qdx::view::testing
