// Line 2 of every report: when the run was made and from which document.
#pragma once

#include <cstdio>
#include <string>

namespace qdx::report {

// Local date and time (the full year; the stamp keeps its last two digits).
struct RunStamp {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  static RunStamp now();
};

// The six numbers right-aligned in 4 characters each (the year's last two
// digits, month, day, hour, minute, second), eight blanks and the data file
// name (CP932 bytes): "   9   3   5  14   7   9        SAMPLE".
std::string stamp_line(const RunStamp& stamp, const std::string& data_file_name_cp932);

// The same six numbers each as two blanks and two digits, then eight blanks
// and no name: "  09  03  05  14  07  09        ".
std::string stamp_line_two_digit(const RunStamp& stamp);

// The engine's form of the stamp line: stamp_line with its newline, and its
// writer into an open report (the newline becomes CR LF).
std::string pdt_stamp_line(const RunStamp& stamp, const std::string& data_file_name_cp932);
void put_pdt_stamp(std::FILE* f, const RunStamp& stamp, const std::string& data_file_name_cp932);

}  // namespace qdx::report
