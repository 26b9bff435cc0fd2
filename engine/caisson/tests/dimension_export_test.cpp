#include "engine/caisson/dimension_export.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/caisson/tests/block_fixture.h"
#include "engine/run/tests/run_fixture.h"
#include "platform/text/c_text.h"
#include "platform/text/cp932.h"

namespace qdx::engine {
namespace {

using testing::box_caisson;
using text::sj;
using text::to_cp932;
using Lines = std::vector<std::string>;

const char kMissingNotice[] =
    "寸法図|DXF変換プログラム (Vectrel.exe) がプログラムフォルダにありません。\n"
    "寸法図のDXFファイルは作成されません。";

std::string failed_notice(const std::string& blocks) {
  return "寸法図|DXF変換プログラム (Vectrel.exe) が正常に終了しませんでした。\nブロック " + blocks +
         " の寸法図のDXFファイルは作成されていない可能性があります。";
}

// Stands in for the converter: what it was given at each call.
struct RecordingConverter : DxfConverter {
  const qdx::testing::TempFolder* dir = nullptr;
  Conversion answer = Conversion::Done;
  Lines folders, controls, plots;
  Conversion convert(const std::string& folder) override {
    folders.push_back(folder);
    controls.push_back(dir->read("DXF_CONV.TMP"));
    plots.push_back(dir->read("寸法図.PLT"));
    return answer;
  }
};

// Caissons in blocks B and E (slots 1 and 4) of different sizes, a polygon
// block in A; the document "試験表" in the run's folder.
struct ExportRun : testing::RunInFolder {
  Run& r = *run;
  testing::Captured captured;
  RecordingConverter recorder;
  ExportRun() {
    recorder.dir = &dir;
    r.blocks.block[0].block_type = 1;
    put(1, box_caisson(10, 8, 6, 2, 1));
    put(4, box_caisson(18, 12, 14.8, 4, 3));
    testing::write_data_path(dir, "試験表");
  }
  void put(int slot, const CaissonPart& c) {
    r.blocks.block[slot].block_type = c.block_type;
    r.blocks.block[slot].caisson = c;
  }
  int export_with(DxfConverter& converter) {
    return testing::ending_status([&] { write_sunpou_dxf(r, converter); });
  }
  std::string control(int number) const {
    return "0.000000\r\n0.000000\r\n" + std::string(sj("ＭＳ ゴシック")) + "\r\n" + sj("寸法図.PLT") + "\r\n" +
           to_cp932(dir.path() + "/試験表") + sj("-寸法図") + std::to_string(number) + ".DXF";
  }
};

TEST(DimensionExport, ConvertsEachBlockInSlotOrderInTheProgramFolder) {
  ExportRun t;
  EXPECT_EQ(t.export_with(t.recorder), 99);
  EXPECT_EQ(t.recorder.folders, (Lines{t.dir.path(), t.dir.path()}));
  // Line 5 without a line end: the CP932 bytes of the base ("表" ends in
  // 0x5C), then the block's number from 1.
  EXPECT_EQ(t.recorder.controls, (Lines{t.control(2), t.control(5)}));
  ASSERT_EQ(t.recorder.plots.size(), 2u);
  EXPECT_NE(t.recorder.plots[0], t.recorder.plots[1]);
  // Both files hold block E afterwards.
  EXPECT_EQ(t.dir.read("DXF_CONV.TMP"), t.control(5));
  EXPECT_EQ(t.dir.read("寸法図.PLT"), t.recorder.plots[1]);
  EXPECT_TRUE(t.captured.messages.empty());
}

TEST(DimensionExport, NoBlockToDrawStillReadsTheDataPath) {
  for (bool data_path : {true, false}) {
    ExportRun t;
    t.r.blocks.block[1].block_type = t.r.blocks.block[4].block_type = -1;
    if (!data_path) std::filesystem::remove(t.dir.file("DT_PATH"));
    EXPECT_EQ(t.export_with(t.recorder), data_path ? 99 : -1);
    EXPECT_TRUE(t.recorder.folders.empty());
    EXPECT_FALSE(t.dir.exists("寸法図.PLT"));
    EXPECT_FALSE(t.dir.exists("DXF_CONV.TMP"));
    EXPECT_EQ(t.captured.messages,
              data_path ? Lines{} : Lines{"error|データパスファイル[DT_PATH]がオープンできません。"});
  }
}

TEST(DimensionExport, ConverterTroubleIsToldOncePerRun) {
  struct Case {
    Conversion answer;
    Lines messages;
  };
  const Case cases[] = {{Conversion::Done, {}},
                        {Conversion::Missing, {kMissingNotice}},
                        {Conversion::Failed, {failed_notice("B, E")}}};
  for (const Case& k : cases) {
    ExportRun t;
    t.recorder.answer = k.answer;
    EXPECT_EQ(t.export_with(t.recorder), 99);
    EXPECT_EQ(t.recorder.folders.size(), 2u);
    EXPECT_EQ(t.captured.messages, k.messages);
  }
}

TEST(DimensionExport, FileThatCannotBeCreatedEndsTheRun) {
  for (const char* name : {"寸法図.PLT", "DXF_CONV.TMP"}) {
    ExportRun t;
    std::filesystem::create_directory(t.dir.file(name));  // in the way of the file
    EXPECT_EQ(t.export_with(t.recorder), -1) << name;
    EXPECT_TRUE(t.recorder.folders.empty()) << name;
    EXPECT_EQ(t.captured.messages,
              Lines{"error|ファイル (" + std::string(name) + ") が作成できません。\n計算を中止します。"});
  }
}

// Stand-in converters: shell scripts in the program folder.
void put_script(const qdx::testing::TempFolder& dir, const std::string& name, const std::string& body,
                mode_t mode = 0755) {
  dir.write(name, "#!/bin/sh\n" + body);
  ::chmod(dir.file(name).c_str(), mode);
}

std::string fake_child() { return std::string("\"") + QDX_FAKE_CHILD + "\""; }

TEST(VectrelConverter, FoundWithoutRegardToCaseAndRunInTheProgramFolderWithoutArguments) {
  ExportRun t;
  put_script(t.dir, "vectrel.EXE", "pwd -P >> converter_ran.txt\necho \"$#\" >> converter_ran.txt\n");
  VectrelConverter converter(10000);
  EXPECT_EQ(t.export_with(converter), 99);
  const std::string folder = std::filesystem::canonical(t.dir.path()).string();
  EXPECT_EQ(t.dir.read("converter_ran.txt"), folder + "\n0\n" + folder + "\n0\n");
  EXPECT_TRUE(t.captured.messages.empty());
}

TEST(VectrelConverter, OutcomeOfOneRun) {
  struct Case {
    const char* what;
    std::string body;  // empty: no converter at all
    mode_t mode;
    Conversion outcome;
  };
  const Case cases[] = {
      {"ends with 0", "exec " + fake_child() + " exit 0\n", 0755, Conversion::Done},
      {"ends with 3", "exec " + fake_child() + " exit 3\n", 0755, Conversion::Failed},
      {"crashes", "exec " + fake_child() + " crash\n", 0755, Conversion::Failed},
      {"cannot be started", "exit 0\n", 0644, Conversion::Failed},
      {"missing", "", 0755, Conversion::Missing},
  };
  for (const Case& k : cases) {
    qdx::testing::TempFolder dir;
    if (!k.body.empty()) put_script(dir, "Vectrel.exe", k.body, k.mode);
    EXPECT_EQ(VectrelConverter(10000).convert(dir.path()), k.outcome) << k.what;
  }
}

TEST(VectrelConverter, HangingConverterIsEndedAndTheNextBlockGoesOn) {
  ExportRun t;
  // Hangs the first time only.
  put_script(t.dir, "Vectrel.exe",
             "if [ -f hung_once ]; then exit 0; fi\n: > hung_once\nexec " + fake_child() + " sleep 20000\n");
  VectrelConverter converter(300);
  EXPECT_EQ(t.export_with(converter), 99);
  EXPECT_EQ(t.captured.messages, Lines{failed_notice("B")});
  EXPECT_EQ(t.dir.read("DXF_CONV.TMP"), t.control(5));
}

// A converter that hangs after starting a program of its own: at the
// time-out both end, so that nothing holds the files the engine handed down
// (its standard output and error; here a pipe, at its end as soon as the
// call returns).
TEST(VectrelConverter, AtTheTimeOutWhatTheConverterStartedEndsWithIt) {
  qdx::testing::TempFolder dir;
  int pipe_fds[2];
  ASSERT_EQ(::pipe2(pipe_fds, O_CLOEXEC | O_NONBLOCK), 0);
  ::fcntl(pipe_fds[1], F_SETFD, 0);  // the write end is handed down
  put_script(dir, "Vectrel.exe",
             fake_child() + " sleep 100000 &\necho $! > grandchild\nexec " + fake_child() + " sleep 100000\n");
  EXPECT_EQ(VectrelConverter(1000).convert(dir.path()), Conversion::Failed);
  ::close(pipe_fds[1]);
  char byte;
  const ssize_t got = ::read(pipe_fds[0], &byte, 1);
  ::close(pipe_fds[0]);
  ASSERT_TRUE(dir.exists("grandchild"));
  EXPECT_EQ(got, 0) << "the pipe is still held open";
  if (got != 0) ::kill(std::stoi(dir.read("grandchild")), SIGKILL);
}

}  // namespace
}  // namespace qdx::engine
