#include "main/datastore/conditions_file.h"

#include <string>

#include "main/datastore/conditions_records.h"
#include "main/datastore/record_io.h"

namespace qdx::data {

void prepare_conditions_for_writing(DesignData& data) {
  ConditionsData& c = data.conditions;
  trim_in_place(c.project_name);
  if (c.design_standard == kHarbour) c.rock_founded = 2;
  for (auto& row : data.forces.other_forces.entries)
    for (OtherForce& f : row) trim_in_place(f.force_name);
}

void write_conditions_file(text::FieldWriter& w, const DesignData& data) {
  write_conditions_as(w, data, kCurrentFormatVersion);
}

void read_conditions_file(text::FieldReader& r, DesignData& data, int& version) {
  if (version >= kVersionedFormat) {
    version = r.int16();
    // A newer format would lose its additions on the next save.
    if (version > kCurrentFormatVersion)
      throw NewerFormat("format version " + std::to_string(version) + " is newer than this program");
  }
  read_conditions_sections(r, data, version);
}

void write_conditions_sections(text::FieldWriter& w, const DesignData& data) {
  RecordWriter io(w);
  walk_conditions_records(io, const_cast<DesignData&>(data), kCurrentFormatVersion);
}

void read_conditions_sections(text::FieldReader& r, DesignData& data, int& version) {
  for (RecordTable table : {first_section_records(), second_section_records(), section_c_records()})
    read_records(table, r, data, version);
}

}  // namespace qdx::data
