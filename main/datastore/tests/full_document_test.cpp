// A document with every conditions item set, written, read and written
// again, and the reading failures of the conditions file through the frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "main/datastore/data_set_files.h"
#include "main/datastore/tests/companion_support.h"
#include "main/datastore/tests/conditions_support.h"
#include "main/datastore/tests/recording_sink.h"
#include "platform/fs/tests/temp_folder.h"

namespace qdx::data {
namespace {

using qdx::testing::TempFolder;
using testing::kDocumentExtensions;
using testing::RecordingSink;

const std::string kFixtures = std::string(QDX_SOURCE_DIR) + "/main/datastore/tests/fixtures";

std::string read_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Reads the document `base` + ".MJ2" and writes it as `out`.
void reload(const TempFolder& folder, const std::string& base, const std::string& out) {
  auto d = testing::new_document();
  RecordingSink sink;
  ASSERT_TRUE(subReadDataFiles(*d, folder.file(base + ".MJ2"), folder.file(base), sink));
  ASSERT_TRUE(subWriteDataFiles(*d, folder.file(out), 0, folder.path(), sink));
  ASSERT_TRUE(sink.messages.empty());
}

// The first reading settles what the reader normalises (the fixed use of
// the limit-state rows); from then on reading and writing change nothing.
TEST(FullDocument, ReadAndWrittenAgainIsByteIdentical) {
  TempFolder folder;
  auto d = testing::fully_populated_document();
  testing::fill_every_block_type(*d);
  testing::fill_intensities(*d);
  testing::fill_time_history(*d);
  RecordingSink sink;
  ASSERT_TRUE(subWriteDataFiles(*d, folder.file("filled"), 0, folder.path(), sink));
  reload(folder, "filled", "first");
  reload(folder, "first", "second");
  for (const char* ext : kDocumentExtensions)
    EXPECT_EQ(folder.read(std::string("second") + ext), folder.read(std::string("first") + ext)) << ext;
  std::string conditions = folder.read("first.MJ2");
  EXPECT_GT(testing::lines_of(conditions).size(), 3000u);

  // The exported fixture is this document (QDX_WRITE_FIXTURES=1 rewrites it
  // after a change of the record layout).
  for (const char* ext : kDocumentExtensions) {
    std::string fixture = kFixtures + "/full4004" + ext;
    if (std::getenv("QDX_WRITE_FIXTURES")) {
      std::filesystem::create_directories(kFixtures);
      std::ofstream(fixture, std::ios::binary) << folder.read(std::string("first") + ext);
    }
    EXPECT_EQ(read_bytes(fixture), folder.read(std::string("first") + ext)) << fixture;
  }
}

// The fixture carries no group at its defaults: each part of the file was
// reached by the filling and survives the reading.
TEST(FullDocument, FixtureLeavesNoGroupAtItsDefaults) {
  auto d = testing::new_document();
  RecordingSink sink;
  ASSERT_TRUE(subReadDataFiles(*d, kFixtures + "/full4004.MJ2", kFixtures + "/full4004", sink));
  const ConditionsData fresh;
  const ConditionsData& c = d->conditions;
  EXPECT_NE(c.case_switches, fresh.case_switches);
  EXPECT_NE(c.fatigue_alpha2, fresh.fatigue_alpha2);
  EXPECT_NE(c.tide_name, fresh.tide_name);
  EXPECT_NE(c.partial_factors, fresh.partial_factors);
  EXPECT_NE(c.safety_factors, fresh.safety_factors);
  EXPECT_NE(c.load_case_names, fresh.load_case_names);
  EXPECT_NE(c.trial, fresh.trial);
  EXPECT_NE(c.anchor, fresh.anchor);
  EXPECT_NE(c.tsunami_pull_alpha_rear, fresh.tsunami_pull_alpha_rear);
  EXPECT_NE(c.fatigue_lambda_mode, fresh.fatigue_lambda_mode);
  EXPECT_EQ(d->ground.ground_section_count, 5);
  EXPECT_GT(d->ground.sections[4].n_value_profile.row_count, 0);
  for (int c2 = 0; c2 < kLoadCases; ++c2) EXPECT_GT(d->forces.other_forces.entry_counts[c2], 10) << c2;
  const auto& ls_counts = d->forces.limit_state_force_table.entry_counts;
  EXPECT_EQ(*std::max_element(ls_counts.begin(), ls_counts.end()), kLimitStateForces);
  EXPECT_NE(d->forces.trial_force_table.entries[1][0].vertical_moment, 0);

  // The companion files: every block type, a catalogue with layers, points
  // and segments, both intensity tables, a time history.
  const BlocksData& b = d->blocks;
  for (int16_t type : {0, 1, 2, 3, 4, 5, 8}) {
    int held = 0;
    for (const BlockRecord& r : b.block_table) held += r.block_type == type;
    EXPECT_GT(held, 0) << type;
  }
  EXPECT_EQ(b.block_count, 8);
  ASSERT_EQ(b.catalogue_count, 2);
  EXPECT_GT(b.catalogue_shapes[0].shape_layer_count, 0);
  EXPECT_GT(b.catalogue_shapes[0].shape_point_count, 0);
  EXPECT_GT(b.catalogue_shapes[0].segment_count, 0);
  EXPECT_NE(b.block_table[3].caisson.slits, CaissonBlockData{}.slits);
  EXPECT_NE(b.block_table[2].caisson.lift_heights, CaissonBlockData{}.lift_heights);
  const IntensityData fresh_intensity;
  EXPECT_NE(d->intensity.wave_intensity_table, fresh_intensity.wave_intensity_table);
  EXPECT_NE(d->intensity.tsunami_intensity_table, fresh_intensity.tsunami_intensity_table);
  EXPECT_EQ(d->time_history.sample_count, 3);
  EXPECT_EQ(d->time_history.history_title, "wave, \"east\" gauge.csv");
}

TEST(ConditionsReadErrors, TruncatedFileGivesTheReadMessage) {
  TempFolder folder;
  auto d = testing::new_document();
  RecordingSink sink;
  ASSERT_TRUE(subWriteDataFiles(*d, folder.file("doc"), 0, folder.path(), sink));
  auto lines = testing::lines_of(folder.read("doc.MJ2"));
  folder.write("doc.MJ2", testing::joined(lines, 60));  // inside the ground sections
  auto back = testing::new_document();
  EXPECT_FALSE(subReadDataFiles(*back, folder.file("doc.MJ2"), folder.file("doc"), sink));
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].title, "ReadError");
  EXPECT_EQ(sink.messages[0].text,
            "基本条件データ読み込み中にエラーが発生しました。\n[" + folder.file("doc.MJ2") + "]");
}

