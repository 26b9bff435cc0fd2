// Opening the run's files and refusing bad input: every failure shows its
// message and ends the run with status -1.
#pragma once

#include <string>

#include "engine/run/run.h"
#include "platform/text/c_text.h"

namespace qdx::engine {

// The message of a missing exchange file: "条件設定ファイル (NAME) が見つかりません。…".
std::string missing_conditions_file_message(const std::string& upper_name);

// Opens a bare file name of the run's folder for reading; when it cannot be
// opened, shows `message_utf8` titled "error" and ends the run with -1.
text::CFile open_input(const Run& run, const std::string& name, const std::string& message_utf8);
// The same for a file created anew.
text::CFile open_output(const Run& run, const std::string& name);
// A run never ends well over an incomplete output: when a write to a file
// opened by open_output, or its close, has failed, shows that the file
// cannot be created and ends the run with -1.
void stop_on_failed_output();

// Ends the run with -1 unless 0 <= value <= max, naming the file and the item.
void check_count(int value, int max, const char* file_name, const char* what_utf8);
// Ends the run with -1 unless 0 <= value < size.
void check_index(int value, int size, const char* file_name, const char* what_utf8);

}  // namespace qdx::engine
