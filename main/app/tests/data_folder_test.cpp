// The data folder the build installs into the program folder: the first
// Open starts there and shows the bundled example, and its shape file reads
// as the shape it describes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "main/app/tests/app_fixture.h"
#include "main/datastore/shape_files.h"
#include "platform/fs/names.h"

namespace qdx::app {
namespace {

namespace sfs = std::filesystem;

const sfs::path kInstalled = sfs::path(QDX_PROGRAM_DIR) / "DATA";

class DataFolderTest : public testing::AppTest {};

TEST_F(DataFolderTest, TheFirstOpenStartsInTheInstalledDataFolderAndShowsTheExample) {
  for (const char* ext : {".MJ2", ".MB2", ".MK2", ".MH2", ".MV2"})
    ASSERT_TRUE(sfs::is_regular_file(kInstalled / (std::string("caisson_breakwater") + ext))) << ext;
  // The program folder as the build leaves it: its data folder beside the
  // run files.
  sfs::copy(kInstalled, folder.file("DATA"), sfs::copy_options::recursive);
  load();
  dialogs.files.push_back(folder.file("DATA/caisson_breakwater.MJ2"));
  form->menu("open").click();
  ASSERT_EQ(dialogs.open_requests.size(), 1u);
  const std::string start = dialogs.open_requests[0].initial_folder;
  EXPECT_EQ(start, folder.file("DATA"));
  std::vector<std::string> offered;
  for (const std::string& n : fs::list_files(start))
    if (fs::wildcard_match("*.MJ2", n)) offered.push_back(n);
  EXPECT_EQ(offered, std::vector<std::string>{"caisson_breakwater.MJ2"});
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(form->caption(), "Molvane Ver.1.0.0 - caisson_breakwater");
  EXPECT_EQ(data::design_data().blocks.block_count, 2);  // the caisson and its crown concrete

  // Save As starts there too.
  form->menu("add_save").click();
  ASSERT_EQ(dialogs.save_requests.size(), 1u);
  EXPECT_EQ(dialogs.save_requests[0].initial_folder, folder.file("DATA"));
}

// The volume and the moment about the sea face of the part of the sample
// block below height h: a 2 m cube less a chamber 0.8 m deep (from the
// face), 1.0 m long and from 0.5 m to 1.5 m high.
double volume_below(double h) { return 4 * h - 0.8 * 1.0 * std::clamp(h - 0.5, 0.0, 1.0); }
double moment_below(double h) { return 4 * h * 1.0 - 0.8 * 1.0 * std::clamp(h - 0.5, 0.0, 1.0) * 0.4; }

TEST_F(DataFolderTest, TheSampleShapeFileDescribesItsBlock) {
  data::AbsorberShape s;
  ASSERT_TRUE(data::funReadShbCsv(s, (kInstalled / "shapes").string() + "/", "SAMPLE"));
  EXPECT_EQ(s.shape_name, "説明用ブロック");
  EXPECT_EQ(s.shape_kind, "説明用の形状");
  EXPECT_EQ(s.width, 2);
  EXPECT_EQ(s.height, 2);
  EXPECT_EQ(s.length, 2);
  EXPECT_NEAR(s.shape_volume, volume_below(2), 0.0005);
  EXPECT_NEAR(s.centroid_gx, moment_below(2) / volume_below(2), 0.0005);
  EXPECT_NEAR(s.centroid_gy, 1.0, 0.0005);  // the chamber sits at mid-height
  ASSERT_EQ(s.shape_layer_count, 4);
  EXPECT_EQ(s.gx_mode, 1);
  double below = 0;
  for (int r = 0; r < s.shape_layer_count; ++r) {
    const double h = s.layer_height[r];
    EXPECT_NEAR(s.layer_total_volume[r], volume_below(h), 0.0005) << r;
    EXPECT_NEAR(s.layer_volume[r], volume_below(h) - below, 0.0005) << r;
    EXPECT_NEAR(s.layer_gx[r], moment_below(h) / volume_below(h), 0.0005) << r;
    below = volume_below(h);
  }
  EXPECT_EQ(s.layer_height[3], s.height);
  // Points 1 to 4 are the corners of the outline; the chamber is dotted.
  ASSERT_EQ(s.shape_point_count, 8);
  const double corners[4][2] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
  for (int p = 1; p <= 4; ++p) {
    EXPECT_EQ(s.shape_point_x[p], corners[p - 1][0]) << p;
    EXPECT_EQ(s.shape_point_y[p], corners[p - 1][1]) << p;
  }
  ASSERT_EQ(s.segment_count, 7);
  for (int k = 1; k <= 7; ++k) EXPECT_EQ(s.segment_dashed[k], k >= 5 ? 1 : 0) << k;
}

}  // namespace
}  // namespace qdx::app
