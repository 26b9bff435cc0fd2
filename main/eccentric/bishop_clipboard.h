// The text the Bishop results screen puts on the clipboard: the loads of
// every case for the slope-stability program, tab-separated, CR LF after
// every line. No Qt.
#pragma once

#include <string>
#include <vector>

#include "main/eccentric/bishop_cases.h"
#include "main/eccentric/bishop_names.h"

namespace qdx::eccentric {

// The method line, the column titles, then one line per case: under the
// partial-factor method V, H, VMean, HMean, i, Hd, Qd and 2b'd; otherwise V,
// Hd, i, Qd and 2b'. Numbers as stored, without trailing zeros.
std::string bishop_clipboard_text(const std::vector<BishopCase>& cases, const BishopNames& names,
                                  bool partial_factor_method);

}  // namespace qdx::eccentric
