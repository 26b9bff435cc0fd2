// Building and reading conditions files in tests: files of any format
// version from a document, and a document with every stored item set.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/text/tests/cp932_lines.h"
#include "main/datastore/conditions_file.h"
#include "main/datastore/conditions_records.h"

namespace qdx::data::testing {

// The extensions of a document's files in data-set file order.
inline constexpr const char* kDocumentExtensions[] = {".MJ2", ".MB2", ".MK2", ".MH2", ".MV2"};

inline std::unique_ptr<DesignData> new_document() {
  auto d = std::make_unique<DesignData>();
  subInitData(*d);
  return d;
}

// The conditions file of `d` as a file of `version` holds it.
inline std::string conditions_text(const DesignData& d, int version = kCurrentFormatVersion) {
  text::FieldWriter w;
  write_conditions_as(w, d, version);
  return w.bytes();
}

// Reads `bytes` as a ".MJ2" (or, with `predecessor`, as a ".MJK") into a
// new document; returns the version the reader ends with. Throws
// text::ReadFailure as the frame sees it.
inline int read_conditions(const std::string& bytes, DesignData& d, bool predecessor = false) {
  text::FieldReader r;
  r.assign(bytes);
  int version = predecessor ? 1000 : kVersionedFormat;
  read_conditions_file(r, d, version);
  return version;
}

inline std::vector<std::string> lines_of(const std::string& bytes) { return qdx::testing::crlf_lines(bytes); }

inline std::string joined(const std::vector<std::string>& lines, size_t count) {
  std::string s;
  for (size_t i = 0; i < count && i < lines.size(); ++i) s += lines[i] + "\r\n";
  return s;
}

// Gives every item it is shown a value of its own: reals 0.125, 1.125, ...;
// integers from 3 on (no code of a record's rules); counts near the top of
// their table; texts "名前" and a number.
class FillEveryItem : public RecordIo {
 public:
  bool reading() const override { return false; }
  void integer(int16_t& v) override { v = static_cast<int16_t>(3 + next() % 20000); }
  void real(double& v) override { v = 0.125 + next(); }
  void count(int16_t& v, int highest) override {
    int n = highest - next() % 3;
    v = static_cast<int16_t>(n < 0 ? 0 : n);
  }
  void bounded(int16_t& v, int lowest, int highest) override {
    int n = highest - next() % 3;
    v = static_cast<int16_t>(n < lowest ? lowest : n);
  }
  void end_line() override {}
  void text(std::string& s, TextForm) override { s = "名前" + std::to_string(next()); }
  void marker(const char*) override {}

 private:
  int next() { return n_++; }
  int n_ = 0;
};

// A document whose every conditions item carries a distinct value.
inline std::unique_ptr<DesignData> fully_populated_document() {
  auto d = new_document();
  FillEveryItem fill;
  walk_conditions_records(fill, *d, kCurrentFormatVersion);
  return d;
}

}  // namespace qdx::data::testing
