// The check-point file (.MK2, and "QBTKNT." in the program folder): all 15
// slots, used or not, then the mound, material and seismic tables.
#pragma once

#include "main/datastore/design_data.h"
#include "platform/text/fields.h"

namespace qdx::data {

void write_check_point_file(text::FieldWriter& file, const DesignData& data);

// `version` is the format version of the conditions file just read. Throws
// text::ReadFailure on a missing or bad field; slots read so far stay.
void read_check_point_file(text::FieldReader& file, DesignData& data, int version);

}  // namespace qdx::data
