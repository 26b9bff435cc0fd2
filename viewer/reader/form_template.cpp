/*
 * Reads a form template into text pieces and slots, and fills it with a report's field lines.
 * parse_form_template splits the bytes into lines, turns each body line into pieces (or one plain
 * piece when `literal`), then reads the "#" lines that follow the body, where #OMIT is checked
 * against the slots already read. fill_form and filled_widths each build a SlotValues from the
 * parsed template and the field lines, so both pick the same text for every slot and agree column
 * for column on every line.
 */
#include "viewer/reader/form_template.h"

#include "viewer/reader/whole_numbers.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/text/c_text.h"

namespace qdx::view {

namespace {

bool digit(char c) { return c >= '0' && c <= '9'; }

// A slot at `at` ("{NN}" or "{NN", blanks, "}"): its width, or 0.
std::size_t slot_at(std::string_view line, std::size_t at, int& field) {
  // "{NN}" needs four bytes from `at`, so at + 3 must still lie inside the line.
  if (line[at] != '{' || at + 3 >= line.size()) return 0;
  if (!digit(line[at + 1]) || !digit(line[at + 2])) return 0;
  // Example: "{07  }" at 0 skips the blanks at 3 and 4, finds "}" at 5 and returns width 6 with
  // field 7; "{07}" returns width 4.
  std::size_t i = at + 3;
  while (i < line.size() && line[i] == ' ') ++i;
  if (i >= line.size() || line[i] != '}') return 0;
  field = (line[at + 1] - '0') * 10 + (line[at + 2] - '0');
  // Two digits above kMaxSlotField, such as "{55}", are no slot; their bytes stay text.
  if (field > kMaxSlotField) return 0;
  return i - at + 1;
}

// One body line: text with "$S"/"$U"/"$Z" markup, and slots. The script of
// the text runs on across a slot.
std::vector<TemplatePiece> body_line(std::string_view line) {
  std::vector<TemplatePiece> pieces;
  TemplatePiece text;
  Script script = Script::Normal;
  std::size_t i = 0;
  while (i < line.size()) {
    const std::size_t n = cp932_char_length(line, i);
    int field = 0;
    // Slots are looked for only at single-byte characters, so a trail byte equal to "{" never
    // starts one.
    const std::size_t width = n == 1 ? slot_at(line, i, field) : 0;
    if (width > 0) {
      TemplatePiece slot;
      slot.slot = true;
      slot.field = field;
      slot.width = static_cast<int>(width);
      // The text looked at is only what came since the previous slot or the line start; a slot
      // right after another slot is judged on an empty text.
      slot.after_operator = qdx::text::ends_with_operator(text.text.bytes());
      // exchange moves the pending text out and leaves an empty piece, so the text after the slot
      // starts a new piece while `script` carries on.
      if (!text.text.empty()) pieces.push_back(std::exchange(text, TemplatePiece{}));
      pieces.push_back(std::move(slot));
      i += width;
      continue;
    }
    // A "$" that is last on the line, or is followed by any other letter, falls through and is
    // kept as text.
    if (n == 1 && line[i] == '$' && i + 1 < line.size()) {
      const char c = line[i + 1];
      if (c == 'S' || c == 'U' || c == 'Z') {
        script = c == 'S' ? Script::Sub : c == 'U' ? Script::Super : Script::Normal;
        i += 2;
        continue;
      }
    }
    text.text.append(line.substr(i, n), script);
    i += n;
  }
  // An empty body line gives no pieces, which fill_form turns into an empty line.
  if (!text.text.empty()) pieces.push_back(std::move(text));
  return pieces;
}

// For field numbers 0 to 49: 7 gives "07".
std::string two_digits(int n) {
  return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10);
}

void read_figure(std::string_view numbers, int line, FormTemplate& out) {
  std::vector<int> n;
  // At most 4 numbers are read and exactly 4 needed; the origin may be 0, each size at least 1,
  // and the box must end within kMaxFigureCells: column 990 with 20 columns fails as 1010 > 1000.
  const bool ok = read_whole_numbers(numbers, n, 4) && n.size() == 4 && n[0] >= 0 && n[1] >= 0 && n[2] >= 1 &&
                  n[3] >= 1 && n[0] + n[2] <= kMaxFigureCells && n[1] + n[3] <= kMaxFigureCells;
  if (!ok) {
    out.damage.add(line, "#FIGURE の数値が読めないか範囲を超えています");
  } else if (out.figure) {
    out.damage.add(line, "#FIGURE が二つあります（初めのものを使います）");
  } else {
    out.figure = FigureBox{n[0], n[1], n[2], n[3]};
  }
}

// A line that cannot be read leaves out nothing: its fields then show in
// the table of fields without a slot rather than vanish. The body is read
// by now, so a field that also has a slot is told at once.
void read_omitted(std::string_view numbers, int line, FormTemplate& out) {
  std::vector<int> n;
  // One number outside 0 to 49 fails the whole line, and none of its fields is left out.
  const bool ok = read_whole_numbers(numbers, n, kMaxSlotField + 1) && !n.empty() &&
                  std::all_of(n.begin(), n.end(), [](int f) { return f >= 0 && f <= kMaxSlotField; });
  if (!ok) {
    out.damage.add(line, "#OMIT の欄番号が読めないか範囲を超えています");
    return;
  }
  // The set keeps a field named twice once; a field that has a slot is noted instead of left out,
  // so its value still shows.
  for (int field : n) {
    if (out.has_slot(field))
      out.damage.add(line, "#OMIT の欄 " + two_digits(field) + " は本体に枠があります（値を示します）");
    else
      out.omitted.insert(field);
  }
}

}  // namespace

