// Where "qdxview --pdf OUT" may write: OUT forgotten or mistaken for an
// input, devices, pipes, read-only files and other names of the files read
// (the document, its form, its drawing bundle, the picture a drawing
// shows) are refused with a message naming OUT and nothing in the folder
// changes; a write past the file size limit fails like any other. Tables
// of many cases run most of them through the command's routine in this
// process (run_pdf_here), which is what the program runs, and a few as the
// program itself, each a process of its own.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fontconfig/fontconfig.h>

#include <QImage>
#include <QString>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/fs/tests/temp_folder.h"
#include "platform/fs/write_fault.h"
#include "platform/text/cp932.h"
#include "platform/ui/qt_test_environment.h"
#include "platform/ui/scripted_dialogs.h"
#include "viewer/pdf_export.h"
#include "viewer/report_set.h"
#include "viewer/tests/viewer_run.h"
#include "viewer/viewer_window.h"

namespace qdx::view::testing {
namespace {

namespace fs = std::filesystem;
using qdx::testing::TempFolder;

// A report with its form, a drawing of its own bundle and the picture that
// drawing shows, and beside them every kind of wrong OUT.
struct TargetFolder {
  TempFolder dir;
  TargetFolder() {
    dir.write("01HAATSU.PDT", report_fixture("波圧", "$M0 波圧\n$0  F.PFM\n00  12.345\n$0                  D1.PZK\n$E\n"));
    dir.write("F.PFM", text::to_cp932("F.PFM\r\n1\r\n値 {00    }\r\n"));
    dir.write("01HAATSUA.PZA", "D1.PZK\r\n46 4\r\nB  100  100  200  100 1 0\r\nPIC.BMP\r\n$E\r\n");
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::black);
    EXPECT_TRUE(picture.save(QString::fromStdString(dir.file("PIC.BMP")), "BMP"));
    for (auto [link, target] : {std::pair{"report.pdf", "01HAATSU.PDT"}, {"form.pdf", "F.PFM"},
                                {"bundle.PDF", "01HAATSUA.PZA"}, {"picture.pdf", "PIC.BMP"}})
      fs::create_hard_link(dir.file(target), dir.file(link));
    fs::create_symlink("01HAATSU.PDT", dir.file("symlink.pdf"));
    // A second report, so that a PDF of the folder reads "DT_PATH" for its
    // title.
    dir.write("02X.PDT", report_fixture("二番", "$M0 二番\n$E\n"));
    dir.write("DT_PATH", text::to_cp932(dir.path() + "/設計") + "\r\n");
    fs::create_hard_link(dir.file("DT_PATH"), dir.file("dt.pdf"));
    fs::create_symlink("DT_PATH", dir.file("dt_link.pdf"));
    // Links whose last one leads to a name that is not a PDF's, or round.
    fs::create_symlink("02NEW.PDT", dir.file("dangling.pdf"));
    fs::create_symlink("middle.pdf", dir.file("chain.pdf"));
    fs::create_symlink("02NEW.PDT", dir.file("middle.pdf"));
    fs::create_symlink("round.pdf", dir.file("loop.pdf"));
    fs::create_symlink("loop.pdf", dir.file("round.pdf"));
    fs::create_symlink("/dev/null", dir.file("null.pdf"));
    fs::create_symlink("01HAATSU.PDT/x.pdf", dir.file("through.pdf"));
    EXPECT_EQ(::mkfifo(dir.file("pipe.pdf").c_str(), 0666), 0);
    dir.write("readonly.pdf", "kept");
    fs::permissions(dir.file("readonly.pdf"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::create_directory(dir.file("folder.pdf"));
    dir.write("older.pdf", "an older file");
  }

  // Every entry by name: its kind, and the bytes of a regular file (a pipe
  // is never opened).
  std::map<std::string, std::string> snapshot() const {
    std::map<std::string, std::string> all;
    for (const auto& e : fs::directory_iterator(dir.path())) {
      const std::string name = e.path().filename().string();
      if (e.is_symlink()) all[name] = "link to " + fs::read_symlink(e.path()).string();
      else if (e.is_regular_file()) all[name] = "file " + dir.read(name);
      else all[name] = "kind " + std::to_string(static_cast<int>(e.status().type()));
    }
    return all;
  }
};

// The command's answer to "qdxview ARGS" in `folder`: as the program runs
// it, or through its routine here.
ProgramRun pdf_command(const std::vector<std::string>& args, const std::string& folder, bool as_program) {
  if (as_program) return run_program(qdxview_path(), args, folder);
  return run_pdf_here(folder, args.at(1), std::vector<std::string>(args.begin() + 2, args.end()));
}

TEST(ViewerPdfTarget, AnOutThatIsNoPlaceForThePdfIsRefusedAndNothingChanges) {
  TargetFolder f;
  // A name of 256 bytes, one more than a folder may hold; a path of 4,226
  // bytes, past the 4,095 the system takes (41 folders of 100 bytes).
  const std::string long_name = std::string(252, 'n') + ".pdf";
  std::string long_path;
  for (int i = 0; i < 41; ++i) long_path += std::string(100, 'd') + "/";
  long_path += std::string(81, 'x') + ".pdf";
  ASSERT_EQ(long_name.size(), 256u);
  ASSERT_EQ(long_path.size(), 4226u);
  struct Case {
    std::vector<std::string> args;
    const char* out;     // named in the message
    const char* reason;  // why it is refused
    bool program = false;  // run as the program
  } cases[] = {
      // The output forgotten: the report itself became OUT.
      {{"--pdf", "01HAATSU.PDT"}, "01HAATSU.PDT", "出力先の名前が .pdf で終わっていません", true},
      {{"--pdf", "01HAATSU.PDT", "01HAATSU.PDT"}, "01HAATSU.PDT", "出力先の名前が .pdf で終わっていません"},
      {{"--pdf", "01HAATSUA.PZA", "01HAATSU.PDT"}, "01HAATSUA.PZA", "出力先の名前が .pdf で終わっていません"},
      {{"--pdf", "/dev/null", "01HAATSU.PDT"}, "/dev/null", "出力先の名前が .pdf で終わっていません"},
      // Another name of a file read for the PDF, whichever it is.
      {{"--pdf", "report.pdf", "01HAATSU.PDT"}, "report.pdf", "PDF を作るために読んだファイルです"},
      {{"--pdf", "report.pdf"}, "report.pdf", "PDF を作るために読んだファイルです"},
      {{"--pdf", "symlink.pdf", "01HAATSU.PDT"}, "symlink.pdf", "PDF を作るために読んだファイルです"},
      {{"--pdf", "form.pdf", "01HAATSU.PDT"}, "form.pdf", "PDF を作るために読んだファイルです"},
      {{"--pdf", "bundle.PDF", "01HAATSU.PDT"}, "bundle.PDF", "PDF を作るために読んだファイルです"},
      {{"--pdf", "picture.pdf", "01HAATSU.PDT"}, "picture.pdf", "PDF を作るために読んだファイルです"},
      // "DT_PATH", read for the title of a PDF of several reports.
      {{"--pdf", "dt.pdf"}, "dt.pdf", "PDF を作るために読んだファイルです"},
      {{"--pdf", "dt.pdf", "01HAATSU.PDT", "02X.PDT"}, "dt.pdf", "PDF を作るために読んだファイルです"},
      // The file written is the one the last link names: its name must be
      // a PDF's too.
      {{"--pdf", "dt_link.pdf"}, "dt_link.pdf", "リンクの先の名前が .pdf で終わっていません"},
      {{"--pdf", "dangling.pdf", "01HAATSU.PDT"}, "dangling.pdf", "リンクの先の名前が .pdf で終わっていません"},
      {{"--pdf", "chain.pdf", "01HAATSU.PDT"}, "chain.pdf", "リンクの先の名前が .pdf で終わっていません"},
      {{"--pdf", "loop.pdf", "01HAATSU.PDT"}, "loop.pdf", "リンクが循環しています"},
      // Paths that lead nowhere, said as the reports' reader says it; a
      // link is named only where one leads there.
      {{"--pdf", "01HAATSU.PDT/x.pdf", "01HAATSU.PDT"}, "01HAATSU.PDT/x.pdf", "パスの途中にフォルダでないものがあります", true},
      {{"--pdf", long_name, "01HAATSU.PDT"}, long_name.c_str(), "名前が長過ぎます", true},
      {{"--pdf", long_path, "01HAATSU.PDT"}, long_path.c_str(), "名前が長過ぎます"},
      {{"--pdf", "through.pdf", "01HAATSU.PDT"}, "through.pdf", "リンクをたどれません（パスの途中にフォルダでないものがあります）"},
      // What stands there is no file to replace.
      {{"--pdf", "null.pdf", "01HAATSU.PDT"}, "null.pdf", "通常のファイルではありません"},
      {{"--pdf", "pipe.pdf", "01HAATSU.PDT"}, "pipe.pdf", "通常のファイルではありません"},
      {{"--pdf", "folder.pdf", "01HAATSU.PDT"}, "folder.pdf", "通常のファイルではありません"},
      // Read-only, even for root.
      {{"--pdf", "readonly.pdf", "01HAATSU.PDT"}, "readonly.pdf", "書き込みが許されていないファイルです", true},
  };
  const std::map<std::string, std::string> before = f.snapshot();
  for (const Case& c : cases) {
    std::string command;
    for (const std::string& a : c.args) command += " " + a;
    SCOPED_TRACE(command);
    ProgramRun r = pdf_command(c.args, f.dir.path(), c.program);
    ASSERT_TRUE(r.exited);
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find(std::string("qdxview: ") + c.out + ": " + c.reason), std::string::npos) << r.err;
    EXPECT_EQ(f.snapshot(), before);
  }
  struct stat null;
  ASSERT_EQ(::stat("/dev/null", &null), 0);
  EXPECT_TRUE(S_ISCHR(null.st_mode));
}

TEST(ViewerPdfTarget, AWritableFileOfItsOwnIsReplaced) {
  TargetFolder f;
  ProgramRun r = run_program(qdxview_path(), {"--pdf", "older.pdf", "01HAATSU.PDT"}, f.dir.path());
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(f.dir.read("older.pdf").rfind("%PDF-", 0), 0u);
  EXPECT_NE(pdf_text(f.dir.file("older.pdf")).find("12.345"), std::string::npos);
}

// Under a file size limit the write fails with the system's reason; the
// older file stays and no temporary file is left beside it.
TEST(ViewerPdfTarget, AWritePastTheFileSizeLimitFailsLikeAnyOther) {
  TargetFolder f;
  const std::map<std::string, std::string> before = f.snapshot();
  ProgramRun r = run_program("/bin/sh", {"-c", "ulimit -f 4 && exec \"$0\" --pdf older.pdf 01HAATSU.PDT", qdxview_path()},
                             f.dir.path());
  ASSERT_TRUE(r.exited) << r.err;
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find("qdxview: older.pdf: "), std::string::npos) << r.err;
  EXPECT_NE(r.err.find(std::strerror(EFBIG)), std::string::npos) << r.err;
  EXPECT_EQ(f.snapshot(), before);
}

std::string bytes_of(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The identity, size and time of a file: what a write or a rename over it
// changes.
std::string stamp_of(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return "missing";
  return std::to_string(st.st_ino) + " " + std::to_string(st.st_size) + " " + std::to_string(st.st_mtim.tv_sec) + "." +
         std::to_string(st.st_mtim.tv_nsec);
}

// Every entry under a folder by its path from there (bytes as they are):
// its kind, and the bytes of a regular file.
std::map<std::string, std::string> tree(const std::string& folder) {
  std::map<std::string, std::string> all;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    const std::string name = e.path().lexically_relative(folder).string();
    if (e.is_symlink()) all[name] = "link to " + fs::read_symlink(e.path()).string();
    else if (e.is_regular_file()) all[name] = "file " + bytes_of(e.path().string());
    else all[name] = "kind " + std::to_string(static_cast<int>(e.status().type()));
  }
  return all;
}

// A report whose drawing shows a picture of noise, which makes a PDF of
// some megabytes; loaded as the command loads it.
struct LargePdfFolder {
  TempFolder dir;
  ReportFolders folders{{}};
  std::unique_ptr<LoadedDocument> doc;
  std::vector<const Page*> pages;
  LargePdfFolder() {
    dir.write("01A.PDT", report_fixture("一番", "$M0 一番の見出し\n$0                  D1.PZK\n$E\n"));
    dir.write("01AA.PZA", "D1.PZK\r\n46 28\r\nB  100  100  4000  4000 1 0\r\nNOISE.BMP\r\n$E\r\n");
    QImage noise(1200, 1200, QImage::Format_RGB32);
    std::uint32_t x = 12345;
    for (int y = 0; y < noise.height(); ++y)
      for (int c = 0; c < noise.width(); ++c) {
        x = x * 1103515245u + 12345u;
        noise.setPixel(c, y, x >> 8);
      }
    EXPECT_TRUE(noise.save(QString::fromStdString(dir.file("NOISE.BMP")), "BMP"));
    std::string why;
    doc = load_document(folders, std::make_shared<RunBudget>(), dir.file("01A.PDT"), why);
    EXPECT_TRUE(doc) << why;
    if (doc)
      for (const Page& p : doc->pages) pages.push_back(&p);
  }
  // The bytes of the temporary file beside `name`, when there is one.
  std::optional<std::string> temporary_beside(const std::string& name) const {
    for (const auto& e : fs::directory_iterator(dir.path()))
      if (e.path().filename().string().rfind(name + ".tmp", 0) == 0) return dir.read(e.path().filename().string());
    return std::nullopt;
  }
};

// The PDF goes to a file beside its target while its pages are painted
// (seen there before the end: the process never holds it whole), and takes
// the target's place, with the older file's mode, only once complete and
// allowed. A write that fails once part of the PDF is on disk, or the
// target refused on the second look (a file read while painting), leaves
// the older file as it was and no temporary file.
TEST(ViewerPdfTarget, ThePdfIsWrittenBesideItsTargetAndNothingIsLeftWhenItFails) {
  enum Failure { kNone, kRefusedAfterPainting, kWriteFailsMidway };
  for (Failure failure : {kNone, kRefusedAfterPainting, kWriteFailsMidway}) {
    SCOPED_TRACE(failure);
    LargePdfFolder f;
    ASSERT_FALSE(f.pages.empty());
    f.dir.write("older.pdf", "an older file");
    ASSERT_EQ(::chmod(f.dir.file("older.pdf").c_str(), 0640), 0);
    const std::map<std::string, std::string> before = tree(f.dir.path());
    std::optional<std::string> seen;  // the temporary file, part-way
    int asked = 0;
    const FilesRead files_read = [&]() -> std::set<std::string> {
      if (++asked == 1 || failure == kWriteFailsMidway) return {};
      seen = f.temporary_beside("older.pdf");
      if (failure == kRefusedAfterPainting) return {f.dir.file("older.pdf")};
      return {};
    };
    // The disk is full once half a megabyte of the PDF is on it.
    qdx::fs::ScopedWriteFault fault([&](const std::string&) {
      if (failure != kWriteFailsMidway) return false;
      std::optional<std::string> now = f.temporary_beside("older.pdf");
      if (!now || now->size() < 500000) return false;
      seen = std::move(now);
      return true;
    });
    QString error;
    const bool written = write_pdf(f.dir.file("older.pdf"), f.pages, QStringLiteral("一番"), files_read, error);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->rfind("%PDF-", 0), 0u);
    EXPECT_GT(seen->size(), 500000u);
    if (failure == kNone) {
      ASSERT_TRUE(written) << error.toStdString();
      EXPECT_EQ(asked, 2);
      std::map<std::string, std::string> expected = before;
      expected["older.pdf"] = "file " + f.dir.read("older.pdf");
      EXPECT_EQ(tree(f.dir.path()), expected);
      EXPECT_TRUE(f.dir.read("older.pdf") == *seen);
      EXPECT_NE(pdf_text(f.dir.file("older.pdf")).find("一番の見出し"), std::string::npos);
      struct stat st;
      ASSERT_EQ(::stat(f.dir.file("older.pdf").c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & 07777, 0640u);
      continue;
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(error.toStdString(), failure == kRefusedAfterPainting
                                       ? std::string("PDF を作るために読んだファイルです")
                                       : "PDF を書き込めません（" + std::string(std::strerror(ENOSPC)) + "）");
    EXPECT_EQ(tree(f.dir.path()), before);
  }
}

// Names in CP932, the encoding of every file name the system writes: the
// PDF goes to the file of exactly those bytes, and nothing else is made or
// changed, also where the name read as UTF-8 would be another file's.
TEST(ViewerPdfTarget, ThePdfGoesToTheFileOfTheBytesNamed) {
  TempFolder dir;
  dir.write("01A.PDT", report_fixture("一番", "$M0 一番の見出し\n$E\n"));
  const std::string report = text::to_cp932("報告.pdf"), result = text::to_cp932("結果.pdf"),
                    folder = text::to_cp932("結果");
  // The name those bytes give when read as UTF-8, as a report of its own.
  const std::string misread = QString::fromStdString(report).toStdString();
  ASSERT_NE(misread, report);
  dir.write(misread, report_fixture("別の帳票", "$M0 別の見出し\n$E\n"));
  fs::create_directory(dir.file(folder));
  struct Case {
    std::vector<std::string> args;
    std::string written;  // the one entry made or replaced
    const char* heading;  // in its PDF
  } cases[] = {
      {{"--pdf", report, "01A.PDT"}, report, "一番の見出し"},
      // A second name is a second file.
      {{"--pdf", result, "01A.PDT"}, result, "一番の見出し"},
      // The report of the misread name is read, not written.
      {{"--pdf", report, misread}, report, "別の見出し"},
      {{"--pdf", folder + "/" + report, "01A.PDT"}, folder + "/" + report, "一番の見出し"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(text::from_cp932(c.written));
    std::map<std::string, std::string> expected = tree(dir.path());
    ProgramRun r = run_program(qdxview_path(), c.args, dir.path());
    ASSERT_TRUE(r.exited);
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const std::string pdf = dir.read(c.written);
    EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
    expected[c.written] = "file " + pdf;
    EXPECT_EQ(tree(dir.path()), expected);
    EXPECT_NE(pdf_text(dir.file(c.written)).find(c.heading), std::string::npos);
  }
}

// OUT a link to a PDF's name that is yet to be made: the PDF is made there
// and the link stays.
TEST(ViewerPdfTarget, ALinkToANewPdfsNameMakesThatFile) {
  TempFolder dir;
  dir.write("01A.PDT", report_fixture("一番", "$M0 一番の見出し\n$E\n"));
  fs::create_directory(dir.file("sub"));
  fs::create_symlink("sub/made.pdf", dir.file("out.pdf"));
  ProgramRun r = run_program(qdxview_path(), {"--pdf", "out.pdf", "01A.PDT"}, dir.path());
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_TRUE(fs::is_symlink(dir.file("out.pdf")));
  EXPECT_EQ(fs::read_symlink(dir.file("out.pdf")), "sub/made.pdf");
  EXPECT_NE(pdf_text(dir.file("sub/made.pdf")).find("一番の見出し"), std::string::npos);
}

// One file, one answer, whichever way its path is spelt, for "--pdf" (in
// the folder) and "PDF保存" (the same path from the root, as the dialog
// gives it): a file named ".pdf" is a name ending in ".pdf", the hidden
// file ".pdf" of the folder, also through a link to it; a path ending in
// "/", "." or ".." names a folder, whatever stands there or not, and is
// refused before anything is written.
TEST(ViewerPdfTarget, EverySpellingOfOneFileGetsOneAnswer) {
  TempFolder dir;
  dir.write("01A.PDT", report_fixture("一番", "$M0 一番の見出し\n$E\n"));
  fs::create_directory(dir.file("sub"));
  dir.write("old.pdf", "an older file");
  fs::create_symlink(".pdf", dir.file("link.pdf"));
  fs::create_symlink("new/", dir.file("folder_link.pdf"));
  const char* folder_name = "の名前がファイルの名前で終わっていません（/、.、.. で終わる名前はフォルダを指します）";
  const std::string out_folder = std::string("出力先") + folder_name;
  struct Case {
    std::string path;       // from the folder, or from the root
    const char* refusal;    // empty: the PDF is written to ".pdf"
    bool program = false;   // "--pdf" run as the program
  };
  const std::string reason_link = std::string("リンクの先") + folder_name;
  const std::vector<Case> cases = {
      {".pdf", "", true},
      {"./.pdf", ""},
      {"sub/../.pdf", ""},
      {"sub/.././/.pdf", ""},
      {dir.file(".pdf"), ""},
      {"link.pdf", ""},
      {"out.pdf/", out_folder.c_str(), true},
      {"old.pdf/", out_folder.c_str()},
      {".pdf/", out_folder.c_str()},
      {"sub/", out_folder.c_str()},
      {"sub/..", out_folder.c_str()},
      {"sub/.", out_folder.c_str()},
      {".", out_folder.c_str()},
      {"..", out_folder.c_str()},
      {dir.path() + "/", out_folder.c_str()},
      {"folder_link.pdf", reason_link.c_str()},
      {"pdf", "出力先の名前が .pdf で終わっていません"},
      {"sub/pdf", "出力先の名前が .pdf で終わっていません"},
  };
  ViewerWindow window(dir.path());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    fs::remove(dir.file(".pdf"));
    const std::map<std::string, std::string> before = tree(dir.path());
    const std::string from_root = c.path.front() == '/' ? c.path : dir.path() + "/" + c.path;
    auto written = [&] {
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir.file(".pdf"))));
      std::map<std::string, std::string> expected = before;
      expected[".pdf"] = "file " + dir.read(".pdf");
      EXPECT_EQ(tree(dir.path()), expected);
      EXPECT_NE(pdf_text(dir.file(".pdf")).find("一番の見出し"), std::string::npos);
      fs::remove(dir.file(".pdf"));
    };
    ProgramRun r = pdf_command({"--pdf", c.path, "01A.PDT"}, dir.path(), c.program);
    ASSERT_TRUE(r.exited);
    ui::ScriptedDialogs dialogs;
    if (*c.refusal == 0) {
      EXPECT_EQ(r.exit_code, 0) << r.err;
      written();
      dialogs.files.push_back(from_root);
      window.save_pdf();
      EXPECT_TRUE(dialogs.messages.empty());
      written();
      continue;
    }
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find("qdxview: " + c.path + ": " + c.refusal), std::string::npos) << r.err;
    EXPECT_EQ(tree(dir.path()), before);
    dialogs.files.push_back(from_root);
    window.save_pdf();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, from_root + " に保存できません。\n" + c.refusal);
    EXPECT_EQ(tree(dir.path()), before);
  }
}

