/*
 * Parses drawing text into a DrawingFile. One DrawingParser alternates between drawing_head, which
 * reads a name and header outside any drawing, and records, which reads one drawing up to its
 * "$E"; each record line is matched to kShapes, then judged by check_record and unusual_values.
 * Faults become damage notes on the drawing or on the file, and reading goes on past them.
 */
#include "viewer/reader/drawing_file.h"

#include <cstdlib>

#include "platform/fs/names.h"
#include "viewer/reader/whole_numbers.h"

namespace qdx::view {

namespace {

// One row of kShapes: the first-column letter, the kind, the count of numbers required, and
// whether a text line follows.
struct RecordShape {
  char letter;
  RecordKind kind;
  std::size_t fields;
  bool has_text_line;
};

// The record kinds and how many numbers each carries.
constexpr RecordShape kShapes[] = {
    {'L', RecordKind::Line, 6, false},  {'K', RecordKind::Text, 6, true},    {'Y', RecordKind::Arrow, 7, false},
    {'P', RecordKind::Arc, 7, false},   {'A', RecordKind::Circle, 4, false}, {'B', RecordKind::Bitmap, 6, true},
};

// Any letter outside the six shapes gives nullptr, which records notes as an unknown line.
const RecordShape* shape_of(char letter) {
  for (const RecordShape& s : kShapes)
    if (s.letter == letter) return &s;
  return nullptr;
}

// "46 h" or "45 h", split on blanks.
bool read_header(std::string_view line, int& code, int& rows) {
  // The line must start with a digit and hold exactly two numbers: "46 30" gives code 46 and rows
  // 30, while "46" alone fails and the line above is then not taken as a name.
  std::vector<int> n;
  if (line.empty() || !(line[0] >= '0' && line[0] <= '9')) return false;
  if (!read_whole_numbers(line, n, 4) || n.size() != 2) return false;
  code = n[0];
  rows = n[1];
  return true;
}

bool within(int v, int limit) { return v >= -limit && v <= limit; }

// Why the numbers of a record cannot be drawn, or empty. Values that are
// merely unusual (a pen or line type the writers never use) are noted and
// drawn with the nearest usual value by the painter.
std::string check_record(const DrawingRecord& r) {
  // Only the first fault is returned, and record drops that record. Text sizes may reach
  // kMaxCoordinate / 10 (100000) and arrow heads the full 1000000, while bitmap sizes must also be
  // above zero.
  const auto& v = r.v;
  auto coordinates = [&](std::initializer_list<int> idx) {
    for (int i : idx)
      if (!within(v[static_cast<std::size_t>(i)], kMaxCoordinate)) return false;
    return true;
  };
  switch (r.kind) {
    case RecordKind::Line:
      if (!coordinates({0, 1, 2, 3})) return "座標が範囲を超えています";
      break;
    case RecordKind::Text:
      if (!coordinates({0, 1})) return "座標が範囲を超えています";
      if (v[2] < 0 || v[3] < 0 || v[2] > kMaxCoordinate / 10 || v[3] > kMaxCoordinate / 10)
        return "文字の大きさが範囲を超えています";
      break;
    case RecordKind::Arrow:
      if (!coordinates({0, 1, 2, 3})) return "座標が範囲を超えています";
      if (v[4] < 0 || v[5] < 0 || v[4] > kMaxCoordinate || v[5] > kMaxCoordinate) return "矢印の大きさが範囲を超えています";
      break;
    case RecordKind::Arc:
      if (!coordinates({0, 1, 2, 3, 4, 5})) return "座標が範囲を超えています";
      break;
    case RecordKind::Circle:
      if (!coordinates({0, 1, 2})) return "座標が範囲を超えています";
      break;
    case RecordKind::Bitmap:
      if (!coordinates({0, 1})) return "座標が範囲を超えています";
      if (v[2] <= 0 || v[3] <= 0 || v[2] > kMaxCoordinate || v[3] > kMaxCoordinate) return "絵の大きさが範囲を超えています";
      break;
  }
  return {};
}

// A pen or line type that the writers never use: drawn as pen 2 or a solid
// line, with a note.
std::string unusual_values(const DrawingRecord& r) {
  // One note at most: a line type outside 0 to 3 returns before its pen is looked at.
  const auto& v = r.v;
  int pen = 0;
  switch (r.kind) {
    case RecordKind::Line:
      if (v[4] < 0 || v[4] > 3) return "線種 " + std::to_string(v[4]) + " は使われない値です（実線で描きます）";
      pen = v[5];
      break;
    case RecordKind::Text: pen = v[5]; break;
    case RecordKind::Arrow:
    case RecordKind::Arc: pen = v[6]; break;
    case RecordKind::Circle: pen = v[3]; break;
    case RecordKind::Bitmap: return {};
  }
  if (pen < 1 || pen > 4) return "ペン番号 " + std::to_string(pen) + " は使われない値です（ペン 2 で描きます）";
  return {};
}

class DrawingParser {
 public:
  DrawingParser(const TextLines& text, DrawingFile& out) : lines_(text.lines), out_(out) {}

  // At kMaxDrawings, one note marks where reading stops, and the rest of the file is not read.
  void run() {
    std::size_t i = 0;
    while (i < lines_.size()) {
      if (out_.drawings.size() >= kMaxDrawings) {
        out_.damage.add(line_no(i), "図面が多過ぎるため、ここから先は示しません");
        return;
      }
      i = drawing_head(i);
    }
  }

