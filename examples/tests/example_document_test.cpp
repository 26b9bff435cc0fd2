/*
 * Checks the caisson breakwater example in three ways. First, the committed exchange files must
 * match, byte for byte, what write_caisson_breakwater writes into a temporary folder. Second,
 * reading them through the data store must give the document that make_caisson_breakwater builds,
 * and writing that read document again must reproduce the committed bytes. Third, the built
 * caisson outline must span the expected rectangle, with the crown block resting on its top. Sink
 * gathers data-store messages so that a failing assertion prints them.
 */
#include "examples/example_document.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "main/datastore/data_set_files.h"
#include "platform/fs/tests/temp_folder.h"

namespace qdx::examples {
namespace {

using qdx::testing::TempFolder;

// The exchange set is compared one extension at a time, each appended to the kCommitted base path.
const char* const kExtensions[] = {".MJ2", ".MB2", ".MK2", ".MH2", ".MV2"};
const std::string kCommitted = std::string(QDX_SOURCE_DIR) + "/examples/caisson_breakwater";

// Collects every data-store message as a "title: text" line; an empty string afterwards means no
// message was shown.
struct Sink : data::MessageSink {
  std::string all;
  void show(data::MessageIcon, const std::string& title, const std::string& text) override {
    all += title + ": " + text + "\n";
  }
};

// Reads the whole file as raw bytes; a file that cannot be opened yields an empty string, which
// the first test reports as missing.
std::string read_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The document is initialised before the set beside kCommitted.MJ2 is read into it.
std::unique_ptr<data::DesignData> read_committed(Sink& sink) {
  auto d = std::make_unique<data::DesignData>();
  data::subInitData(*d);
  EXPECT_TRUE(data::subReadDataFiles(*d, kCommitted + ".MJ2", kCommitted, sink)) << sink.all;
  return d;
}

TEST(ExampleDocument, CommittedFilesAreWhatTheGeneratorWrites) {
  TempFolder dir;
  Sink sink;
  ASSERT_TRUE(write_caisson_breakwater(dir.file("caisson_breakwater"), sink)) << sink.all;
  for (const char* ext : kExtensions) {
    std::string committed = read_bytes(kCommitted + ext);
    ASSERT_FALSE(committed.empty()) << ext << " is missing: run make_example " << kCommitted;
    EXPECT_TRUE(committed == dir.read(std::string("caisson_breakwater") + ext))
        << ext << " differs from what make_example writes: run make_example " << kCommitted;
  }
}

TEST(ExampleDocument, DataStoreReadsItBackUnchanged) {
  Sink sink;
  auto read = read_committed(sink);
  auto made = std::make_unique<data::DesignData>();
  make_caisson_breakwater(*made);
  // Reading the committed set must not have raised any message.
  EXPECT_EQ(sink.all, "");
  // Computed outline points are stored with 15 significant digits.
  auto& made_caisson = made->blocks.block_table[0].caisson;
  const auto& read_caisson = read->blocks.block_table[0].caisson;
  for (int k = 0; k < data::kCaissonPoints; ++k) {
    EXPECT_NEAR(read_caisson.outline_x[k], made_caisson.outline_x[k], 1e-12) << k;
    EXPECT_NEAR(read_caisson.outline_y[k], made_caisson.outline_y[k], 1e-12) << k;
  }
  // Once the outlines agree within tolerance, the read outline is copied into the built one, so
  // the slot equality below compares every other field exactly.
  made_caisson.outline_x = read_caisson.outline_x;
  made_caisson.outline_y = read_caisson.outline_y;
  for (int slot = 0; slot < data::kBlockTableSlots; ++slot)
    EXPECT_TRUE(read->blocks.block_table[slot] == made->blocks.block_table[slot]) << "block slot " << slot;
  EXPECT_EQ(read->blocks.block_count, 2);
  EXPECT_TRUE(read->check_points == made->check_points);
  EXPECT_EQ(read->conditions.check_point_count, 2);
  EXPECT_EQ(read->conditions.tide_used[0], 1);
  EXPECT_EQ(read->conditions.tide_used[1], 1);
  EXPECT_DOUBLE_EQ(read->conditions.wave_h13[1], 5.5);
  EXPECT_EQ(read->ground.ground_section_count, 1);
  EXPECT_TRUE(read->ground.sections[0] == made->ground.sections[0]);

  // Written again, the document is byte for byte the committed one.
  TempFolder dir;
  // Writing the read document closes the loop: any field lost or reformatted on the way in or out
  // would change the bytes.
  ASSERT_TRUE(data::subWriteDataFiles(*read, dir.file("again"), 0, "", sink));
  for (const char* ext : kExtensions)
    EXPECT_TRUE(read_bytes(kCommitted + ext) == dir.read(std::string("again") + ext)) << ext;
}

// The caisson outline is the rectangle of the body (no footing), starting at
// the reference point, and the crown sits on it: the section is closed.
TEST(ExampleDocument, OutlinesMeetAtTheCaissonTop) {
  auto d = std::make_unique<data::DesignData>();
  make_caisson_breakwater(*d);
  const auto& c = d->blocks.block_table[0].caisson;
  ASSERT_GE(c.outline_count, 4);
  // The bounds start beyond any expected coordinate, so the first outline point sets all four.
  double top = -1e9, bottom = 1e9, left = 1e9, right = -1e9;
  for (int k = 0; k < c.outline_count; ++k) {
    top = std::max(top, c.outline_y[k]);
    bottom = std::min(bottom, c.outline_y[k]);
    left = std::min(left, c.outline_x[k]);
    right = std::max(right, c.outline_x[k]);
  }
  EXPECT_DOUBLE_EQ(bottom, -10.0);
  EXPECT_DOUBLE_EQ(top, 2.0);
  EXPECT_DOUBLE_EQ(left, 0.0);
  EXPECT_DOUBLE_EQ(right, 18.0);
  // The second block's reference level must equal the caisson top, +2.0, so the crown rests on the
  // body.
  EXPECT_DOUBLE_EQ(d->blocks.block_table[1].polygon.ref_y, top);
}

}  // namespace
}  // namespace qdx::examples
