// The command "水位データ読み込み": a time-history file chosen by the user
// replaces the document's history.
#pragma once

#include "main/datastore/design_data.h"

namespace qdx::trial {

// funReadTuWtlFile: 0 when a history was imported (the document's history,
// its statistics and the trial's calculation window from 0 to the last
// time); 1 when the choice was cancelled (nothing said) or the file could
// not be read ("データが正しく読めない！" said). A failure leaves the
// document as it was.
int funReadTuWtlFile(data::DesignData& d);

}  // namespace qdx::trial
