#include "data/forms/tests/formula_gaps.h"

#include <filesystem>
#include <memory>

#include "viewer/reader/composed_document.h"
#include "viewer/reader/report_folder.h"

namespace qdx::forms::testing {
namespace {

bool numeral(char c) { return c >= '0' && c <= '9'; }

// What continues a formula after a value (CP932): the single-byte ones,
// and the double-byte operators, relations and the degree sign.
bool continues_formula(std::string_view rest) {
  if (rest.empty()) return false;
  const char c = rest[0];
  switch (c) {
    case ')': case ']': case '}': case '=': case '/': case '*': case '<': case '>':
      return true;
    case '+': case '-':
      // An operator stands between blanks; a sign or dashes begin a value.
      return rest.size() < 2 || rest[1] == ' ';
    default:
      break;
  }
  static const char* const kWide[] = {"\x81\x8b" /* ° */, "\x81\x7e" /* × */, "\x81\x7c" /* － */,
                                      "\x81\x7b" /* ＋ */, "\x81\x45" /* ・ */, "\x81\x80" /* ÷ */,
                                      "\x81\x81" /* ＝ */, "\x81\x83" /* ＜ */, "\x81\x84" /* ＞ */,
                                      "\x81\x85" /* ≦ */, "\x81\x86" /* ≧ */, "\x81\x6a" /* ） */,
                                      "\x81\x5e" /* ／ */, "\x81\xe0" /* ≒ */};
  for (const char* w : kWide)
    if (rest.substr(0, 2) == w) return true;
  return false;
}

}  // namespace

std::vector<FormulaGap> formula_gaps(std::string_view line) {
  std::vector<FormulaGap> out;
  // Only a line with an equals sign holds a formula.
  if (line.find('=') == std::string_view::npos && line.find("\x81\x81") == std::string_view::npos) return out;
  std::size_t i = 0;
  int previous = 0;  // the character before the one at i: its first byte, or 0 at the line's start
  while (i < line.size()) {
    const std::size_t step = view::cp932_char_length(line, i);
    if (step != 1 || !(numeral(line[i]) || line[i] == '-')) {
      previous = static_cast<unsigned char>(line[i]);
      i += step;
      continue;
    }
    // A value: digits with a decimal point, or two dashes or more that
    // stand for one; not the index of a symbol ("L3", "α1", "m2").
    const std::size_t start = i;
    const bool dashes = line[i] == '-';
    while (i < line.size() && (dashes ? line[i] == '-' : numeral(line[i]) || line[i] == '.')) ++i;
    const std::string_view token = line.substr(start, i - start);
    const bool symbol = (previous >= 'A' && previous <= 'Z') || (previous >= 'a' && previous <= 'z') ||
                        (previous >= 0x82 && previous != 0x81);
    const bool value = dashes ? token.size() >= 2 : token.find('.') != std::string_view::npos && !symbol;
    previous = static_cast<unsigned char>(line[i - 1]);
    if (!value) continue;
    std::size_t blanks = 0;
    while (i + blanks < line.size() && line[i + blanks] == ' ') ++blanks;
    if (blanks >= 3 && continues_formula(line.substr(i + blanks)))
      out.push_back({static_cast<int>(start), static_cast<int>(i), static_cast<int>(i + blanks)});
  }
  return out;
}

bool gap_inside(std::string_view line, const FormulaGap& gap, const std::vector<std::string>& texts) {
  const std::size_t end = gap.next + view::cp932_char_length(line, gap.next);
  const std::string_view span = line.substr(gap.value, end - gap.value);
  for (const std::string& t : texts)
    if (t.find(span) != std::string::npos) return true;
  return false;
}

std::vector<std::vector<std::string>> composed_blocks(const std::string& bytes, const std::string& document_folder,
                                                      const std::string& forms_folder) {
  view::ReportDocument parsed;
  std::string error;
  if (!view::parse_report_document(bytes, parsed, error)) return {};
  // The forms folder's parent is where the viewer looks before its forms.
  view::ReportFolders folders({std::filesystem::path(forms_folder).parent_path().string()});
  const std::string path = (std::filesystem::path(document_folder) / "document.PDT").string();
  const view::ComposedDocument doc =
      view::compose_document("document.PDT", parsed, folders.for_document(path), std::make_shared<view::RunBudget>());
  std::vector<std::vector<std::string>> out;
  for (const view::Block& b : doc.blocks) {
    std::vector<std::string>& lines = out.emplace_back();
    if (b.kind != view::BlockKind::Grid) {
      lines.push_back(b.text.plain());
      continue;
    }
    for (const view::GridLine& l : b.lines)
      if (l.style == view::LineStyle::Text) lines.push_back(l.text.plain());
  }
  return out;
}

std::vector<std::string> composed_lines(const std::string& bytes, const std::string& document_folder,
                                        const std::string& forms_folder) {
  std::vector<std::string> out;
  for (std::vector<std::string>& block : composed_blocks(bytes, document_folder, forms_folder))
    for (std::string& line : block) out.push_back(std::move(line));
  return out;
}

}  // namespace qdx::forms::testing
