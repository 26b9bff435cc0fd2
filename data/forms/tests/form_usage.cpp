/*
 * Gathers which forms the report documents name and which field numbers and texts they fill, and
 * reads each template of a forms folder into the slots, line widths and left-out fields the checks
 * compare against. add_document parses one document and merges its form and header-form items into
 * one FormUse per name. installed_templates parses every .PFM file and sorts the results, using
 * line_kind and template_slots to place and classify each slot. Both sides key forms through
 * form_key, so "an.pfm" and "AN.PFM" meet as one form.
 */
#include "data/forms/tests/form_usage.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/text/cp932.h"
#include "viewer/reader/form_template.h"
#include "viewer/reader/report_document.h"

namespace qdx::forms::testing {

namespace fs = std::filesystem;

// Only the bytes a to z change; UTF-8 multibyte bytes lie above 0x7F and pass through untouched.
std::string form_key(const std::string& utf8_name) {
  std::string k = utf8_name;
  for (char& c : k)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return k;
}

void FormUsage::add_document(const std::string& label, const std::string& bytes, const std::string& folder) {
  // The document is kept before it is parsed, so an unreadable one still appears in documents().
  documents_.push_back({label, folder, bytes});
  view::ReportDocument doc;
  std::string error;
  if (!view::parse_report_document(bytes, doc, error)) {
    unreadable_.push_back(label + ": " + error);
    return;
  }
  for (const view::DocumentItem& item : doc.items) {
    if (item.kind != view::ItemKind::Form && item.kind != view::ItemKind::HeaderForm) continue;
    // operator[] creates the entry on a form's first mention, and first_seen is filled only while
    // empty, so the earliest document's label stays.
    FormUse& use = forms_[form_key(text::from_cp932(item.text))];
    if (use.first_seen.empty()) use.first_seen = label;
    for (const view::FieldLine& f : item.fields) {
      use.fields.insert(f.number);
      use.texts[f.number].insert(f.text);
    }
  }
}

bool run_written(const std::string& name) { return view::is_check_list_form(name); }

namespace {

bool blank(const view::TemplatePiece& p) {
  // A piece of only spaces, or of no text at all, is blank; a slot never is.
  return !p.slot && p.text.bytes().find_first_not_of(' ') == std::string_view::npos;
}

}  // namespace

LineKind line_kind(const std::vector<view::TemplatePiece>& line) {
  std::size_t slot_count = 0;
  bool equals = false, words = false;
  for (const view::TemplatePiece& p : line) {
    if (p.slot) {
      ++slot_count;
      continue;
    }
    const std::string_view bytes = p.text.bytes();
    // Stepping by CP932 character length matches the double-byte ＝ only at a character's start,
    // never across two characters.
    for (std::size_t at = 0; at < bytes.size(); at += view::cp932_char_length(bytes, at))
      equals |= bytes[at] == '=' || bytes.substr(at, 2) == "\x81\x81";  // "=" or "＝"
    words |= !blank(p);
  }
  // An equals sign wins over slot counts: "{00} = {01}" is a formula, though it has two slots.
  if (equals) return LineKind::kFormula;
  // A line with no slot and no equals sign also lands here as a table row.
  return slot_count == 1 && !words ? LineKind::kWritersLine : LineKind::kTableRow;
}

std::vector<TemplateSlot> template_slots(const view::FormTemplate& form) {
  std::vector<TemplateSlot> out;
  for (std::size_t l = 0; l < form.lines.size(); ++l) {
    const auto& pieces = form.lines[l];
    const LineKind kind = line_kind(pieces);
    int column = 0;
    for (auto p = pieces.begin(); p != pieces.end(); ++p) {
      if (!p->slot) {
        // Column adds text widths and slot widths in turn, so each slot gets its start column as
        // the template stands.
        column += p->text.width();
        continue;
      }
      // A following slot also counts, since blank() is false for every slot.
      const bool more = std::any_of(p + 1, pieces.end(), [](const view::TemplatePiece& n) { return !blank(n); });
      out.push_back({static_cast<int>(l), p->field, column, p->width, p->after_operator, more, kind});
      column += p->width;
    }
  }
  return out;
}

std::vector<FormTemplate> installed_templates(const std::string& folder) {
  std::vector<FormTemplate> out;
  for (const auto& e : fs::directory_iterator(folder)) {
    const std::string file = e.path().filename().string();
    // The suffix is capitalized before comparing, so ".pfm" counts too.
    if (!e.is_regular_file() || file.size() < 4 || form_key(file.substr(file.size() - 4)) != ".PFM") continue;
    FormTemplate t;
    t.name = form_key(file);
    std::ifstream in(e.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    view::FormTemplate parsed;
    std::string error;
    // Only the first problem found is kept; fields, slots and lines are still read from whatever
    // `parsed` holds.
    if (!view::parse_form_template(bytes, false, parsed, error)) {
      t.error = error;
    } else if (form_key(text::from_cp932(parsed.name)) != t.name) {
      t.error = "line 1 names " + text::from_cp932(parsed.name);
    } else if (!parsed.damage.empty()) {
      const view::Damage& d = parsed.damage.items.front();
      t.error = "line " + std::to_string(d.line) + ": " + d.message;
    }
    for (const auto& line : parsed.lines)
      for (const view::TemplatePiece& p : line)
        if (p.slot) t.fields.insert(p.field);
    t.body_slots = template_slots(parsed);
    for (const auto& line : parsed.lines) {
      std::string shown;
      // Slots show as spaces of their width, giving the line as it stands before filling.
      for (const view::TemplatePiece& p : line) shown += p.slot ? std::string(p.width, ' ') : p.text.plain();
      t.line_widths.push_back(static_cast<int>(shown.size()));
      t.line_texts.push_back(std::move(shown));
    }
    t.omitted = parsed.omitted;
    out.push_back(t);
  }
  // Directory order is unspecified; sorting by name keeps the findings in a fixed order.
  std::sort(out.begin(), out.end(), [](const FormTemplate& a, const FormTemplate& b) { return a.name < b.name; });
  return out;
}

}  // namespace qdx::forms::testing
