// One description of a record's lines serves both directions: a record
// function names its items in file order through a RecordIo, and the
// writer or the reader behind it turns them into lines or back into fields.
// So the writer and the reader of a file cannot drift apart.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/text/fields.h"

namespace qdx::data {

// How a text line is written and read back.
enum class TextForm {
  AsStored,     // written unchanged (empty: an empty line), read whole
  ForceName,    // trimmed; an empty name is 22 blanks; read trimmed
  ProjectName,  // trimmed; an empty name is 64 blanks; read trimmed
  SavedTitle,   // "untitled" when empty; read trimmed
  BlockName,    // trimmed; an empty name is 16 blanks; read trimmed
  LayerName,    // trimmed; an empty name is 24 blanks; read trimmed
};

// Trims the blanks around `s` and stores the trimmed text back (names are
// kept trimmed in memory once they are written).
void trim_in_place(std::string& s);

// A count or index in memory beyond its table, met while writing: the rows
// behind it cannot be written, so the file is not written at all.
class TableOverflow : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class RecordIo {
 public:
  virtual ~RecordIo() = default;
  // True while a file is read: where the reader files an item elsewhere
  // than the writer took it from (renumbered rows), the record asks.
  virtual bool reading() const = 0;

  // Items of the current line.
  virtual void integer(int16_t& v) = 0;
  virtual void real(double& v) = 0;
  // A count or index that must lie in 0..highest before it is used.
  virtual void count(int16_t& v, int highest) = 0;
  // An index that must lie in lowest..highest (-1 often stands for none).
  virtual void bounded(int16_t& v, int lowest, int highest) = 0;
  virtual void end_line() = 0;

  // A line of its own.
  virtual void text(std::string& s, TextForm form) = 0;
  // A line whose content only marks a place: written as the quoted text,
  // read and discarded unchecked.
  virtual void marker(const char* utf8) = 0;

  // Conveniences: n items from `first` on one line.
  template <typename T, size_t N>
  void line(std::array<T, N>& a, int n, int first = 0) {
    items(a, n, first);
    end_line();
  }
  template <typename T, size_t N>
  void items(std::array<T, N>& a, int n, int first = 0) {
    for (int i = first; i < first + n; ++i) item(a[i]);
  }
  void item(int16_t& v) { integer(v); }
  void item(double& v) { real(v); }
  void line(int16_t& v) {
    integer(v);
    end_line();
  }
  void line(double& v) {
    real(v);
    end_line();
  }
};

// Writes the items as lines of a record file.
class RecordWriter : public RecordIo {
 public:
  explicit RecordWriter(text::FieldWriter& file) : file_(file) {}
  bool reading() const override { return false; }
  void integer(int16_t& v) override { file_.integer(v); }
  void real(double& v) override { file_.real(v); }
  void count(int16_t& v, int highest) override { bounded(v, 0, highest); }
  void bounded(int16_t& v, int lowest, int highest) override;
  void end_line() override { file_.end_line(); }
  void text(std::string& s, TextForm form) override;
  void marker(const char* utf8) override;

 private:
  text::FieldWriter& file_;
};

// Reads the items field by field; a count outside its table, a field that
// is not a number and the end of the file throw text::ReadFailure.
class RecordReader : public RecordIo {
 public:
  explicit RecordReader(text::FieldReader& file) : file_(file) {}
  bool reading() const override { return true; }
  void integer(int16_t& v) override { v = file_.int16(); }
  void real(double& v) override { v = file_.real(); }
  void count(int16_t& v, int highest) override;
  void bounded(int16_t& v, int lowest, int highest) override;
  void end_line() override {}
  void text(std::string& s, TextForm form) override;
  void marker(const char*) override { file_.line(); }

 private:
  text::FieldReader& file_;
};

// Writes the items as formatted text lines: reals with exactly three
// decimals, integers without, the items of a line joined by single commas;
// text lines as they are held. Read back by a RecordReader.
class ThreeDecimalsWriter : public RecordIo {
 public:
  explicit ThreeDecimalsWriter(text::FieldWriter& file) : file_(file) {}
  bool reading() const override { return false; }
  void integer(int16_t& v) override { add(std::to_string(v)); }
  void real(double& v) override;
  void count(int16_t& v, int highest) override { bounded(v, 0, highest); }
  void bounded(int16_t& v, int lowest, int highest) override;
  void end_line() override;
  void text(std::string& s, TextForm form) override;
  void marker(const char* utf8) override;

 private:
  void add(const std::string& item);
  text::FieldWriter& file_;
  std::string line_;
  bool open_ = false;
};

}  // namespace qdx::data
