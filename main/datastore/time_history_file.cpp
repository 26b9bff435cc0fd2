#include "main/datastore/time_history_file.h"

namespace qdx::data {

void write_time_history_file(text::FieldWriter& w, const DesignData& data) { write_time_history_records(w, data); }

void read_time_history_file(text::FieldReader& r, DesignData& data, int version) {
  read_time_history_records(r, data, version);
}

void write_time_history_records(text::FieldWriter&, const DesignData&) {}

void read_time_history_records(text::FieldReader&, DesignData&, int) {}

}  // namespace qdx::data
