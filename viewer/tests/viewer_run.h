// For the viewer's tests: running the built programs (qdxcal, qdxview,
// pdftotext) in a folder, and a program folder with the example's run in it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "viewer/reader/document_budget.h"

namespace qdx::view::testing {

struct ProgramRun {
  int exit_code = -1;
  bool exited = false;
  std::string err;  // standard error
};

// Runs `program` (an absolute path) in `folder`, draining its standard
// error, for at most `timeout_ms`.
ProgramRun run_program(const std::string& program, const std::vector<std::string>& args, const std::string& folder,
                       int timeout_ms = 120000);

// Runs `program` as a user without privileges, to whom file modes apply:
// as is when the tests run as such a user; as root, as "nobody" without
// capabilities through setpriv. `exited` is false and `err` says so when
// that cannot be done (no setpriv).
ProgramRun run_unprivileged(const std::string& program, const std::vector<std::string>& args, const std::string& folder);

// The command's routine, as "qdxview --pdf OUT FILE…" runs it in `folder`,
// run in this process (in `folder` while it runs) on `budget` (none: the
// program's), with no program folder after each document's own: `exited`
// is true, `exit_code` its answer and `err` what it wrote to its error
// stream. On budgets of a test's sizes small documents go past them.
ProgramRun run_pdf_here(const std::string& folder, const std::string& out, const std::vector<std::string>& files,
                        std::shared_ptr<RunBudget> budget = nullptr);

// The built viewer, and a tool of poppler-utils (pdftotext, pdfimages) from
// the search path (empty when it is not installed).
std::string qdxview_path();
std::string poppler_tool(const char* name);

// The text of a PDF (or of its pages first to last, from 1), as pdftotext
// gives it without layout.
std::string pdf_text(const std::string& pdf, int first = 0, int last = 0);

// A report document from UTF-8 lines ("\n"): the title, a stamp line naming
// "fixture", then `body`; CP932 with CR LF, as the writers make it.
std::string report_fixture(const std::string& title, const std::string& body);

// A program folder where the engine has run on the example document: its
// reports and drawings, made once for all tests.
const std::string& example_run_folder();

}  // namespace qdx::view::testing
