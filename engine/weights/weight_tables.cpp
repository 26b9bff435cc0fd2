#include "engine/weights/weight_tables.h"

#include <tuple>
#include <utility>

namespace qdx::engine {
namespace {

// The fields that element_count, line_count and entry_count count.
constexpr auto kElementFields =
    std::make_tuple(&BlockPiece::elem_name, &BlockPiece::elem_sub_name, &BlockPiece::divisor, &BlockPiece::base,
                    &BlockPiece::height, &BlockPiece::extension, &BlockPiece::multiplier, &BlockPiece::volume,
                    &BlockPiece::gamma, &BlockPiece::weight, &BlockPiece::gx, &BlockPiece::gy,
                    &BlockPiece::moment_x, &BlockPiece::moment_y, &BlockPiece::member_code);
constexpr auto kLineFields =
    std::make_tuple(&BlockPiece::line_x1, &BlockPiece::line_y1, &BlockPiece::line_x2, &BlockPiece::line_y2);
constexpr auto kEntryFields = std::make_tuple(
    &KentotenWeight::entry_block, &KentotenWeight::entry_class, &KentotenWeight::entry_kind,
    &KentotenWeight::entry_letter, &KentotenWeight::entry_name, &KentotenWeight::entry_flag,
    &KentotenWeight::char_weight, &KentotenWeight::entry_ratio, &KentotenWeight::entry_weight_base,
    &KentotenWeight::weight_factor, &KentotenWeight::design_weight, &KentotenWeight::inertia,
    &KentotenWeight::arm_point, &KentotenWeight::arm_negative, &KentotenWeight::moment_point,
    &KentotenWeight::moment_negative, &KentotenWeight::lever_point, &KentotenWeight::lever_negative,
    &KentotenWeight::inertia_moment_point, &KentotenWeight::inertia_moment_negative);

template <typename Fields, typename F>
void each_field(const Fields& fields, F f) {
  std::apply([&](auto... member) { (f(member), ...); }, fields);
}

// A freshly made record in place of `record`, whose counted fields hand it
// their (emptied) storage.
template <typename Record, typename... Fields>
void clear_keeping_storage(Record& record, const Fields&... fields) {
  Record cleared;
  auto keep = [&](auto member) {
    (record.*member).clear();
    (cleared.*member).swap(record.*member);
  };
  (each_field(fields, keep), ...);
  record = std::move(cleared);
}

}  // namespace

void resize_elements(BlockPiece& piece, int count) {
  piece.element_count = count;
  each_field(kElementFields, [&](auto member) { (piece.*member).resize(count); });
}

void resize_lines(BlockPiece& piece, int count) {
  piece.line_count = count;
  each_field(kLineFields, [&](auto member) { (piece.*member).resize(count); });
}

void resize_entries(KentotenWeight& record, int count) {
  const int before = static_cast<int>(record.entry_block.size());
  record.entry_count = count;
  each_field(kEntryFields, [&](auto member) { (record.*member).resize(count); });
  for (int j = before; j < count; ++j) record.entry_block[j] = record.entry_class[j] = -1;
}

void clear_block_piece(BlockPiece& piece) { clear_keeping_storage(piece, kElementFields, kLineFields); }

void clear_piece_list(PieceList& list) {
  list.count = 0;
  list.level_factor = 1.0;
  list.base_level = list.cut_level = 0;
  list.waterline_x1 = list.waterline_y1 = list.waterline_x2 = list.waterline_y2 = 0;
}

void clear_kentoten_weight(KentotenWeight& record) { clear_keeping_storage(record, kEntryFields); }

void clear_kentoten_weight_set(KentotenWeightSet& set) { set.clear(); }

void clear_kentoten_weights(WeightResults& out) {
  for (int s = 0; s < kTideSlots; ++s) {
    for (int set = 0; set < kWeightSets; ++set)
      for (int c = 0; c < kFactorColumns; ++c) clear_kentoten_weight_set(out.jijyu_sums(s, set, c));
    for (int c = 0; c < kFactorColumns; ++c) {
      out.weight_factor_one[s][c] = 0;
      out.seismic_factor_one[s][c] = 0;
    }
  }
}

void clear_weight_results(WeightResults& out) {
  for (PieceList& list : out.jijyu_piece_lists) clear_piece_list(list);
  clear_kentoten_weights(out);
}

}  // namespace qdx::engine
