// engine/report: what the engine prints by: the report document's stamp
// line and text services, and the rounding of computed values
// (rounding.h). Below the run object, which holds a rounding rule and a run
// stamp: may include only platform/ and shared/.
//
// Report documents (".PDT") and the small text services of the readers.
// A report is CP932 text: title, stamp line, directive and field lines, "$E".
// The stamp and the line grammar are shared with the main program.
#pragma once

#include "shared/report_stamp.h"

namespace qdx::engine {

// Local date and time at the start of a run, and line 2 of every report
// ("%4d%4d%4d%4d%4d%4d        %s\n", the data file name in CP932).
using report::pdt_stamp_line;
using report::put_pdt_stamp;
using report::RunStamp;

// Replaces every newline among the first n bytes by a terminating zero and
// sets byte n - 1 to zero.
void cut_newline(char* buffer, int n);

// Sets byte n - 1 to zero; a text of at least `limit` bytes is cut to at
// most `limit` bytes without splitting a double-byte character.
void sjis_cut(char* buffer, int n, int limit);

// 1 for a CP932 lead byte (0x81..0x9F, 0xE0..0xFC), else 0.
int is_sjis_lead(unsigned char byte);

}  // namespace qdx::engine
