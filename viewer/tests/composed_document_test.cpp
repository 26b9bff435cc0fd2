// A document turned into blocks: filled forms, the plain table of a form
// without template, repeated field numbers, keep-together groups, header
// forms and table heads, drawings found or missing, damage shown where it
// stands, and what the document's budgets leave out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/fs/tests/temp_folder.h"
#include "platform/text/tests/cp932_lines.h"
#include "platform/text/cp932.h"
#include "viewer/reader/composed_document.h"
#include "viewer/reader/document_budget.h"
#include "viewer/tests/expanding_documents.h"

namespace qdx::view::testing {
namespace {

using qdx::testing::TempFolder;

std::string cp(const std::string& utf8) { return qdx::testing::cp932_lines(utf8); }

struct Composed {
  TempFolder dir;
  ReportFolders folders{{}};
  std::shared_ptr<RunBudget> budget;  // none: the program's
  ComposedDocument doc;

  void compose(const std::string& name, const std::string& body_utf8) {
    dir.write(name, cp("題名\n  26  12  14  11  50  57        sample\n" + body_utf8));
    compose_file(name);
  }
  void compose_file(const std::string& name) {
    ReportDocument parsed;
    std::string error;
    ASSERT_TRUE(parse_report_document(dir.read(name), parsed, error)) << error;
    doc = compose_document(name, parsed, folders.for_document(dir.file(name)), budget);
  }
  // The lines of block i as UTF-8, marks led by "!".
  std::vector<std::string> lines(std::size_t i) const {
    std::vector<std::string> out;
    for (const GridLine& l : doc.blocks.at(i).lines)
      out.push_back((l.style == LineStyle::Mark ? "!" : "") + text::from_cp932(l.text.plain()));
    return out;
  }
  // The marks of every block, as UTF-8.
  std::vector<std::string> marks() const {
    std::vector<std::string> out;
    for (const Block& b : doc.blocks)
      for (const GridLine& l : b.lines)
        if (l.style == LineStyle::Mark) out.push_back(text::from_cp932(l.text.plain()));
    return out;
  }
  bool marked(const std::string& part) const {
    for (const std::string& m : marks())
      if (m.find(part) != std::string::npos) return true;
    return false;
  }
  bool warned(const std::string& part) const {
    for (const std::string& w : doc.warnings)
      if (w.find(part) != std::string::npos) return true;
    return false;
  }
};

TEST(ViewerComposedDocument, FormsAreFilledAndMissingOnesShowTheirFields) {
  Composed c;
  c.dir.write("MBM_HT01.PFM", cp("MBM_HT01.PFM\n2\n波長 L {00    } m\n水深 h {01   } m\n"));
  c.compose("01HAATSU.PDT",
            "$M2 波  長\n$0  MBM_HT01.PFM\n00  127.928\n01  16.800\n"
            "$0  MBM_HT99.PFM\n00  1.500\n03  P$SH$Z\n$0  2行.PFM\n$E\n");
  ASSERT_EQ(c.doc.blocks.size(), 4u);
  EXPECT_EQ(c.doc.blocks[0].kind, BlockKind::Heading);
  EXPECT_EQ(c.doc.blocks[0].level, 2);
  EXPECT_EQ(c.lines(1), (std::vector<std::string>{"波長 L 127.928  m", "水深 h 16.800  m"}));
  EXPECT_EQ(c.lines(2), (std::vector<std::string>{"!［様式 MBM_HT99.PFM が見つかりません］", "00  1.500", "03  PH"}));
  EXPECT_EQ(c.doc.blocks[2].frame_from, 1);
  EXPECT_EQ(c.lines(3), (std::vector<std::string>{"!［様式 2行.PFM が見つかりません］"}));
  EXPECT_TRUE(c.warned("01HAATSU.PDT 7 行目: 様式 MBM_HT99.PFM が見つかりません"));
}

TEST(ViewerComposedDocument, FieldsWithoutSlotAndRepeatedFieldNumbers) {
  Composed c;
  c.dir.write("A.PFM", cp("A.PFM\n1\n[{00}]\n"));
  c.compose("01X.PDT", "$0  A.PFM\n00  a\n07  seven\n08    \n00  b\n00  c\n$E\n");
  // A repeated number places the form anew, so that every value shows.
  ASSERT_EQ(c.doc.blocks.size(), 3u);
  EXPECT_EQ(c.lines(0), (std::vector<std::string>{"[a   ]", "!［様式 A.PFM にない欄の値］", "07  seven"}));
  EXPECT_EQ(c.lines(1), (std::vector<std::string>{"[b   ]"}));
  EXPECT_EQ(c.lines(2), (std::vector<std::string>{"[c   ]"}));
  EXPECT_TRUE(c.warned("欄 7 がありません"));
}

// The copies of a form placed again and again keep once the lines no
// field fills: each shares the form's own, scripts and all, and only a
// line that a field fills is a copy's own.
TEST(ViewerComposedDocument, CopiesOfAFormShareTheLinesNoFieldFills) {
  Composed c;
  c.dir.write("S.PFM", cp("S.PFM\n3\nW$S1$Z = 10 kN\n value {00  }\n plain\n"));
  c.compose("01S.PDT", "$0  S.PFM\n00  a\n$0  S.PFM\n00  bb\n$0  S.PFM\n$E\n");
  ASSERT_EQ(c.doc.blocks.size(), 3u);
  EXPECT_EQ(c.lines(0), (std::vector<std::string>{"W1 = 10 kN", " value a     ", " plain"}));
  EXPECT_EQ(c.lines(1), (std::vector<std::string>{"W1 = 10 kN", " value bb    ", " plain"}));
  EXPECT_EQ(c.lines(2), (std::vector<std::string>{"W1 = 10 kN", " value       ", " plain"}));
  auto at = [&](std::size_t block, std::size_t line) { return c.doc.blocks[block].lines.at(line).text.bytes().data(); };
  for (std::size_t copy : {1u, 2u}) {
    SCOPED_TRACE(copy);
    EXPECT_EQ(at(copy, 0), at(0, 0));
    EXPECT_EQ(at(copy, 2), at(0, 2));
    EXPECT_NE(at(copy, 1), at(0, 1));
  }
  ASSERT_EQ(c.doc.blocks[1].lines[0].text.runs().size(), 3u);
  EXPECT_EQ(c.doc.blocks[1].lines[0].text.runs()[1].script, Script::Sub);
}

TEST(ViewerComposedDocument, CheckListFormsAreText) {
  Composed c;
  c.dir.write("CHKLST0.PFM", cp("CHKLST0.PFM\n2\n ◎ 業務名称 [{00}]\n $S\n"));
  c.compose("00CHKLST.PDT", "$N0 入力チェックリスト\n$0  CHKLST0.PFM\n$E\n");
  ASSERT_EQ(c.doc.blocks.size(), 2u);
  EXPECT_EQ(c.doc.blocks[0].kind, BlockKind::Chapter);
  EXPECT_EQ(c.lines(1), (std::vector<std::string>{" ◎ 業務名称 [{00}]", " $S"}));
}

TEST(ViewerComposedDocument, KeepGroupsCountPlacedItemsAndHeadersRepeat) {
  Composed c;
  c.compose("20KTWAKU.PDT",
            "$M0 型枠\n$R  3\n$M2 h\n$0  A.PFM\n00  x\n00  y\n$0  B.PFM\n$0  C.PFM\n"
            "$H  H.PFM\n03  head\n$0  D.PFM\n$H  \n$0  E.PFM\n$E\n");
  const auto& b = c.doc.blocks;
  ASSERT_EQ(b.size(), 8u);  // M0, M2, A twice (the repeated 00), B, C, D, E
  EXPECT_EQ(b[0].keep_group, -1);
  EXPECT_EQ(b[1].keep_group, 0);
  EXPECT_EQ(b[2].keep_group, 0);
  EXPECT_EQ(b[3].keep_group, 0);  // both instances of A belong to the group
  EXPECT_EQ(b[4].keep_group, 0);  // B is the third item counted
  EXPECT_EQ(b[5].keep_group, -1);
  ASSERT_EQ(c.doc.headers.size(), 1u);
  EXPECT_EQ(text::from_cp932(c.doc.headers[0].lines.back().text.plain()), "03  head");
  EXPECT_EQ(b[5].header, -1);  // C stands before the header line
  EXPECT_EQ(b[6].header, 0);
  EXPECT_EQ(b[7].header, -1);  // E stands after its end
}

// The drawings the lines name, and no others of the bundles; one that
// cannot be had is marked with why.
TEST(ViewerComposedDocument, DrawingsTheLinesNameFoundOrMarked) {
  Composed c;
  c.dir.write("01HAATSU.PZA", "HZU00.PZK\r\n46 25\r\nL 1 2 3 4 0 1\r\nQ bad\r\n$E\r\nHZU01.PZK\r\n46 25\r\n$E\r\n");
  c.dir.write("FIG.PFM", cp("FIG.PFM\n1\nbody\n#FIGURE 10 0 20 5\n"));
  c.dir.write("FIG.PZK", "FIG.PZK\r\n46 5\r\nA 10 10 5 2\r\n");
  c.compose("01HAATSU.PDT", "$0                  HZU00.PZK\n$0  FIG.PFM    FIG.PZK\n$0                  GONE.PZK\n$E\n");
  const auto& b = c.doc.blocks;
  ASSERT_EQ(b.size(), 3u);  // HZU01 of the bundle is named by no line
  EXPECT_EQ(b[0].kind, BlockKind::Drawing);
  ASSERT_NE(b[0].drawing.drawing, nullptr);
  EXPECT_EQ(b[0].drawing.drawing->name, "HZU00.PZK");
  EXPECT_TRUE(c.warned("4 行目): 不明な行"));  // the bundle's damage, with its line
  EXPECT_EQ(b[1].kind, BlockKind::Grid);
  ASSERT_TRUE(b[1].box.has_value());
  ASSERT_NE(b[1].drawing.drawing, nullptr);
  EXPECT_EQ(b[2].drawing.drawing, nullptr);
  EXPECT_EQ(b[2].drawing_note, "図面 GONE.PZK が見つかりません");
  EXPECT_TRUE(c.warned("01HAATSU.PDT 5 行目: 図面 GONE.PZK が見つかりません"));

  // Files too large to read: the document's own bundle and a drawing file.
  Composed big;
  for (auto [name, size] : {std::pair{"02FURYOKUA.PZA", kMaxFileBytes + 2}, {"BIG.PZK", kMaxFileBytes + 1}}) {
    big.dir.write(name, "");
    std::filesystem::resize_file(big.dir.file(name), size);
  }
  big.compose("02FURYOKU.PDT", "$0                  FDVA00.PZK\n$0                  BIG.PZK\n$E\n");
  const std::string bundle = "02FURYOKUA.PZA: ファイルが大き過ぎます (16777218 バイト)";
  const std::string notes[] = {"図面 FDVA00.PZK を読めません（" + bundle + "）",
                               "図面 BIG.PZK を読めません（" + bundle + "、BIG.PZK: ファイルが大き過ぎます (16777217 バイト)）"};
  ASSERT_EQ(big.doc.blocks.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(big.doc.blocks[i].drawing.drawing, nullptr);
    EXPECT_EQ(big.doc.blocks[i].drawing_note, notes[i]);
    EXPECT_TRUE(big.warned(notes[i])) << notes[i];
  }
}

TEST(ViewerComposedDocument, DamagedLinesStandWhereTheyWere) {
  Composed c;
  c.compose("01X.PDT", "$M0 a\n$Q what\n00  orphan\n$M0 b\n$E\n");
  ASSERT_EQ(c.doc.blocks.size(), 4u);
  EXPECT_EQ(c.lines(1), (std::vector<std::string>{"!［4 行目: 不明な指示です］", "$Q what"}));
  EXPECT_EQ(c.lines(2), (std::vector<std::string>{"!［5 行目: 欄の行の前に様式の行がありません］", "00  orphan"}));
  EXPECT_TRUE(c.warned("01X.PDT 4 行目: 不明な指示です"));
}

TEST(ViewerComposedDocument, VeryWideLinesAreWrappedNotCut) {
  Composed c;
  std::string wide(kMaxGridColumns + 10, 'x');
  c.compose("01X.PDT", "$0  W.PFM\n00  " + wide + "\n$E\n");
  std::vector<std::string> l = c.lines(0);
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[1].size() + l[2].size(), wide.size() + 4);
}

// A table's head: the form a "$H" line right after it names, or one right
// after which another form is placed at least twice in a row.
TEST(ViewerComposedDocument, TableHeadsAreTheFormsAboveRows) {
  Composed c;
  c.compose("09X.PDT",
            "$M3 外力一覧\n$0  1行.PFM\n$0  HEAD.PFM\n$0  ROW.PFM\n01  a\n$0  ROW.PFM\n01  b\n"
            "$0  TOTAL.PFM\n$0  WK00.PFM\n03  x\n$H  WK00.PFM\n03  x\n$0  WK01.PFM\n01  c\n$0  WK01.PFM\n01  d\n$H  \n"
            "$0  SOLO.PFM\n$0  TWICE.PFM\n00  e\n00  f\n$0  A.PFM\n$0  B.PFM\n$E\n");
  std::vector<bool> heads;
  for (const Block& b : c.doc.blocks) heads.push_back(b.table_head);
  // M3, 1行, HEAD, ROW ×2, TOTAL, WK00, WK01 ×2, SOLO, TWICE (two copies), A, B
  EXPECT_EQ(heads, (std::vector<bool>{false, false, true, false, false, false, true, false, false, true, false, false,
                                      false, false}));
}

// A header form repeats on the pages that follow its "$H" line when it
// takes at most a third of a page's lines (18 of 56); a taller one is shown
// once, where its line stands, marked and warned about, so that its values
// are not lost.
TEST(ViewerComposedDocument, AHeaderFormTooTallToRepeatIsShownOnceWithAMark) {
  struct Case {
    int lines;
    bool repeated;
  } cases[] = {{18, true}, {19, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.lines);
    Composed c;
    std::string form = "HEAD.PFM\n" + std::to_string(k.lines) + "\n{00}\n";
    for (int i = 1; i < k.lines; ++i) form += "row\n";
    c.dir.write("HEAD.PFM", cp(form));
    c.compose("01X.PDT", "$0  ROW.PFM\n$H  HEAD.PFM\n00  top\n$0  ROW.PFM\n$H  \n$E\n");
    const std::string why = "頁ごとに繰り返す様式 HEAD.PFM は 19 行あり、繰り返せる 18 行を超えるため、ここに一度だけ示します";
    if (k.repeated) {
      ASSERT_EQ(c.doc.headers.size(), 1u);
      ASSERT_EQ(c.doc.blocks.size(), 2u);
      EXPECT_EQ(c.doc.blocks[1].header, 0);
      EXPECT_FALSE(c.warned("頁ごとに繰り返す"));
      continue;
    }
    EXPECT_TRUE(c.doc.headers.empty());
    ASSERT_EQ(c.doc.blocks.size(), 3u);  // ROW, the header form once, ROW
    EXPECT_EQ(c.lines(1).front(), "!［4 行目: " + why + "］");
    EXPECT_EQ(c.lines(1).at(1), "top ");  // padded to its slot
    EXPECT_EQ(c.doc.blocks[1].lines.size(), 20u);
    EXPECT_EQ(c.doc.blocks[2].header, -1);
    EXPECT_TRUE(c.warned("01X.PDT 4 行目: " + why));
  }
}

// A caption is a generic row form carrying one line of title text, with a
// form or drawing after it (blank lines between) that it names.
TEST(ViewerComposedDocument, CaptionsAreTitleLinesAboveWhatTheyName) {
  struct Case {
    const char* label;
    const char* body;
    std::vector<bool> captions;  // of the blocks
  } cases[] = {
      {"a title above a table's head",
       "$M2 壁体底面における地盤反力\n$0  2行.PFM\n01    外力一覧(特性値)\n$0  HEAD.PFM\n$0  ROW.PFM\n01  a\n"
       "$0  ROW.PFM\n01  b\n",
       {false, true, false, false, false}},
      {"a blank line between", "$0  2行.PFM\n00  a点\n$0  1行.PFM\n$0  ROW.PFM\n01  a\n", {true, false, false}},
      {"a one-line title", "$0  1行.PFM\n00  ** 限界法肩幅 **\n$0  ROW.PFM\n01  a\n", {true, false}},
      {"a line with its drawing", "$2  1行.PFM    FIG.PZK\n00  [平均値]\n$0  ROW.PFM\n01  a\n", {false, false}},
      {"a note before a heading", "$0  2行.PFM\n00  省略する\n$M1 次\n", {false, false}},
      {"a note before a group", "$0  2行.PFM\n00  省略する\n$R  2\n$0  ROW.PFM\n01  a\n", {false, false}},
      {"a note at the end", "$0  ROW.PFM\n01  a\n$0  2行.PFM\n00  以上\n", {false, false}},
      {"a note after the last form of a group", "$0  ROW.PFM /F\n01  a\n$0  2行.PFM\n00  ※ 注\n$0  ROW.PFM\n01  b\n",
       {false, false, false}},
      {"two lines of text", "$0  2行.PFM\n00  a\n01  b\n$0  ROW.PFM\n01  a\n", {false, false}},
      {"a form with text of its own", "$0  ROW.PFM\n01  a\n$0  ROW.PFM\n01  b\n", {false, false}},
      {"rows of a table of slots only", "$0  CELL.PFM\n01  a\n$0  CELL.PFM\n01  b\n$0  ROW.PFM\n01  c\n",
       {false, false, false}},
      {"rows of a list", "$0  2行.PFM\n00  H.W.L.\n$0  2行.PFM\n00  L.W.L.\n$0  1行.PFM\n$M1 次\n",
       {false, false, false, false}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.label);
    Composed c;
    // The installed form has room for a small drawing beside its line.
    c.dir.write("1行.PFM", cp("1行.PFM\n1\n{00       }\n#FIGURE 76 0 20 1\n"));
    c.dir.write("2行.PFM", cp("2行.PFM\n2\n{00       }\n{01       }\n"));
    c.dir.write("HEAD.PFM", cp("HEAD.PFM\n1\n 項目   値\n"));
    c.dir.write("ROW.PFM", cp("ROW.PFM\n1\n|{01   }|\n"));
    c.dir.write("CELL.PFM", cp("CELL.PFM\n1\n {01   }\n"));
    c.compose("01X.PDT", std::string(k.body) + "$E\n");
    std::vector<bool> captions;
    for (const Block& b : c.doc.blocks) captions.push_back(b.caption);
    EXPECT_EQ(captions, k.captions);
  }
}

// The lines of a form above its first field, with any marks above them.
TEST(ViewerComposedDocument, AFormsLinesAboveItsFirstField) {
  struct Case {
    const char* form;
    const char* fields;
    int head_lines;
  } cases[] = {
      {"F.PFM\n4\n   支持力\n 状態  γ$SPH$Z\n {01   } {03 }\n {02   }\n", "01  a\n", 2},
      {"F.PFM\n2\n{00}\nx\n", "00  a\n", 0},
      {"F.PFM\n2\nx\ny\n", "", 0},
      {"F.PFM\n3\nx\ny\n{00}\n#BAD\n", "00  a\n", 3},  // a mark of the template's damage above
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.form);
    Composed c;
    c.dir.write("F.PFM", cp(k.form));
    c.compose("01X.PDT", std::string("$0  F.PFM\n") + k.fields + "$E\n");
    ASSERT_EQ(c.doc.blocks.size(), 1u);
    EXPECT_EQ(c.doc.blocks[0].head_lines, k.head_lines);
  }
}

