#include "viewer/reader/composed_document.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <set>
#include <utility>

#include "platform/fs/names.h"
#include "platform/text/cp932.h"

namespace qdx::view {

namespace {

std::string upper_name(std::string_view s) {
  std::string u(s);
  for (char& c : u)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return u;
}

GridLine mark_line(const std::string& utf8_text) { return GridLine{plain_text(text::to_cp932(utf8_text)), LineStyle::Mark}; }

// "NN  text": one row of the plain table.
GridLine field_row(const FieldLine& f) {
  char number[4] = {static_cast<char>('0' + f.number / 10 % 10), static_cast<char>('0' + f.number % 10), 0, 0};
  StyledText row = plain_text(std::string(number) + "  ");
  row.append(parse_report_markup(f.text));
  return GridLine{std::move(row), LineStyle::Text};
}

// The copies of a form that one form line fills: a field number that comes
// a second time starts the next copy (the writer placing the form anew).
std::vector<std::vector<FieldLine>> form_instances(const DocumentItem& item) {
  std::vector<std::vector<FieldLine>> instances(1);
  std::array<bool, 100> seen{};
  for (const FieldLine& f : item.fields) {
    if (f.number < 0) continue;
    const auto n = static_cast<std::size_t>(f.number);
    if (seen[n]) {
      instances.emplace_back();
      seen = {};
    }
    seen[n] = true;
    instances.back().push_back(f);
  }
  return instances;
}

// The lines a form takes on the page: its body, or as far down as its
// figure box reaches.
std::size_t form_rows(const FormTemplate& form) {
  const std::size_t box = form.figure ? static_cast<std::size_t>(form.figure->row + form.figure->rows) : 0;
  return std::max(form.lines.size(), box);
}

// The lines of a form above the first that holds a field slot; 0 when its
// first line holds one or none does.
int lines_above_first_field(const FormTemplate& form) {
  for (std::size_t k = 0; k < form.lines.size(); ++k)
    for (const TemplatePiece& p : form.lines[k])
      if (p.slot) return static_cast<int>(k);
  return 0;
}

// What a line of `columns` counts for against the budget of placed lines,
// wrapped at the widest line shown: each piece one, or two when it is wider
// than kWideLineColumns.
std::size_t width_cost(std::size_t columns) {
  const std::size_t whole = columns / kMaxGridColumns, rest = columns % kMaxGridColumns;
  const std::size_t cost = 2 * whole + (rest == 0 ? 0 : rest > kWideLineColumns ? 2 : 1);
  return std::max<std::size_t>(1, cost);
}

std::size_t rows_of(const Block& b) {
  const std::size_t box = b.box ? static_cast<std::size_t>(b.box->row + b.box->rows) : 0;
  return std::max(b.lines.size(), box);
}

bool is_form(const DocumentItem& item, std::string_view name) {
  return item.kind == ItemKind::Form && fs::same_name(item.text, name);
}

// A table's head form: a form line that the "$H" line right after it names
// as the header of the following pages, or one right after which another
// form is placed at least twice in a row (the rows under the head).
bool heads_table(const std::vector<DocumentItem>& items, std::size_t k) {
  if (k + 1 >= items.size()) return false;
  const DocumentItem& head = items[k];
  const DocumentItem& next = items[k + 1];
  if (next.kind == ItemKind::HeaderForm) return fs::same_name(next.text, head.text);
  if (next.kind != ItemKind::Form || fs::same_name(next.text, head.text)) return false;
  if (form_instances(next).size() >= 2) return true;
  return k + 2 < items.size() && is_form(items[k + 2], next.text);
}

// The generic row forms, named by their number of rows: "1行.PFM" to
// "9行.PFM", and "1行Z.PFM" … (CP932, without regard to case).
bool generic_row_form(std::string_view name) {
  const std::string row = text::to_cp932("行");
  if (name.size() < 1 + row.size() + 4 || name[0] < '1' || name[0] > '9') return false;
  if (name.substr(1, row.size()) != row) return false;
  std::string_view rest = name.substr(1 + row.size());
  if (!rest.empty() && (rest[0] == 'Z' || rest[0] == 'z')) rest.remove_prefix(1);
  return fs::same_name(rest, ".PFM");
}

// The lines of a block that show something.
std::size_t text_lines(const Block& b) {
  std::size_t n = 0;
  for (const GridLine& l : b.lines)
    if (!trim_blanks(l.text.plain()).empty()) ++n;
  return n;
}

// A budget of the run, what this document was refused of it, and the mark
// that says, where it first left something out, what it left out.
struct Spending {
  Allowance& allowance;
  Refusals refused;
  long mark = -1;  // the block of the mark
};

class Composer {
 public:
  Composer(const std::string& file_name, const ReportDocument& doc, ResourceFinder& resources, RunBudget& budget,
           ComposedDocument& out)
      : name_(file_name),
        doc_(doc),
        res_(resources),
        out_(out),
        lines_{budget.lines, {}},
        headings_{budget.headings, {}},
        drawings_{budget.drawings, {}} {}

