// The result tables of the self-weight stage: every wall block divided into
// pieces (one list per TideLevel slot), and per check point and factor
// column the sums of weight, seismic inertia and their moments. The buoyancy
// stage fills further piece lists of the same layout.
//
// Capacities hold what a valid document can produce where that is cheap: a
// polygon cut at the water level is divided twice into at most 100 elements
// and 300 lines each, and one infill layer of a cellular block can collect
// 2 x 8 x 8 = 128 entries. A list of more than 40 pieces, or a caisson layer
// of more entries than a piece holds, stops the run with a message.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "shared/codes.h"

namespace qdx::engine {

constexpr int kMaxPieces = 40;
constexpr int kDivisionElements = 100;  // elements of one polygon division
constexpr int kDivisionLines = 300;     // lines of one polygon division
constexpr int kPieceElements = 2 * kDivisionElements;
constexpr int kPieceLines = 2 * kDivisionLines;
constexpr int kMemberRows = 100;        // rows of a caisson member table
constexpr int kMemberEntries = 128;     // entries of one infill MemberList
constexpr int kWeightSets = 2;          // 0 all pieces, 1 without pulled-out infill

// One piece of one block: its elements and their weights, its centroid and
// the division lines that the weight drawing shows. Names are CP932 bytes.
struct BlockPiece {
  int block = -1;
  int weight_class = -1;
  int piece_kind = 0;
  std::string name;
  int fill_flag = 0;
  int element_count = 0;
  std::array<std::string, kPieceElements> elem_name, elem_sub_name;
  std::array<int, kPieceElements> divisor{};
  std::array<double, kPieceElements> base{}, height{}, extension{};
  std::array<int, kPieceElements> multiplier{};
  std::array<double, kPieceElements> volume{}, gamma{}, weight{}, gx{}, gy{}, moment_x{}, moment_y{};
  double sum_volume = 0, sum_weight = 0, sum_moment_x = 0, sum_moment_y = 0;
  double piece_gx = 0, piece_gy = 0;
  int calc_mode = 0;
  int length_flag = 0;
  double metre_length = 1.0;
  double weight_per_metre = 0;
  int line_count = 0;
  std::array<double, kPieceLines> line_x1{}, line_y1{}, line_x2{}, line_y2{};
  std::array<int, kPieceElements> member_code{};
};

// The pieces of one water level. `piece` holds the first `count` pieces
// (storage for the rest is not kept; append_piece adds one).
struct PieceList {
  int count = 0;
  std::vector<BlockPiece> piece;
  double level_factor = 1.0;
  double base_level = 0, cut_level = 0;
  double waterline_x1 = 0, waterline_y1 = 0, waterline_x2 = 0, waterline_y2 = 0;
};

// The self-weight sums of one check point for one FactorColumn.
struct KentotenWeight {
  KentotenWeight() {
    for (int j = 0; j < kMaxPieces; ++j) entry_block[j] = entry_class[j] = -1;
  }
  int entry_count = 0;
  int entry_block[kMaxPieces] = {}, entry_class[kMaxPieces] = {}, entry_kind[kMaxPieces] = {};
  std::string entry_letter[kMaxPieces];  // at most 15 bytes
  std::string entry_name[kMaxPieces];    // at most 63 bytes
  int entry_flag[kMaxPieces] = {};
  double char_weight[kMaxPieces] = {}, entry_ratio[kMaxPieces] = {}, entry_weight_base[kMaxPieces] = {};
  double weight_factor[kMaxPieces] = {}, design_weight[kMaxPieces] = {};
  double kh = 0, kh_factor = 1.0, kh_design = 0;
  double inertia[kMaxPieces] = {};
  double sum_weight = 0, sum_inertia = 0;
  double arm_point[kMaxPieces] = {}, arm_negative[kMaxPieces] = {};
  double moment_point[kMaxPieces] = {}, moment_negative[kMaxPieces] = {};
  double sum_moment_point = 0, sum_moment_negative = 0;
  double shift_x_point = 0, shift_x_negative = 0, shift_moment_point = 0, shift_moment_negative = 0;
  double lever_point[kMaxPieces] = {}, lever_negative[kMaxPieces] = {};
  double inertia_moment_point[kMaxPieces] = {}, inertia_moment_negative[kMaxPieces] = {};
  double sum_inertia_moment_point = 0, sum_inertia_moment_negative = 0;
  double shift_y_point = 0, shift_y_negative = 0;
  double shift_inertia_moment_point = 0, shift_inertia_moment_negative = 0;
};

// The records of all check points for one slot, set and column.
using KentotenWeightSet = std::array<KentotenWeight, kCheckPoints>;

// Member table of a caisson or cellular frame; `tanju` is used by the
// cellular frame only.
struct CaissonMemberTable {
  int count = 0;
  std::array<std::string, kMemberRows> name, sub_name;
  std::array<int, kMemberRows> keisu{}, kosu{};
  std::array<double, kMemberRows> size_b{}, size_l{}, size_h{};
  std::array<double, kMemberRows> gz{}, gx{}, gy{};
  std::array<double, kMemberRows> tanju{};
};

struct MemberEntry {
  std::string name, sub_name;
  int keisu = 0, kosu = 0;
  double size_b = 0, size_l = 0, size_h = 0, gz = 0, gx = 0, gy = 0;
  double tanju = 0;
  int buzai_sw = 0;
  int weight_class = 0;
  double sum_gx = 0;
  int n_merged = 0;
  double sum_gy = 0;
};

struct MemberList {
  int count = 0;
  std::vector<MemberEntry> entry;  // the first `count` entries, at most kMemberEntries
};

// Everything the self-weight stage leaves for the later stages.
struct WeightResults {
  PieceList jijyu_piece_lists[kTideSlots];
  int weight_level_independent = 1;
  int related_block_table[kCheckPoints][kBlockSlots] = {};
  int related_block_ok = 1;
  int weight_factor_one[kTideSlots][kFactorColumns] = {};
  int seismic_factor_one[kTideSlots][kFactorColumns] = {};

  // Everything starts cleared. Inline, so that the run can hold the results
  // without linking this library.
  WeightResults() : sums_(kTideSlots * kWeightSets * kFactorColumns) {}
  // jijyu_sums[slot][set][column]: the records of the 15 check points.
  KentotenWeightSet& jijyu_sums(int slot, int set, int column) {
    return sums_[(slot * kWeightSets + set) * kFactorColumns + column];
  }
  const KentotenWeightSet& jijyu_sums(int slot, int set, int column) const {
    return sums_[(slot * kWeightSets + set) * kFactorColumns + column];
  }

 private:
  std::vector<KentotenWeightSet> sums_;  // kept on the heap: about 14 MB
};

// Clears of the tables.
void clear_piece_list(PieceList& list);
void clear_kentoten_weight_set(KentotenWeightSet& set);
void clear_kentoten_weights(WeightResults& out);
void clear_weight_results(WeightResults& out);

}  // namespace qdx::engine
