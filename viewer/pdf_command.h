// "qdxview --pdf OUT.pdf [FILE.PDT …]": the named report documents, or all
// of the current folder in report-number order, into one PDF. OUT must be a
// place pdf_target_refusal allows; a refused OUT ends the command with 1 and
// a message naming it. Every file is read before anything is written: a
// file that is not a report document ends the command with 1 and a message
// naming it, and no PDF is made. Damage inside a document is a mark on its
// page and a warning on the error stream. A PDF of several reports bears
// the name of the design document they belong to.
#pragma once

#include <string>
#include <vector>

namespace qdx::view {

int run_pdf_command(const std::string& out, const std::vector<std::string>& files);

}  // namespace qdx::view
