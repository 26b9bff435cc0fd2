/*
 * Tests the .KSN export written beside the document that the DT_PATH file names. write_ksn_file
 * writes the normal records, and write_ksn_limit_file writes the limit records, then the fatigue
 * records. Each export starts with head lines of design, caisson and count values taken from the
 * exported caisson. Each record is a block: an 80-byte CP932 label from ksn_case_label, an
 * identity and wave line, a reaction line, the front points and a toe line. Other tests cover
 * exported_caisson, the 16-point limit and the messages for a missing path or folder.
 */
#include "platform/text/tests/cp932_lines.h"
#include "engine/caisson/ksn_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <vector>

#include "engine/caisson/ksn_cases.h"
#include "engine/run/tests/run_fixture.h"
#include "platform/text/cp932.h"

namespace qdx::engine {
namespace {

using text::to_cp932;

// Lines stay as CP932 bytes, so expected text goes through to_cp932 before it is compared.
std::vector<std::string> byte_lines_of(const std::string& bytes) { return qdx::testing::crlf_lines(bytes); }

// The file names directly in folder; used to show that the export adds exactly one file.
std::set<std::string> names_in(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) names.insert(e.path().filename().string());
  return names;
}

// The document "<folder>/試験表/防波堤"; the CP932 form of 表 holds the byte
// of "\". Block slot 0 is a polygon, slots 2 and 5 caissons, both above
// check point 0; slot 1 is a caisson above a check point not in use.
class KsnFile : public ::testing::Test {
 protected:
  testing::RunInFolder r;
  testing::Captured captured;
  engine::Run& run = *r.run;
  std::unique_ptr<KsnCaseTables> tables = std::make_unique<KsnCaseTables>();
  // The folder that receives the export; DT_PATH names the document in it without an extension,
  // and the export adds .KSN.
  std::string doc_folder = r.dir.path() + "/試験表";

  KsnFile() {
    std::filesystem::create_directory(doc_folder);
    // DT_PATH holds the CP932 path, ended by CRLF.
    r.dir.write("DT_PATH", to_cp932(doc_folder + "/防波堤") + "\r\n");
    DesignConditions& dc = run.design;
    dc.project_name = to_cp932("設計例");
    dc.design_standard = 2;
    // With one check point only check point 0 is in use, so block 1 does not count.
    dc.check_point_count = 1;
    run.wave_crest_level = 6.5;
    run.blocks.block[0].block_type = 0;
    run.check_points[0].related_block[0] = 1;
    for (int b : {1, 2, 5}) run.blocks.block[b].block_type = static_cast<int>(BlockType::Caisson);
    run.check_points[1].related_block[1] = 1;
    run.check_points[0].related_block[2] = 1;
    run.check_points[0].related_block[5] = 1;
    // Geometry of block 2, the exported caisson; each value reappears at three decimals in the
    // head lines.
    CaissonPart& c = run.blocks.block[2].caisson;
    c.footing_kind = 3;
    c.gamma_wet = 24.5;
    c.gamma_sub = 14.4;
    c.width = 18.0, c.side_wall_thickness = 0.45, c.partition_thickness_x = 0.2;
    c.length = 14.8, c.end_wall_thickness = 0.5, c.partition_thickness_y = 0.25;
    c.height = 12.0, c.ref_y = -10.0, c.slab_thickness = 0.7, c.haunch = 0.3;
    c.footing_length = 1.5, c.footing_height = 0.8, c.footing_haunch = 0.25;
    c.rooms_x = 1, c.room_width[0] = 17.1;
    c.rooms_y = 3, c.room_length[0] = 4.5, c.room_length[1] = 4.6, c.room_length[2] = 4.7;
    c.fill_layers = 0;
    run.blocks.block[5].caisson.width = 99;  // a later caisson: not exported
  }

