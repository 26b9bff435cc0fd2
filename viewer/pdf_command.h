// "qdxview --pdf OUT.pdf [FILE.PDT …]": the named report documents, or all
// of the current folder in report-number order, into one PDF. OUT must be a
// place pdf_target allows; a refused OUT ends the command with 1 and a
// message naming it. Every file is read before anything is written: a
// file that is not a report document, or cannot be read, ends the command
// with 1 and a message naming it and saying why, and no PDF is made.
// Damage inside a document is a mark on its page and a warning on the
// error stream, and so is what a budget leaves out (where painting a
// document's pages passes its bound of work, after the others). A PDF of several reports bears the name of the design
// document they belong to.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "viewer/reader/document_budget.h"

namespace qdx::view {

struct PdfRun {
  std::string out;
  std::vector<std::string> files;            // empty: the reports of the current folder
  std::vector<std::string> install_folders;  // searched after each document's own folder
  std::FILE* messages = stderr;              // refusals, failures and warnings
  // The budgets of everything the PDF is made of; none: the program's own
  // (document_budget.h). Smaller ones make a run past them from small
  // documents.
  std::shared_ptr<RunBudget> budget;
};

// The command's work: 0 when the PDF is written, else 1.
int run_pdf(const PdfRun& run);

// The command as "--pdf" starts it: the install folders are the program's,
// and SIGINT, SIGTERM or SIGHUP end it without the PDF's temporary file
// (remove_temporary_files_on_signals, platform/fs/safe_replace.h).
int run_pdf_command(const std::string& out, const std::vector<std::string>& files);

}  // namespace qdx::view
