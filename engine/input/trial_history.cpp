#include "engine/input/trial_history.h"

#include <string>

#include "engine/run/end_calc.h"
#include "engine/run/messages.h"
#include "engine/run/run_files.h"

namespace qdx::engine {
namespace {

constexpr const char* kHistoryName = "QBTTSU.CAL";

[[noreturn]] void refuse_line(int line, const std::string& what) {
  show_message("error", std::string("時刻歴水位ファイル (") + kHistoryName + ") の " + std::to_string(line) + " 行目" +
                            what + "\n計算を中止します。");
  end_calc(-1);
}

}  // namespace

TrialHistory::TrialHistory(const Run& run)
    : file_(open_input(run, kHistoryName, std::string("時刻歴水位ファイル (") + kHistoryName + ") がオープンできません。")),
      in_(file_.get()) {
  in_.skip();  // the title
  if (!in_.next() || parse_ints(in_.buffer(), &count_, 1) != 1) refuse_line(2, "にデータ数がありません。");
  if (count_ < 0) refuse_line(2, "のデータ数 (" + std::to_string(count_) + ") が負です。");
}

TrialSample TrialHistory::next() {
  ++line_;
  if (!in_.next()) refuse_line(line_, "がありません (データ数 " + std::to_string(count_) + ")。");
  double v[3] = {};
  if (parse_reals(in_.buffer(), v, 3) != 3) refuse_line(line_, "が「時刻,前面水位,背面水位」の形ではありません。");
  return {v[0], v[1], v[2]};
}

}  // namespace qdx::engine
