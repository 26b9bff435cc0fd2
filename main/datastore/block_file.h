// The wall-block file (.MB2, "QBTBLK." in the program folder; ".MBK" of
// the predecessor): the block table and the shape catalogue.
#pragma once

#include "main/datastore/design_data.h"
#include "platform/text/fields.h"

namespace qdx::data {

// Names trimmed and stored back before they are written.
void prepare_blocks_for_writing(DesignData& data);

// Throws TableOverflow (nothing usable written) when a count in memory is
// beyond its table.
void write_block_file(text::FieldWriter& file, const DesignData& data);
// `version` is that of the conditions file just read. Throws ReadFailure.
void read_block_file(text::FieldReader& file, DesignData& data, int version);

// After the block file is read, in this order: catalogue blocks of files up
// to 3032 get their submerged unit weight from the water unit weight; the
// weight classes of files before 3000 are set; the caisson outlines of
// files before 3028 are recomputed.
void block_file_fixups(DesignData& data, int version);

// The file as a file of `version` holds it: the sections that version
// carries, caisson outlines of files before 2130 at half length. The
// current writer passes the current version; tests build older files.
void write_blocks_as(text::FieldWriter& file, const DesignData& data, int version);

}  // namespace qdx::data
