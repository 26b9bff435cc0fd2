// The result tables of the self-weight stage: every wall block divided into
// pieces (one list per TideLevel slot), and per check point and factor
// column the sums of weight, seismic inertia and their moments. The buoyancy
// stage fills further piece lists of the same layout.
//
// The tables hold what the document fills: pieces, elements, lines, check
// points and entries grow as they are added. The capacities below are limits
// that hold what a valid document can produce: a polygon cut at the water
// level is divided twice into at most 100 elements and 300 lines each, and
// one infill layer of a cellular block can collect 2 x 8 x 8 = 128 entries.
// A list of more than 40 pieces, or a caisson layer of more entries than a
// piece holds, stops the run with a message.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/run/prefix_table.h"
#include "shared/codes.h"

namespace qdx::engine {

// DesignConditions::tide_used of a slot that is not in use.
constexpr int kTideNotUsed = 2;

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
// The per-element fields hold `element_count` values and the per-line fields
// `line_count` values: add_element and add_division_line (split_storage.h)
// grow them together, within kPieceElements and kPieceLines.
struct BlockPiece {
  int block = -1;
  int weight_class = -1;
  int piece_kind = 0;
  std::string name;
  int fill_flag = 0;
  int element_count = 0;
  std::vector<std::string> elem_name, elem_sub_name;
  std::vector<int> divisor;
  std::vector<double> base, height, extension;
  std::vector<int> multiplier;
  std::vector<double> volume, gamma, weight, gx, gy, moment_x, moment_y;
  double sum_volume = 0, sum_weight = 0, sum_moment_x = 0, sum_moment_y = 0;
  double piece_gx = 0, piece_gy = 0;
  int calc_mode = 0;
  int length_flag = 0;
  double metre_length = 1.0;
  double weight_per_metre = 0;
  int line_count = 0;
  std::vector<double> line_x1, line_y1, line_x2, line_y2;
  std::vector<int> member_code;
};

// The pieces of one water level: the first `count` of `piece`. Pieces past
// `count` are storage kept from an earlier fill, so that a list filled again
// (every step of the water-level trial) reuses it; append_piece clears one
// before handing it out.
struct PieceList {
  int count = 0;
  std::vector<BlockPiece> piece;
  double level_factor = 1.0;
  double base_level = 0, cut_level = 0;
  double waterline_x1 = 0, waterline_y1 = 0, waterline_x2 = 0, waterline_y2 = 0;
};

// The self-weight sums of one check point for one FactorColumn. The entry
// fields hold `entry_count` values (add_kentoten_entry grows them together,
// within kMaxPieces).
struct KentotenWeight {
  int entry_count = 0;
  std::vector<int> entry_block, entry_class, entry_kind;
  std::vector<std::string> entry_letter;  // at most 15 bytes
  std::vector<std::string> entry_name;    // at most 63 bytes
  std::vector<int> entry_flag;
  std::vector<double> char_weight, entry_ratio, entry_weight_base;
  std::vector<double> weight_factor, design_weight;
  double kh = 0, kh_factor = 1.0, kh_design = 0;
  std::vector<double> inertia;
  double sum_weight = 0, sum_inertia = 0;
  std::vector<double> arm_point, arm_negative;
  std::vector<double> moment_point, moment_negative;
  double sum_moment_point = 0, sum_moment_negative = 0;
  double shift_x_point = 0, shift_x_negative = 0, shift_moment_point = 0, shift_moment_negative = 0;
  std::vector<double> lever_point, lever_negative;
  std::vector<double> inertia_moment_point, inertia_moment_negative;
  double sum_inertia_moment_point = 0, sum_inertia_moment_negative = 0;
  double shift_y_point = 0, shift_y_negative = 0;
  double shift_inertia_moment_point = 0, shift_inertia_moment_negative = 0;
};

void clear_kentoten_weight(KentotenWeight& record);
struct ClearKentotenWeight {
  void operator()(KentotenWeight& record) const { clear_kentoten_weight(record); }
};

// The records of the check points for one slot, set and column; a record
// keeps the storage of its entries from one fill to the next.
using KentotenWeightSet = PrefixTable<KentotenWeight, kCheckPoints, ClearKentotenWeight>;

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
  std::vector<KentotenWeightSet> sums_;
};

// Sets element_count, line_count or entry_count and sizes the fields they
// count to match; new elements and lines are zero, new entries zero with
// block and class -1, names empty. The callers check the capacities.
void resize_elements(BlockPiece& piece, int count);
void resize_lines(BlockPiece& piece, int count);
void resize_entries(KentotenWeight& record, int count);

// Clears of the tables. A clear keeps the storage of what it empties.
void clear_block_piece(BlockPiece& piece);
void clear_piece_list(PieceList& list);
void clear_kentoten_weight_set(KentotenWeightSet& set);
void clear_kentoten_weights(WeightResults& out);
void clear_weight_results(WeightResults& out);

}  // namespace qdx::engine
