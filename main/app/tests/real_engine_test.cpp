// The real engine started from the main window on a small document: a
// caisson wall with one check point and one wave case.
#include <gtest/gtest.h>

#include <filesystem>

#include "main/app/dialog_message_sink.h"
#include "main/app/tests/app_fixture.h"
#include "main/datastore/block_outline.h"
#include "main/datastore/data_set_files.h"
#include "platform/fs/names.h"
#include "platform/text/cp932.h"

namespace qdx::app {
namespace {

namespace sfs = std::filesystem;

// Caisson B 16 m, H 10 m on a mound at -8 m; H.W.L. +1.5 m; wave crest only.
void make_document(data::DesignData& d) {
  data::subInitData(d);
  auto& c = d.conditions;
  c.project_name = "試験";
  c.tide_level[0] = 1.5;
  c.wave_h13[0] = 4.0;
  c.wave_hmax[0] = 7.2;
  c.wave_period[0] = 10.0;
  c.ground_h[0] = -12.0;
  c.ground_hb[0] = -13.0;
  c.ground_h_prime = -8.0;
  c.ground_d = -7.0;
  c.check_point_count = 1;
  auto& g = d.ground;
  g.ground_section_count = 1;
  g.sections[0].ground_type = 1;
  g.sections[0].bearing_factor_mode = 1;
  g.sections[0].sand_friction_angle = 35.0;
  g.sections[0].mound_shoulder_sea = 8.0;
  g.sections[0].mound_slope_sea = 2.0;
  g.sections[0].mound_shoulder_harbour = 5.0;
  g.sections[0].mound_slope_harbour = 1.5;

  auto& b = d.blocks.block_table[0];
  b.block_type = 2;
  auto& k = b.caisson;
  k.footing_type = 5;
  k.name = "ケーソン";
  k.ref_x = 0;
  k.ref_y = -8.0;
  k.rooms_across = 3;
  k.rooms_along = 3;
  k.heights = {10.0, 0.6, 0, 9.4, 0};
  k.widths = {16.0, 0, 0.4, 0.2, 0};
  k.lengths = {12.0, 0.4, 0.2, 0, 0};
  for (int i = 0; i < 3; ++i) k.room_widths[i] = (16.0 - 0.8 - 0.4) / 3;
  for (int j = 0; j < 3; ++j) k.room_lengths[j] = (12.0 - 0.8 - 0.4) / 3;
  k.layer_count = 1;
  k.layer_names[0] = "中詰砂";
  for (int i = 0; i < 3; ++i) k.layer_thickness[0][i] = 9.4;
  k.layer_saturated[0] = 20.0, k.layer_wet[0] = 18.0, k.layer_submerged[0] = 10.0;
  k.layer_weight_class[0] = 2;
  d.blocks.block_labels[0] = 0;
  d.blocks.block_count = 1;
  d.blocks.stored_block_count = 1;
  data::subSetBlkPts(d.blocks, 0);

  auto& p = d.check_points[0];
  p.point_number = 0;
  p.related_block_count = 1;
  p.related_blocks[0] = 1;
  p.point_x = {16.0, 0.0, 0};
  p.point_y = {-8.0, -8.0, 0};
  p.front_toe = {0.0, -8.0};
  p.rear_toe = {16.0, -8.0};
}

TEST(RealEngine, OpenAndRunTheDocument) {
  qdx::testing::TempFolder folder, config, docs;
  program_state() = ProgramState{};
  screen_services() = ScreenServices{};
  ui::ScriptedDialogs dialogs;
  ui::SettingsStore settings{config.path()};
  // The program folder: the engine and the installed data beside it.
  sfs::copy_file(sfs::path(QDX_PROGRAM_DIR) / "qdxcal", folder.file("qdxcal"));
  for (const auto& e : sfs::directory_iterator(sfs::path(QDX_TEST_DIR) / "../../data"))
    if (e.is_regular_file() && e.path().filename() != "CMakeLists.txt")
      sfs::copy_file(e.path(), folder.file(e.path().filename().string()), sfs::copy_options::overwrite_existing);

  auto doc = std::make_unique<data::DesignData>();
  make_document(*doc);
  DialogMessageSink sink;
  ASSERT_TRUE(data::subWriteDataFiles(*doc, docs.file("試験"), 0, folder.path(), sink));

  data::subInitData(data::design_data());
  Form1 form(folder.path(), settings);
  int result_windows = 0;
  screen_services().frmDispResult = [&] { ++result_windows; };
  form.Form_Load();
  form.subFileOpen(docs.file("試験.MJ2"), true);
  ASSERT_EQ(form.caption(), "Molvane Ver." + program_state().version + " - 試験");
  // Every question of the input checks is answered Yes.
  for (int i = 0; i < 4; ++i) dialogs.answers.push_back(ui::Answer::Yes);
  form.engine_timeout_ms = 120 * 1000;
  form.menu("sakusei").click();

  EXPECT_TRUE(form.enabled());
  EXPECT_EQ(folder.read("DT_PATH"), text::to_cp932(docs.file("試験")) + "\r\n");
  EXPECT_TRUE(fs::exists_in(folder.path(), "QBTJKN.CAL"));
  // The engine ran and ended with a status of its own.
  EXPECT_TRUE(fs::exists_in(folder.path(), "mode.flg"));
  ASSERT_FALSE(dialogs.messages.empty());
  EXPECT_EQ(dialogs.messages.back().title, "END");
  EXPECT_EQ(dialogs.messages.back().text, "正常終了しました。");
  EXPECT_TRUE(fs::exists_in(folder.path(), "QBTRES.DAT"));
  EXPECT_EQ(result_windows, 1);
}

}  // namespace
}  // namespace qdx::app
