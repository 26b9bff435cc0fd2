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
  // Empty, or why the path leads nowhere (UTF-8): a link loop, too long a
  // chain, a link that cannot be read; a path that cannot be looked up is
  // said as path_fault says it, through a link or not.
  std::string why;
};
LinkEnd follow_links(const std::string& path);

// Why `path` cannot be opened, given the errno of the failed attempt
// (UTF-8, without the name).
std::string why_not_opened(const std::string& path, int error_number);

// Why a path cannot be looked up at all, for the errors that lie in the
// path rather than in the file: a name on the way that is no folder, a
// name or the whole path too long, a folder that may not be entered.
// Empty for any other error. One wording for the files the viewer reads
// and the PDF it writes.
std::string path_fault(int error_number);

}  // namespace qdx::view
