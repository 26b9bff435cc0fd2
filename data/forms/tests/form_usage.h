// The forms that report documents name and the fields they fill, gathered
// over many documents, and the installed templates they are checked
// against.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "viewer/reader/form_template.h"

namespace qdx::forms::testing {

// A report document as a writer wrote it, and the folder it was written
// into (empty for one the tests made in memory).
struct KeptDocument {
  std::string label, folder, bytes;
};

struct FormUse {
  std::set<int> fields;    // every field number some document filled
  std::string first_seen;  // the document that named the form first
  std::map<int, std::set<std::string>> texts;  // each field's texts as written (CP932, markup kept)
};

class FormUsage {
 public:
  // Every form line of the document (also the repeated header forms) with
  // the field lines after it. `label` names the document in messages.
  // The document is kept, for the checks of its laid-out pages.
  void add_document(const std::string& label, const std::string& cp932_bytes, const std::string& folder = {});
  // The forms by name (UTF-8, ASCII letters in capitals).
  const std::map<std::string, FormUse>& forms() const { return forms_; }
  // Documents that could not be read as report documents, with the reason.
  const std::vector<std::string>& unreadable() const { return unreadable_; }
  const std::vector<KeptDocument>& documents() const { return documents_; }

 private:
  std::map<std::string, FormUse> forms_;
  std::vector<std::string> unreadable_;
  std::vector<KeptDocument> documents_;
};

// What a body line of a template is (data/forms/FORMAT.md): a formula
// line, whose text holds an equals sign and is read as a sentence; a
// writer's line, one slot and blanks, that carries a line its writer made;
// any other line with a slot, a row of a table, whose slots stand in
// columns that the lines above and below it share.
enum class LineKind { kTableRow, kFormula, kWritersLine };

LineKind line_kind(const std::vector<view::TemplatePiece>& line);

// A slot of a template's body as the viewer fills it.
struct TemplateSlot {
  int line = 0;          // of the body, from 0
  int field = 0;
  int column = 0;        // where it starts on its line, as the template stands
  int width = 0;         // columns from "{" to "}"
  bool after_operator = false;  // a negative number stands in parentheses in it
  bool more_of_line = false;    // text or another slot follows it on its line
  LineKind kind = LineKind::kTableRow;
};

// A template of the forms folder: its file name as a key of
// FormUsage::forms(), the field numbers of its slots and those it leaves
// out on purpose, read as the viewer reads it.
struct FormTemplate {
  std::string name;
  std::set<int> fields;
  std::set<int> omitted;
  std::vector<TemplateSlot> body_slots;
  std::vector<int> line_widths;  // the columns each body line takes as it stands
  std::vector<std::string> line_texts;  // each body line as shown (CP932), its slots blank
  std::string error;  // the template could not be read
};

std::vector<FormTemplate> installed_templates(const std::string& forms_folder);

// The slots of a template as read by the viewer, line by line.
std::vector<TemplateSlot> template_slots(const view::FormTemplate& form);

// The engine's check-list forms ("CHKLST<digits>.PFM"), which the run writes
// itself beside its reports.
bool run_written(const std::string& name);

// A form name as a key: UTF-8, ASCII letters in capitals.
std::string form_key(const std::string& utf8_name);

}  // namespace qdx::forms::testing
