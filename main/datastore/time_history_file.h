// The time-history file (.MV2, "QBTTSU." in the program folder): the title
// and the samples of the tsunami time history.
#pragma once

#include "main/datastore/design_data.h"
#include "platform/text/fields.h"

namespace qdx::data {

// Documents older than this have no time-history file.
constexpr int kFirstVersionWithTimeHistory = 4000;

void write_time_history_file(text::FieldWriter& file, const DesignData& data);
// Throws ReadFailure. The caller derives the statistics afterwards.
void read_time_history_file(text::FieldReader& file, DesignData& data, int version);

// The records themselves; the layout is added here.
void write_time_history_records(text::FieldWriter& file, const DesignData& data);
void read_time_history_records(text::FieldReader& file, DesignData& data, int version);

}  // namespace qdx::data