 private:
  int line_no(std::size_t i) const { return static_cast<int>(i + 1); }

  // Outside a drawing: its name line and header line.
  std::size_t drawing_head(std::size_t i) {
    // Blank lines are skipped. A name without a header after it is noted on the file's list, and
    // only that line is passed over, so the next line is tried as a name.
    std::string_view name = trim_blanks(lines_[i]);
    if (name.empty()) return i + 1;
    int code = 0, rows = 0;
    if (i + 1 >= lines_.size() || !read_header(lines_[i + 1], code, rows)) {
      out_.damage.add(line_no(i), "図面名と大きさの行があるべきところに \"" + utf8(name.substr(0, 60)) + "\" があります");
      return i + 1;
    }
    out_.drawings.emplace_back();
    Drawing& d = out_.drawings.back();
    d.name = std::string(name);
    d.first_line = line_no(i);
    d.code = code;
    // An unknown code is only noted. A height outside 0 to kMaxRows is noted and kept as 0,
    // meaning not given.
    if (code != 46 && code != 45) d.damage.add(line_no(i + 1), "大きさの行の種別 " + std::to_string(code) + " は使われない値です");
    if (rows < 0 || rows > kMaxRows) {
      d.damage.add(line_no(i + 1), "図面の高さ " + std::to_string(rows) + " が範囲を超えています");
      rows = 0;
    }
    d.rows = rows;
    return records(d, i + 2);
  }

  // The records of one drawing up to its "$E" or the end of the file.
  std::size_t records(Drawing& d, std::size_t i) {
    while (i < lines_.size()) {
      std::string_view line = lines_[i];
      if (trim_blanks(line) == "$E") return i + 1;
      // Lines starting with '#' hold no record. The letter must stand in the first column, since
      // shape_of reads the untrimmed line[0].
      if (trim_blanks(line).empty() || line[0] == '#') {
        ++i;
        continue;
      }
      int code = 0, rows = 0;
      // A drawing whose "$E" is missing runs into the next one's name (which
      // may begin with a record's letter).
      if (ends_with_nocase(trim_blanks(line), ".PZK") && i + 1 < lines_.size() && read_header(lines_[i + 1], code, rows)) {
        d.damage.add(line_no(i), "図面の終わりの行 $E がありません");
        // The name line is not consumed, so run hands it to drawing_head as the next drawing.
        return i;
      }
      const RecordShape* shape = shape_of(line[0]);
      if (!shape) {
        d.damage.add(line_no(i), "不明な行 \"" + utf8(line.substr(0, 40)) + "\" は描きません");
        ++i;
        continue;
      }
      i = record(d, *shape, i);
    }
    return i;
  }

  std::size_t record(Drawing& d, const RecordShape& shape, std::size_t i) {
    const int number = line_no(i);
    std::size_t next = i + 1;
    DrawingRecord r;
    r.kind = shape.kind;
    r.line = number;
    // The text line is consumed before the numbers are read, so a record with unreadable numbers
    // still skips it instead of reading it as a record.
    if (shape.has_text_line) {
      if (next >= lines_.size()) {
        d.damage.add(number, std::string(shape.kind == RecordKind::Text ? "文字" : "絵のファイル名") + "の行がありません");
        return next;
      }
      r.text = std::string(lines_[next]);
      ++next;
    }
    std::vector<int> n;
    // Too few numbers drops the record; extra numbers are noted and ignored.
    if (!read_whole_numbers(lines_[i].substr(1), n, 16) || n.size() < shape.fields) {
      d.damage.add(number, std::string("\"") + shape.letter + "\" の行の数値が読めません");
      return next;
    }
    if (n.size() > shape.fields) d.damage.add(number, std::string("\"") + shape.letter + "\" の行の数値が多過ぎます");
    for (std::size_t k = 0; k < shape.fields; ++k) r.v[k] = n[k];
    std::string why = check_record(r);
    if (!why.empty()) {
      d.damage.add(number, why);
      return next;
    }
    std::string unusual = unusual_values(r);
    if (!unusual.empty()) d.damage.add(number, unusual);
    // total_records_ spans every drawing of the file and keeps rising past the limit, so the note
    // is written once, at the first refused record.
    if (total_records_ >= kMaxRecords) {
      if (total_records_ == kMaxRecords) d.damage.add(number, "図形が多過ぎるため、ここから先は描きません");
      ++total_records_;
      return next;
    }
    ++total_records_;
    d.text_bytes += r.text.size();
    d.records.push_back(std::move(r));
    return next;
  }

  const std::vector<std::string_view>& lines_;
  DrawingFile& out_;
  std::size_t total_records_ = 0;
};

}  // namespace

DrawingFile parse_drawing_file(std::string_view bytes) {
  DrawingFile out;
  TextLines text = split_lines(bytes);
  DrawingParser(text, out).run();
  return out;
}

// With duplicate names the first drawing wins; the pointer lasts while file.drawings is unchanged.
const Drawing* find_drawing(const DrawingFile& file, std::string_view name) {
  for (const Drawing& d : file.drawings)
    if (fs::same_name(d.name, name)) return &d;
  return nullptr;
}

}  // namespace qdx::view
