#include "main/datastore/conditions_file.h"

namespace qdx::data {
namespace {

// From this version on the file opens with its version record.
constexpr int kVersionedFormat = 2000;

}  // namespace

void prepare_conditions_for_writing(DesignData&) {}

void write_conditions_file(text::FieldWriter& w, const DesignData& data) {
  w.integer(kCurrentFormatVersion).end_line();
  write_conditions_sections(w, data);
}

void read_conditions_file(text::FieldReader& r, DesignData& data, int& version) {
  if (version >= kVersionedFormat) version = r.int16();
  read_conditions_sections(r, data, version);
}

void conditions_fixups(DesignData&, int) {}

void write_conditions_sections(text::FieldWriter&, const DesignData&) {}

void read_conditions_sections(text::FieldReader&, DesignData&, int&) {}

}  // namespace qdx::data
