// Where a PDF may be written, for "--pdf OUT" and "PDF保存" alike. The file
// written is OUT, or when OUT is a link, the file its chain of links ends
// at (which need not exist yet); the rules hold for that file, however its
// path is spelt: a name (the path's last component) ending in ".pdf" (any
// case), ".pdf" alone included, OUT's own and the last link's alike, never
// a path ending in "/", "." or "..", which names a folder; not one of the
// files read for it nor a font file its glyphs may come from, whatever
// name or link leads there; and, when it exists, a regular file whose mode
// lets its user write it. A read-only file is kept even for root, who
// would pass every access check, and a device or pipe is never turned into
// a file. Paths are taken by their bytes.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace qdx::view {

struct PdfTarget {
  std::string path;     // the file to write: OUT, or the end of its links
  std::string refusal;  // empty when the PDF may go there; else why not (UTF-8, without the name)
};

// `files_read` and `fonts` are compared by file identity, not by name.
PdfTarget pdf_target(const std::string& out, const std::set<std::string>& files_read,
                     const std::vector<std::string>& fonts);

// Why no file can be made in the folder of `path` (empty when one can): it
// is not there, is no folder, or neither its mode nor its file system lets
// its user write in it (a read-only folder is kept even for root, as a
// read-only file is). The reason names the folder (UTF-8, `path` taken by
// its bytes).
std::string folder_refusal(const std::string& path);

}  // namespace qdx::view
