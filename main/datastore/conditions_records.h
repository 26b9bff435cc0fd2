// The record sequence of the conditions file, as data: each record has the
// lowest format version that carries it, what the end of the file before it
// means, its lines (one function for the writer and the reader alike) and
// what the reader does when the record is missing. The writer and the
// reader walk the same tables, so they cannot drift apart.
#pragma once

#include <limits>
#include <span>

#include "main/datastore/design_data.h"
#include "main/datastore/record_io.h"
#include "platform/text/fields.h"

namespace qdx::data {

enum class AtEnd {
  Fails,    // the record is always there: the end of the file is a read error
  Missing,  // the file may end before the record: it is then missing
};

struct ConditionsRecord {
  int gate;  // lowest format version that carries the record (0: every version)
  AtEnd at_end;
  // The record's lines; nullptr for a rule that the reader applies at this
  // place (`taken` when the version reaches the gate, else `missing`).
  void (*lines)(RecordIo&, DesignData&);
  // The reader's treatment of a missing record; nullptr keeps the defaults.
  void (*missing)(DesignData&, int& version) = nullptr;
  // Applied by the reader right after the record was read.
  void (*taken)(DesignData&, int& version) = nullptr;
  // First version that no longer carries the record in this form (a later
  // record of the table takes its place). The writer writes only records
  // that the current version carries.
  int below = std::numeric_limits<int>::max();
};

using RecordTable = std::span<const ConditionsRecord>;

// Records 2 to 114 (record 1, the version, is the file's own).
RecordTable first_section_records();
// Records B1 to B33.
RecordTable second_section_records();
// The marker line and blocks 2 to 12.
RecordTable section_c_records();

// Gives every item of every record that a file of `version` carries, in
// file order, to `io` (records 1 to the end of section C).
void walk_conditions_records(RecordIo& io, DesignData& data, int version);

// Writes the conditions file as a file of `version` holds it: the current
// writer passes the current version; tests build older files with it.
void write_conditions_as(text::FieldWriter& file, const DesignData& data, int version);

// Reads the records of one table by the reading rule: a record is read when
// its version gate is met and, for a record that may be missing, the file
// has not ended.
void read_records(RecordTable records, text::FieldReader& file, DesignData& data, int& version);

// From this version on the file opens with its version record.
constexpr int kVersionedFormat = 2000;

}  // namespace qdx::data
