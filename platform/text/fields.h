// The main program's record files: comma-separated fields, CP932, CR LF,
// read and written the way its data files have always been (field by field,
// where a record ends on the line does not matter to the reader).
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qdx::text {

// A field that cannot be read: the file ended, or the field is not a number
// where a number is expected. File readers catch it and report the file's
// read message.
class ReadFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads a CP932 file field by field; texts come out as UTF-8.
class FieldReader {
 public:
  FieldReader() = default;
  // Reads the whole file; false when it cannot be opened.
  bool open(const std::string& path);
  // Reads from bytes already in memory (CP932).
  void assign(std::string cp932_bytes);

  // True when nothing but the end of the file follows (trailing line ends
  // and blanks included).
  bool at_end() const;

  // One field as a number; ReadFailure when the file has ended or the field
  // is not a number. An empty field reads as 0.
  double real();
  long long integer();  // a real field is rounded half to even
  int16_t int16();      // ReadFailure beyond -32768..32767
  int32_t int32();
  // One field as a text: a quoted text up to its closing quote (commas
  // inside), else the field up to the next comma or line end, trimmed.
  std::string text();
  // The rest of the current line, or the next whole line, as it stands
  // (Line Input): commas and quotes included, the line end removed.
  std::string line();

  void read_reals(double* a, int n);
  void read_reals(std::vector<double>& a, int n);

  // Position in the file, for readers that must step back after probing.
  size_t position() const { return pos_; }
  void seek(size_t pos) { pos_ = pos; }

 private:
  std::string_view raw_field(bool skip_line_ends);
  void end_of_field();
  std::string bytes_;
  size_t pos_ = 0;
};

// Writes a record file. Fields of one line are separated by commas; texts
// given in UTF-8 are written in CP932; every line ends with CR LF.
class FieldWriter {
 public:
  FieldWriter& integer(long long v);
  FieldWriter& real(double v);
  FieldWriter& quoted(std::string_view utf8);
  FieldWriter& reals(const double* a, int n);
  FieldWriter& reals(const std::vector<double>& a) { return reals(a.data(), static_cast<int>(a.size())); }
  FieldWriter& integers(const std::vector<long long>& a);
  // Ends the line of the fields written so far.
  void end_line();
  // A whole line written as it stands, without quotes (a title line).
  void bare_line(std::string_view utf8);

  // The file content as it will be written (CP932 bytes, CR LF).
  const std::string& bytes() const { return bytes_; }
  // The bytes of the whole file, its last line ended.
  std::string complete_bytes() const;
  // Writes the file beside its final name and renames it over the old one,
  // so a failed write never leaves a truncated document. False on failure.
  bool save(const std::string& path) const;

 private:
  void separator();
  std::string bytes_;
  bool line_open_ = false;
};

// Lines of a CP932 file with CR LF ends, as UTF-8 texts (one trailing CR of
// each line removed). False when the file cannot be opened.
bool read_lines(const std::string& path, std::vector<std::string>& lines_utf8);
// Writes UTF-8 lines as a CP932 file with CR LF ends (safe replace).
bool write_lines(const std::string& path, const std::vector<std::string>& lines_utf8);

// Reads a whole file as bytes; false when it cannot be opened.
bool read_file_bytes(const std::string& path, std::string& bytes);

}  // namespace qdx::text