  std::vector<std::string> export_lines() { return byte_lines_of(r.dir.read("試験表/防波堤.KSN")); }
};

TEST_F(KsnFile, NormalExportBesideTheDocument) {
  run.normal_case_count = 4;
  for (int i = 0; i < 4; ++i) {
    KsnCase& k = tables->normal[i];
    k.group = i / 2;
    k.side = i % 2;
    k.tide_level = i < 2 ? 1.8 : 0.0;
    k.wave_hd = 9.9;
    // 431.6857 prints as 431.686, rounded to three decimals.
    k.q1 = 12.5, k.q2 = 431.6857, k.action_width = 15.784, k.reaction_state = 1;
    k.pu_toe = i % 2 == 0 ? 66.4 : -50.0;
    k.front_toe_x = 0.5, k.rear_toe_x = 18.5;
  }
  KsnCase& crest = tables->normal[0];
  // Only record 0 has front points, so its block is 8 lines long and each of the other three is 5.
  crest.point_count = 3;
  const double levels[] = {6.0, 1.8, -10.0}, pressures[] = {68.2254, 95.131, 77.4371};
  for (int p = 0; p < 3; ++p) crest.point_level[p] = levels[p], crest.point_pressure[p] = pressures[p];
  const std::set<std::string> before = names_in(doc_folder);
  write_ksn_file(run, *tables);
  std::set<std::string> after = names_in(doc_folder);
  EXPECT_EQ(after.size(), before.size() + 1);
  EXPECT_EQ(after.count("防波堤.KSN"), 1u);
  const std::vector<std::string> lines = export_lines();
  // Head lines in order: the third line is 1 here and 0 in the limit export. The caisson lines
  // follow, with the wave crest level 6.5 leading the height line. The last two lines hold the
  // record counts of the export: 4 and 0 here, 10 and 5 in the limit export.
  const std::vector<std::string> head = {
      "#1", "1", "1", to_cp932("設計例"), "2", "0.000,0.000,0.000",
      "3,24.500,14.400", "18.000,0.450,0.200", "14.800,0.500,0.250", "6.500,12.000,-10.000,0.700,0.300",
      "1.500,0.800,0.250", "1,17.100", "3,4.500,4.600,4.700", "0",
      "0.000", "0.000,0.000", "4", "0"};
  ASSERT_GE(lines.size(), head.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + head.size()), head);
  // Block layout: the label padded to 80 bytes with 48 dashes; group, subgroup, side, tide, HD,
  // H1/3, Hmax; q1, q2, width, state; the point count and one level,pressure line per point; then
  // pu_toe and both toe positions.
  const std::vector<std::string> first_block = {
      to_cp932("---- H.W.L.  ／ 波圧時 ／ 波の山") + std::string(48, '-'),
      "0,0,0,1.800,9.900,0.000,0.000",
      "12.500,431.686,15.784,1",
      "3", "6.000,68.225", "1.800,95.131", "-10.000,77.437",
      "66.400,0.500,18.500"};
  EXPECT_EQ(std::vector<std::string>(lines.begin() + head.size(), lines.begin() + head.size() + first_block.size()),
            first_block);
  // Three blocks of 5 lines (no points) follow.
  ASSERT_EQ(lines.size(), head.size() + first_block.size() + 3 * 5);
  // Record 1 starts 8 lines after the head, and its toe line comes 4 lines later.
  EXPECT_EQ(lines[head.size() + 8], to_cp932("---- H.W.L.  ／ 波圧時 ／ 波の谷") + std::string(48, '-'));
  EXPECT_EQ(lines[head.size() + 9], "0,0,1,1.800,9.900,0.000,0.000");
  EXPECT_EQ(lines[head.size() + 12], "-50.000,0.500,18.500");
  // Record 2, in group 1, gets the L.W.L. label and its own tide, 0.000.
  EXPECT_EQ(lines[head.size() + 13], to_cp932("---- L.W.L.  ／ 波圧時 ／ 波の山") + std::string(48, '-'));
  EXPECT_EQ(lines[head.size() + 14], "0,1,0,0.000,9.900,0.000,0.000");
  // The export reports nothing on success.
  EXPECT_TRUE(captured.messages.empty());
}

TEST_F(KsnFile, InfillLayersAndAnUntitledDocument) {
  // The document path points into the run folder itself, so the export lands there as
  // untitled.KSN.
  r.dir.write("DT_PATH", to_cp932(r.dir.path() + "/untitled") + "\r\n");
  CaissonPart& c = run.blocks.block[2].caisson;
  c.fill_layers = 2;
  c.fill_name[0] = to_cp932("蓋コンクリート");
  c.fill_name[1] = to_cp932("中詰砂");
  // Only the first thickness of each layer is exported: layer 0 prints 0.500, not the 9.0 beside
  // it.
  c.fill_thickness[0][0] = 0.5, c.fill_thickness[0][1] = 9.0;
  c.fill_thickness[1][0] = 10.8;
  c.fill_gamma_sat[0] = 22.6, c.fill_gamma_wet[0] = 22.5, c.fill_gamma_sub[0] = 12.5;
  c.fill_gamma_sat[1] = 20.0, c.fill_gamma_wet[1] = 18.0, c.fill_gamma_sub[1] = 10.0;
  write_ksn_file(run, *tables);
  const std::vector<std::string> lines = byte_lines_of(r.dir.read("untitled.KSN"));
  const std::vector<std::string> layers = {"2", to_cp932("蓋コンクリート"), "0.500,22.600,22.500,12.500",
                                           to_cp932("中詰砂"), "10.800,20.000,18.000,10.000", "0.000"};
  ASSERT_GE(lines.size(), 19u);
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 13, lines.begin() + 19), layers);
}

