// A program folder for the summary tests, with a message sink that keeps
// what the readers show, and a summary table on the heap.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "main/datastore/message_sink.h"
#include "main/results/tests/result_text.h"
#include "main/summary/summary_load.h"
#include "platform/fs/tests/temp_folder.h"
#include "platform/text/cp932.h"

namespace qdx::summary::testing {

struct Shown {
  data::MessageIcon icon;
  std::string title, text;
};

struct KeptMessages : data::MessageSink {
  std::vector<Shown> shown;
  void show(data::MessageIcon icon, const std::string& title, const std::string& text) override {
    shown.push_back({icon, title, text});
  }
};

inline std::string failure_text(const std::string& message) { return "--- ERROR ---\n\n" + message; }

class SummaryTest : public ::testing::Test {
 protected:
  qdx::testing::TempFolder folder;
  KeptMessages messages;
  std::unique_ptr<Summary> summary = std::make_unique<Summary>();

  // Writes UTF-8 text as the CP932 file `name`.
  void write(const std::string& name, const std::string& utf8) const { folder.write(name, text::to_cp932(utf8)); }
  void write_results(const std::string& header, const std::vector<results::testing::BlockText>& blocks) const {
    folder.write("QBTRES.DAT", results::testing::result_text(header, blocks));
  }
  // An eccentric-load file of no records, so that only the file under test
  // can fail.
  void write_no_eccentric_records() const {
    write("QBTHSK.DAT", "names\r\n   0,   0,   1,  26,   1,   2,   3,   4,   5,\"a.MJ2\"\r\n");
  }
  bool load() { return load_summary(*summary, folder.path(), messages); }
  const SummaryPage& page(int p, int s = 0) const { return summary->page(p, s); }

  void expect_only_failure(const std::string& message) const {
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].icon, data::MessageIcon::Critical);
    EXPECT_EQ(messages.shown[0].title, data::kApplicationTitle);
    EXPECT_EQ(messages.shown[0].text, failure_text(message));
  }
};

// A case line: water-level slot t, pattern n and the level (1.5 unless given).
inline std::string head(int t, int n, const char* level = "   1.500") {
  return "   " + std::to_string(t) + ",   " + std::to_string(n) + ",   0," + level;
}

}  // namespace qdx::summary::testing