bool FormTemplate::omits(int field) const { return omitted.count(field) > 0; }

bool FormTemplate::slots_only() const {
  // An empty body counts as slots only, and blanks between slots are allowed.
  for (const auto& line : lines)
    for (const TemplatePiece& p : line)
      if (!p.slot && !trim_blanks(p.text.plain()).empty()) return false;
  return true;
}

bool FormTemplate::has_slot(int field) const {
  for (const auto& line : lines)
    for (const TemplatePiece& p : line)
      if (p.slot && p.field == field) return true;
  return false;
}

bool parse_form_template(std::string_view bytes, bool literal, FormTemplate& out, std::string& error) {
  // `out` is reset first, so after a false return it holds an empty template.
  out = FormTemplate{};
  if (bytes.empty()) {
    error = "空のファイルです";
    return false;
  }
  // A NUL byte anywhere marks the bytes as binary.
  if (bytes.find('\0') != std::string_view::npos) {
    error = "テキストのファイルではありません";
    return false;
  }
  TextLines text = split_lines(bytes);
  std::vector<int> count;
  if (text.lines.size() < 2 || !read_whole_numbers(text.lines[1], count, 1) || count.size() != 1 || count[0] < 0) {
    error = "2 行目が本体の行数ではありません";
    return false;
  }
  out.name = std::string(trim_blanks(text.lines[0]));
  std::size_t body = static_cast<std::size_t>(count[0]);
  const std::size_t available = text.lines.size() - 2;
  if (body > available) {
    out.damage.add(2, "本体の行数 " + std::to_string(body) + " に対して " + std::to_string(available) + " 行しかありません");
    body = available;
  }
  for (std::size_t k = 0; k < body; ++k) {
    std::string_view line = text.lines[2 + k];
    if (literal) {
      TemplatePiece piece;
      // In literal mode the whole line, "$" and "{" included, is one plain piece and no slot.
      piece.text = plain_text(line);
      out.lines.push_back({std::move(piece)});
    } else {
      out.lines.push_back(body_line(line));
    }
  }
  for (std::size_t k = 2 + body; k < text.lines.size(); ++k) {
    std::string_view line = text.lines[k];
    const int number = static_cast<int>(k + 1);
    // A lone "#" is no comment and is noted as an unknown directive.
    if (line.empty() || (line.size() >= 2 && line[0] == '#' && line[1] == ' ')) continue;
    const std::vector<std::string_view> words = blank_separated(line);
    const std::string_view directive = words.empty() ? line : words[0];
    // `rest` starts after the first word, found by its offset inside `line`, so blank_separated
    // must return views into `line`; for a line of blanks the directive is the whole line and
    // `rest` is empty.
    const std::size_t after = static_cast<std::size_t>(directive.data() - line.data()) + directive.size();
    const std::string_view rest = line.substr(after);
    if (directive == "#FIGURE") {
      read_figure(rest, number, out);
    } else if (directive == "#OMIT") {
      read_omitted(rest, number, out);
    } else if (line[0] == '#') {
      out.damage.add(number, "不明な指示 \"" + utf8(line.substr(0, 40)) + "\" は無視します");
    } else {
      out.damage.add(number, "本体の後の行 \"" + utf8(line.substr(0, 40)) + "\" は示しません");
    }
  }
  return true;
}

