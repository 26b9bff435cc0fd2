// "DT_PATH": the one line in the program folder that names the document the
// run's files belong to. The main program writes the CP932 bytes of the
// document's base path (its path without the last four characters, ".MJ2"),
// or the program folder followed by "/untitled" while the document has no
// name. The engine and the report viewer read it alike.
#pragma once

#include <string>

namespace qdx {

// The longest first line taken; a longer one would be cut into the path of
// another file.
constexpr int kDataPathBytes = 511;

// The first line of the file at `path`, its line end cut, as written (CP932
// bytes). False when the file cannot be opened, or the line is longer than
// kDataPathBytes or names no document (empty, ending in "/", holding a NUL).
bool read_data_path_line(const std::string& path, std::string& line_cp932);

// The base path of such a line in UTF-8, as the file system wants it; a
// base that is not absolute is taken in `folder`.
std::string data_path_base(const std::string& line_cp932, const std::string& folder);

}  // namespace qdx
