// "ブロック構成点の取り出し(&D)" with a stand-in converter: the files it
// finds, the end it reports for each way it ends, a converter that is
// missing or cannot start, files that cannot be written, and the DXF name of
// an untitled document.
#include "main/section/dxf_export.h"

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "main/app/tests/app_fixture.h"
#include "main/datastore/block_outline.h"
#include "main/datastore/document_state.h"
#include "main/section/install.h"
#include "main/section/plot_file.h"
#include "main/section/section_view.h"
#include "platform/text/cp932.h"

namespace qdx::section {
namespace {

class DxfExportTest : public app::testing::AppTest {
 protected:
  void SetUp() override {
    section_view() = SectionView{};
    load([](app::Form1& f) { install(f); });
    dxf_converter_timeout_ms = 20000;
  }
  void TearDown() override { dxf_converter_timeout_ms = 10 * 60 * 1000; }

  void converter(const std::string& body, const char* name = "Vectrel.EXE") {
    folder.write(name, "#!/bin/sh\n" + body + "\n");
    ::chmod(folder.file(name).c_str(), 0755);
  }
  // The real runner: the stand-in script runs.
  void export_with_real_runner() {
    ui::set_runner(nullptr);
    export_blocks();
  }
  void export_blocks() {
    ui::MenuItem& entry = form->menu("mnuFileBlkXY");
    EXPECT_EQ(entry.caption(), "ブロック構成点の取り出し(&D)");
    entry.click();
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const auto& m : dialogs.messages) out.push_back(m.text);
    return out;
  }
  std::string control_line(int i) {
    std::string t = text::from_cp932(folder.read(kDxfControlFileName));
    size_t from = 0;
    for (int k = 0; k < i; ++k) from = t.find("\r\n", from) + 2;
    return t.substr(from, t.find("\r\n", from) - from);
  }
};

TEST_F(DxfExportTest, TheConverterFindsItsJobAndExitCodesZeroAndOneEndAlike) {
  data::BlocksData& b = data::design_data().blocks;
  b.block_table[0].block_type = 1;
  b.block_table[0].polygon.ref_x = 1, b.block_table[0].polygon.ref_y = -5;
  b.block_table[0].polygon.vertex_x[0] = 2, b.block_table[0].polygon.vertex_y[0] = 3;
  data::subSetBlkPts(b, 0);
  data::subSetBlkLabelPos(b, 0);
  converter("cp DXF_CONV.TMP seen.tmp; exit 0");
  export_with_real_runner();
  ASSERT_EQ(texts(), std::vector<std::string>{"DXF-Make END"});
  EXPECT_EQ(dialogs.messages[0].icon, ui::Icon::None);
  EXPECT_EQ(dialogs.messages[0].title, ui::application_title());
  const std::string plot = folder.file("重力式防波堤断面図.PLT");
  EXPECT_EQ(folder.read("seen.tmp"), text::to_cp932("0.000000\r\n0.000000\r\nＭＳ ゴシック\r\n" + plot +
                                                    "\r\n-断面図.DXF\r\n"));
  const std::string written = folder.read("重力式防波堤断面図.PLT");
  EXPECT_EQ(written.substr(0, 20), text::to_cp932("重力式係船岸断面図") + "\r\n");
  EXPECT_NE(written.find("\r\nDL0,1,-1,-1,-1,20,20,20,50\r\n"), std::string::npos);
  EXPECT_NE(written.find(text::to_cp932("LY7,0,25,20,ブロック形状T\r\n")), std::string::npos);
  EXPECT_TRUE(written.ends_with("\r\nVJ0,1,-1,-1,-1,29,34,2,2,0,0,A\r\n"));

  converter("exit 1");
  dialogs.messages.clear();
  export_with_real_runner();
  EXPECT_EQ(texts(), std::vector<std::string>{"DXF-Make END"});
}

TEST_F(DxfExportTest, EveryOtherEndIsReported) {
  converter("exit 3");
  export_with_real_runner();
  converter("sleep 5");
  dxf_converter_timeout_ms = 300;
  export_with_real_runner();
  converter("exit 0", "vectrel");  // without the extension, another case
  std::filesystem::remove(folder.file("Vectrel.EXE"));
  dxf_converter_timeout_ms = 20000;
  export_with_real_runner();
  EXPECT_EQ(texts(), (std::vector<std::string>{"Vectrel.EXE が異常終了しました。",
                                               "Vectrel.EXE が制限時間内に終了しないため、終了させました。",
                                               "DXF-Make END"}));
  EXPECT_EQ(dialogs.messages[0].icon, ui::Icon::Exclamation);
  EXPECT_TRUE(form->enabled());
}

TEST_F(DxfExportTest, AMissingConverterOrOneThatCannotStart) {
  export_with_real_runner();
  EXPECT_TRUE(folder.exists("重力式防波堤断面図.PLT"));
  EXPECT_TRUE(folder.exists(kDxfControlFileName));
  folder.write("Vectrel.EXE", "#!/no/such/interpreter\n");
  ::chmod(folder.file("Vectrel.EXE").c_str(), 0755);
  export_with_real_runner();
  EXPECT_EQ(texts(), (std::vector<std::string>{"Vectrel.EXE が見つかりません。", "Vectrel.EXE を起動できません。"}));
}

TEST_F(DxfExportTest, FilesThatCannotBeWrittenStartNothing) {
  converter("echo ran > ran.tmp");
  std::filesystem::create_directory(folder.file("重力式防波堤断面図.PLT"));
  export_with_real_runner();
  std::filesystem::remove(folder.file("重力式防波堤断面図.PLT"));
  std::filesystem::create_directory(folder.file(kDxfControlFileName));
  export_with_real_runner();
  EXPECT_EQ(texts(), (std::vector<std::string>{"ファイル(重力式防波堤断面図.PLT)に書き込み出来ません。",
                                               "ファイル(DXF_CONV.TMP)に書き込み出来ません。"}));
  EXPECT_FALSE(folder.exists("ran.tmp"));
}

TEST_F(DxfExportTest, TheWindowWaitsDisabledForTheConverterInTheProgramFolder) {
  converter("exit 0");
  export_blocks();
  ASSERT_EQ(runner.requests.size(), 1u);
  EXPECT_EQ(runner.requests[0].program, folder.file("Vectrel.EXE"));
  EXPECT_TRUE(runner.requests[0].args.empty());
  EXPECT_EQ(runner.requests[0].folder, folder.path());
  EXPECT_EQ(runner.requests[0].disable, form.get());
  EXPECT_GT(runner.requests[0].timeout_ms, 0);
}

TEST_F(DxfExportTest, AnUntitledDocumentNamesNoOtherDocumentsDxf) {
  converter("exit 0");
  data::DocumentState& doc = app::program_state().document;
  // Start-up left the first recent file's base path behind.
  doc.base_path = "/data/岸壁";
  doc.title = app::kUntitled;
  export_blocks();
  EXPECT_EQ(control_line(4), "-断面図.DXF");
  data::subSetFileName(doc, "/data/防波堤.MJ2");
  export_blocks();
  EXPECT_EQ(control_line(3), folder.file("重力式防波堤断面図.PLT"));
  EXPECT_EQ(control_line(4), "/data/防波堤-断面図.DXF");
}

TEST_F(DxfExportTest, TheExampleDocumentWithItsOwnDxfName) {
  const std::filesystem::path from = std::filesystem::path(QDX_SOURCE_DIR) / "examples";
  for (const char* ext : {".MJ2", ".MB2", ".MH2", ".MK2", ".MV2"})
    std::filesystem::copy_file(from / (std::string("caisson_breakwater") + ext),
                               folder.file(std::string("caisson_breakwater") + ext));
  form->subFileOpen(folder.file("caisson_breakwater.MJ2"), true);
  converter("exit 0");
  dialogs.messages.clear();
  export_with_real_runner();
  EXPECT_EQ(texts(), std::vector<std::string>{"DXF-Make END"});
  EXPECT_EQ(control_line(4), folder.file("caisson_breakwater-断面図.DXF"));
  const std::string plot = folder.read("重力式防波堤断面図.PLT");
  EXPECT_NE(plot.find("\r\nVJ0,1,"), std::string::npos);
  EXPECT_NE(plot.find("\r\nVJ0,2,"), std::string::npos);  // the crown concrete
}

}  // namespace
}  // namespace qdx::section
