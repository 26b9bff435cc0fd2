// The main program's section export converted by the system's own
// converter: "ブロック構成点の取り出し(&D)" on the example document, with the
// converter in the program folder under the name the build installs.
#include <filesystem>
#include <string>
#include <vector>

#include "main/app/tests/app_fixture.h"
#include "main/section/install.h"
#include "main/section/section_view.h"
#include "platform/text/cp932.h"
#include "platform/ui/program_runner.h"
#include "tools/qdxdxf/tests/dxf_readback.h"

namespace qdx::dxfconv {
namespace {

// The records of one kind in the plot file: the fields after the letters.
std::vector<std::vector<std::string>> records(const std::string& plot, const std::string& kind) {
  std::vector<std::vector<std::string>> out;
  for (size_t at = 0; (at = plot.find("\r\n" + kind, at)) != std::string::npos;) {
    at += 2 + kind.size();
    std::vector<std::string> fields;
    for (size_t end = at;; at = end + 1) {
      end = plot.find_first_of(",\r", at);
      fields.push_back(plot.substr(at, end - at));
      if (plot[end] == '\r') break;
    }
    out.push_back(fields);
  }
  return out;
}

class SectionConversionTest : public app::testing::AppTest {
 protected:
  void SetUp() override {
    section::section_view() = section::SectionView{};
    load([](app::Form1& f) { section::install(f); });
  }
};

TEST_F(SectionConversionTest, TheExampleSectionBecomesItsDxfBesideTheDocument) {
  const std::filesystem::path from = std::filesystem::path(QDX_SOURCE_DIR) / "examples";
  for (const char* ext : {".MJ2", ".MB2", ".MH2", ".MK2", ".MV2"})
    std::filesystem::copy_file(from / (std::string("caisson_breakwater") + ext),
                               folder.file(std::string("caisson_breakwater") + ext));
  form->subFileOpen(folder.file("caisson_breakwater.MJ2"), true);
  std::filesystem::create_symlink(std::string(QDX_PROGRAM_DIR) + "/qdxdxf", folder.file("Vectrel.exe"));
  dialogs.messages.clear();
  ui::set_runner(nullptr);  // the real runner: the converter runs
  form->menu("mnuFileBlkXY").click();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "DXF-Make END");

  qdx::testing::DxfContent dxf;
  ASSERT_TRUE(qdx::testing::read_dxf(folder.file("caisson_breakwater-断面図.DXF"), dxf));
  const std::string plot = folder.read("重力式防波堤断面図.PLT");
  const auto lines = records(plot, "DL"), labels = records(plot, "VJ");
  ASSERT_EQ(dxf.lines.size(), lines.size());
  ASSERT_EQ(dxf.texts.size(), labels.size());
  ASSERT_EQ(labels.size(), 2u);  // the caisson A and the crown concrete B
  EXPECT_TRUE(dxf.other_entities.empty());
  for (size_t i = 0; i < lines.size(); ++i) {
    const qdx::testing::DxfLine& l = dxf.lines[i];
    EXPECT_EQ((std::vector<double>{l.x1, l.y1, l.x2, l.y2}),
              (std::vector<double>{std::stod(lines[i][5]), std::stod(lines[i][6]), std::stod(lines[i][7]),
                                   std::stod(lines[i][8])}))
        << i;
    const std::string letter(1, static_cast<char>('A' + std::stoi(lines[i][1]) - 1));
    EXPECT_EQ(l.layer, text::to_cp932("ブロック形状" + letter)) << i;
  }
  // The caisson's outline starts at the section's lowest left point, on the
  // 20 mm margin.
  EXPECT_EQ(dxf.lines[0].x1, 20);
  EXPECT_EQ(dxf.lines[0].y1, 20);
  for (size_t i = 0; i < labels.size(); ++i) {
    EXPECT_EQ(dxf.texts[i].text, labels[i][11]);
    EXPECT_EQ(dxf.texts[i].x, std::stod(labels[i][5]));
    EXPECT_EQ(dxf.texts[i].y, std::stod(labels[i][6]));
    EXPECT_EQ(dxf.texts[i].height, 2);
  }
  EXPECT_EQ(dxf.texts[0].layer, text::to_cp932("ブロック形状A"));
  EXPECT_EQ(dxf.layers.size(), 21u);
}

}  // namespace
}  // namespace qdx::dxfconv