  void run() {
    for (const Damage& d : doc_.damage.all()) warn(d.line, d.message);
    title();
    for (std::size_t k = 0; k < doc_.items.size(); ++k) place(k);
    close_budgets();
  }

 private:
  void warn(int line, const std::string& message) {
    out_.warnings.push_back(name_ + (line > 0 ? " " + std::to_string(line) + " 行目" : std::string()) + ": " + message);
  }

  void add(Block b) {
    if (remaining_ > 0) b.keep_group = group_;
    b.header = header_;
    out_.blocks.push_back(std::move(b));
  }
  // A grid within the budget of placed lines (the lines a form's figure box
  // reaches below its body count too) and its drawing within the budget of
  // drawings; past the first, left out.
  bool add_grid(Block b) {
    wrap(b);
    const std::size_t cost = line_cost(b), rows = rows_of(b);
    wide_ = wide_ || cost > rows;
    if (!take(lines_, cost, rows, b.source_line)) return false;
    spend_drawing(b);
    add(std::move(b));
    return true;
  }
  // An item the writer counted in its "$R" line has been placed.
  void counted() {
    if (remaining_ > 0) --remaining_;
  }

  // Takes from a budget; the first time it leaves something out, a mark
  // stands there, to be worded when the whole document has been placed.
  // What is left out is told in `shown` (the lines of wide lines counted
  // twice against the budget are told once).
  bool take(Spending& s, std::size_t amount, std::size_t shown, int line) {
    if (s.allowance.take(amount)) return true;
    s.refused.add(shown, line);
    mark_refusal(s, line);
    return false;
  }
  bool take(Spending& s, std::size_t amount, int line) { return take(s, amount, amount, line); }
  void mark_refusal(Spending& s, int line) {
    if (s.mark >= 0) return;
    s.mark = static_cast<long>(out_.blocks.size());
    Block b;
    b.source_line = line;
    add(std::move(b));
  }

  void title() {
    out_.title = doc_.title;
    if (doc_.title.size() <= kMaxTitleBytes) return;
    out_.title = text::cut_cp932(doc_.title, static_cast<int>(kMaxTitleBytes));
    const std::string why = "題名が長過ぎるため（" + std::to_string(doc_.title.size()) + " バイト）、" +
                            std::to_string(out_.title.size()) + " バイトから先は示しません";
    warn(1, why);
    Block b;
    b.source_line = 1;
    b.lines.push_back(mark_line("［1 行目: " + why + "］"));
    add_grid(std::move(b));
  }

  void place(std::size_t k) {
    const DocumentItem& item = doc_.items[k];
    switch (item.kind) {
      case ItemKind::Heading:
      case ItemKind::Chapter: {
        heading(item);
        counted();
        if (!item.damage.empty()) note_block(item);
        return;
      }
      case ItemKind::Form: {
        long last = -1, placed = 0;
        form_blocks(item, false, [&](Block b) {
          if (!add_grid(std::move(b))) return;
          last = static_cast<long>(out_.blocks.size()) - 1;
          ++placed;
        });
        if (last >= 0) {
          Block& b = out_.blocks[static_cast<std::size_t>(last)];
          b.table_head = heads_table(doc_.items, k);
          b.caption = placed == 1 && !b.table_head && captions(k, b);
        }
        counted();
        return;
      }
      case ItemKind::Drawing: {
        if (!item.damage.empty()) note_block(item);
        Block b;
        b.kind = BlockKind::Drawing;
        b.source_line = item.line;
        attach_drawing(b, item.drawing, item.line);
        spend_drawing(b);
        add(std::move(b));
        counted();
        return;
      }
      case ItemKind::HeaderForm: header_form(item); return;
      case ItemKind::HeaderEnd: header_ = -1; return;
      case ItemKind::KeepTogether:
        remaining_ = item.number;
        group_ = next_group_++;
        return;
      case ItemKind::Damaged: note_block(item); return;
    }
  }

