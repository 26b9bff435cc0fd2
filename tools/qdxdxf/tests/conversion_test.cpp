// The converter as the plot writers start it: the job in its current
// folder, the plot file, the drawing, and for every fault exit code 1, a
// message naming the file and line, and no drawing under the target name.
#include "tools/qdxdxf/conversion.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/fs/names.h"
#include "platform/fs/tests/temp_folder.h"
#include "platform/fs/write_fault.h"
#include "platform/process/child_process.h"
#include "platform/text/cp932.h"
#include "tools/qdxdxf/tests/dxf_readback.h"
#include "tools/qdxdxf/tests/plot_fixtures.h"

namespace qdx::dxfconv {
namespace {

using qdx::testing::TempFolder;
using testing::dimension_plot;
using testing::plot_text;
using testing::section_plot;
using text::to_cp932;

// The engine's job: a bare plot name, the last line without a line end.
std::string engine_job(const std::string& dxf_utf8) {
  return to_cp932("0.000000\r\n0.000000\r\nＭＳ ゴシック\r\n寸法図.PLT\r\n" + dxf_utf8);
}

struct ConverterRun {
  int exit_code = -1;
  std::string errors;
};

// The installed converter, started as the programs start it: by absolute
// path, without arguments, in the folder of its job.
ConverterRun run_converter(const std::string& folder, const char* name = "Vectrel.exe") {
  process::ChildProcess child;
  child.capture_stderr(true);
  ConverterRun r;
  if (!child.start(std::string(QDX_PROGRAM_DIR) + "/" + name, {}, folder)) return r;
  while (child.poll() == process::ChildState::Running) r.errors += child.read_stderr();
  r.errors += child.read_stderr();
  if (child.state() == process::ChildState::Exited) r.exit_code = child.exit_code();
  return r;
}

std::vector<std::string> files_in(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(Converter, TheInstalledNameConvertsTheDimensionDrawingBesideTheDocument) {
  TempFolder dir;
  std::filesystem::create_directory(dir.file("文書"));
  dir.write("寸法図.PLT", plot_text(dimension_plot()));
  dir.write("DXF_CONV.TMP", engine_job(dir.file("文書/試験表-寸法図1.DXF")));
  const ConverterRun r = run_converter(dir.path());
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.errors, "");
  EXPECT_EQ(files_in(dir.file("文書")), std::vector<std::string>{"試験表-寸法図1.DXF"});
  qdx::testing::DxfContent c;
  ASSERT_TRUE(qdx::testing::read_dxf(dir.file("文書/試験表-寸法図1.DXF"), c));
  ASSERT_EQ(c.lines.size(), 3u);
  EXPECT_EQ(c.lines[2].x2, 55.749998);
  EXPECT_EQ(c.lines[2].layer, to_cp932("ブロック形状"));
}

// The names in the job are matched as the system's programs match names:
// without regard to case. An older drawing is replaced, not doubled.
TEST(Converter, NamesMatchWithoutRegardToCase) {
  TempFolder dir;
  dir.write("寸法図.plt", plot_text(section_plot()));
  dir.write("out.dxf", "old");
  dir.write("dxf_conv.tmp", engine_job("OUT.DXF"));
  const ConversionOutcome out = convert_in(dir.path());
  EXPECT_TRUE(out.written) << out.message;
  EXPECT_EQ(files_in(dir.path()), (std::vector<std::string>{"dxf_conv.tmp", "out.dxf", "寸法図.plt"}));
  EXPECT_NE(dir.read("out.dxf"), "old");
}

TEST(Converter, BadInputEndsWithCodeOneAndItsPlaceAndLeavesTheOldDrawing) {
  struct Case {
    const char* what;
    std::string control;  // empty: no control file
    std::string plot;     // empty: no plot file
    std::string message;  // the file and line named
  };
  const std::string plot = plot_text(section_plot());  // 33 lines
  const std::string job = engine_job("drawing.DXF");
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string p = plot;
    p.replace(p.find(from), from.size(), to);
    return p;
  };
  const Case cases[] = {
      {"no control file", "", plot, "DXF_CONV.TMP: "},
      {"a control file of four lines", job.substr(0, job.rfind('\n') + 1), plot, "DXF_CONV.TMP:5: "},
      {"no plot file", job, "", "寸法図.PLT: "},
      {"a cut plot file", job, plot.substr(0, plot.size() - 20), "寸法図.PLT:33: "},
      {"an unknown record letter", job, replaced("VJ0,3", "VX0,3"), "寸法図.PLT:33: "},
      {"a number out of range", job, replaced("DL0,3,-1,-1,-1,80,20", "DL0,3,-1,-1,-1,8E+9,20"), "寸法図.PLT:30: "},
      {"a target folder that does not exist", engine_job("no/such/drawing.DXF"), plot, "no/such/drawing.DXF: "},
      {"a target folder that is a file", engine_job("drawing.DXF/x.DXF"), plot, "drawing.DXF/x.DXF: "},
  };
  for (const Case& k : cases) {
    TempFolder dir;
    if (!k.control.empty()) dir.write("DXF_CONV.TMP", k.control);
    if (!k.plot.empty()) dir.write("寸法図.PLT", k.plot);
    dir.write("drawing.DXF", "old drawing");
    const std::vector<std::string> before = files_in(dir.path());
    const ConverterRun r = run_converter(dir.path());
    EXPECT_EQ(r.exit_code, 1) << k.what;
    EXPECT_EQ(r.errors.rfind("qdxdxf: " + dir.file(k.message), 0), 0u) << k.what << ": " << r.errors;
    EXPECT_TRUE(r.errors.ends_with("\n")) << k.what;
    EXPECT_EQ(dir.read("drawing.DXF"), "old drawing") << k.what;
    EXPECT_EQ(files_in(dir.path()), before) << k.what;
  }
}

// A write that fails on the way (a full disk) leaves the old drawing and no
// temporary file.
TEST(Converter, AFailingWriteLeavesTheOldDrawing) {
  TempFolder dir;
  dir.write("寸法図.PLT", plot_text(section_plot()));
  dir.write("DXF_CONV.TMP", engine_job("drawing.DXF"));
  dir.write("drawing.DXF", "old drawing");
  fs::ScopedWriteFault fault([](const std::string& path) { return path.ends_with("drawing.DXF"); });
  const ConversionOutcome out = convert_in(dir.path());
  EXPECT_FALSE(out.written);
  EXPECT_EQ(out.message.rfind(dir.file("drawing.DXF") + ": ", 0), 0u) << out.message;
  EXPECT_TRUE(out.message.ends_with("(No space left on device)。")) << out.message;
  EXPECT_EQ(dir.read("drawing.DXF"), "old drawing");
  EXPECT_EQ(files_in(dir.path()), (std::vector<std::string>{"DXF_CONV.TMP", "drawing.DXF", "寸法図.PLT"}));
}

// Under a file size limit (`ulimit -f`) the write fails instead of ending
// the converter by SIGXFSZ: the system's reason on standard error, the old
// drawing kept, no temporary file left.
TEST(Converter, AWritePastTheFileSizeLimitIsReportedLikeAnyFailedWrite) {
  TempFolder dir;
  dir.write("寸法図.PLT", plot_text(section_plot()));
  dir.write("DXF_CONV.TMP", engine_job("drawing.DXF"));
  dir.write("drawing.DXF", "old drawing");
  process::ChildProcess child;
  child.capture_stderr(true);
  // 512 bytes, less than any drawing.
  ASSERT_TRUE(child.start("/bin/sh", {"-c", "ulimit -f 1 && exec \"$0\"", std::string(QDX_PROGRAM_DIR) + "/Vectrel.exe"},
                          dir.path()));
  std::string errors;
  while (child.poll() == process::ChildState::Running) errors += child.read_stderr();
  errors += child.read_stderr();
  ASSERT_EQ(child.state(), process::ChildState::Exited) << "signal " << child.term_signal();
  EXPECT_EQ(child.exit_code(), 1);
  EXPECT_EQ(errors, "qdxdxf: " + dir.file("drawing.DXF") + ": DXF ファイルを書き込めません (File too large)。\n");
  EXPECT_EQ(dir.read("drawing.DXF"), "old drawing");
  EXPECT_EQ(files_in(dir.path()), (std::vector<std::string>{"DXF_CONV.TMP", "drawing.DXF", "寸法図.PLT"}));
}

// A mistaken target is refused with the reason, before anything is written:
// the job's own files under any name, what is no regular file, and what the
// system refuses, with the system's reason.
TEST(Converter, ATargetThatCannotBeADrawingIsRefusedWithTheReason) {
  struct Case {
    const char* what;
    std::string target;
    std::string reason;
    bool twin = false;      // a file "Plot.Dxf" beside the plot "PLOT.DXF"
    std::string named = {};  // the file the message names, when not the target as written
  };
  const Case cases[] = {
      {"the plot, its name in other case", "plot.dxf", "プロットファイルと同じファイルには書き込めません。", false,
       "PLOT.DXF"},
      {"the plot, by another name", "link.DXF", "プロットファイルと同じファイルには書き込めません。"},
      {"a name that differs from the plot's in case only", "Plot.Dxf", "プロットファイルと同じファイルには書き込めません。",
       true},
      {"the control file, through a symbolic link", "job.DXF", "DXF_CONV.TMP と同じファイルには書き込めません。"},
      {"a folder", "folder.DXF", "同じ名前のフォルダがあります。"},
      {"a FIFO", "fifo.DXF", "通常のファイルではありません (装置、FIFO など)。"},
      {"a read-only file", "read-only.DXF", "DXF ファイルを書き込めません (Permission denied)。"},
      {"a folder that does not exist", "no/such.DXF", "DXF ファイルを書き込めません (No such file or directory)。"},
  };
  for (const Case& k : cases) {
    TempFolder dir;
    const std::string plot = plot_text(section_plot());
    dir.write("PLOT.DXF", plot);
    if (k.twin) dir.write("Plot.Dxf", "another file");
    dir.write("DXF_CONV.TMP", to_cp932("0\r\n0\r\nF\r\nPLOT.DXF\r\n" + k.target));
    ASSERT_EQ(::link(dir.file("PLOT.DXF").c_str(), dir.file("link.DXF").c_str()), 0);
    ASSERT_EQ(::symlink("DXF_CONV.TMP", dir.file("job.DXF").c_str()), 0);
    std::filesystem::create_directory(dir.file("folder.DXF"));
    ASSERT_EQ(::mkfifo(dir.file("fifo.DXF").c_str(), 0644), 0);
    dir.write("read-only.DXF", "old");
    ::chmod(dir.file("read-only.DXF").c_str(), 0444);
    const std::vector<std::string> before = files_in(dir.path());
    const ConversionOutcome out = convert_in(dir.path());
    EXPECT_FALSE(out.written) << k.what;
    EXPECT_EQ(out.message, dir.file(k.named.empty() ? k.target : k.named) + ": " + k.reason) << k.what;
    EXPECT_EQ(dir.read("PLOT.DXF"), plot) << k.what;
    if (k.twin) {
      EXPECT_EQ(dir.read("Plot.Dxf"), "another file") << k.what;
    }
    EXPECT_EQ(dir.read("read-only.DXF"), "old") << k.what;
    EXPECT_EQ(files_in(dir.path()), before) << k.what;
  }
}

// A name as long as the file system takes is written, the temporary file
// beside it notwithstanding; its length counts in UTF-8, as stored.
TEST(Converter, TheLongestTargetNamesAreWritten) {
  std::string kanji;
  for (int i = 0; i < 83; ++i) kanji += "設";  // 249 bytes of UTF-8, 166 of CP932
  for (const std::string& name : {std::string(246, 'a') + ".DXF", std::string(251, 'b') + ".DXF", kanji + "2.DXF"}) {
    TempFolder dir;
    dir.write("寸法図.PLT", plot_text(section_plot()));
    dir.write("DXF_CONV.TMP", engine_job(name));
    dir.write(name, "old drawing");
    const ConversionOutcome out = convert_in(dir.path());
    EXPECT_TRUE(out.written) << name.size() << ": " << out.message;
    EXPECT_NE(dir.read(name), "old drawing");
    std::vector<std::string> expected{"DXF_CONV.TMP", "寸法図.PLT", name};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(files_in(dir.path()), expected);
  }
}

}  // namespace
}  // namespace qdx::dxfconv
