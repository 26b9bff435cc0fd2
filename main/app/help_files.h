// Files of the Help menu and the options window: "Renovo.inf" (written by
// the outside updater; its line 7 is the revision-history page) and
// "ZUMEN.DAT" (the title side of landscape figure reports).
#pragma once

#include <ctime>
#include <optional>
#include <string>

namespace qdx::app {

// "?yyyymmdd-hhnnss" of a local time: the query that keeps a browser from
// showing a cached page.
std::string time_query(const std::tm& local);

// Line 7 of "Renovo.inf" with the time query appended; nothing when the file
// is missing or shorter than seven lines. The caller must still check that
// it is a web address before handing it to the desktop.
std::optional<std::string> revision_history_address(const std::string& program_folder, const std::tm& local);

// Title side from "ZUMEN.DAT": the first 4 characters of its first line as a
// number, rounded; 0 when the file is missing or empty.
int subReadZumenDat(const std::string& program_folder);
// Writes the one line of "ZUMEN.DAT"; false when it cannot be written.
bool subWriteZumenDat(const std::string& program_folder, int title_side);

}  // namespace qdx::app