  // A header form repeats one instance, its last field values; its lines
  // are counted on each page it is painted on. One too tall to repeat is
  // shown once, here, with a mark.
  void header_form(const DocumentItem& item) {
    std::optional<Block> last;
    form_blocks(item, true, [&](Block b) {
      wrap(b);
      last = std::move(b);
    });
    header_ = -1;
    if (!last) return;
    const std::size_t rows = rows_of(*last);
    if (rows <= kMaxHeaderRows) {
      out_.headers.push_back(std::move(*last));
      header_ = static_cast<int>(out_.headers.size()) - 1;
      return;
    }
    const std::string why = "頁ごとに繰り返す様式 " + utf8(item.text) + " は " + std::to_string(rows) +
                            " 行あり、繰り返せる " + std::to_string(kMaxHeaderRows) + " 行を超えるため、ここに一度だけ示します";
    warn(item.line, why);
    last->lines.insert(last->lines.begin(), mark_line("［" + std::to_string(item.line) + " 行目: " + why + "］"));
    if (last->head_lines > 0) ++last->head_lines;
    if (last->frame_from >= 0) ++last->frame_from;
    if (last->box) ++last->box->row;
    wrap(*last);
    add_grid(std::move(*last));
  }

  // A heading within the budgets of lines (it counts as one) and heading
  // text: the one that runs past the latter shows what fits, the rest of it
  // and every heading after it are left out.
  void heading(const DocumentItem& item) {
    if (!take(lines_, 1, item.line)) return;
    Allowance& budget = headings_.allowance;
    const std::string kept = item.text.size() <= budget.room()
                                 ? item.text
                                 : text::cut_cp932(item.text, static_cast<int>(budget.room()));
    budget.take(kept.size());
    if (!kept.empty() || item.text.empty()) {
      Block b;
      b.kind = item.kind == ItemKind::Heading ? BlockKind::Heading : BlockKind::Chapter;
      b.level = item.number;
      b.text = parse_report_markup(kept);
      b.source_line = item.line;
      add(std::move(b));
    }
    if (kept.size() == item.text.size()) return;
    take(headings_, item.text.size() - kept.size(), item.line);
  }

  // The damage of an item as a block of its own, with the line's text.
  void note_block(const DocumentItem& item) {
    Block b;
    b.kind = BlockKind::Grid;
    b.source_line = item.line;
    b.lines.push_back(mark_line("［" + std::to_string(item.line) + " 行目: " + item.damage + "］"));
    if (item.kind == ItemKind::Damaged && !item.text.empty()) b.lines.push_back(GridLine{plain_text(item.text)});
    add_grid(std::move(b));
  }

  // The drawing a line names, found or with why not; its size is counted
  // by spend_drawing.
  void attach_drawing(Block& b, const std::string& name, int line) {
    b.has_drawing = true;
    b.drawing_name = name;
    DrawingLookup found = res_.drawing(name);
    if (!found.drawing) {
      b.drawing_note = "図面 " + utf8(quoted_name(name)) +
                       (found.unreadable.empty() ? " が見つかりません" : " を読めません（" + found.unreadable + "）");
      warn(line, b.drawing_note);
      return;
    }
    if (noted_drawings_.insert(found.drawing).second)
      for (const Damage& d : found.drawing->damage.all())
        warn(0, "図面 " + utf8(found.drawing->name) + " (" + found.source + " " + std::to_string(d.line) +
                    " 行目): " + d.message);
    b.drawing = std::move(found);
  }

  void spend_drawing(Block& b) {
    if (!b.drawing.drawing) return;
    const Drawing& d = *b.drawing.drawing;
    const std::size_t size = d.records.size() + d.text_bytes;
    if (drawings_.allowance.take(size)) return;
    drawings_.refused.add(size, b.source_line);
    b.drawing_note = "図面 " + utf8(quoted_name(b.drawing_name)) + " は、図形と文字が全体の上限 " + std::to_string(drawings_.allowance.limit()) +
                     " を超えるため描きません（図形 " + std::to_string(d.records.size()) + " 個、文字 " +
                     std::to_string(d.text_bytes) + " バイト）";
    b.drawing = DrawingLookup{};
  }

  // A form line with its field lines: one block, or one per copy when a
  // field number comes again (of a header form only the last, which is the
  // one it repeats), each handed to `accept` unless the budget of placed
  // lines is spent already: a copy whose filled lines would pass the room
  // left is left out before it is filled.
  void form_blocks(const DocumentItem& item, bool last_only, const std::function<void(Block)>& accept) {
    FormLookup look = res_.form(item.text);
    const std::vector<std::vector<FieldLine>> instances = form_instances(item);
    for (std::size_t k = last_only ? instances.size() - 1 : 0; k < instances.size(); ++k) {
      if (look.form) {
        // Its body alone, a line a row at the least, may pass the room.
        const std::size_t room = lines_.allowance.room();
        const std::size_t body = form_rows(*look.form);
        const Extent least = body > room ? Extent{body, body} : least_extent(*look.form, instances[k]);
        if (least.cost > room) {
          wide_ = wide_ || least.cost > least.rows;
          take(lines_, least.cost, least.rows, item.line);
          continue;
        }
      }
      accept(form_block(item, look, instances[k], k == 0));
    }
  }

