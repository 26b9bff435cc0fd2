#include "platform/text/fields.h"

#include <cmath>
#include <fstream>
#include <iterator>

#include "platform/fs/safe_replace.h"
#include "platform/text/cp932.h"
#include "platform/text/number_text.h"

namespace qdx::text {
namespace {

// A control character (0x00-0x1F, 0x7F) never belongs in a text: 0x1A at the
// start of a line reads as the end of the file, CR and LF end the line. None
// of them is a byte of a CP932 double-byte character, so a plain scan finds
// them.
bool is_control(char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7f'; }

// A text read from a file that holds one is damage.
std::string_view without_controls(std::string_view text) {
  for (char c : text)
    if (is_control(c)) throw ReadFailure("control character in a text");
  return text;
}

// The writer blanks them, so that everything it writes reads back.
std::string blanked_controls(std::string_view utf8) {
  std::string s(utf8);
  for (char& c : s)
    if (is_control(c)) c = ' ';
  return s;
}

}  // namespace

bool read_file_bytes(const std::string& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

bool FieldReader::open(const std::string& path) {
  std::string b;
  if (!read_file_bytes(path, b)) return false;
  assign(std::move(b));
  return true;
}

void FieldReader::assign(std::string cp932_bytes) {
  bytes_ = std::move(cp932_bytes);
  pos_ = 0;
}

bool FieldReader::at_end() const {
  for (size_t i = pos_; i < bytes_.size(); ++i) {
    char c = bytes_[i];
    if (c != '\r' && c != '\n' && c != ' ' && c != '\t' && c != '\x1a') return false;
  }
  return true;
}

// Consumes the delimiter after a field: blanks, then one comma or one line end.
void FieldReader::end_of_field() {
  while (pos_ < bytes_.size() && (bytes_[pos_] == ' ' || bytes_[pos_] == '\t')) ++pos_;
  if (pos_ >= bytes_.size()) return;
  if (bytes_[pos_] == ',') {
    ++pos_;
  } else if (bytes_[pos_] == '\r') {
    ++pos_;
    if (pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
  } else if (bytes_[pos_] == '\n') {
    ++pos_;
  }
}

std::string_view FieldReader::raw_field(bool skip_line_ends) {
  // A number field may be preceded by blank lines; a field never starts past
  // the end of the file.
  while (pos_ < bytes_.size()) {
    char c = bytes_[pos_];
    if (c == ' ' || c == '\t' || (skip_line_ends && (c == '\r' || c == '\n'))) ++pos_;
    else break;
  }
  if (pos_ >= bytes_.size() || bytes_[pos_] == '\x1a') throw ReadFailure("end of file");
  size_t start = pos_;
  while (pos_ < bytes_.size() && bytes_[pos_] != ',' && bytes_[pos_] != '\r' && bytes_[pos_] != '\n') ++pos_;
  std::string_view f(bytes_.data() + start, pos_ - start);
  end_of_field();
  return trim_blanks(f);
}

double FieldReader::real() {
  std::string_view f = raw_field(true);
  if (f.empty()) return 0.0;
  auto v = parse_real(f);
  if (!v) throw ReadFailure("not a number: " + std::string(f));
  return *v;
}

long long FieldReader::integer() {
  std::string_view f = raw_field(true);
  if (f.empty()) return 0;
  if (auto i = parse_integer(f)) return *i;
  auto v = parse_real(f);
  if (!v || std::fabs(*v) > 9.0e15) throw ReadFailure("not a number: " + std::string(f));
  return static_cast<long long>(std::nearbyint(*v));  // half to even, as the files were always read
}

int16_t FieldReader::int16() {
  long long v = integer();
  if (v < -32768 || v > 32767) throw ReadFailure("integer out of range");
  return static_cast<int16_t>(v);
}

int32_t FieldReader::int32() {
  long long v = integer();
  if (v < INT32_MIN || v > INT32_MAX) throw ReadFailure("integer out of range");
  return static_cast<int32_t>(v);
}

std::string FieldReader::text() {
  while (pos_ < bytes_.size() && (bytes_[pos_] == ' ' || bytes_[pos_] == '\t')) ++pos_;
  if (pos_ >= bytes_.size() || bytes_[pos_] == '\x1a') throw ReadFailure("end of file");
  if (bytes_[pos_] != '"') return from_cp932(without_controls(raw_field(false)));
  size_t start = ++pos_;
  while (pos_ < bytes_.size() && bytes_[pos_] != '"') {
    // A trail byte of a double-byte character may look like anything but a
    // quote (0x22 is never a trail byte), so a plain scan is safe.
    ++pos_;
  }
  std::string value = from_cp932(without_controls(std::string_view(bytes_.data() + start, pos_ - start)));
  if (pos_ < bytes_.size()) ++pos_;  // closing quote
  // Whatever stands between the closing quote and the delimiter is dropped.
  while (pos_ < bytes_.size() && bytes_[pos_] != ',' && bytes_[pos_] != '\r' && bytes_[pos_] != '\n') ++pos_;
  end_of_field();
  return value;
}

std::string FieldReader::line() {
  if (pos_ >= bytes_.size() || bytes_[pos_] == '\x1a') throw ReadFailure("end of file");
  size_t start = pos_;
  while (pos_ < bytes_.size() && bytes_[pos_] != '\r' && bytes_[pos_] != '\n') ++pos_;
  std::string value = from_cp932(without_controls(std::string_view(bytes_.data() + start, pos_ - start)));
  if (pos_ < bytes_.size() && bytes_[pos_] == '\r') ++pos_;
  if (pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
  return value;
}

void FieldReader::read_reals(double* a, int n) {
  for (int i = 0; i < n; ++i) a[i] = real();
}

void FieldReader::read_reals(std::vector<double>& a, int n) {
  if (n < 0) throw ReadFailure("negative count");
  a.resize(static_cast<size_t>(n));
  read_reals(a.data(), n);
}

void FieldWriter::separator() {
  if (line_open_) bytes_ += ',';
  line_open_ = true;
}

FieldWriter& FieldWriter::integer(long long v) {
  separator();
  bytes_ += std::to_string(v);
  return *this;
}

FieldWriter& FieldWriter::real(double v) {
  separator();
  bytes_ += format_real(v);
  return *this;
}

FieldWriter& FieldWriter::quoted(std::string_view utf8) {
  separator();
  // The files have no escape for a quote inside a text and the readers end
  // the text at the next quote: a quote would cut the text and shift every
  // later field, so it is written as an apostrophe.
  std::string s = blanked_controls(utf8);
  for (char& c : s)
    if (c == '"') c = '\'';
  bytes_ += '"';
  bytes_ += to_cp932(s);
  bytes_ += '"';
  return *this;
}

FieldWriter& FieldWriter::reals(const double* a, int n) {
  for (int i = 0; i < n; ++i) real(a[i]);
  return *this;
}

FieldWriter& FieldWriter::integers(const std::vector<long long>& a) {
  for (long long v : a) integer(v);
  return *this;
}

void FieldWriter::end_line() {
  bytes_ += "\r\n";
  line_open_ = false;
}

void FieldWriter::bare_line(std::string_view utf8) {
  if (line_open_) end_line();
  bytes_ += to_cp932(blanked_controls(utf8));
  bytes_ += "\r\n";
}

std::string FieldWriter::complete_bytes() const { return line_open_ ? bytes_ + "\r\n" : bytes_; }

bool FieldWriter::save(const std::string& path) const { return qdx::fs::replace_file(path, complete_bytes()); }

bool read_lines(const std::string& path, std::vector<std::string>& lines) {
  std::string b;
  if (!read_file_bytes(path, b)) return false;
  lines.clear();
  size_t start = 0;
  while (start < b.size()) {
    size_t nl = b.find('\n', start);
    size_t end = nl == std::string::npos ? b.size() : nl;
    size_t cut = end;
    if (cut > start && b[cut - 1] == '\r') --cut;
    lines.push_back(from_cp932(std::string_view(b.data() + start, cut - start)));
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return true;
}

bool write_lines(const std::string& path, const std::vector<std::string>& lines) {
  std::string content;
  for (const auto& l : lines) {
    content += to_cp932(l);
    content += "\r\n";
  }
  return qdx::fs::replace_file(path, content);
}

}  // namespace qdx::text
