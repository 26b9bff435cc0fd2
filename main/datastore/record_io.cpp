/*
 * Implements the three RecordIo back ends: RecordWriter hands items straight to the field writer,
 * RecordReader pulls them back with range checks, and ThreeDecimalsWriter collects a line's items
 * in a buffer and emits them at end_line. Both writers throw TableOverflow before writing an
 * out-of-range value. Text and marker lines first flush any open buffered line, so a record's
 * items never merge with the line that follows.
 */
#include "main/datastore/record_io.h"

#include "main/datastore/checked_fields.h"
#include "platform/text/number_text.h"

namespace qdx::data {
namespace {

std::string trimmed(const std::string& s) { return std::string(text::trim_blanks(s)); }

// Writers call this before emitting anything, so a value of 25 against 0..20 throws before any of
// it reaches the file.
void check_bounds(int16_t v, int lowest, int highest) {
  if (v < lowest || v > highest)
    throw TableOverflow("value " + std::to_string(v) + " outside " + std::to_string(lowest) + ".." +
                        std::to_string(highest));
}

// A blank or empty name becomes a fixed run of blanks, 22 for forces for example, so its line is
// never empty; any other name is written trimmed.
std::string name_or_blanks(const std::string& s, size_t blanks) {
  std::string t = trimmed(s);
  return t.empty() ? std::string(blanks, ' ') : t;
}

}  // namespace

void trim_in_place(std::string& s) { s = trimmed(s); }

void RecordWriter::text(std::string& s, TextForm form) {
  switch (form) {
    case TextForm::AsStored:
      file_.bare_line(s);
      return;
    case TextForm::ForceName:
      file_.bare_line(name_or_blanks(s, 22));
      return;
    case TextForm::ProjectName:
      file_.bare_line(name_or_blanks(s, 64));
      return;
    case TextForm::BlockName:
      file_.bare_line(name_or_blanks(s, 16));
      return;
    case TextForm::LayerName:
      file_.bare_line(name_or_blanks(s, 24));
      return;
    case TextForm::SavedTitle:
      file_.bare_line(s.empty() ? "untitled" : s);
      return;
  }
}

void RecordWriter::marker(const char* utf8) {
  file_.quoted(utf8);
  file_.end_line();
}

void RecordWriter::bounded(int16_t& v, int lowest, int highest) {
  check_bounds(v, lowest, highest);
  file_.integer(v);
}

void RecordReader::count(int16_t& v, int highest) { v = read_checked(file_, 0, highest); }

void RecordReader::bounded(int16_t& v, int lowest, int highest) { v = read_checked(file_, lowest, highest); }

void RecordReader::text(std::string& s, TextForm form) {
  // Only AsStored keeps surrounding blanks; every other form trims, so a written run of blanks
  // reads back as an empty name.
  s = form == TextForm::AsStored ? file_.line() : trimmed(file_.line());
}

void ThreeDecimalsWriter::add(const std::string& item) {
  // A comma goes before every item but the first of a line; open_ records that the line already
  // has an item.
  if (open_) line_ += ',';
  line_ += item;
  open_ = true;
}

void ThreeDecimalsWriter::real(double& v) { add(text::format_fixed(v, 3)); }

void ThreeDecimalsWriter::bounded(int16_t& v, int lowest, int highest) {
  check_bounds(v, lowest, highest);
  integer(v);
}

void ThreeDecimalsWriter::end_line() {
  file_.bare_line(line_);
  line_.clear();
  open_ = false;
}

void ThreeDecimalsWriter::text(std::string& s, TextForm form) {
  // Flushing first keeps pending items from being joined to the text line, which RecordWriter
  // writes straight to the same file.
  if (open_) end_line();
  RecordWriter(file_).text(s, form);
}

void ThreeDecimalsWriter::marker(const char* utf8) {
  if (open_) end_line();
  RecordWriter(file_).marker(utf8);
}

}  // namespace qdx::data
