#include "main/datastore/intensity_file.h"

namespace qdx::data {

void write_intensity_file(text::FieldWriter& w, const DesignData& data) { write_intensity_tables(w, data); }

void read_intensity_file(text::FieldReader& r, DesignData& data, int version) {
  read_intensity_tables(r, data, version);
}

void write_intensity_tables(text::FieldWriter&, const DesignData&) {}

void read_intensity_tables(text::FieldReader&, DesignData&, int) {}

}  // namespace qdx::data
