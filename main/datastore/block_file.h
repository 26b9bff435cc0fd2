// The wall-block file (.MB2, "QBTBLK." in the program folder; ".MBK" of
// the predecessor): the block table and the shape catalogue.
#pragma once

#include "main/datastore/design_data.h"
#include "platform/text/fields.h"

namespace qdx::data {

// Names trimmed and stored back before they are written.
void prepare_blocks_for_writing(DesignData& data);

void write_block_file(text::FieldWriter& file, const DesignData& data);
// `version` is that of the conditions file just read. Throws ReadFailure.
void read_block_file(text::FieldReader& file, DesignData& data, int version);

// After the block file is read, in this order: catalogue blocks of files up
// to 3032 get their submerged unit weight from the water unit weight; the
// weight classes of files before 3000 are set; the caisson outlines of
// files before 3028 are recomputed.
void block_file_fixups(DesignData& data, int version);

// The sections of the file: head, block records, labels, catalogue and the
// later sections. The layouts are added here.
void write_block_sections(text::FieldWriter& file, const DesignData& data);
void read_block_sections(text::FieldReader& file, DesignData& data, int version);

}  // namespace qdx::data
