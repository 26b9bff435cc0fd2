// Where "qdxview --pdf OUT" may write: OUT forgotten or mistaken for an
// input, devices, pipes, read-only files and other names of the files read
// (the document, its form, its drawing bundle, the picture a drawing
// shows) are refused with a message naming OUT and nothing in the folder
// changes; a write past the file size limit fails like any other.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QImage>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/fs/tests/temp_folder.h"
#include "platform/text/cp932.h"
#include "viewer/tests/viewer_run.h"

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
    fs::create_symlink("/dev/null", dir.file("null.pdf"));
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

TEST(ViewerPdfTarget, AnOutThatIsNoPlaceForThePdfIsRefusedAndNothingChanges) {
  TargetFolder f;
  struct Case {
    std::vector<std::string> args;
    const char* out;     // named in the message
    const char* reason;  // why it is refused
  } cases[] = {
      // The output forgotten: the report itself became OUT.
      {{"--pdf", "01HAATSU.PDT"}, "01HAATSU.PDT", "出力先の名前が .pdf で終わっていません"},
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
      // What stands there is no file to replace.
      {{"--pdf", "null.pdf", "01HAATSU.PDT"}, "null.pdf", "通常のファイルではありません"},
      {{"--pdf", "pipe.pdf", "01HAATSU.PDT"}, "pipe.pdf", "通常のファイルではありません"},
      {{"--pdf", "folder.pdf", "01HAATSU.PDT"}, "folder.pdf", "通常のファイルではありません"},
      // Read-only, even for root.
      {{"--pdf", "readonly.pdf", "01HAATSU.PDT"}, "readonly.pdf", "書き込みが許されていないファイルです"},
  };
  const std::map<std::string, std::string> before = f.snapshot();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[1] + (c.args.size() > 2 ? " " + c.args[2] : std::string()));
    ProgramRun r = run_program(qdxview_path(), c.args, f.dir.path());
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

}  // namespace
}  // namespace qdx::view::testing
