// The contract between the data store's writer of the exchange set "CAL"
// and the engine's readers: whatever a document holds, the engine reads back
// every stored item, line for line.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/input/block_reader.h"
#include "engine/input/conditions_reader.h"
#include "engine/input/point_readers.h"
#include "engine/run/end_calc.h"
#include "engine/run/messages.h"
#include "examples/example_document.h"
#include "examples/tests/contract_tables.h"
#include "examples/tests/message_text.h"
#include "main/datastore/data_set_files.h"
#include "platform/fs/tests/temp_folder.h"
#include "platform/text/cp932.h"
#include "platform/text/number_text.h"
#include "shared/codes.h"

namespace qdx::examples::testing {
namespace {

using qdx::testing::TempFolder;

// A document as the data store holds it after writing the exchange set, and
// the run the engine's readers filled from that set.
struct Exchange {
  TempFolder dir;
  std::unique_ptr<data::DesignData> design = std::make_unique<data::DesignData>();
  std::unique_ptr<engine::Run> run = std::make_unique<engine::Run>();
  std::string engine_messages;
  int status = 0;

  explicit Exchange(const std::string& base, bool type5_as_polygon = false,
                    const std::function<void(data::DesignData&)>& edit = {}) {
    Sink sink;
    data::subInitData(*design);
    EXPECT_TRUE(data::subReadDataFiles(*design, base + ".MJ2", base, sink)) << sink.all;
    if (edit) edit(*design);
    // The engine refuses a type 5 (see below); as a polygon, the layout the
    // data store writes it in, the slot goes over and every other slot can
    // be compared.
    if (type5_as_polygon)
      for (auto& b : design->blocks.block_table)
        if (b.block_type == 5) b.block_type = 0;
    EXPECT_TRUE(data::subWriteDataFiles(*design, "CAL", 1, dir.path(), sink)) << sink.all;
    run->folder = dir.path();
    engine::set_message_sink([this](const std::string&, const std::string& title, const std::string& text) {
      engine_messages += title + "|" + text + "\n";
    });
    try {
      engine::read_jkn_cal(*run);
      engine::read_blk_cal(*run);
      engine::read_knt_cal(*run);
      engine::read_hap_cal(*run);
    } catch (const engine::EndOfRun& e) {
      status = e.status;
    }
    engine::set_message_sink({});
  }
};

// What the engine must hold for a value the data store wrote: the value as
// its text in the file gives it.
double as_written(double v) { return text::parse_real(text::format_real(v)).value_or(NAN); }

std::string describe(const std::vector<double>& v, size_t at) {
  std::ostringstream s;
  s << "item " << at << " of " << v.size();
  return s.str();
}

void compare(const Exchange& x, const std::vector<NumberRow>& rows) {
  for (const NumberRow& row : rows) {
    std::vector<double> written = row.written(*x.design);
    std::vector<double> read = row.read(*x.run);
    ASSERT_EQ(read.size(), written.size()) << row.name;
    const bool floats = row.name.ends_with("(float)");
    for (size_t i = 0; i < written.size(); ++i) {
      double expected = as_written(written[i]);
      if (floats) expected = static_cast<float>(expected);
      if (expected == read[i] || (std::isnan(expected) && std::isnan(read[i]))) continue;
      ADD_FAILURE() << row.name << ", " << describe(written, i) << ": written " << written[i] << ", read "
                    << read[i];
      break;  // one failure a row is enough to find it
    }
  }
}

void compare(const Exchange& x, const std::vector<TextRow>& rows) {
  for (const TextRow& row : rows) {
    std::vector<std::string> written = row.written(*x.design);
    std::vector<std::string> read = row.read(*x.run);
    ASSERT_EQ(read.size(), written.size()) << row.name;
    for (size_t i = 0; i < written.size(); ++i) {
      std::string expected = text::cut_cp932(text::to_cp932(written[i]), row.limit);
      // A force name is stored as a line of its own, blank-padded when empty.
      std::string got(text::trim_blanks(read[i]));
      std::string want(text::trim_blanks(expected));
      EXPECT_EQ(got, want) << row.name << " " << i << ": written \"" << written[i] << "\"";
    }
  }
}

// Every row and text of every exchange file, each in its place.
void compare_every_item(const Exchange& x) {
  compare(x, condition_rows());
  compare(x, condition_texts());
  compare(x, check_point_rows());
  compare(x, intensity_rows());
  compare(x, block_rows());
  compare(x, block_texts());
}

class ExchangeContract : public ::testing::TestWithParam<std::string> {};

TEST_P(ExchangeContract, EngineReadsEveryItemTheDataStoreWrites) {
  Exchange x(GetParam(), true);
  ASSERT_EQ(x.status, 0) << x.engine_messages;
  EXPECT_EQ(x.engine_messages, "");
  compare_every_item(x);
}

// A block of a type the engine does not know (5, left by a hand-edited file;
// the import no longer makes one) would put every later line out of step:
// the block reader stops the run at that slot with its message and status
// -1. The slots before it are read in step; nothing after it is read.
TEST(ExchangeContractTypeFive, EndsTheRunWithItsMessage) {
  Exchange x(std::string(qdx_source_dir) + "/main/datastore/tests/fixtures/full4004");
  int five = -1;
  for (int slot = 0; slot < kBlockSlots && five < 0; ++slot)
    if (x.design->blocks.block_table[slot].block_type == 5) five = slot;
  ASSERT_GT(five, 0) << "the fixture holds a type 5 after other blocks";
  ASSERT_LT(five + 1, kBlockSlots);
  ASSERT_GE(x.design->blocks.block_table[five + 1].block_type, 0) << "and a block after it";

  EXPECT_EQ(x.status, -1);
  EXPECT_EQ(x.engine_messages,
            "error|条件設定ファイル (QBTBLK.CAL) のブロック種別 (5) が正しくありません。\n計算を中止します。\n");
  for (int slot = 0; slot < five; ++slot)
    EXPECT_EQ(x.run->blocks.block[slot].block_type, x.design->blocks.block_table[slot].block_type) << slot;
  EXPECT_EQ(x.run->blocks.block[five].block_type, 5);
  EXPECT_EQ(x.run->blocks.block[five + 1].block_type, -1);  // never read
  // The names of the slots before it, each read from its own lines.
  TextRow names = block_texts().front();
  auto first = [five](std::vector<std::string> v) {
    v.resize(static_cast<size_t>(five));
    return v;
  };
  compare(x, {TextRow{names.name, names.limit, [&](const data::DesignData& d) { return first(names.written(d)); },
                      [&](const engine::Run& r) { return first(names.read(r)); }}});
}

// Names have no length limit in the data store: at 600 bytes each (far
// beyond the engine's 256-byte lines), every name the conditions file
// carries is still one line, the engine keeps the start of each (never half a
// character) and reads every other item in its place.
TEST(ExchangeContractLongestNames, EveryNameKeepsItsStartAndEveryLineItsPlace) {
  int serial = 0;
  auto longest = [&serial] {
    std::string name = std::to_string(serial++) + ":";
    while (text::to_cp932(name).size() < 600) name += "波";
    return name;
  };
  Exchange x(std::string(QDX_SOURCE_DIR) + "/examples/caisson_breakwater", false, [&](data::DesignData& d) {
    data::ConditionsData& c = d.conditions;
    c.project_name = longest();
    for (auto& t : c.tide_name) t = longest();
    for (auto& t : c.tsunami_case_titles) t = longest();
    for (auto* kind : c.load_case_names.kinds())
      for (auto& name : *kind) name = longest();
    auto name_forces = [&](auto& table) {
      for (size_t r = 0; r < table.entry_counts.size(); ++r)
        for (int j = 0; j < table.entry_counts[r]; ++j) table.entries[r][static_cast<size_t>(j)].force_name = longest();
    };
    name_forces(d.forces.other_forces);
    name_forces(d.forces.limit_state_force_table);
    name_forces(d.forces.trial_force_table);
  });
  ASSERT_EQ(x.status, 0) << x.engine_messages;
  EXPECT_EQ(x.engine_messages, "");
  // The project name, four tide names and four titles come first.
  EXPECT_EQ(x.run->design.load_case_names[1][0].substr(0, 3), "10:");
  compare_every_item(x);
}

INSTANTIATE_TEST_SUITE_P(Documents, ExchangeContract,
                         ::testing::Values(std::string(QDX_SOURCE_DIR) + "/examples/caisson_breakwater",
                                           std::string(qdx_source_dir) + "/main/datastore/tests/fixtures/full4004"),
                         [](const auto& info) { return info.index == 0 ? "Example" : "Full4004"; });

}  // namespace
}  // namespace qdx::examples::testing
