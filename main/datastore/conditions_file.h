// The conditions file (.MJ2, and "QBTJKN." in the program folder): the
// format version, then the three sections of design conditions.
#pragma once

#include "main/datastore/design_data.h"
#include "platform/text/fields.h"

namespace qdx::data {

// Whatever the records change in the data while they are written (names
// trimmed and stored back, values forced by the design standard).
void prepare_conditions_for_writing(DesignData& data);

void write_conditions_file(text::FieldWriter& file, const DesignData& data);

// A conditions file of a format version above the current one: written by
// a newer program, whose additions a save here would lose.
class NewerFormat : public text::ReadFailure {
 public:
  using text::ReadFailure::ReadFailure;
};

// `version` comes in as 2000 for a ".MJ2" (record 1 then replaces it with
// the stored version) or 1000 for a predecessor file (no version record; the
// records may raise it to 1120 or 1130). Throws text::ReadFailure, and
// NewerFormat for a version above the current one.
void read_conditions_file(text::FieldReader& file, DesignData& data, int& version);

// The fix-ups run after the conditions file is read.
void conditions_fixups(DesignData& data, int version);

// The records after the version: the first section, the second section and
// section C with its marker line (conditions_records.h holds their tables).
void write_conditions_sections(text::FieldWriter& file, const DesignData& data);
void read_conditions_sections(text::FieldReader& file, DesignData& data, int& version);

}  // namespace qdx::data
