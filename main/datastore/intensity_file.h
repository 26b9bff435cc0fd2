// The intensity file (.MH2, "QBTHAP." in the program folder): the wave and
// tsunami intensity tables, or one of the two older single-table layouts.
#pragma once

#include "main/datastore/design_data.h"
#include "platform/text/fields.h"

namespace qdx::data {

// Documents older than this have no intensity file.
constexpr int kFirstVersionWithIntensityFile = 2200;

void write_intensity_file(text::FieldWriter& file, const DesignData& data);
// The layout follows `version`: 4000 and above the two tables, 3031..3999
// the second older layout, 2200..3030 the keyword layout. Throws ReadFailure;
// what was read before the fault stays.
void read_intensity_file(text::FieldReader& file, DesignData& data, int version);

}  // namespace qdx::data
