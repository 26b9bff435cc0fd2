// "qdxview --pdf": the example's reports into one PDF (every report, its
// values and every drawing of its bundles), files that are not report
// documents, damage shown without hiding the rest, and a run interrupted
// while it writes the PDF.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <thread>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <cerrno>
#include <cstring>
#include <memory>

#include "platform/fs/safe_replace.h"
#include "platform/fs/tests/temp_folder.h"
#include "platform/process/child_process.h"
#include "platform/text/cp932.h"
#include "viewer/jpeg_scans.h"
#include "viewer/page_painter.h"
#include "viewer/pdf_text_layer.h"
#include "viewer/picture_budget.h"
#include "viewer/report_set.h"
#include "viewer/tests/costly_painting.h"
#include "viewer/tests/progressive_pictures.h"
#include "viewer/tests/viewer_run.h"

namespace qdx::view::testing {
namespace {

namespace fs = std::filesystem;
using qdx::testing::TempFolder;

std::string file_bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> cp932_lines(const fs::path& p) {
  std::vector<std::string> lines;
  std::string bytes = file_bytes(p), line;
  for (char c : bytes) {
    if (c == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(text::from_cp932(line));
      line.clear();
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(text::from_cp932(line));
  return lines;
}

std::vector<std::string> split_pages(const std::string& text) {
  std::vector<std::string> pages;
  std::size_t start = 0, end;
  while ((end = text.find('\f', start)) != std::string::npos) {
    pages.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pages;
}

// The page footer "- n / N -" (pdftotext may give it without blanks).
bool page_number(const std::string& page, int& n, int& count) {
  std::string tight;
  for (char c : page)
    if (c != ' ') tight += c;
  for (std::size_t at = tight.rfind('/'); at != std::string::npos && at > 0; at = tight.rfind('/', at - 1)) {
    std::size_t left = at;
    while (left > 0 && std::isdigit(static_cast<unsigned char>(tight[left - 1]))) --left;
    if (left == at || left == 0 || tight[left - 1] != '-') continue;
    if (std::sscanf(tight.c_str() + left, "%d/%d-", &n, &count) == 2) return true;
  }
  return false;
}

// Runs of blanks as one: pdftotext gives the words of a line, not its
// columns.
std::string squeeze(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == ' ' && !out.empty() && out.back() == ' ') continue;
    out += c;
  }
  return out;
}

std::string fixture_pdt(const std::string& body_utf8) { return report_fixture("題名", body_utf8); }

TEST(ViewerPdfCommand, TheExamplesReportsIntoOnePdf) {
  const fs::path folder = example_run_folder();
  const fs::path out = folder / "all.pdf";
  ProgramRun r = run_program(qdxview_path(), {"--pdf", "all.pdf"}, folder.string());
  ASSERT_TRUE(r.exited);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const std::string text = squeeze(pdf_text(out.string()));

  // Every report, in the order of its number (the example's names all
  // begin with two digits), each from a page 1 of its own.
  std::vector<fs::path> reports;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.path().extension() == ".PDT") reports.push_back(e.path());
  std::sort(reports.begin(), reports.end());
  ASSERT_GE(reports.size(), 10u);
  const std::vector<std::string> pages = split_pages(text);
  std::size_t report = 0;
  int expected = 1, count = 0;
  for (std::size_t p = 0; p < pages.size(); ++p) {
    int n = 0, c = 0;
    ASSERT_TRUE(page_number(pages[p], n, c)) << "page " << p + 1;
    if (n == 1) {
      ASSERT_EQ(expected, 1) << "page " << p + 1 << " begins a report before the last one ended";
      ASSERT_LT(report, reports.size());
      const std::string title = cp932_lines(reports[report])[0];
      EXPECT_NE(pages[p].find(title), std::string::npos) << reports[report] << " on page " << p + 1;
      ++report;
      count = c;
    }
    EXPECT_EQ(n, expected) << "page " << p + 1;
    EXPECT_EQ(c, count);
    EXPECT_NE(pages[p].find("caisson_breakwater"), std::string::npos) << "page " << p + 1;
    expected = n == c ? 1 : n + 1;
  }
  EXPECT_EQ(report, reports.size());

  // The wave-pressure report's values and the resultant table.
  for (const char* value : {"127.928", "16.800", "1/2 × 68.225 × 4.000", "136.450", "363.912", "1361.199", "10941.234"})
    EXPECT_NE(text.find(value), std::string::npos) << value;
  // The pressure drawing's texts, with the unit's superscript.
  EXPECT_NE(text.find("68.225 kN/m"), std::string::npos);
  EXPECT_NE(text.find("93.850 kN/m"), std::string::npos);

  // Every drawing a report names is drawn: each one's longest text is on
  // the pages (the markers "\U" and "\D" take no place). A bundle's other
  // drawings are no part of the reports.
  EXPECT_EQ(text.find("文書に記載のない図面"), std::string::npos);
  std::set<std::string> named;
  for (const fs::path& report : reports)
    for (const std::string& line : cp932_lines(report)) {
      if (line.size() < 2 || line[0] != '$' || !std::isdigit(static_cast<unsigned char>(line[1]))) continue;
      const std::size_t end = line.rfind(".PZK");
      if (end == std::string::npos) continue;
      const std::size_t start = line.rfind(' ', end);
      named.insert(line.substr(start + 1, end + 4 - start - 1));
    }
  std::string tight_text;
  for (char c : text)
    if (c != ' ' && c != '\n') tight_text += c;
  int drawings = 0;
  for (const auto& e : fs::directory_iterator(folder)) {
    if (e.path().extension() != ".PZA") continue;
    const std::vector<std::string> lines = cp932_lines(e.path());
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
      if (lines[i].rfind(".PZK") != lines[i].size() - 4 || lines[i].size() < 4) continue;
      if (!named.count(lines[i])) continue;
      // The drawing's longest text.
      std::string longest;
      for (std::size_t k = i + 2; k + 1 < lines.size() && lines[k] != "$E"; ++k) {
        if (lines[k].rfind("K ", 0) != 0) continue;
        std::string t = lines[++k];
        for (const char* marker : {"\\U", "\\D"})
          for (std::size_t at; (at = t.find(marker)) != std::string::npos;) t.erase(at, 2);
        t = squeeze(t);
        t = t.substr(t.find_first_not_of(' ') == std::string::npos ? t.size() : t.find_first_not_of(' '));
        if (t.size() > longest.size()) longest = t;
      }
      ++drawings;
      // Word by word, blanks left out: a character drawn alone in its
      // columns comes out of pdftotext as a word of its own.
      std::size_t start = 0;
      while (start < longest.size()) {
        std::size_t end = longest.find(' ', start);
        if (end == std::string::npos) end = longest.size();
        const std::string word = longest.substr(start, end - start);
        if (!word.empty()) {
          EXPECT_NE(tight_text.find(word), std::string::npos) << word << " of " << lines[i];
        }
        start = end + 1;
      }
    }
  }
  EXPECT_GE(drawings, 10);
}

TEST(ViewerPdfCommand, AFileThatIsNoReportLeavesNoPdf) {
  TempFolder dir;
  dir.write("01GOOD.PDT", fixture_pdt("$M0 good\n$E\n"));
  dir.write("02BAD.PDT", std::string("\x89PNG\r\n\x1a\n\0\0", 10));
  dir.write("03EMPTY.PDT", "");
  dir.write("kept.pdf", "an older file");
  struct Case {
    std::vector<std::string> args;
    const char* named;  // the file the message names
  } cases[] = {
      {{"--pdf", "out.pdf"}, "02BAD.PDT"},
      {{"--pdf", "out.pdf", "01GOOD.PDT", "03EMPTY.PDT"}, "03EMPTY.PDT"},
      {{"--pdf", "out.pdf", "01GOOD.PDT", "NONE.PDT"}, "NONE.PDT"},
      {{"--pdf", "kept.pdf", "02BAD.PDT"}, "02BAD.PDT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.named);
    ProgramRun r = run_program(qdxview_path(), c.args, dir.path());
    ASSERT_TRUE(r.exited);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find(c.named), std::string::npos) << r.err;
    EXPECT_FALSE(dir.exists("out.pdf"));
    EXPECT_EQ(dir.read("kept.pdf"), "an older file");
  }
  // No stray temporary file beside it either.
  for (const auto& e : fs::directory_iterator(dir.path())) EXPECT_EQ(e.path().string().find(".pdf."), std::string::npos);
}

// A report that cannot be read is named with why, whatever stands at its
// name; no PDF is made. The permission cases run as a user to whom file
// modes apply.
TEST(ViewerPdfCommand, AReportThatCannotBeReadSaysWhy) {
  TempFolder dir;
  fs::permissions(dir.path(), fs::perms::all);
  const std::string report = fixture_pdt("$M0 a\n$E\n");
  fs::create_directory(dir.file("FOLDER.PDT"));
  ASSERT_EQ(::mkfifo(dir.file("PIPE.PDT").c_str(), 0666), 0);
  fs::create_symlink("ROUND.PDT", dir.file("LOOP.PDT"));
  fs::create_symlink("LOOP.PDT", dir.file("ROUND.PDT"));
  fs::create_symlink("NONE.PDT", dir.file("GONE.PDT"));
  dir.write("PLAIN.PDT", report);
  fs::create_directory(dir.file("closed"));
  dir.write("closed/01A.PDT", report);
  fs::permissions(dir.file("closed"), fs::perms::none);
  dir.write("SECRET.PDT", report);
  fs::permissions(dir.file("SECRET.PDT"), fs::perms::none);
  struct Case {
    const char* report;
    const char* why;
    bool unprivileged;
  } cases[] = {
      {"FOLDER.PDT", "フォルダです（通常のファイルではありません）", false},
      {"PIPE.PDT", "FIFO です（通常のファイルではありません）", false},
      {"LOOP.PDT", "リンクが循環しています", false},
      {"GONE.PDT", "リンクの先のファイルがありません", false},
      {"NONE.PDT", "ファイルがありません", false},
      {"PLAIN.PDT/01A.PDT", "パスの途中にフォルダでないものがあります", false},
      {"closed/01A.PDT", "フォルダに入る権限がありません", true},
      {"SECRET.PDT", "読む権限がありません", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.report);
    const std::vector<std::string> args{"--pdf", "out.pdf", c.report};
    ProgramRun r = c.unprivileged ? run_unprivileged(qdxview_path(), args, dir.path())
                                  : run_program(qdxview_path(), args, dir.path());
    ASSERT_TRUE(r.exited) << r.err;
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find(std::string("qdxview: ") + c.report + ": " + c.why), std::string::npos) << r.err;
    EXPECT_FALSE(dir.exists("out.pdf"));
  }
  fs::permissions(dir.file("closed"), fs::perms::owner_all);
}

