// The stability results of the last engine run as the result window reads
// them from "QBTRES.DAT": one ResultCase per case block of the file, with
// the results of every check point, the wall-bottom reaction and the
// bearing of every ground section. No Qt: the summary windows read the same
// model.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qdx::text {
class FieldReader;
}

namespace qdx::results {

inline constexpr const char* kResultFileName = "QBTRES.DAT";
constexpr int kFormulaCodes = 15;  // WaveFormulaCode 0..14

// Paired results are indexed by the result set: 0 from characteristic values
// (safety-factor check), 1 from design values (partial-factor check).
constexpr int kResultSets = 2;
using Pair = std::array<double, kResultSets>;
using JudgePair = std::array<int16_t, kResultSets>;

struct ResultCase {
  int16_t slot = 0;     // TideLevel slot 0..3
  int16_t pattern = 0;  // LoadPattern 0..5
  int16_t formula = 0;  // WaveFormulaCode
  double level = 0;     // the slot's water level
  int16_t backfill_flag = 0;
  int16_t cellular_flag = 0;
  int16_t anchor_flag = 0;  // 1 when a point of the block has anchor tension
  bool operator==(const ResultCase&) const = default;
};

struct ResultPoint {
  double x = 0, y = 0;
  Pair fs{}, fs_allow{};
  JudgePair fs_judge{};  // 0 OK, 1 NG, 2 not computable
  Pair fo{}, fo_allow{};
  JudgePair fo_judge{};
  int16_t backfill_code = 0;  // 0 none, 1 provisional backfill, 2..4 backfill resistance
  Pair bf_fs{}, bf_fs_allow{};
  JudgePair bf_fs_judge{};
  Pair bf_fo{}, bf_fo_allow{};
  JudgePair bf_fo_judge{};
  // Values before anchor tension: the file carries result set 0 only.
  Pair fs_noanchor{}, fs_noanchor_allow{};
  Pair fo_noanchor{}, fo_noanchor_allow{};
  int16_t anchor_flag = 0;
  int16_t cellular_flag = 0;
  // Set 0: pull-out safety factor and its required value; set 1: design
  // pull-out ratio and 1.0.
  Pair pullout{}, pullout_allow{};
  bool operator==(const ResultPoint&) const = default;
};

struct ResultBase {
  double base_level = 0, p1 = 0, p2 = 0, toe_allow = 0, width_b = 0;
  bool operator==(const ResultBase&) const = default;
};

// No ground reaction carries the case (its resultant at the toe of the wall
// base or outside it, or the wall lifted by an upward force): the engine
// writes its toe pressure p1 as 0 (a reaction it forms has p1 of 0.001 or
// more) and the pressure has no bound, above any allowable one.
inline bool toe_pressure_unbounded(const ResultBase& b) { return b.p1 < 0.0001 && b.p1 > -0.0001; }

// One kind of ground of a section: level, allowable bearing capacity qa,
// reactions p1 and p2 at that level, and a fifth value that is not shown.
struct GroundGroup {
  double level = 0, qa = 0, p1 = 0, p2 = 0, fifth = 0;
  bool operator==(const GroundGroup&) const = default;
};

struct ResultGround {
  int16_t kind = 0;  // ground type minus 1: 0 sand .. 4 SCP
  GroundGroup sand, clay, improved;
  int16_t tail = 0;  // kBearingNotMade when the bearing was not checked
  bool operator==(const ResultGround&) const = default;
};

class ResultFile {
 public:
  enum class Status { Read, Missing, Unreadable };

  // Reads "QBTRES.DAT" of the program folder. Missing: no such file, or it
  // cannot be opened. Unreadable: it ends inside a block, holds a text where
  // a number is due, or a count or index beyond the tables. The model is
  // empty unless the whole file was read.
  Status read(const std::string& program_folder);
  // Reads the fields of a result file; text::ReadFailure as above, the model
  // then partly filled.
  void read(text::FieldReader& file);

  int16_t point_count = 0;
  int16_t section_count = 0;
  int16_t partial_factor_flag = 0;  // 1 partial-factor method, 0 safety-factor method
  std::string data_file_name;       // the document the run computed
  int16_t case_count() const { return static_cast<int16_t>(cases.size()); }

  // By block number b in file order; points and grounds per block.
  std::vector<ResultCase> cases;
  std::vector<std::vector<ResultPoint>> points;
  std::vector<ResultBase> bases;
  std::vector<std::vector<ResultGround>> grounds;

  bool operator==(const ResultFile&) const = default;

 private:
  void read_block(text::FieldReader& file);
};

}  // namespace qdx::results
