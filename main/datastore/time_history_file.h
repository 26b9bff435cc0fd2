// The time-history file (.MV2, "QBTTSU." in the program folder): the title
// and the samples of the tsunami time history.
#pragma once

#include "main/datastore/design_data.h"
#include "platform/text/fields.h"

namespace qdx::data {

// Documents older than this have no time-history file.
constexpr int kFirstVersionWithTimeHistory = 4000;

void write_time_history_file(text::FieldWriter& file, const DesignData& data);
// Throws ReadFailure: a bad number, a negative count, fewer rows than the
// count. The samples read before the fault stay, and the count is then
// theirs, so that the arrays always hold one element more than the count.
// The caller derives the statistics afterwards.
void read_time_history_file(text::FieldReader& file, DesignData& data, int version);

}  // namespace qdx::data