TEST_F(KsnFile, LimitStateExportRunsTheLimitThenTheFatigueRecords) {
  // Two waves give 5 fatigue records: two crest-trough pairs and one calm sea.
  const int f = 2;
  run.limit_case_count = 10;
  run.fatigue_case_count = 2 * f + 1;
  for (int i = 0; i < 8; ++i) {
    tables->limit[i].group = i / 4;
    tables->limit[i].subgroup = (i % 4) / 2;
    tables->limit[i].side = i % 2;
    tables->limit[i].wave_h13 = 5.5;
    tables->limit[i].wave_hmax = 9.9;
  }
  tables->limit[8].group = tables->limit[9].group = 2;
  tables->limit[9].subgroup = 1;
  for (int i = 0; i < 2 * f; ++i) tables->fatigue[i].group = 3, tables->fatigue[i].side = i % 2;
  tables->fatigue[2 * f].group = 4;
  write_ksn_file(run, *tables);  // the normal export first; the limit-state export replaces it
  write_ksn_limit_file(run, *tables);
  const std::vector<std::string> lines = export_lines();
  // 18 head lines, then 15 records of 5 lines each, none with points.
  ASSERT_EQ(lines.size(), 18u + (10 + 5) * 5);
  EXPECT_EQ(lines[2], "0");
  EXPECT_EQ(lines[16], "10");
  EXPECT_EQ(lines[17], "5");
  std::vector<std::string> labels;
  // Each record's label is the first of its 5 lines.
  for (size_t i = 18; i < lines.size(); i += 5) labels.push_back(lines[i]);
  // Limit labels pad with 40 dashes and fatigue labels with 50 to reach 80 bytes; the fatigue wave
  // labels repeat for each wave with no number.
  auto label = [](const char* utf8, int dashes) { return to_cp932(utf8) + std::string(dashes, '-'); };
  const std::vector<std::string> expected = {
      label("---- 終局限界 ／ H.W.L. ／ 波の山作用時 ", 40), label("---- 終局限界 ／ H.W.L. ／ 波の谷作用時 ", 40),
      label("---- 終局限界 ／ L.W.L. ／ 波の山作用時 ", 40), label("---- 終局限界 ／ L.W.L. ／ 波の谷作用時 ", 40),
      label("---- 使用限界 ／ H.W.L. ／ 波の山作用時 ", 40), label("---- 使用限界 ／ H.W.L. ／ 波の谷作用時 ", 40),
      label("---- 使用限界 ／ L.W.L. ／ 波の山作用時 ", 40), label("---- 使用限界 ／ L.W.L. ／ 波の谷作用時 ", 40),
      label("---- 終局&使用／ H.W.L. ／ 静穏時       ", 40), label("---- 終局&使用／ L.W.L. ／ 静穏時       ", 40),
      label("---- 疲労限界 ／ 波の山作用時 ", 50), label("---- 疲労限界 ／ 波の谷作用時 ", 50),
      label("---- 疲労限界 ／ 波の山作用時 ", 50), label("---- 疲労限界 ／ 波の谷作用時 ", 50),
      label("---- 疲労限界 ／ 静穏時       ", 50)};
  EXPECT_EQ(labels, expected);
  // The limit-state export gives group, subgroup, side; H1/3 and Hmax as set.
  EXPECT_EQ(lines[18 + 3 * 5 + 1], "0,1,1,0.000,0.000,5.500,9.900");
  // A calm-sea record: no points, zero toe values.
  EXPECT_EQ(lines[18 + 9 * 5 + 3], "0");
  EXPECT_EQ(lines[18 + 9 * 5 + 4], "0.000,0.000,0.000");
}

