/*
 * Reads a report document: a title line, a line of six numbers and a name, then lines that are "$"
 * directives or field lines. parse_report_document checks the first two lines and passes each
 * further line to one DocumentParser, which appends an item per directive and attaches field lines
 * through form_ to the last form or header form; any other item clears form_, so field lines after
 * it are damage. Each problem becomes both a note on its item and an entry in doc.damage, and
 * reading stops at "$E", at kMaxDocumentItems items, or at the end of the bytes.
 */
#include "viewer/reader/report_document.h"

#include <cstdlib>

#include "platform/fs/names.h"
#include "viewer/reader/whole_numbers.h"

namespace qdx::view {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

constexpr std::string_view kStudyMarker = "## HSK END";

// The parser's state: the items so far and the form that field lines fill.
class DocumentParser {
 public:
  explicit DocumentParser(ReportDocument& doc) : doc_(doc) {}

  void line(std::string_view text, int number) {
    if (text.empty()) return;  // writers write no empty lines; an empty one shows nothing
    // The eccentric-load report marks where the main program's studies put
    // their results; until a study has, the marker stays and means nothing.
    if (text.substr(0, kStudyMarker.size()) == kStudyMarker) return;
    if (text[0] == '$') return directive(text, number);
    // Two digits start a field line; field() checks what follows.
    if (text.size() >= 2 && is_digit(text[0]) && is_digit(text[1])) return field(text, number);
    damaged(text, number, "解釈できない行です");
  }

  // Asked before each line, so the items pass the limit only by the one cut item added then.
  bool full() const { return doc_.items.size() >= kMaxDocumentItems; }

 private:
  // The reference is good only until the next add, as push_back may move the items; form_
  // therefore keeps an index, not a pointer.
  DocumentItem& add(ItemKind kind, int number) {
    doc_.items.push_back(DocumentItem{});
    DocumentItem& item = doc_.items.back();
    item.kind = kind;
    item.line = number;
    return item;
  }

  // Several reasons for one item are joined with "、"; each also goes to doc.damage under the
  // item's line.
  void note(DocumentItem& item, std::string why) {
    if (!item.damage.empty()) item.damage += "、";
    item.damage += why;
    doc_.damage.add(item.line, std::move(why));
  }

  void damaged(std::string_view text, int number, std::string why) {
    DocumentItem& item = add(ItemKind::Damaged, number);
    item.text = std::string(text);
    note(item, std::move(why));
    // A damaged line ends the current form, so field lines after it are damage too rather than
    // values of that form.
    form_ = -1;
  }

  void directive(std::string_view text, int number) {
    // A lone "$" gives '\0', which matches no directive and is damage.
    char c = text.size() > 1 ? text[1] : '\0';
    // "$E" followed by blanks or nothing ends the document; "$EX" is an unknown directive.
    if (c == 'E' && trim_blanks(text.substr(2)).empty()) {
      doc_.ended = true;
      form_ = -1;
      return;
    }
    if (c == 'M' || c == 'N') return heading(text, number, c == 'M');
    if (c == 'H') return header(text, number);
    if (c == 'R') return keep(text, number);
    if (is_digit(c)) return placement(text, number);
    damaged(text, number, "不明な指示です");
  }

  void heading(std::string_view text, int number, bool is_heading) {
    // The level is one digit at index 2, followed by a blank or nothing, so "$M12" is refused; the
    // text starts at index 4.
    if (text.size() < 3 || !is_digit(text[2]) || (text.size() > 3 && text[3] != ' ')) {
      damaged(text, number, is_heading ? "見出しの段数が読めません" : "章の種類が読めません");
      return;
    }
    DocumentItem& item = add(is_heading ? ItemKind::Heading : ItemKind::Chapter, number);
    item.number = text[2] - '0';
    item.text = std::string(text.size() > 4 ? text.substr(4) : std::string_view());
    const int last = is_heading ? 3 : 1;
    // Headings take 0 to 3 and chapters 0 or 1; a larger value is noted and set to 3 for a heading
    // or 0 for a chapter, so "$M7 Title" becomes level 3.
    if (item.number > last) {
      note(item, (is_heading ? "見出しの段数 " : "章の種類 ") + std::to_string(item.number) + " は使われない値です");
      item.number = is_heading ? last : 0;
    }
    form_ = -1;
  }