  // The fewest lines a filled form can take, and what they count for
  // against the budget: each of its lines wrapped at the widest line shown,
  // or as far down as its figure box reaches.
  struct Extent {
    std::size_t rows = 0, cost = 0;
  };
  static Extent least_extent(const FormTemplate& form, const std::vector<FieldLine>& fields) {
    Extent least;
    for (std::size_t width : filled_widths(form, fields)) {
      least.rows += std::max<std::size_t>(1, (width + kMaxGridColumns - 1) / kMaxGridColumns);
      least.cost += width_cost(width);
    }
    const std::size_t body = form_rows(form);
    if (least.rows < body) {
      least.cost += body - least.rows;
      least.rows = body;
    }
    return least;
  }

  Block form_block(const DocumentItem& item, const FormLookup& look, const std::vector<FieldLine>& fields, bool first) {
    Block b;
    b.kind = BlockKind::Grid;
    b.source_line = item.line;
    const std::string form_name = utf8(quoted_name(item.text));
    if (first && !item.damage.empty())
      b.lines.push_back(mark_line("［" + std::to_string(item.line) + " 行目: " + item.damage + "］"));
    if (look.form) {
      if (checked_forms_.insert(look.path).second) {
        for (const Damage& d : look.form->damage.all()) {
          warn(item.line, "様式 " + form_name + " (" + std::to_string(d.line) + " 行目): " + d.message);
          b.lines.push_back(mark_line("［様式 " + form_name + " " + std::to_string(d.line) + " 行目: " + d.message + "］"));
        }
      }
      const int above = static_cast<int>(b.lines.size());
      for (StyledText& t : fill_form(*look.form, fields)) b.lines.push_back(GridLine{std::move(t)});
      const int head = lines_above_first_field(*look.form);
      if (head > 0) b.head_lines = above + head;
      b.box = look.form->figure;
      std::vector<const FieldLine*> unslotted;
      for (const FieldLine& f : fields)
        if (!look.form->has_slot(f.number) && !look.form->omits(f.number) && !trim_blanks(f.text).empty())
          unslotted.push_back(&f);
      if (!unslotted.empty()) {
        std::string numbers;
        for (const FieldLine* f : unslotted) numbers += (numbers.empty() ? "" : ", ") + std::to_string(f->number);
        warn(item.line, "様式 " + form_name + " に欄 " + numbers + " がありません");
        b.lines.push_back(mark_line("［様式 " + form_name + " にない欄の値］"));
        b.frame_from = static_cast<int>(b.lines.size());
        for (const FieldLine* f : unslotted) b.lines.push_back(field_row(*f));
      }
    } else {
      const std::string why = look.error.empty() ? "が見つかりません" : "を読めません（" + look.error + "）";
      if (missing_forms_.insert(upper_name(item.text)).second) warn(item.line, "様式 " + form_name + " " + why);
      b.lines.push_back(mark_line("［様式 " + form_name + " " + why + "］"));
      if (!fields.empty()) b.frame_from = static_cast<int>(b.lines.size());
      for (const FieldLine& f : fields) b.lines.push_back(field_row(f));
    }
    if (!item.drawing.empty()) attach_drawing(b, item.drawing, item.line);
    return b;
  }

  // A blank-line form, its fields blank: space between what stands around it.
  bool blank_item(const DocumentItem& item) {
    if (item.kind != ItemKind::Form || !item.drawing.empty()) return false;
    for (const FieldLine& f : item.fields)
      if (!trim_blanks(f.text).empty()) return false;
    const FormLookup look = res_.form(item.text);
    return look.form && look.form->slots_only();
  }

  // The form of item k, placed as block `b`, is a caption: a generic row
  // form carrying one line of text, with a form or drawing after it (blank
  // lines between) that it names. A note after the last form of a group
  // (" /F") belongs to that group, a line before a heading, a "$R" group or
  // the end names nothing that follows, and one before the same form again
  // is a row of a list.
  bool captions(std::size_t k, const Block& b) {
    const DocumentItem& item = doc_.items[k];
    if (b.has_drawing || text_lines(b) != 1 || !generic_row_form(item.text)) return false;
    const FormLookup look = res_.form(item.text);
    if (!look.form || !look.form->slots_only()) return false;
    if (k > 0 && doc_.items[k - 1].kind == ItemKind::Form && doc_.items[k - 1].final_form) return false;
    std::size_t next = k + 1;
    while (next < doc_.items.size() && blank_item(doc_.items[next])) ++next;
    if (next >= doc_.items.size()) return false;
    const DocumentItem& named = doc_.items[next];
    if (named.kind == ItemKind::Drawing) return true;
    return named.kind == ItemKind::Form && !fs::same_name(named.text, item.text);
  }

