// Bare names in a folder, matched without regard to case as the programs
// were written for ("qbtjkn.cal" opens "QBTJKN.CAL").
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qdx::fs {

// ASCII letters compared without case; other bytes exactly.
bool same_name(std::string_view a, std::string_view b);

// Windows wildcard match ("*" any run, "?" one character), without case.
bool wildcard_match(const std::string& pattern, const std::string& name);

// The path of the entry of `folder` whose name equals `name` without regard
// to case; when there is none, folder/name as given (the path to create).
std::string resolve(const std::string& folder, const std::string& name);

// True when `folder` holds an entry of that name (without regard to case).
bool exists_in(const std::string& folder, const std::string& name);

// True when a regular file exists at the path.
bool is_file(const std::string& path);

// Deletes the regular files directly inside `folder` whose names match the
// wildcard pattern. The pattern is a bare name: it never reaches outside the
// folder. Returns how many were deleted.
int delete_matching(const std::string& folder, const std::string& pattern);

// Deletes one file by bare name (without regard to case); true if it existed.
bool delete_file(const std::string& folder, const std::string& name);

// Names of the regular files directly inside the folder.
std::vector<std::string> list_files(const std::string& folder);

}  // namespace qdx::fs