  void header(std::string_view text, int number) {
    std::vector<std::string_view> words = blank_separated(text.substr(2));
    // "$H" with nothing after it closes the header, and field lines after it are damage.
    if (words.empty()) {
      add(ItemKind::HeaderEnd, number);
      form_ = -1;
      return;
    }
    DocumentItem& item = add(ItemKind::HeaderForm, number);
    item.text = std::string(words[0]);
    if (words.size() > 1) note(item, "様式名の後に不明な指定があります");
    // A header form takes field lines as a placed form does.
    form_ = static_cast<long>(doc_.items.size()) - 1;
  }

  void keep(std::string_view text, int number) {
    std::vector<int> n;
    // One whole number from 0 to 100000.
    if (!read_whole_numbers(text.substr(2), n, 1) || n.size() != 1 || n[0] < 0 || n[0] > 100000) {
      damaged(text, number, "まとめる行数が読めません");
      return;
    }
    add(ItemKind::KeepTogether, number).number = n[0];
    form_ = -1;
  }

  void placement(std::string_view text, int number) {
    std::vector<std::string_view> words = blank_separated(text.substr(2));
    // The layout digit must be followed by a blank: "$5" alone has no words, and "$5X" is unknown.
    if ((text.size() > 2 && text[2] != ' ') || words.empty()) {
      damaged(text, number, words.empty() ? "様式名も図面名もありません" : "不明な指示です");
      return;
    }
    const int layout = text[1] - '0';
    // A first word ending ".PZK" places a drawing, which takes no field lines; further words are
    // only noted.
    if (ends_with_nocase(words[0], ".PZK")) {
      DocumentItem& item = add(ItemKind::Drawing, number);
      item.number = layout;
      item.drawing = std::string(words[0]);
      if (words.size() > 1) note(item, "図面名の後に不明な指定があります");
      form_ = -1;
      return;
    }
    DocumentItem& item = add(ItemKind::Form, number);
    item.number = layout;
    item.text = std::string(words[0]);
    for (std::size_t w = 1; w < words.size(); ++w) {
      // "/F" marks the final form and the first ".PZK" word becomes the form's drawing; a second
      // one, or any other word, is noted.
      if (fs::same_name(words[w], "/F")) {
        item.final_form = true;
      } else if (item.drawing.empty() && ends_with_nocase(words[w], ".PZK")) {
        item.drawing = std::string(words[w]);
      } else {
        note(item, "様式名の後に不明な指定 \"" + utf8(quoted_name(words[w])) + "\" があります");
      }
    }
    form_ = static_cast<long>(doc_.items.size()) - 1;
  }

  void field(std::string_view text, int number) {
    std::string_view rest = text.substr(2);
    // A writer may set the text off by one tab instead of two blanks (the
    // weight report's design totals do); the text is then all that follows.
    bool tab = !rest.empty() && rest[0] == '\t';
    // The number must be followed by a blank, a tab or nothing; "03x" is damage.
    if (!tab && !rest.empty() && rest[0] != ' ') {
      damaged(text, number, "解釈できない行です");
      return;
    }
    if (form_ < 0) {
      damaged(text, number, "欄の行の前に様式の行がありません");
      return;
    }
    // Two blanks stand between the number and the text; a shorter line has
    // an empty text.
    std::size_t skip = tab ? 1 : rest.size() >= 2 && rest[1] == ' ' ? 2 : rest.size() >= 1 ? 1 : 0;
    DocumentItem& item = doc_.items[static_cast<std::size_t>(form_)];
    // The note is given once: the FieldLine with number -1 makes the size one more than the limit,
    // so later lines return quietly; last_fields in the form reader skips it as outside 0 to 49.
    if (item.fields.size() >= kMaxFieldsPerItem) {
      if (item.fields.size() == kMaxFieldsPerItem) {
        note(item, "欄の行が多過ぎるため、" + std::to_string(number) + " 行目からの欄は示しません");
        item.fields.push_back(FieldLine{-1, std::string(), number});  // the mark that the note was given
      }
      return;
    }
    // Field numbers run 00 to 99 here, though a form's slots take only 00 to 49.
    item.fields.push_back(FieldLine{(text[0] - '0') * 10 + (text[1] - '0'), std::string(rest.substr(skip)), number});
  }

  ReportDocument& doc_;
  long form_ = -1;  // index of the form that field lines fill, -1 none
};

}  // namespace

