// The report list of a folder and where a document's forms, drawings and
// pictures are found.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/fs/tests/temp_folder.h"
#include "platform/text/cp932.h"
#include "viewer/reader/report_folder.h"

namespace qdx::view::testing {
namespace {

using qdx::testing::TempFolder;

// Builds the text of a bundle. Each drawing gets a name line, a header line, one "L" record whose
// first value is x, and "$E". The x lets origin_of tell which file a drawing came from.
std::string bundle(std::initializer_list<std::pair<const char*, int>> drawings) {
  std::string s;
  for (const auto& [name, x] : drawings) s += std::string(name) + "\r\n46  5\r\nL " + std::to_string(x) + " 0 1 1 0 1\r\n$E\r\n";
  return s;
}

// The first coordinate of the drawing's first record tells which file it
// came from.
int origin_of(const DrawingLookup& d) { return d.drawing ? d.drawing->records.at(0).v[0] : -1; }

// Only .PDT names, in any letter case, are listed, sorted by their leading number as a number, so
// 100X comes after 24TRIAL. Equal numbers go by name (00CHKLST before 00SKJKN), names without a
// number come last, and other extensions are left out.
TEST(ViewerReportFolder, ReportsInReportNumberOrderWithTheirTitles) {
  TempFolder dir;
  for (const char* n : {"12KEKB.PDT", "ABC.PDT", "00SKJKN.PDT", "100X.PDT", "24TRIAL.pdt", "00CHKLST.PDT", "03JIJYU.PDT",
                        "09HENSIN.PPP", "01HAATSU.PZA"})
    dir.write(n, text::to_cp932(std::string("title of ") + n) + "\r\n  26   1   2   3   4   5        x\r\n$E\r\n");
  std::vector<ReportEntry> list = list_reports(dir.path());
  std::vector<std::string> names;
  for (const ReportEntry& e : list) names.push_back(e.name);
  EXPECT_EQ(names, (std::vector<std::string>{"00CHKLST.PDT", "00SKJKN.PDT", "03JIJYU.PDT", "12KEKB.PDT", "24TRIAL.pdt",
                                             "100X.PDT", "ABC.PDT"}));
  EXPECT_EQ(list[0].title, "title of 00CHKLST.PDT");
  EXPECT_EQ(list[0].path, dir.file("00CHKLST.PDT"));
}

// Form names match in any letter case. The lookup order is the document's folder, its forms
// subfolder, a program folder, then that folder's forms subfolder, so C.PFM is found in the
// program folder itself.
TEST(ViewerReportFolder, FormsFromTheFolderThenFormsThenTheProgramFolder) {
  TempFolder docs, program;
  std::filesystem::create_directory(docs.file("forms"));
  std::filesystem::create_directory(program.file("forms"));
  // A small form template: a name line, a line "1", then the one text line the test reads back.
  auto form = [](const char* body) { return std::string("X.PFM\r\n1\r\n") + body + "\r\n"; };
  docs.write("a.pfm", form("doc folder"));
  docs.write("forms/A.PFM", form("doc forms"));
  docs.write("forms/B.PFM", form("doc forms"));
  program.write("C.PFM", form("program folder"));
  program.write("forms/C.PFM", form("program forms"));
  program.write("forms/D.PFM", form("program forms"));
  program.write("forms/E.PFM", "not a template");
  docs.write("01X.PDT", "");
  ReportFolders folders({program.path()});
  auto res = folders.for_document(docs.file("01X.PDT"));
  auto body = [&](const char* name) {
    FormLookup f = res->form(name);
    return f.form ? f.form->lines.at(0).at(0).text.plain() : "missing:" + f.error;
  };
  EXPECT_EQ(body("A.PFM"), "doc folder");
  EXPECT_EQ(body("b.PFM"), "doc forms");
  EXPECT_EQ(body("C.PFM"), "program folder");
  EXPECT_EQ(body("D.PFM"), "program forms");
  // A file that is found but is not a template gives no form and a non-empty reason, so the result
  // is more than a bare "missing:".
  EXPECT_NE(body("E.PFM"), "missing:");  // unreadable: the reason is given
  // A name found nowhere gives no form and an empty error.
  EXPECT_EQ(body("F.PFM"), "missing:");
  // A name containing a path part, either separator, or ".." is refused with the same fixed
  // message.
  for (const char* unsafe : {"../forms/A.PFM", "forms/A.PFM", "..", "forms\\A.PFM"}) EXPECT_EQ(body(unsafe), "missing:" + std::string("様式名がファイル名ではありません")) << unsafe;
}

// A document names its forms in CP932; the folder holds them under UTF-8
// names (or, copied from elsewhere, under the CP932 bytes). A trail byte
// 0x5C ("表") is no folder separator.
TEST(ViewerReportFolder, JapaneseNamesInEitherEncoding) {
  TempFolder dir;
  std::filesystem::create_directory(dir.file("forms"));
  dir.write("forms/1行.PFM", "X\r\n1\r\nutf8\r\n");
  dir.write(text::to_cp932("表2.PFM"), "X\r\n1\r\ncp932\r\n");
  dir.write("図.PZK", "図.PZK\r\n46 5\r\nL 7 0 1 1 0 1\r\n");
  dir.write("01X.PDT", "");
  ReportFolders folders({});
  auto res = folders.for_document(dir.file("01X.PDT"));
  // The name is looked up in CP932, as a document writes it, and is found under its UTF-8 file
  // name.
  FormLookup one = res->form(text::to_cp932("1行.PFM"));
  ASSERT_TRUE(one.form);
  EXPECT_EQ(one.form->lines.at(0).at(0).text.plain(), "utf8");
  // This file's name on disk is the raw CP932 bytes, and it is found as well.
  FormLookup two = res->form(text::to_cp932("表2.PFM"));
  ASSERT_TRUE(two.form);
  EXPECT_EQ(two.form->lines.at(0).at(0).text.plain(), "cp932");
  // A lone .PZK file in the document's folder is found by its name in CP932 too.
  EXPECT_EQ(origin_of(res->drawing(text::to_cp932("図.PZK"))), 7);
}

// For 04FURYOKU.PDT, SHARED.PZK is taken from 04FURYOKUA.PZA before 04FURYOKUB.PZA or 01AAA.PZA.
// Drawings are also found in other bundles, in a lone .PZK by its file name whatever name it holds
// inside, and in the forms subfolder. Names match in any letter case, and a name with a path finds
// nothing.
TEST(ViewerReportFolder, DrawingsFromTheDocumentsOwnBundlesFirst) {
  TempFolder dir;
  std::filesystem::create_directory(dir.file("forms"));
  dir.write("04FURYOKU.PDT", "");
  dir.write("05OTHER.PDT", "");
  dir.write("04FURYOKUB.PZA", bundle({{"FDVB00.PZK", 2}, {"SHARED.PZK", 2}}));
  dir.write("04FURYOKUA.PZA", bundle({{"FDVA00.PZK", 1}, {"SHARED.PZK", 1}}));
  dir.write("01AAA.PZA", bundle({{"SHARED.PZK", 3}, {"ONLY.PZK", 3}}));
  dir.write("LONE.PZK", bundle({{"NAMED_OTHERWISE.PZK", 4}}));
  dir.write("forms/MBM_HT06.PZK", bundle({{"MBM_HT06.PZK", 5}}));
  ReportFolders folders({});
  auto own = folders.for_document(dir.file("04FURYOKU.PDT"));
  EXPECT_EQ(origin_of(own->drawing("SHARED.PZK")), 1);  // own bundles in name order
  EXPECT_EQ(origin_of(own->drawing("fdvb00.pzk")), 2);
  EXPECT_EQ(origin_of(own->drawing("ONLY.PZK")), 3);
  EXPECT_EQ(origin_of(own->drawing("LONE.PZK")), 4);    // a .PZK file stands for its drawing
  EXPECT_EQ(origin_of(own->drawing("MBM_HT06.PZK")), 5);
  EXPECT_EQ(origin_of(own->drawing("NONE.PZK")), -1);
  EXPECT_EQ(origin_of(own->drawing("../04FURYOKUA.PZA")), -1);
  // For another document, the 04FURYOKU bundles have no precedence. 01AAA.PZA sorts before
  // 04FURYOKUA.PZA, hence 3.
  auto other = folders.for_document(dir.file("05OTHER.PDT"));
  EXPECT_EQ(origin_of(other->drawing("SHARED.PZK")), 3);  // other bundles in name order
}

// A picture is found only by a bare file name in the document's folder, in any letter case. An
// absolute path, a path through "..", or a missing file gives an empty path.
TEST(ViewerReportFolder, PicturesByBareNameOnly) {
  TempFolder dir;
  dir.write("TSUWTL.BMP", "BM");
  dir.write("01X.PDT", "");
  ReportFolders folders({});
  auto res = folders.for_document(dir.file("01X.PDT"));
  EXPECT_EQ(res->picture("tsuwtl.bmp"), dir.file("TSUWTL.BMP"));
  EXPECT_EQ(res->picture("/etc/passwd"), "");
  EXPECT_EQ(res->picture("../TSUWTL.BMP"), "");
  EXPECT_EQ(res->picture("NONE.BMP"), "");
}

}  // namespace
}  // namespace qdx::view::testing
