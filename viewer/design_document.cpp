/*
 * Turns a report folder's DT_PATH line into the design document's folder and name, giving nothing
 * when the line cannot be read or names the untitled document.
 */
#include "viewer/design_document.h"

#include <filesystem>

#include "platform/fs/names.h"
#include "shared/data_path_line.h"

namespace qdx::view {

std::string data_path_file(const std::string& report_folder) { return fs::resolve(report_folder, "DT_PATH"); }

std::optional<DesignDocument> design_document_of(const std::string& report_folder) {
  std::string line;
  if (!read_data_path_line(data_path_file(report_folder), line)) return std::nullopt;
  const std::filesystem::path base(data_path_base(line, report_folder));
  // The untitled document's line: "untitled" in the folder of the run.
  std::error_code ec;
  // equivalent compares the files themselves, so other spellings of the run folder still match. On
  // error it returns false through ec, and a document is returned.
  if (base.filename() == "untitled" && std::filesystem::equivalent(base.parent_path(), report_folder, ec))
    return std::nullopt;
  return DesignDocument{base.parent_path().string(), base.filename().string()};
}

}  // namespace qdx::view