TEST(ViewerPdfCommand, DamageIsMarkedAndTheRestShown) {
  TempFolder dir;
  dir.write("01X.PDT", fixture_pdt("$M0 始まり\n$Q what is this\n$0  MISSING.PFM\n00  12.345\n"
                           "$0                  GONE.PZK\n$M1 終わりの見出し\n$E\n"));
  ProgramRun r = run_program(qdxview_path(), {"--pdf", "out.pdf", "01X.PDT"}, dir.path());
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_NE(r.err.find("01X.PDT 4 行目: 不明な指示です"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("様式 MISSING.PFM が見つかりません"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("図面 GONE.PZK が見つかりません"), std::string::npos) << r.err;
  const std::string text = pdf_text(dir.file("out.pdf"));
  for (const char* shown : {"不明な指示です", "$Q what is this", "MISSING.PFM", "12.345", "GONE.PZK", "終わりの見出し"})
    EXPECT_NE(text.find(shown), std::string::npos) << shown;
}

}  // namespace
}  // namespace qdx::view::testing

namespace qdx::view::testing {
namespace {

// The fonts draw some ideographs with the glyphs of radicals and "〈" with
// that of U+2329: the PDF's text still reads as the characters drawn.
TEST(ViewerPdfCommand, TheTextLayerReadsAsTheCharactersDrawn) {
  TempFolder dir;
  dir.write("01X.PDT", fixture_pdt("$M0 入力条件と波長\n$0  TEXT.PFM\n00  〈水平力〉 高さ 方向\n$E\n"));
  ProgramRun r = run_program(qdxview_path(), {"--pdf", "out.pdf"}, dir.path());
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const std::string text = pdf_text(dir.file("out.pdf"));
  for (const char* shown : {"入力条件と波長", "〈水平力〉", "高さ", "方向"}) EXPECT_NE(text.find(shown), std::string::npos) << shown;
  for (const char* radical : {"⼊", "⼒", "⾧", "⽔"}) EXPECT_EQ(text.find(radical), std::string::npos) << radical;
}

// The same mended in the file as Qt wrote it, read in chunks of any size
// (down to a byte, each dictionary and "/ToUnicode N 0 R" then cut at
// every place): the maps of both faces read as the characters drawn, and
// every chunk size gives the same bytes, of the length Qt wrote.
TEST(ViewerPdfCommand, TheTextLayerIsMendedInTheFileWhateverItsChunks) {
  TempFolder dir;
  dir.write("01X.PDT", fixture_pdt("$M0 入力条件と波長\n$0  TEXT.PFM\n00  〈水平力〉 高さ 方向\n$E\n"));
  ReportFolders folders({});
  std::string why;
  const std::unique_ptr<LoadedDocument> doc =
      load_document(folders, std::make_shared<RunBudget>(), dir.file("01X.PDT"), why);
  ASSERT_TRUE(doc) << why;
  ASSERT_EQ(doc->pages.size(), 1u);
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setResolution(1440);
    QPainter painter(&writer);
    paint_page(painter, doc->pages[0]);
  }
  const std::string written(buffer.data().constData(), static_cast<std::size_t>(buffer.data().size()));
  dir.write("written.pdf", written);
  // Both faces draw characters whose glyph a radical shares.
  const std::string unmended = pdf_text(dir.file("written.pdf"));
  for (const char* radical : {"⼊", "⼒", "⽔"}) ASSERT_NE(unmended.find(radical), std::string::npos) << radical;
  EXPECT_NE(written.find("/BaseFont /NotoSansMonoCJKjp"), std::string::npos);
  EXPECT_NE(written.find("/BaseFont /NotoSansCJKjp"), std::string::npos);

