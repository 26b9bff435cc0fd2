// The least of the document bookkeeping of the main window that the data
// store needs: where the program folder is and which document is open. The
// main window's document commands complete it.
#pragma once

#include <string>

namespace qdx::data {

struct DocumentState {
  std::string program_folder;  // exchange, snapshot and flag files
  std::string full_path;       // the conditions file
  std::string base_path;       // full path without its last four characters
  std::string data_folder;
  std::string title;           // "無題" while untitled
};

// Sets the full path, the base path, the data folder and the title (file
// name without folder and extension); an empty path only makes the title
// "無題" and keeps the paths.
void subSetFileName(DocumentState& state, const std::string& path);

// The path without its extension ".MJ2" or ".MJK" (any case); a path
// without one stays whole.
std::string base_path_of(const std::string& conditions_path);

}  // namespace qdx::data