struct BudgetCase {
  const char* label;
  std::function<std::string(const std::string&)> write;  // the document's name
  std::string mark;  // the mark where the budget first left something out, and the warning
  std::function<void(const Composed&)> check;
};

// The documents that grow without bound: what a budget leaves out
// is marked where it begins and named in the warnings; the rest is shown.
// On budgets far below the program's (4,000 lines, 25,000 drawing records
// and text bytes, 1,024 bytes of headings), with documents as much
// smaller; the title is held to its own bound, of each document.
TEST(ViewerComposedDocument, BudgetsLeaveOutWhatIsPastThemWithAMark) {
  const BudgetCase cases[] = {
      // A form of 4,250 lines does not fit in 4,000 even once.
      {"form", [](const std::string& f) { return write_repeated_form(f, 4250); },
       "3 行目: 行が全体の上限 4000 行を超えるため、ここから先の 200 個（850000 行）は示しません",
       [](const Composed& c) {
         std::size_t lines = 0;
         for (const Block& b : c.doc.blocks) lines += b.lines.size();
         EXPECT_EQ(lines, 1u);  // the mark
       }},
      // Eight times 3,000 records fit in 25,000, a ninth does not: the
      // drawings on lines 11 to 202 are left out.
      {"drawing", [](const std::string& f) { return write_repeated_drawing(f, 3000); }, "",
       [](const Composed& c) {
         ASSERT_EQ(c.doc.blocks.size(), 200u);
         for (std::size_t i = 0; i < 8; ++i) {
           ASSERT_NE(c.doc.blocks[i].drawing.drawing, nullptr);
           EXPECT_EQ(c.doc.blocks[i].drawing.drawing->records.size(), 3000u);
         }
         for (std::size_t i = 8; i < 200; ++i) {
           EXPECT_EQ(c.doc.blocks[i].drawing.drawing, nullptr);
           EXPECT_EQ(c.doc.blocks[i].drawing_note,
                     "図面 BIGD.PZK は、図形と文字が全体の上限 25000 を超えるため描きません（図形 3000 個、文字 0 バイト）");
         }
         EXPECT_TRUE(c.warned("01DRAW.PDT 11 行目: 図形と文字が全体の上限 25000 を超えるため、図面 192 個（図形と文字 576000）は描きません"));
       }},
      // A text is drawn glyph by glyph: its bytes count.
      {"drawing text",
       [](const std::string& f) {
         std::ofstream(f + "/01TEXTA.PZA", std::ios::binary)
             << "LONG.PZK\r\n46 25\r\nK 0 100 60 60 0 2\r\n" << std::string(30000, 'x') << "\r\n$E\r\n";
         std::ofstream(f + "/01TEXT.PDT", std::ios::binary)
             << "t\r\n  26  12  14  11  50  57        x\r\n$0                  LONG.PZK\r\n$E\r\n";
         return std::string("01TEXT.PDT");
       },
       "",
       [](const Composed& c) {
         ASSERT_EQ(c.doc.blocks.size(), 1u);
         EXPECT_EQ(c.doc.blocks[0].drawing.drawing, nullptr);
         EXPECT_EQ(c.doc.blocks[0].drawing_note,
                   "図面 LONG.PZK は、図形と文字が全体の上限 25000 を超えるため描きません（図形 1 個、文字 30000 バイト）");
       }},
      {"title", [](const std::string& f) { return write_long_title(f); },
       "1 行目: 題名が長過ぎるため（1048576 バイト）、512 バイトから先は示しません",
       [](const Composed& c) {
         EXPECT_EQ(c.doc.title.size(), kMaxTitleBytes);
         EXPECT_EQ(c.doc.blocks.size(), 101u);  // the mark and the chapters
       }},
      {"heading", [](const std::string& f) { return write_long_heading(f, 32u << 10); },
       // 3,640 words of 9 bytes and the next heading's 10: 32,770 bytes, of
       // which 1,024 are shown.
       "3 行目: 見出しの文字が全体の上限 1024 バイトを超えるため、ここから先の見出しの文字 31746 バイトは示しません",
       [](const Composed& c) {
         ASSERT_EQ(c.doc.blocks.size(), 2u);  // the heading as far as the budget goes, the mark
         EXPECT_EQ(c.doc.blocks[0].text.plain().size(), 1024u);
       }},
  };
  for (const BudgetCase& bc : cases) {
    SCOPED_TRACE(bc.label);
    Composed c;
    c.budget = std::make_shared<RunBudget>(RunLimits{.lines = 4000, .drawings = 25000, .headings = 1024});
    c.compose_file(bc.write(c.dir.path()));
    if (!bc.mark.empty()) {
      EXPECT_TRUE(c.marked("［" + bc.mark + "］"));
      EXPECT_TRUE(c.warned(bc.mark));
    }
    bc.check(c);
  }
}