namespace {

// The value of each field number: the text of its last field line.
std::array<const FieldLine*, kMaxSlotField + 1> last_fields(const std::vector<FieldLine>& fields) {
  // Later lines overwrite earlier ones, so a field's last line wins; numbers outside 0 to 49, such
  // as the -1 mark the report parser adds after too many field lines, are skipped. The pointers
  // point into `fields` and hold only while it is unchanged.
  std::array<const FieldLine*, kMaxSlotField + 1> last{};
  for (const FieldLine& f : fields)
    if (f.number >= 0 && f.number <= kMaxSlotField) last[static_cast<std::size_t>(f.number)] = &f;
  return last;
}

// A field text that may be a negative number: its first character that is
// not a blank is a minus.
bool may_be_negative(std::string_view text) {
  // Leading blanks are skipped: "  -12" may be negative, "12-3" is not.
  const std::size_t first = text.find_first_not_of(' ');
  return first != std::string_view::npos && text[first] == '-';
}

// Each field's text as a slot shows it: as written, and after an operator
// (a negative number in parentheses, see operand_text), the latter only for
// a field that has such a slot; the two share their bytes where they are the
// same.
struct SlotValues {
  std::array<StyledText, kMaxSlotField + 1> plain, operand;

  SlotValues(const FormTemplate& form, const std::vector<FieldLine>& fields) {
    // A field gets an operand form when any of its slots follows an operator; its other slots
    // still read `plain`.
    std::array<bool, kMaxSlotField + 1> after_operator{};
    for (const auto& line : form.lines)
      for (const TemplatePiece& p : line)
        if (p.slot && p.after_operator) after_operator[static_cast<std::size_t>(p.field)] = true;
    const auto last = last_fields(fields);
    // A field with no line keeps both texts empty, so its slots show padding blanks only.
    for (std::size_t n = 0; n < last.size(); ++n) {
      if (!last[n]) continue;
      plain[n] = parse_report_markup(last[n]->text);
      // Only a text that may be negative goes through operand_text; otherwise `operand` is a copy
      // sharing the bytes of `plain`.
      if (!after_operator[n] || !may_be_negative(last[n]->text)) {
        operand[n] = plain[n];
        continue;
      }
      const std::string term = qdx::text::operand_text(last[n]->text);
      // When operand_text returns the text unchanged, `plain` is reused rather than parsed again.
      operand[n] = term == last[n]->text ? plain[n] : parse_report_markup(term);
    }
  }
  const StyledText& of(const TemplatePiece& slot) const {
    return (slot.after_operator ? operand : plain)[static_cast<std::size_t>(slot.field)];
  }
};

}  // namespace

std::vector<StyledText> fill_form(const FormTemplate& form, const std::vector<FieldLine>& fields) {
  // Built once per call from the whole template and all field lines.
  const SlotValues values(form, fields);
  std::vector<StyledText> out;
  out.reserve(form.lines.size());
  for (const auto& line : form.lines) {
    StyledText filled;
    for (const TemplatePiece& piece : line) {
      if (!piece.slot) {
        // Appended to the still empty line, a text piece is shared, so a line of one text piece
        // keeps the template's bytes.
        filled.append(piece.text);
        continue;
      }
      const StyledText& value = values.of(piece);
      const int pad = piece.width - value.width();
      filled.append(value);
      if (pad > 0) filled.append(std::string(static_cast<std::size_t>(pad), ' '));
    }
    out.push_back(std::move(filled));
  }
  return out;
}

std::vector<std::size_t> filled_widths(const FormTemplate& form, const std::vector<FieldLine>& fields) {
  const SlotValues values(form, fields);
  std::vector<std::size_t> out;
  out.reserve(form.lines.size());
  for (const auto& line : form.lines) {
    std::size_t width = 0;
    for (const TemplatePiece& piece : line)
      width += piece.slot ? static_cast<std::size_t>(std::max(piece.width, values.of(piece).width()))
                          : static_cast<std::size_t>(piece.text.width());
    out.push_back(width);
  }
  return out;
}

}  // namespace qdx::view
