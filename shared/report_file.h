// A report, drawing bundle or drawing of the main program, collected in
// memory and written at once, so that an old file is replaced whole or not
// at all.
#pragma once

#include <string>
#include <string_view>

namespace qdx::report {

class ReportFile {
 public:
  // One line of CP932 bytes; every line ends with CR LF in the file.
  void line(std::string_view cp932);
  // One line given in UTF-8, turned into CP932.
  void line_utf8(std::string_view utf8);

  // The file content as it will be written.
  const std::string& bytes() const { return bytes_; }

  // Writes beside `path` and renames over it. False when it cannot; then a
  // file already at `path` stays as it was.
  bool save(const std::string& path) const;

 private:
  std::string bytes_;
};

}  // namespace qdx::report