bool parse_stamp_line(std::string_view line, Stamp& stamp) {
  std::size_t i = 0;
  // Six numbers, each an optional minus and one to four digits; after the first, a blank must come
  // before each number unless it starts with a minus, so "  12-500" reads 12 and -500 while "1212
  // 5" fails at its second number.
  for (int k = 0; k < 6; ++k) {
    std::size_t start = i;
    while (i < line.size() && line[i] == ' ') ++i;
    if (k > 0 && i == start && !(i < line.size() && line[i] == '-')) {
      // Numbers printed "%4d" are separated by blanks unless one is negative
      // and as wide as its field.
      return false;
    }
    std::size_t first = i;
    if (i < line.size() && line[i] == '-') ++i;
    std::size_t digits = i;
    while (i < line.size() && is_digit(line[i])) ++i;
    if (i == digits || i - digits > 4) return false;
    stamp.values[static_cast<std::size_t>(k)] = std::atoi(std::string(line.substr(first, i - first)).c_str());
  }
  // After the sixth number comes a blank or the end; what follows the blanks is the name, empty if
  // nothing does.
  if (i < line.size() && line[i] != ' ') return false;
  while (i < line.size() && line[i] == ' ') ++i;
  stamp.name = std::string(line.substr(i));
  return true;
}

bool is_check_list_form(std::string_view name) {
  // Example: "CHKLST12.PFM" is a check list; "CHKLST.PFM" is too short and "CHKLSTA.PFM" has a
  // non-digit.
  constexpr std::string_view head = "CHKLST";
  constexpr std::string_view tail = ".PFM";
  if (name.size() <= head.size() + tail.size()) return false;
  if (!fs::same_name(name.substr(0, head.size()), head) || !ends_with_nocase(name, tail)) return false;
  for (char c : name.substr(head.size(), name.size() - head.size() - tail.size()))
    if (!is_digit(c)) return false;
  return true;
}

bool parse_report_document(std::string_view bytes, ReportDocument& doc, std::string& error) {
  // doc is reset first, so after a false return it holds an empty document.
  doc = ReportDocument{};
  if (bytes.empty()) {
    error = "空のファイルです";
    return false;
  }
  // Only the first 4096 bytes are searched for a NUL.
  if (bytes.substr(0, 4096).find('\0') != std::string_view::npos) {
    error = "テキストのファイルではありません";
    return false;
  }
  TextLines text = split_lines(bytes);
  if (text.lines.size() < 2 || has_control_byte(text.lines[0]) || has_control_byte(text.lines[1]) ||
      !parse_stamp_line(text.lines[1], doc.stamp)) {
    error = "2 行目が日時とデータ名の行ではありません（帳票の文書ではありません）";
    return false;
  }
  doc.title = std::string(text.lines[0]);
  DocumentParser parser(doc);
  int after_end = 0;
  std::size_t i = 2;
  for (; i < text.lines.size(); ++i) {
    const int number = static_cast<int>(i + 1);
    if (doc.ended) {
      // After "$E" non-blank lines are only counted, then noted together as one item.
      if (!trim_blanks(text.lines[i]).empty()) ++after_end;
      continue;
    }
    // At the limit a cut item ends reading; as i then stops short of the end, the note on an
    // unterminated last line is not added.
    if (parser.full()) {
      DocumentItem cut;
      cut.line = number;
      cut.damage = "文書が長過ぎるため、ここから先は示しません";
      doc.damage.add(number, cut.damage);
      doc.items.push_back(std::move(cut));
      break;
    }
    parser.line(text.lines[i], number);
  }
  if (after_end > 0) {
    DocumentItem rest;
    rest.line = static_cast<int>(text.lines.size());
    rest.damage = "終わりの行 $E の後の " + std::to_string(after_end) + " 行は示しません";
    doc.damage.add(rest.line, rest.damage);
    doc.items.push_back(std::move(rest));
  }
  // A last line without a line end is noted only when every line was read and no "$E" was met.
  if (text.last_unterminated && i == text.lines.size() && !doc.ended) {
    DocumentItem cut;
    cut.line = static_cast<int>(text.lines.size());
    cut.damage = "最後の行に行末がありません（文書が途中で切れています）";
    doc.damage.add(cut.line, cut.damage);
    doc.items.push_back(std::move(cut));
  }
  return true;
}

}  // namespace qdx::view