// Every label line is 80 CP932 bytes, whatever piece it is built from.
TEST(KsnLabel, EveryLabelIsEightyBytes) {
  // Every kind, group 0-4, subgroup and side, including combinations no table uses, must give 80
  // bytes.
  for (KsnLabels kind : {KsnLabels::Normal, KsnLabels::Limit, KsnLabels::Fatigue})
    for (int group = 0; group <= 4; ++group)
      for (int subgroup = 0; subgroup <= 1; ++subgroup)
        for (int side = 0; side <= 1; ++side) {
          KsnCase k;
          k.group = group, k.subgroup = subgroup, k.side = side;
          EXPECT_EQ(ksn_case_label(kind, k).size(), 80u) << static_cast<int>(kind) << group << subgroup << side;
        }
  KsnCase k;
  k.group = 3;
  k.subgroup = 1;
  k.side = 1;
  // Normal groups 3 and 2 pick different tide wording beside the same subgroup and side pieces,
  // each padded with 48 dashes.
  EXPECT_EQ(ksn_case_label(KsnLabels::Normal, k), to_cp932("---- 任意潮位／ 地震時 ／ 港内側") + std::string(48, '-'));
  k.group = 2;
  EXPECT_EQ(ksn_case_label(KsnLabels::Normal, k), to_cp932("---- H.H.W.L.／ 地震時 ／ 港内側") + std::string(48, '-'));
}

// The crest profile from +6 down to -10 split at 15 check points and the
// still water level: 17 segments that meet, 18 points.
TEST_F(KsnFile, MoreThanSixteenPointsAreRefusedBeforeTheFileIsMade) {
  run.normal_case_count = 4;
  PressureDistribution front;
  // 18 levels make 17 segments that meet exactly, so 18 points; 1.8 is the extra split.
  const double splits[] = {6.0, 5.0, 4.0, 3.0, 2.0, 1.8, 1.0, 0.0, -1.0, -2.0, -3.0,
                           -4.0, -5.0, -6.0, -7.0, -8.0, -9.0, -10.0};
  for (int s = 0; s + 1 < 18; ++s) append_segment(front, {splits[s], 10.0 * s, splits[s + 1], 10.0 * (s + 1)});
  // Record 3 holds the points; the other normal records have none.
  take_front_points(front, tables->normal[3]);
  ASSERT_EQ(tables->normal[3].point_count, 18);
  // The count is checked before the file is opened: the message gives the path and the count, and
  // no file is left behind.
  EXPECT_EQ(testing::ending_status([&] { write_ksn_file(run, *tables); }), -1);
  ASSERT_EQ(captured.messages.size(), 1u);
  EXPECT_EQ(captured.messages[0], "error|Cordane用ファイル (" + doc_folder +
                                      "/防波堤.KSN) を作成できません。\n前面の波圧分布の点が 18 個あり、16 を超えています。");
  EXPECT_FALSE(std::filesystem::exists(doc_folder + "/防波堤.KSN"));
  tables->normal[3].point_count = 16;  // exactly 16 fit
  // The limit is read from point_count, so lowering it without touching the arrays gives a status
  // other than -1.
  EXPECT_EQ(testing::ending_status([&] { write_ksn_file(run, *tables); }), 99);
}

TEST_F(KsnFile, MissingDataPathOrFolderEndsTheRun) {
  struct Case { const char* what; bool data_path; std::string message; };
  // One case has no DT_PATH at all; the other has a DT_PATH that points into a folder that does
  // not exist.
  const Case cases[] = {
      {"no DT_PATH", false, "error|データパスファイル (DT_PATH) がオープンできません。"},
      {"no such folder", true, "error|Cordane用ファイル (" + r.dir.path() + "/無い/防波堤.KSN) がオープンできません。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    captured.messages.clear();
    // DT_PATH is removed in each case, and only the second case writes it again.
    std::filesystem::remove(r.dir.file("DT_PATH"));
    if (c.data_path) r.dir.write("DT_PATH", to_cp932(r.dir.path() + "/無い/防波堤") + "\r\n");
    // Either failure ends the run with -1 and one error that names the file that could not be
    // opened.
    EXPECT_EQ(testing::ending_status([&] { write_ksn_file(run, *tables); }), -1);
    ASSERT_EQ(captured.messages.size(), 1u);
    EXPECT_EQ(captured.messages[0], c.message);
  }
}

TEST_F(KsnFile, ExportedCaissonIsTheLowestSlotAboveACheckPointInUse) {
  // Block 0 is related to check point 0 but is not a caisson; blocks 2 and 5 are caissons, and the
  // lower slot, 2, is chosen.
  EXPECT_EQ(exported_caisson(run), 2);
  run.design.check_point_count = 2;
  // A second check point brings block 1 into use, and it is lower still.
  EXPECT_EQ(exported_caisson(run), 1);
  run.design.check_point_count = 0;
  // With no check points in use there is no caisson to export, and the result is -1.
  EXPECT_EQ(exported_caisson(run), -1);
}

}  // namespace
}  // namespace qdx::engine
