#include "main/datastore/conditions_records.h"

namespace qdx::data {
namespace {

bool carried_by(const ConditionsRecord& r, int version) { return version >= r.gate && version < r.below; }

}  // namespace

void walk_conditions_records(RecordIo& io, DesignData& data, int version) {
  for (RecordTable table : {first_section_records(), second_section_records(), section_c_records()})
    for (const ConditionsRecord& r : table)
      if (r.lines && carried_by(r, version)) r.lines(io, data);
}

void write_conditions_as(text::FieldWriter& file, const DesignData& data, int version) {
  if (version >= kVersionedFormat) file.integer(version).end_line();
  RecordWriter io(file);
  // The writer only reads the items it is given: the record functions take
  // the data by reference because the reader fills the same items.
  walk_conditions_records(io, const_cast<DesignData&>(data), version);
}

void read_records(RecordTable records, text::FieldReader& file, DesignData& data, int& version) {
  RecordReader io(file);
  for (const ConditionsRecord& r : records) {
    if (version >= r.below) continue;  // a later form of the record follows
    bool present = version >= r.gate && !(r.lines && r.at_end == AtEnd::Missing && file.at_end());
    if (!present) {
      if (r.missing) r.missing(data, version);
      continue;
    }
    if (r.lines) r.lines(io, data);
    if (r.taken) r.taken(data, version);
  }
}

}  // namespace qdx::data
