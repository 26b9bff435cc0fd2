#include "main/app/progress_rows.h"

namespace qdx::app {

namespace {

struct Row {
  const char* opening;  // how the engine's line for the row begins
  int left, top;
};

constexpr int kFirstStage = 2, kLastStage = 9, kOther = ProgressRows::kRows - 1;

// The design run's stages sit at 75 + 25 n for stage n; the trial draws its
// range and time lines over stage rows 1 and 2, which a trial never fills.
const Row kRowTable[ProgressRows::kRows] = {
    {"処理FILE", 30, 25},         {"業務名称", 30, 50},     {"波圧・揚圧力の算定", 50, 100},
    {"壁体重量の算定", 50, 125},  {"浮力の算定", 50, 150},  {"動水圧の算定", 50, 175},
    {"他外力の算定", 50, 200},    {"安定検討", 50, 225},    {"支持力の検討", 50, 250},
    {"帳票作成", 50, 275},        {"水位トライアル", 30, 100}, {"  計算時刻", 30, 125},
    {nullptr, 30, 300},
};

int row_of(const std::string& line) {
  for (int r = 0; r < kOther; ++r)
    if (line.rfind(kRowTable[r].opening, 0) == 0) return r;
  return kOther;
}

}  // namespace

int ProgressRows::put(const std::string& line) {
  int row = row_of(line);
  if (row == 0)
    for (int r = kFirstStage; r <= kLastStage; ++r) texts_[static_cast<size_t>(r)].clear();
  texts_[static_cast<size_t>(row)] = line;
  return row;
}

int ProgressRows::left(int row) { return kRowTable[row].left; }
int ProgressRows::top(int row) { return kRowTable[row].top; }

}  // namespace qdx::app