// A budget that runs out for good leaves out what follows too, behind the
// one mark (a heading counts as a line); a form that still fits is placed
// in full. The lines a form's figure box reaches below its body count as
// its lines.
TEST(ViewerComposedDocument, PlacedLinesAreCountedAcrossTheDocument) {
  // Two copies of 128,000 lines fit in 320,000, a third does not; nor do
  // the missing form after it (its mark and its field: 2 lines) and the
  // heading. A form whose box reaches 1,000 lines down fits 320 times.
  std::string half = "HALF.PFM\r\n128000\r\n";
  for (int i = 0; i < 128000; ++i) half += "{00}\r\n";
  std::string fills;
  for (int i = 0; i < 330; ++i) fills += "00  x\n";
  struct Case {
    const char* label;
    std::string form;
    std::string body;
    std::size_t placed;  // copies placed in full
    const char* mark;
  } cases[] = {
      {"a long form", half, "$0  HALF.PFM\n00  a\n00  b\n00  c\n$0  SMALL.PFM\n00  d\n", 2,
       "3 行目: 行が全体の上限 320000 行を超えるため、ここから先の 3 個（128003 行）は示しません"},
      {"a figure box 1000 lines down", "BOX.PFM\r\n1\r\n{00}\r\n#FIGURE 0 990 10 10\r\n", "$0  BOX.PFM\n" + fills, 320,
       "3 行目: 行が全体の上限 320000 行を超えるため、ここから先の 11 個（10001 行）は示しません"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.label);
    Composed c;
    c.dir.write(k.form.substr(0, k.form.find('\r')), k.form);  // named by its first line
    c.compose("01X.PDT", k.body + "$M1 見出し\n$E\n");
    ASSERT_EQ(c.doc.blocks.size(), k.placed + 1);  // the copies, the mark
    EXPECT_EQ(c.doc.blocks[0].lines.size(), c.doc.blocks[k.placed - 1].lines.size());
    EXPECT_TRUE(c.marked(k.mark));
    EXPECT_EQ(c.doc.blocks.back().kind, BlockKind::Grid);
  }
}

}  // namespace
}  // namespace qdx::view::testing