  std::string first;
  for (std::size_t chunk : {std::size_t{1} << 20, std::size_t{1}, std::size_t{7}, std::size_t{4096}, std::size_t{4107}}) {
    SCOPED_TRACE(chunk);
    {
      qdx::fs::ReplacementFile file(dir.file("mended.pdf"));
      file.append(written);
      mend_text_layer(file, chunk);
      ASSERT_TRUE(file.commit()) << std::strerror(errno);
    }
    const std::string mended = dir.read("mended.pdf");
    EXPECT_EQ(mended.size(), written.size());
    if (first.empty()) first = mended;
    EXPECT_TRUE(mended == first);
    const std::string text = pdf_text(dir.file("mended.pdf"));
    for (const char* shown : {"入力条件と波長", "〈水平力〉", "高さ", "方向"})
      EXPECT_NE(text.find(shown), std::string::npos) << shown;
    for (const char* radical : {"⼊", "⼒", "⾧", "⽔"}) EXPECT_EQ(text.find(radical), std::string::npos) << radical;
  }
}

}  // namespace
}  // namespace qdx::view::testing

namespace qdx::view::testing {
namespace {

// The PDF of several reports is the design document's, as "DT_PATH" names
// it; one report's PDF bears that report's title.
TEST(ViewerPdfCommand, ThePdfsTitle) {
  const std::string pdfinfo = poppler_tool("pdfinfo");
  ASSERT_FALSE(pdfinfo.empty()) << "pdfinfo is missing (poppler-utils, installed by scripts/setup.sh)";
  struct Case {
    const char* what;
    std::string dt_path;  // UTF-8 line; empty: no file
    std::vector<std::string> files;
    const char* title;
  } cases[] = {
      {"several reports", "/home/設計/防波堤A\r\n", {}, "防波堤A"},
      {"several named", "/home/設計/防波堤A\r\n", {"02B.PDT", "01A.PDT"}, "防波堤A"},
      {"one report", "/home/設計/防波堤A\r\n", {"02B.PDT"}, "二番の帳票"},
      {"no DT_PATH", "", {}, "一番の帳票"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder dir;
    dir.write("01A.PDT", report_fixture("一番の帳票", "$M0 a\n$E\n"));
    dir.write("02B.PDT", report_fixture("二番の帳票", "$M0 b\n$E\n"));
    if (!c.dt_path.empty()) dir.write("DT_PATH", text::to_cp932(c.dt_path));
    std::vector<std::string> args{"--pdf", "out.pdf"};
    args.insert(args.end(), c.files.begin(), c.files.end());
    ProgramRun r = run_program(qdxview_path(), args, dir.path());
    ASSERT_EQ(r.exit_code, 0) << r.err;
    // pdfinfo's answer on the terminal, caught in a file.
    ProgramRun info = run_program("/bin/sh", {"-c", "\"$0\" out.pdf > info.txt", pdfinfo}, dir.path());
    ASSERT_EQ(info.exit_code, 0) << info.err;
    const std::string info_text = dir.read("info.txt");
    const std::size_t at = info_text.find("Title:");
    ASSERT_NE(at, std::string::npos) << info_text;
    const std::size_t from = info_text.find_first_not_of(' ', at + 6);
    EXPECT_EQ(info_text.substr(from, info_text.find('\n', at) - from), c.title);
  }
}

// "--help" says how to use the viewer on standard output, and what OUT may
// be, and is no mistake.
TEST(ViewerPdfCommand, HelpSaysHowToUseIt) {
  TempFolder dir;
  ProgramRun r = run_program("/bin/sh", {"-c", "\"$0\" --help > help.txt", qdxview_path()}, dir.path());
  ASSERT_TRUE(r.exited);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  const std::string help = dir.read("help.txt");
  for (const char* said : {"qdxview /PDTOPEN", "qdxview --pdf 出力.pdf [帳票.PDT ...]", ".pdf で終わる", "読み取り専用"})
    EXPECT_NE(help.find(said), std::string::npos) << said << "\n" << help;
  EXPECT_TRUE(r.err.empty()) << r.err;
}

}  // namespace
}  // namespace qdx::view::testing

namespace qdx::view::testing {
namespace {

// The objects of the pictures a PDF places, one for each placing, as
// "pdfimages -list" gives them.
std::vector<std::string> placed_pictures(const std::string& folder) {
  const std::string tool = poppler_tool("pdfimages");
  EXPECT_FALSE(tool.empty()) << "pdfimages is missing (poppler-utils, installed by scripts/setup.sh)";
  const std::string listing = folder + "/images.txt";
  const ProgramRun r = run_program("/bin/sh", {"-c", "exec \"$0\" -list out.pdf > images.txt", tool}, folder);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  std::vector<std::string> objects;
  std::istringstream lines(file_bytes(listing));
  std::string line;
  for (int n = 0; std::getline(lines, line); ++n) {
    if (n < 2) continue;  // the head and its rule
    std::istringstream fields(line);
    std::vector<std::string> f{std::istream_iterator<std::string>(fields), std::istream_iterator<std::string>()};
    if (f.size() > 11) objects.push_back(f[10] + " " + f[11]);
  }
  return objects;
}

// A picture drawn six times in a drawing is decoded once, and the PDF
// holds it once, placed six times. A JPEG of more scans than any encoder
// writes is not decoded: its six places are frames saying that the
// picture cannot be read, as for a damaged one.
TEST(ViewerPdfCommand, APictureDrawnManyTimesIsDecodedAndHeldOnce) {
  TempFolder dir;
  write_progressive_pictures(dir.path(), 6, 16, 0);
  std::size_t before = pictures_decoded();
  ProgramRun r = run_pdf_here(dir.path(), "out.pdf", {"01PROG.PDT"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(pictures_decoded() - before, 1u);
  const std::vector<std::string> placed = placed_pictures(dir.path());
  ASSERT_EQ(placed.size(), 6u);
  for (const std::string& object : placed) EXPECT_EQ(object, placed.front());
  EXPECT_EQ(pdf_text(dir.file("out.pdf")).find("P.JPG"), std::string::npos);

  TempFolder past;
  write_progressive_pictures(past.path(), 6, 16, static_cast<int>(kMaxJpegScans) - kWrittenScans + 1);
  before = pictures_decoded();
  r = run_pdf_here(past.path(), "out.pdf", {"01PROG.PDT"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(pictures_decoded() - before, 0u);
  EXPECT_TRUE(placed_pictures(past.path()).empty());
  // "絵 P.JPG を読めません", wrapped in its small frame.
  const std::string text = pdf_text(past.file("out.pdf"));
  std::size_t notes = 0;
  for (std::size_t at = text.find("絵 P.JPG を読めま"); at != std::string::npos; at = text.find("絵 P.JPG を読めま", at + 1))
    ++notes;
  EXPECT_EQ(notes, 6u) << text;
}

// A PDF keeps the pictures it draws again, not those it draws once: made
// twice in one process, the second decodes those again and not the other.
TEST(ViewerPdfCommand, APdfKeepsOnlyThePicturesItDrawsAgain) {
  TempFolder dir;
  const std::string jpeg = progressive_jpeg(16, 0);
  std::string bundle = "D.PZK\r\n45 28\r\n";
  int x = 0;
  for (const char* name : {"P0.JPG", "P1.JPG", "P2.JPG", "Q.JPG", "Q.JPG"}) {
    dir.write(name, jpeg);
    bundle += "B " + std::to_string(x) + " 0 500 500 1 0\r\n" + name + "\r\n";
    x += 520;
  }
  dir.write("01DA.PZA", bundle + "$E\r\n");
  dir.write("01D.PDT", fixture_pdt("$0                  D.PZK\n$E\n"));
  for (std::size_t decoded : {4u, 3u}) {
    const std::size_t before = pictures_decoded();
    const ProgramRun r = run_pdf_here(dir.path(), "out.pdf", {"01D.PDT"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(pictures_decoded() - before, decoded);
    EXPECT_EQ(placed_pictures(dir.path()).size(), 5u);
  }
}

// The names in a folder.
std::set<std::string> names_in(const std::string& folder) {
  std::set<std::string> names;
  for (const fs::directory_entry& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
  return names;
}

// The command interrupted while it writes the PDF (its temporary file stands
// beside the target), by Ctrl-C, a hang-up or an ordinary kill: it ends as
// the signal ends a program, and the folder holds what it held before, the
// old PDF as it was, and nothing else. The reports, 537 pages of 1,500
// kanji, take far longer to paint than the signal to come.
TEST(ViewerPdfCommand, AnInterruptedRunLeavesTheOldPdfAndNothingBesideIt) {
  TempFolder dir;
  write_kanji_pages(dir.path());
  dir.write("out.pdf", "the PDF before");
  const std::set<std::string> before = names_in(dir.path());
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    process::ChildProcess child;
    child.capture_stderr(true);
    ASSERT_TRUE(child.start(qdxview_path(), {"--pdf", "out.pdf"}, dir.path())) << child.error();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    bool writing = false;
    while (!writing && child.poll() == process::ChildState::Running && std::chrono::steady_clock::now() < deadline) {
      child.read_stderr();
      for (const std::string& name : names_in(dir.path())) writing = writing || name.rfind("out.pdf.tmp", 0) == 0;
      if (!writing) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(writing) << child.read_stderr();
    ASSERT_TRUE(child.signal(signal));
    EXPECT_EQ(child.wait(60000), process::ChildState::Crashed) << child.read_stderr();
    EXPECT_EQ(child.term_signal(), signal);
    EXPECT_EQ(names_in(dir.path()), before);
    EXPECT_EQ(file_bytes(dir.file("out.pdf")), "the PDF before");
  }
}

}  // namespace
}  // namespace qdx::view::testing
