#include "viewer/reader/composed_document.h"

#include <set>
#include <utility>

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

class Composer {
 public:
  Composer(const std::string& file_name, const ReportDocument& doc, ResourceFinder& resources, ComposedDocument& out)
      : name_(file_name), doc_(doc), res_(resources), out_(out) {}

  void run() {
    for (const Damage& d : doc_.damage.all()) warn(d.line, d.message);
    for (const DocumentItem& item : doc_.items) place(item);
    unreferenced_drawings();
    for (Block& b : out_.blocks) wrap(b);
    for (Block& b : out_.headers) wrap(b);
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
  // An item the writer counted in its "$R" line has been placed.
  void counted() {
    if (remaining_ > 0) --remaining_;
  }

  void place(const DocumentItem& item) {
    switch (item.kind) {
      case ItemKind::Heading:
      case ItemKind::Chapter: {
        Block b;
        b.kind = item.kind == ItemKind::Heading ? BlockKind::Heading : BlockKind::Chapter;
        b.level = item.number;
        b.text = parse_report_markup(item.text);
        b.source_line = item.line;
        add(std::move(b));
        counted();
        if (!item.damage.empty()) note_block(item);
        return;
      }
      case ItemKind::Form:
        for (Block& b : form_blocks(item)) add(std::move(b));
        counted();
        return;
      case ItemKind::Drawing: {
        if (!item.damage.empty()) note_block(item);
        Block b;
        b.kind = BlockKind::Drawing;
        b.source_line = item.line;
        attach_drawing(b, item.drawing, item.line);
        add(std::move(b));
        counted();
        return;
      }
      case ItemKind::HeaderForm: {
        std::vector<Block> blocks = form_blocks(item);
        // A header form repeats one instance: its last field values.
        out_.headers.push_back(std::move(blocks.back()));
        header_ = static_cast<int>(out_.headers.size()) - 1;
        return;
      }
      case ItemKind::HeaderEnd: header_ = -1; return;
      case ItemKind::KeepTogether:
        remaining_ = item.number;
        group_ = next_group_++;
        return;
      case ItemKind::Damaged: note_block(item); return;
    }
  }

  // The damage of an item as a block of its own, with the line's text.
  void note_block(const DocumentItem& item) {
    Block b;
    b.kind = BlockKind::Grid;
    b.source_line = item.line;
    b.lines.push_back(mark_line("［" + std::to_string(item.line) + " 行目: " + item.damage + "］"));
    if (item.kind == ItemKind::Damaged && !item.text.empty()) b.lines.push_back(GridLine{plain_text(item.text)});
    add(std::move(b));
  }

  void attach_drawing(Block& b, const std::string& name, int line) {
    b.has_drawing = true;
    b.drawing_name = name;
    b.drawing = res_.drawing(name);
    referenced_.insert(upper_name(name));
    if (!b.drawing.drawing) {
      warn(line, "図面 " + utf8(name) + " が見つかりません");
      return;
    }
    if (noted_drawings_.insert(b.drawing.drawing).second)
      for (const Damage& d : b.drawing.drawing->damage.all())
        warn(0, "図面 " + utf8(b.drawing.drawing->name) + " (" + b.drawing.source + " " + std::to_string(d.line) +
                    " 行目): " + d.message);
  }

  // A form line with its field lines: one block, or one per repetition
  // when a field number comes again (the writer placing the form anew).
  std::vector<Block> form_blocks(const DocumentItem& item) {
    std::vector<std::vector<FieldLine>> instances(1);
    std::set<int> seen;
    for (const FieldLine& f : item.fields) {
      if (f.number < 0) continue;
      if (!seen.insert(f.number).second) {
        instances.emplace_back();
        seen = {f.number};
      }
      instances.back().push_back(f);
    }
    FormLookup look = res_.form(item.text);
    std::vector<Block> blocks;
    for (std::size_t k = 0; k < instances.size(); ++k) blocks.push_back(form_block(item, look, instances[k], k == 0));
    return blocks;
  }

  Block form_block(const DocumentItem& item, const FormLookup& look, const std::vector<FieldLine>& fields, bool first) {
    Block b;
    b.kind = BlockKind::Grid;
    b.source_line = item.line;
    const std::string form_name = utf8(item.text);
    if (first && !item.damage.empty())
      b.lines.push_back(mark_line("［" + std::to_string(item.line) + " 行目: " + item.damage + "］"));
    if (look.form) {
      if (checked_forms_.insert(look.path).second) {
        for (const Damage& d : look.form->damage.all()) {
          warn(item.line, "様式 " + form_name + " (" + std::to_string(d.line) + " 行目): " + d.message);
          b.lines.push_back(mark_line("［様式 " + form_name + " " + std::to_string(d.line) + " 行目: " + d.message + "］"));
        }
      }
      for (StyledText& t : fill_form(*look.form, fields)) b.lines.push_back(GridLine{std::move(t)});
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

  // The drawings of the document's own bundles that no line names: shown
  // after the document, so that no drawing of the run stays unseen.
  void unreferenced_drawings() {
    header_ = -1;
    remaining_ = 0;
    bool first = true;
    for (DrawingLookup& d : res_.own_drawings()) {
      if (referenced_.count(upper_name(d.drawing->name))) continue;
      if (first) {
        Block chapter;
        chapter.kind = BlockKind::Chapter;
        chapter.level = 1;
        chapter.text = plain_text(text::to_cp932("文書に記載のない図面"));
        add(std::move(chapter));
        first = false;
      }
      referenced_.insert(upper_name(d.drawing->name));
      Block caption;
      caption.kind = BlockKind::Heading;
      caption.level = 2;
      caption.text = plain_text(d.drawing->name);
      add(std::move(caption));
      Block b;
      b.kind = BlockKind::Drawing;
      b.has_drawing = true;
      b.drawing_name = d.drawing->name;
      if (noted_drawings_.insert(d.drawing).second)
        for (const Damage& dm : d.drawing->damage.all())
          warn(0, "図面 " + utf8(d.drawing->name) + " (" + d.source + " " + std::to_string(dm.line) + " 行目): " + dm.message);
      b.drawing = std::move(d);
      add(std::move(b));
    }
  }

  static void wrap(Block& b) {
    bool wide = false;
    for (const GridLine& l : b.lines) wide = wide || l.text.width() > kMaxGridColumns;
    if (!wide) return;
    std::vector<GridLine> lines;
    int frame_from = -1;
    for (std::size_t i = 0; i < b.lines.size(); ++i) {
      if (static_cast<int>(i) == b.frame_from) frame_from = static_cast<int>(lines.size());
      GridLine& l = b.lines[i];
      if (l.text.width() <= kMaxGridColumns) {
        lines.push_back(std::move(l));
        continue;
      }
      for (StyledText& piece : wrap_columns(l.text, kMaxGridColumns)) lines.push_back(GridLine{std::move(piece), l.style});
    }
    b.lines = std::move(lines);
    b.frame_from = frame_from;
  }

  const std::string& name_;
  const ReportDocument& doc_;
  ResourceFinder& res_;
  ComposedDocument& out_;
  int header_ = -1;
  int remaining_ = 0, group_ = -1, next_group_ = 0;
  std::set<std::string> referenced_, missing_forms_, checked_forms_;
  std::set<const Drawing*> noted_drawings_;
};

}  // namespace

ComposedDocument compose_document(const std::string& file_name, const ReportDocument& doc,
                                  std::shared_ptr<ResourceFinder> resources) {
  ComposedDocument out;
  out.file_name = file_name;
  out.title = doc.title;
  out.stamp = doc.stamp;
  out.resources = resources;
  Composer(file_name, doc, *resources, out).run();
  return out;
}

}  // namespace qdx::view
