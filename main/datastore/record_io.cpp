#include "main/datastore/record_io.h"

#include "main/datastore/checked_fields.h"
#include "platform/text/number_text.h"

namespace qdx::data {
namespace {

std::string trimmed(const std::string& s) { return std::string(text::trim_blanks(s)); }

}  // namespace

void RecordWriter::text(std::string& s, TextForm form) {
  switch (form) {
    case TextForm::AsStored:
      file_.bare_line(s);
      return;
    case TextForm::ForceName: {
      std::string t = trimmed(s);
      file_.bare_line(t.empty() ? std::string(22, ' ') : t);
      return;
    }
    case TextForm::ProjectName: {
      std::string t = trimmed(s);
      file_.bare_line(t.empty() ? std::string(64, ' ') : t);
      return;
    }
    case TextForm::SavedTitle:
      file_.bare_line(s.empty() ? "untitled" : s);
      return;
  }
}

void RecordWriter::marker(const char* utf8) {
  file_.quoted(utf8);
  file_.end_line();
}

void RecordReader::count(int16_t& v, int highest) { v = read_checked(file_, 0, highest); }

void RecordReader::text(std::string& s, TextForm form) {
  s = form == TextForm::AsStored ? file_.line() : trimmed(file_.line());
}

}  // namespace qdx::data
