// What the mouse does to the wall blocks on screen 3, on the document alone:
// move with snapping, copy, delete, label placement and the crown pick. The
// screen's handlers (block_editing.h) decide when each runs.
#pragma once

#include "main/section/section_view.h"

namespace qdx::data {
struct BlocksData;
struct DesignData;
}

namespace qdx::section {

// A press within this many twips of a block vertex lands on the vertex.
constexpr double kSnapTwips = 45;

// The lowest free slot 0..19, -1 when all twenty hold a block.
int lowest_free_slot(const data::BlocksData& blocks);
// True when `slot` is 0..19 and holds a block.
bool holds_block(const data::BlocksData& blocks, int slot);

// Shifts the block's reference point, label anchor and third point by
// (dx, dy), stores a coordinate below 0.0001 in size as 0 and recomputes
// the outline.
void shift_block(data::BlocksData& blocks, int slot, double dx, double dy);

// A move press at (x, y): the destination is the nearest vertex of any block
// within kSnapTwips on the screen, else the pressed point; the current block
// shifts by the destination less the pending point, which then becomes the
// destination.
void move_current_block(data::BlocksData& blocks, SectionView& view, double x, double y);

// Copies the block in `from` into the lowest free slot with the lowest free
// letter, counts it and puts its label back where its dimensions place it.
// The new slot, or -1 when none is free (nothing changes then).
int copy_block(data::BlocksData& blocks, int from);

// Empties the slot, drops a catalogue shape no block uses any longer, takes
// the slot out of every check point (recounting their blocks) and counts one
// block less. Label letters stay.
void delete_block(data::DesignData& data, int slot);

// The label anchor of the block := (x, y), as pressed.
void place_label(data::BlocksData& blocks, int slot, double x, double y);

// The crown level := the level of the block vertex nearest to (x, y), then
// the crown rule (a crown that follows the wall stays its crest). False when
// no block has a vertex.
bool pick_crown_level(data::DesignData& data, double x, double y);

}  // namespace qdx::section
