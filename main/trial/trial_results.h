// TrialResults: the ranked results of the last water-level trial, read from
// the engine's "_TURES.CSV" (run base + "_TURES.CSV"). Plain code, no
// widgets: the result window shows it and the trial report prints it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qdx::trial {

inline constexpr int kRankEntries = 21;      // room of a list (the engine writes 20)
inline constexpr int kReactionEntries = 20;  // the bottom-reaction grids' data rows
inline constexpr int kTrialPoints = 16;      // room for check points (a document has 15)

// One time step of a ranked list. For a bottom-reaction entry value is p1,
// backfill_value p2 and b the width; for a sliding or overturning entry b
// stays 0.
struct TrialEntry {
  double value = 0;
  double backfill_value = 0;
  double b = 0;
  double time = 0;
  double front_level = 0;
  double back_level = 0;
  int16_t overflow = 0;
  int16_t formula = 0;
  double ai = 0, eta_f = 0, eta_r = 0, alpha_f = 0, alpha_r = 0;
  // Bottom-reaction entries only: no ground reaction carries the step (the
  // engine writes "∞" in place of p1, value stays 0); toe_out when the run
  // judged the toe pressure and the step fails it ("∞ OUT").
  bool unbounded = false;
  bool toe_out = false;
};

// The toe pressure of a bottom-reaction entry that has no bound, as the
// engine wrote it (UTF-8): "∞" or "∞ OUT"; empty for a p1 with a value.
std::string unbounded_toe_pressure(const TrialEntry& e);

struct TrialRankList {
  int16_t count = 0;
  std::array<TrialEntry, kRankEntries> entries{};
};

struct TrialResults {
  int16_t version = 0;  // 1..3 for "#0001".."#0003", 0 without a tag or without a file
  std::array<int16_t, 6> run_stamp{};
  int16_t point_count = 0;
  // lists[side][point][check]: side 0 push, 1 pull; check 0 sliding, 1 overturning.
  std::array<std::array<std::array<TrialRankList, 2>, kTrialPoints>, 2> lists{};
  std::array<TrialRankList, 2> reactions{};  // by side; version 3 only
  int16_t print_depth = 0;

  TrialRankList& list(int side, int point, int check) {
    return lists[static_cast<size_t>(side)][static_cast<size_t>(point)][static_cast<size_t>(check)];
  }
  const TrialRankList& list(int side, int point, int check) const {
    return lists[static_cast<size_t>(side)][static_cast<size_t>(point)][static_cast<size_t>(check)];
  }
};

enum class TrialReadStatus { Read, Missing, Bad };

// The file's name beside the run base.
std::string trial_file_path(const std::string& run_base, const char* suffix);

// subReadTuRes: reads `path` into `results` (which starts cleared). The p1
// of a bottom-reaction entry is a number or the mark of a step without
// ground reaction, "∞" or "∞ OUT"; anywhere else the mark is not a number.
// A missing file leaves it cleared; a file that ends early, holds a field that is not a
// number where one is due, or announces more points or entries than the
// tables hold leaves it cleared too (version 0, no points), so that no grid
// shows a field out of place.
TrialReadStatus subReadTuRes(const std::string& path, TrialResults& results);

}  // namespace qdx::trial
