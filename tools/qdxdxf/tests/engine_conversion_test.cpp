// The engine's dimension drawings converted by the system's own converter:
// started as the engine starts it, from a program folder that holds it
// under the name the build installs, and read back against the plot.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/caisson/dimension_export.h"
#include "engine/caisson/dxf_converter.h"
#include "engine/caisson/tests/block_fixture.h"
#include "engine/run/tests/run_fixture.h"
#include "platform/text/cp932.h"
#include "tools/qdxdxf/tests/dxf_readback.h"

namespace qdx::dxfconv {
namespace {

// The plot's line records: their four coordinates, read as a CAD program
// would read the numbers.
std::vector<std::vector<double>> plotted_lines(const std::string& plot) {
  std::vector<std::vector<double>> out;
  size_t at = 0;
  while ((at = plot.find("DL0,1,-1,-1,-1,", at)) != std::string::npos) {
    at += 15;
    std::vector<double> v;
    for (int k = 0; k < 4; ++k) {
      const size_t end = plot.find_first_of(",\r", at);
      v.push_back(std::stod(plot.substr(at, end - at)));
      at = end + 1;
    }
    out.push_back(v);
  }
  return out;
}

// Caissons in blocks B and E of the document "試験表", the converter in the
// program folder: each block's drawing is made beside the document and
// nothing is told.
TEST(EngineConversion, EveryBlocksDimensionDrawingLiesBesideTheDocument) {
  engine::testing::RunInFolder t;
  engine::testing::Captured captured;
  for (const auto& [slot, caisson] :
       {std::pair{1, engine::testing::box_caisson(10, 8, 6, 2, 1)},
        std::pair{4, engine::testing::box_caisson(18, 12, 14.8, 4, 3)}}) {
    t.run->blocks.block[slot].block_type = caisson.block_type;
    t.run->blocks.block[slot].caisson = caisson;
  }
  engine::testing::write_data_path(t.dir, "試験表");
  std::filesystem::create_symlink(std::string(QDX_PROGRAM_DIR) + "/qdxdxf", t.dir.file("Vectrel.exe"));
  engine::VectrelConverter converter;
  EXPECT_EQ(engine::testing::ending_status([&] { engine::write_sunpou_dxf(*t.run, converter); }), 99);
  EXPECT_TRUE(captured.messages.empty());
  EXPECT_TRUE(t.dir.exists("試験表-寸法図2.DXF"));

  // Block E, whose plot file is left behind: one line for every record, at
  // the plotted millimetres, on the plot's one layer.
  qdx::testing::DxfContent dxf;
  ASSERT_TRUE(qdx::testing::read_dxf(t.dir.file("試験表-寸法図5.DXF"), dxf));
  const std::vector<std::vector<double>> plotted = plotted_lines(t.dir.read("寸法図.PLT"));
  ASSERT_EQ(dxf.lines.size(), plotted.size());
  EXPECT_TRUE(dxf.texts.empty());
  EXPECT_TRUE(dxf.other_entities.empty());
  for (size_t i = 0; i < plotted.size(); ++i) {
    const qdx::testing::DxfLine& l = dxf.lines[i];
    EXPECT_EQ((std::vector<double>{l.x1, l.y1, l.x2, l.y2}), plotted[i]) << i;
    EXPECT_EQ(l.layer, text::to_cp932("ブロック形状")) << i;
  }
  // The section's outline begins at its lower left corner: 10 mm from the
  // sheet's left, 20 mm above the plan of the 14.8 m long block, and runs
  // 18 m (180 mm) to the right.
  EXPECT_EQ((std::vector<double>{dxf.lines[0].x1, dxf.lines[0].y1, dxf.lines[0].x2, dxf.lines[0].y2}),
            (std::vector<double>{10, 178, 190, 178}));
}

}  // namespace
}  // namespace qdx::dxfconv
