// Where a PDF may be written, for "--pdf OUT" and "PDF保存" alike: a name
// ending in ".pdf" (any case); not one of the files read for it, whatever
// name or link leads there; and, when it exists, a regular file whose mode
// lets its user write it. A read-only file is kept even for root, who would
// pass every access check, and a device or pipe is never turned into a
// file.
#pragma once

#include <set>
#include <string>

namespace qdx::view {

// Empty when a PDF may go to `out`; else why not (UTF-8, without the name).
// `files_read` are compared by file identity, not by name.
std::string pdf_target_refusal(const std::string& out, const std::set<std::string>& files_read);

}  // namespace qdx::view