// The font files the PDF's glyphs come from, as fontconfig finds the
// faces the viewer asks for, are no place for it, through a link to
// either. Run as a user who could not write the fonts anyway.
TEST(ViewerPdfTarget, TheFontFilesAreNoPlaceForThePdf) {
  TempFolder dir;
  fs::permissions(dir.path(), fs::perms::all);
  dir.write("01A.PDT", report_fixture("一番", "$M0 一番の見出し\n$E\n"));
  for (const char* face : {"Noto Sans CJK JP", "Noto Sans CJK JP:bold", "Noto Sans Mono CJK JP"}) {
    SCOPED_TRACE(face);
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(face));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcChar8* file = nullptr;
    ASSERT_TRUE(match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch);
    const std::string font = reinterpret_cast<const char*>(file);
    FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    fs::remove(dir.file("font.pdf"));
    fs::create_symlink(font, dir.file("font.pdf"));
    const std::string before = stamp_of(font);
    ProgramRun r = run_unprivileged(qdxview_path(), {"--pdf", "font.pdf", "01A.PDT"}, dir.path());
    ASSERT_TRUE(r.exited) << r.err;
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find("qdxview: font.pdf: PDF の字形を取り得るフォントのファイルです"), std::string::npos) << r.err;
    EXPECT_TRUE(fs::is_symlink(dir.file("font.pdf")));
    EXPECT_EQ(stamp_of(font), before);
  }
}

}  // namespace
}  // namespace qdx::view::testing
