// The bundled example: a caisson breakwater on a rubble mound under the
// harbour standard, filled in code so that the committed document files can
// be regenerated and compared at any time.
#pragma once

#include <string>

#include "main/datastore/design_data.h"
#include "main/datastore/message_sink.h"

namespace qdx::examples {

// Overwrites `data` with the example (it starts from subInitData).
void make_caisson_breakwater(data::DesignData& data);

// Writes the example as base + ".MJ2", ".MB2", ".MK2", ".MH2", ".MV2".
bool write_caisson_breakwater(const std::string& base, data::MessageSink& messages);

}  // namespace qdx::examples
