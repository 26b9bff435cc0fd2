// The design document whose reports a folder holds, as the folder's
// "DT_PATH" names it (the main program writes it beside the reports before
// every run): where "PDF保存" starts and the title of a PDF of several
// reports.
#pragma once

#include <optional>
#include <string>

namespace qdx::view {

struct DesignDocument {
  std::string folder;  // UTF-8
  std::string name;    // without its extension, UTF-8
};

// The folder's "DT_PATH" (without regard to case): a file read for the
// title of a PDF, which it may then never be written over.
std::string data_path_file(const std::string& report_folder);

// Nothing when the folder has no "DT_PATH" the engine would take, or it
// names the untitled document (which has neither folder nor name).
std::optional<DesignDocument> design_document_of(const std::string& report_folder);

}  // namespace qdx::view
