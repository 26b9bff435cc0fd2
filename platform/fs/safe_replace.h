// Replacing a file so that it is never left half-written: the content goes
// to a temporary file beside it, which is then renamed over the old one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qdx::fs {

// Writes `content` to `path` through a temporary file and a rename. On any
// failure the old file (if any) is left as it was, no temporary file is
// left, false is returned and errno says why. A file whose permissions deny
// writing (EACCES), or anything but a regular file (EISDIR for a folder,
// else EINVAL), at `path` is not replaced. Every name the folder takes may
// be replaced: the temporary name is cut to the longest name allowed.
bool replace_file(const std::string& path, std::string_view content);

struct Replacement {
  std::string path;
  std::string content;
};

// Replaces several files that belong together: every content is written to
// its temporary file first, and the files are renamed into place only when
// all are complete, so that a failure leaves the old set as it was (and no
// temporary file). Returns the index of the file that failed, or -1 when
// all are in place; errno says why, as above.
int replace_files(const std::vector<Replacement>& files);

}  // namespace qdx::fs
