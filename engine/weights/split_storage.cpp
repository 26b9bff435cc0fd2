#include "engine/weights/split_storage.h"

#include "engine/run/end_calc.h"
#include "engine/run/messages.h"
#include "platform/text/cp932.h"

namespace qdx::engine {

void stop_on_capacity(const std::string& what_utf8, int capacity) {
  show_message("error", what_utf8 + "が上限 (" + std::to_string(capacity) + ") を超えました。\n計算を中止します。");
  end_calc(-1);
}

void stop_on_zero_divisor(const std::string& block_name_cp932, const std::string& what_utf8) {
  show_message("error", "ブロック「" + text::from_cp932(block_name_cp932) + "」の" + what_utf8 +
                            "が 0 のため計算できません。\n計算を中止します。");
  end_calc(-1);
}

BlockPiece& append_piece(PieceList& list) {
  if (list.count >= kMaxPieces) stop_on_capacity("ブロックの分割数 (検討断面あたり)", kMaxPieces);
  if (list.count < static_cast<int>(list.piece.size()))
    clear_block_piece(list.piece[list.count]);
  else
    list.piece.emplace_back();
  return list.piece[list.count++];
}

int add_element(BlockPiece& piece) {
  if (piece.element_count >= kPieceElements) stop_on_capacity("ブロック「" + text::from_cp932(piece.name) + "」の要素数", kPieceElements);
  const int e = piece.element_count;
  resize_elements(piece, e + 1);
  return e;
}

void add_division_line(BlockPiece& piece, double x1, double y1, double x2, double y2) {
  if (piece.line_count >= kPieceLines) stop_on_capacity("ブロック「" + text::from_cp932(piece.name) + "」の分割線数", kPieceLines);
  const int k = piece.line_count;
  resize_lines(piece, k + 1);
  piece.line_x1[k] = x1;
  piece.line_y1[k] = y1;
  piece.line_x2[k] = x2;
  piece.line_y2[k] = y2;
}

}  // namespace qdx::engine
