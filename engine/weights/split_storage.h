// Appending to the tables of the pieces. Every append checks the table's
// capacity first: a table that would grow past it stops the run with a
// message.
#pragma once

#include <string>

#include "engine/weights/weight_tables.h"

namespace qdx::engine {

// A cleared piece at the end of the list.
BlockPiece& append_piece(PieceList& list);
// The index of a new, zeroed element of the piece.
int add_element(BlockPiece& piece);
void add_division_line(BlockPiece& piece, double x1, double y1, double x2, double y2);

// Ends the run (-1) after the message that `what` overflowed its table of
// `capacity` entries.
[[noreturn]] void stop_on_capacity(const std::string& what_utf8, int capacity);
// Ends the run (-1) after the message that a block's dimension makes a
// divisor zero.
[[noreturn]] void stop_on_zero_divisor(const std::string& block_name_cp932, const std::string& what_utf8);

}  // namespace qdx::engine
