// A report document (".PDT") as its writers make it: line 1 the title,
// line 2 the stamp line, then directive and field lines in page order and
// "$E". Texts stay CP932 bytes; the reader keeps every line it cannot place
// as a damaged item, so that the page can show it.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "viewer/reader/text_lines.h"

namespace qdx::view {

enum class ItemKind {
  Heading,       // "$M" level, blank, text
  Chapter,       // "$N" kind, blank, text
  Form,          // "$" layout, two blanks, form [" /F"] [blanks, drawing]
  Drawing,       // "$" layout, blanks, drawing alone
  HeaderForm,    // "$H  " form: repeated at the top of the following pages
  HeaderEnd,     // "$H" alone
  KeepTogether,  // "$R  " n
  Damaged,       // a line that none of the above takes
};

// "NN  text": fills field NN of the form placed last.
struct FieldLine {
  int number = 0;
  std::string text;  // CP932, markup kept
  int line = 0;
};

struct DocumentItem {
  ItemKind kind = ItemKind::Damaged;
  int line = 0;       // in the file, from 1
  int number = 0;     // heading level, chapter kind, layout digit or line count
  std::string text;   // heading or chapter text, form name, or the damaged line (CP932)
  std::string drawing;  // the drawing of a form or drawing line (CP932)
  bool final_form = false;  // " /F"
  std::vector<FieldLine> fields;
  std::string damage;  // what is wrong with the line (UTF-8), empty when nothing
};

// Line 2: six numbers (two-digit year, month, day, hour, minute, second)
// and the name of the data file.
struct Stamp {
  std::array<int, 6> values{};
  std::string name;  // CP932
};

struct ReportDocument {
  std::string title;  // CP932
  Stamp stamp;
  std::vector<DocumentItem> items;
  bool ended = false;  // "$E" was read
  DamageList damage;   // every damage note, with its line
};

// The stamp line: six whole numbers of at most four places, separated by
// blanks, then blanks and the name (which may be empty).
bool parse_stamp_line(std::string_view line, Stamp& stamp);

// The items a document holds at most; a longer one is cut there with a
// damage note.
constexpr std::size_t kMaxDocumentItems = 200000;
constexpr std::size_t kMaxFieldsPerItem = 2000;

// False when the bytes are not a report document at all (empty, binary, or
// no stamp line as line 2); `error` says why (UTF-8).
bool parse_report_document(std::string_view bytes, ReportDocument& doc, std::string& error);

// "CHKLST<digits>.PFM" without regard to case: the engine's check-list text
// forms, shown as text without slots.
bool is_check_list_form(std::string_view name);

}  // namespace qdx::view
