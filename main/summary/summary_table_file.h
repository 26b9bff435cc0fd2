// "結果のまとめ.CSV": the whole results summary as a comma-separated table,
// every field a quoted text, every number with 3 decimals.
#pragma once

#include <string>
#include <vector>

#include "main/summary/summary_page.h"

namespace qdx::summary {

inline constexpr const char* kTableFileName = "結果のまとめ.CSV";
// What a ground row shows in a column whose bearing was not checked.
inline constexpr const char* kNotChecked = "未検討";

// The lines of the table (UTF-8, without line ends).
std::vector<std::string> summary_table_lines(const Summary& summary);

// Writes the table through a temporary file: false, and the old table
// kept, when it cannot be written.
bool write_summary_table(const Summary& summary, const std::string& program_folder);

// The name of a load pattern as the summary heads its column: the short
// situation name and the short name of the direction.
std::string case_name(const Summary& summary, int pattern);

}  // namespace qdx::summary