  // The marks of the budgets that left something out, worded now that the
  // whole of it is known, and one warning for each.
  void close_budgets() {
    const Refusals& lines = lines_.refused;
    if (lines.any())
      close_mark(lines_, "行が全体の上限 " + std::to_string(lines_.allowance.limit()) + " 行" +
                             (wide_ ? wide_lines_counted() : std::string()) + "を超えるため、ここから先の " +
                             std::to_string(lines.items()) + " 個（" + std::to_string(lines.amount()) + " 行）は示しません");
    const Refusals& headings = headings_.refused;
    if (headings.any())
      close_mark(headings_, "見出しの文字が全体の上限 " + std::to_string(headings_.allowance.limit()) +
                                " バイトを超えるため、ここから先の見出しの文字 " + std::to_string(headings.amount()) +
                                " バイトは示しません");
    const Refusals& drawings = drawings_.refused;
    if (drawings.any())
      warn(drawings.first_line(), "図形と文字が全体の上限 " + std::to_string(drawings_.allowance.limit()) + " を超えるため、図面 " +
                                      std::to_string(drawings.items()) + " 個（図形と文字 " +
                                      std::to_string(drawings.amount()) + "）は描きません");
  }
  void close_mark(Spending& s, const std::string& why) {
    const int line = s.refused.first_line();
    warn(line, why);
    Block& mark = out_.blocks[static_cast<std::size_t>(s.mark)];
    mark.lines.push_back(mark_line("［" + std::to_string(line) + " 行目: " + why + "］"));
    wrap(mark);
  }

  static void wrap(Block& b) {
    bool wide = false;
    for (const GridLine& l : b.lines) wide = wide || l.text.width() > kMaxGridColumns;
    if (!wide) return;
    std::vector<GridLine> lines;
    int frame_from = -1, head_lines = 0;
    for (std::size_t i = 0; i < b.lines.size(); ++i) {
      if (static_cast<int>(i) == b.frame_from) frame_from = static_cast<int>(lines.size());
      if (static_cast<int>(i) == b.head_lines) head_lines = static_cast<int>(lines.size());
      GridLine& l = b.lines[i];
      if (l.text.width() <= kMaxGridColumns) {
        lines.push_back(std::move(l));
        continue;
      }
      for (StyledText& piece : wrap_columns(l.text, kMaxGridColumns)) lines.push_back(GridLine{std::move(piece), l.style});
    }
    b.lines = std::move(lines);
    b.frame_from = frame_from;
    b.head_lines = head_lines;
  }

  const std::string& name_;
  const ReportDocument& doc_;
  ResourceFinder& res_;
  ComposedDocument& out_;
  int header_ = -1;
  int remaining_ = 0, group_ = -1, next_group_ = 0;
  std::set<std::string> missing_forms_, checked_forms_;
  std::set<const Drawing*> noted_drawings_;
  bool wide_ = false;  // a wide line counted as two against the budget of lines
  Spending lines_;
  Spending headings_;
  Spending drawings_;
};

}  // namespace

std::size_t line_cost(const Block& b) {
  std::size_t cost = 0;
  for (const GridLine& l : b.lines) cost += static_cast<std::size_t>(l.text.width()) > kWideLineColumns ? 2 : 1;
  const std::size_t rows = rows_of(b);
  return cost + (rows - b.lines.size());
}

std::string wide_lines_counted() {
  return "（" + std::to_string(kWideLineColumns) + " 桁を超える行は 2 行と数えます）";
}

ComposedDocument compose_document(const std::string& file_name, const ReportDocument& doc,
                                  std::shared_ptr<ResourceFinder> resources, std::shared_ptr<RunBudget> budget) {
  ComposedDocument out;
  out.file_name = file_name;
  out.stamp = doc.stamp;
  out.resources = resources;
  out.budget = budget ? std::move(budget) : std::make_shared<RunBudget>();
  out.work = std::make_shared<DocumentWork>(file_name, out.budget->document_work, out.budget->page_work,
                                            out.budget->screen_scale);
  Composer(file_name, doc, *resources, *out.budget, out).run();
  return out;
}

}  // namespace qdx::view
