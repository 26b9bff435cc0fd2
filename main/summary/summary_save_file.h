// "QBTMTM.DAT": what the user typed in the results summary (the slip rows'
// F and Fa and the ten row captions of every page and section), kept from
// one close of the summary to its next opening. A calculation run deletes
// it with the other results, so it always fits the pages of the last run.
#pragma once

#include <string>

#include "main/summary/summary_page.h"

namespace qdx::summary {

inline constexpr const char* kSaveFileName = "QBTMTM.DAT";

// Writes the head line and one block of 13 lines per page and section,
// through a temporary file: false, and the old file kept, when it cannot.
bool subMatome_out(const Summary& summary, const std::string& program_folder);

// Puts the saved values and captions back over the pages of this load. A
// missing file changes nothing; a file that ends early or holds a text
// where a number is due keeps what was read before and leaves the rest as
// the readers filled it. While "QBTSBL.DAT" was read, the saved
// straight-slip values are passed over.
void subMatome_in(Summary& summary, const std::string& program_folder);

}  // namespace qdx::summary
