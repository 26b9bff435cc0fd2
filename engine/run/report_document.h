// Report documents (".PDT") and the small text services of the readers.
// A report is CP932 text: title, stamp line, directive and field lines, "$E".
#pragma once

#include <cstdio>
#include <string>

namespace qdx::engine {

// Local date and time at the start of a run.
struct RunStamp {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  static RunStamp now();
};

// Line 2 of every report: "%4d%4d%4d%4d%4d%4d        %s\n" with the
// two-digit year, month, day, hour, minute, second and the data file name
// (CP932 bytes).
void put_pdt_stamp(std::FILE* f, const RunStamp& stamp, const std::string& data_file_name_cp932);
std::string pdt_stamp_line(const RunStamp& stamp, const std::string& data_file_name_cp932);

// Replaces every newline among the first n bytes by a terminating zero and
// sets byte n - 1 to zero.
void cut_newline(char* buffer, int n);

// Sets byte n - 1 to zero; a text of at least `limit` bytes is cut to at
// most `limit` bytes without splitting a double-byte character.
void sjis_cut(char* buffer, int n, int limit);

// 1 for a CP932 lead byte (0x81..0x9F, 0xE0..0xFC), else 0.
int is_sjis_lead(unsigned char byte);

}  // namespace qdx::engine
