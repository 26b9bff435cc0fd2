// Opening a file the viewer reads. A path is opened by its bytes as given
// (file names are CP932 or UTF-8 bytes and are never converted), only a
// regular file is opened (a FIFO would block the viewer, a device may act
// on being opened), and a file that cannot be opened is said why: missing,
// a link to nothing, a link loop, a folder or other thing that is not a
// regular file, no permission to read it or to enter its folder.
#pragma once

#include <string>

namespace qdx::view {

// A descriptor open for reading (close-on-exec) on the regular file at
// `path`, or -1 with `error` (UTF-8, without the name).
int open_regular_file(const std::string& path, std::string& error);

// Where the links at the end of a path lead: each link's content is taken
// from the folder the link stands in, as the system does (the folders on
// the way are left to the system).
struct LinkEnd {
  std::string path;  // a name that is no link (it need not exist)
  std::string why;   // empty, or why the links lead nowhere (UTF-8): a loop, too long a chain
};
LinkEnd follow_links(const std::string& path);

// Why `path` cannot be opened, given the errno of the failed attempt
// (UTF-8, without the name).
std::string why_not_opened(const std::string& path, int error_number);

}  // namespace qdx::view