TEST(ConditionsReadErrors, NewerFormatIsRefusedAsTheWorkOfANewerProgram) {
  TempFolder folder;
  auto d = testing::new_document();
  d->conditions.project_name = "新しい形式";
  RecordingSink sink;
  ASSERT_TRUE(subWriteDataFiles(*d, folder.file("doc"), 0, folder.path(), sink));
  const std::string file = folder.read("doc.MJ2");
  ASSERT_EQ(file.substr(0, 6), "4004\r\n");
  const std::string newer =
      "このデータは、新しいバージョンのプログラムで作成されています。\nこのバージョンでは読み込めません。\n[" +
      folder.file("doc.MJ2") + "]";
  const struct {
    const char* version;
    bool read;
  } table[] = {{"4004", true}, {"4005", false}, {"4010", false}, {"9999", false}};
  for (const auto& c : table) {
    SCOPED_TRACE(c.version);
    sink.messages.clear();
    folder.write("doc.MJ2", c.version + file.substr(4));
    auto back = testing::new_document();
    EXPECT_EQ(subReadDataFiles(*back, folder.file("doc.MJ2"), folder.file("doc"), sink), c.read);
    if (c.read) {
      EXPECT_TRUE(sink.messages.empty());
      EXPECT_EQ(back->conditions.project_name, "新しい形式");
      continue;
    }
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].title, "ReadError");
    EXPECT_EQ(sink.messages[0].text, newer);
  }
}

}  // namespace
}  // namespace qdx::data
