// Helpers of the engine's tests: a run in a fresh folder, messages captured,
// and the end of a run caught where end_calc would unwind to main.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/run/end_calc.h"
#include "engine/run/messages.h"
#include "engine/run/run.h"
#include "platform/fs/tests/temp_folder.h"
#include "platform/text/cp932.h"

namespace qdx::engine::testing {

// The load cases of a case table, by their slot.
constexpr int kCrest = 0, kTrough = 1, kSeaQuake = 2, kHarbourQuake = 3, kPush = 4, kPull = 5;

struct Captured {
  std::vector<std::string> messages;  // "title|text"
  Captured() {
    set_message_sink([this](const std::string& kind, const std::string& title, const std::string& text) {
      if (kind == "MSG") messages.push_back(title + "|" + text);
    });
  }
  ~Captured() { set_message_sink({}); }
};

struct RunInFolder {
  qdx::testing::TempFolder dir;
  std::unique_ptr<Run> run = std::make_unique<Run>();
  RunInFolder() { run->folder = dir.path(); }
};

// "DT_PATH" as the main program writes it (CP932, CR LF) for a document
// `name` in the folder: the per-document outputs land beside the run.
inline void write_data_path(const qdx::testing::TempFolder& dir, const std::string& name = "doc") {
  dir.write("DT_PATH", text::to_cp932(dir.path() + "/" + name) + "\r\n");
}

// The status end_calc ends `f` with, or 99 when it returns.
template <typename F>
int ending_status(F f) {
  try {
    f();
  } catch (const EndOfRun& e) {
    return e.status;
  }
  return 99;
}

// An exchange file that the main program writes whole is refused when it
// ends before its layout: `read` of the file `name` cut before its lines
// (about fifty of them, evenly spread, the first and the last included) ends
// the run with -1 and names the first missing line.
template <typename Read>
void expect_cuts_refused(const RunInFolder& r, const Captured& captured, const char* name,
                         const std::string& whole, Read read) {
  std::vector<size_t> line_starts;
  for (size_t end = 0; end < whole.size(); end = whole.find("\r\n", end) + 2) line_starts.push_back(end);
  std::vector<size_t> cuts;
  for (size_t k = 0; k < line_starts.size(); k += line_starts.size() / 50 + 1) cuts.push_back(k);
  if (cuts.back() + 1 != line_starts.size()) cuts.push_back(line_starts.size() - 1);
  for (size_t k : cuts) {
    const int line = static_cast<int>(k) + 1;
    size_t before = captured.messages.size();
    r.dir.write(name, whole.substr(0, line_starts[k]));
    ASSERT_EQ(ending_status(read), -1) << name << " cut before line " << line;
    ASSERT_EQ(captured.messages.size(), before + 1);
    EXPECT_EQ(captured.messages.back(), std::string("error|条件設定ファイル (") + name + ") が " +
                                            std::to_string(line) + " 行目の前で終わっています。\n計算を中止します。");
  }
}

// The same file with line `line_no` (from 0) damaged ends the run naming it.
template <typename Read>
void expect_damaged_line_refused(const RunInFolder& r, const Captured& captured, const char* name,
                                 const std::string& damaged, int line_no, Read read) {
  r.dir.write(name, damaged);
  ASSERT_EQ(ending_status(read), -1) << name << " line " << line_no + 1;
  ASSERT_FALSE(captured.messages.empty());
  EXPECT_EQ(captured.messages.back(), std::string("error|条件設定ファイル (") + name + ") の " +
                                          std::to_string(line_no + 1) + " 行目が読み込めません。\n計算を中止します。");
}

}  // namespace qdx::engine::testing
