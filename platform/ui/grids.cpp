#include "platform/ui/grids.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

#include "platform/text/number_text.h"
#include "platform/ui/qt_bridge.h"

namespace qdx::ui {

namespace {
const QColor kFixedBack(224, 224, 224);
// Marks a cell whose background is the fixed grey, so that a cell that stops
// being fixed loses it (and a colour set by the program stays).
constexpr int kFixedGreyRole = Qt::UserRole + 1;
// The text the program gave a cell of a formatted column, kept while the
// cell shows it in the column's format and nobody has edited it, so that
// reading the cell back loses no digit the format does not show.
constexpr int kStoredTextRole = Qt::UserRole + 2;

// The decimals of a column's number format: "0", "#0", "0.00", "##0.000"
// (at least one integer digit, then exactly that many decimals); none for
// an empty or other format.
std::optional<int> format_decimals(const std::string& format) {
  const size_t point = format.find('.');
  const std::string whole = format.substr(0, point);
  if (whole.empty() || whole.back() != '0' || whole.find_first_not_of("#0") != std::string::npos) return std::nullopt;
  if (point == std::string::npos) return 0;
  const std::string decimals = format.substr(point + 1);
  if (decimals.empty() || decimals.find_first_not_of('0') != std::string::npos) return std::nullopt;
  return static_cast<int>(decimals.size());
}

Qt::Alignment cell_align(Align a) {
  switch (a) {
    case Align::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case Align::Center: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
  }
}
}  // namespace

struct GridBase::State {
  QTableWidget* table = nullptr;
  GridBase* grid = nullptr;
  // The frozen parts: the fixed rows over the scrolling columns, the fixed
  // columns beside the scrolling rows, and the corner where both meet. The
  // table itself shows the scrolling cells only. The parts are made when the
  // grid is first shown (most grids of the main window's pages never are).
  QTableView* top = nullptr;
  QTableView* side = nullptr;
  QTableView* corner = nullptr;
  std::set<int> hidden_cols;  // hidden by the program
  // Every row's height and column's width in pixels, whichever view shows
  // it (a view that hides a row cannot tell its size).
  std::vector<int> row_px, col_px;
  int default_row_px = 0;
  struct Span {
    int row, col, rows, cols;
  };
  std::vector<Span> spans;  // the merged cells
  bool editable_grid = false;
  bool setting = false;
  int fixed_rows = 1, fixed_cols = 1;
  std::map<int, Align> col_align, fixed_align;
  std::map<int, int> col_kind;
  std::map<int, QStringList> col_list;
  std::map<int, std::string> col_tip;
  std::map<int, int> col_decimals;  // columns with a number format
  std::set<int> readonly_cols;
  std::vector<std::tuple<int, int, std::string>> locks;
  std::set<int> merge_rows, merge_cols;
  bool row_editing = false, show_tips = false;
  std::function<void(const std::string&)> tip_target;
  std::string name;
  int option_flag = 0;
  XqvGrid* xqv = nullptr;
  int mouse_row = -1, mouse_col = -1;
  std::map<std::pair<int, int>, QImage> pictures;
  bool next_edit_empty = false;  // BackSpace: the editor opens without the text
  // The cell of an editable grid the person last clicked when it takes no
  // typing (a fixed one, or a locked or read-only one, which leaves the
  // current cell where it was): until the next click, or a key that moves,
  // a key that would type there lands nowhere, not in the current cell,
  // and the status line says why.
  std::optional<std::pair<int, int>> refused;
  // An editor is handing its text to its cell (the grid's edit event runs
  // inside): ending the edit then is the editor's own view's to do.
  bool committing = false;
  // The cell editors the table opened and has not closed yet.
  std::vector<QPointer<QWidget>> open_editors;
  void opened(QWidget* editor) {
    std::erase_if(open_editors, [](const QPointer<QWidget>& e) { return e.isNull(); });
    open_editors.emplace_back(editor);
  }
  // Whether `editor` was still open; it counts as closed from now on.
  bool closing(QWidget* editor) {
    return std::erase_if(open_editors, [editor](const QPointer<QWidget>& e) { return e.data() == editor; }) > 0;
  }

  bool fixed(int r, int c) const { return r < fixed_rows || c < fixed_cols; }
  QTableWidgetItem* item(int r, int c) {
    QTableWidgetItem* it = table->item(r, c);
    if (!it) {
      it = new QTableWidgetItem;
      bool was = setting;
      setting = true;
      table->setItem(r, c, it);
      setting = was;
      style(r, c, it);
    }
    return it;
  }
  void style(int r, int c, QTableWidgetItem* it) {
    bool was = setting;
    setting = true;
    if (fixed(r, c)) {
      it->setBackground(kFixedBack);
      it->setData(kFixedGreyRole, true);
      auto a = fixed_align.find(c);
      it->setTextAlignment(a != fixed_align.end() ? cell_align(a->second) : cell_align(Align::Left));
      set_flags(it, Qt::ItemIsEnabled);
    } else {
      if (it->data(kFixedGreyRole).toBool()) {
        it->setBackground(QBrush());
        it->setData(kFixedGreyRole, false);
      }
      auto a = col_align.find(c);
      it->setTextAlignment(a != col_align.end() ? cell_align(a->second) : cell_align(Align::Left));
      set_flags(it, data_flags(r, c));
    }
    setting = was;
  }
  // A data cell of an editable grid that the person cannot type into, locked
  // by its row's key or in a read-only column, is disabled: a click does not
  // make it the current cell and the arrow keys pass over it, so that no key
  // typed there vanishes without a word.
  Qt::ItemFlags data_flags(int r, int c) const {
    if (!editable_grid) return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (readonly_cols.count(c) || locked(r, c)) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
  }
  // The key cell `it` changed: the cells its locks hold take their state.
  void relock(const QTableWidgetItem* it) {
    const int r = it->row(), c = it->column();
    if (r < fixed_rows) return;
    for (auto& [lc, kc, text] : locks)
      if (kc == c && lc < table->columnCount() && !fixed(r, lc)) {
        QTableWidgetItem* cell = item(r, lc);
        const Qt::ItemFlags f = data_flags(r, lc);
        quietly([&] { set_flags(cell, f); });
        // A cell locked while selected shows no selection it cannot have.
        if (!(f & Qt::ItemIsSelectable) && cell->isSelected()) cell->setSelected(false);
      }
  }
  // Qt announces every flag change to the views, also an unchanged one.
  static void set_flags(QTableWidgetItem* it, Qt::ItemFlags f) {
    if (it->flags() != f) it->setFlags(f);
  }
  void restyle() {
    for (int r = 0; r < table->rowCount(); ++r)
      for (int c = 0; c < table->columnCount(); ++c) style(r, c, item(r, c));
  }
  bool locked(int r, int c) const {
    for (auto& [lc, kc, text] : locks) {
      if (lc != c) continue;
      QTableWidgetItem* k = table->item(r, kc);
      if (k && ss(k->text()) == text) return true;
    }
    return false;
  }
  // Why the person cannot type into a cell, in the words of the status line.
  std::string why_not_typed(int r, int c) const {
    if (fixed(r, c)) return "固定欄のため、この欄は入力できません。";
    for (auto& [lc, kc, text] : locks) {
      if (lc != c) continue;
      QTableWidgetItem* k = table->item(r, kc);
      if (k && ss(k->text()) == text) return "「" + text + "」のため、この欄は入力できません。";
    }
    return "表示専用のため、この欄は入力できません。";
  }
  // A click on (r, c): typing is refused from now on when the cell takes
  // none, and goes on as usual otherwise.
  void clicked_at(int r, int c) {
    if (editable_grid && r >= 0 && c >= 0 && !can_edit(r, c))
      refused = std::pair{r, c};
    else
      refused.reset();
  }
  // Tells the person why a key typed after a click went nowhere.
  void tell_refusal() const {
    if (refused && tip_target) tip_target(why_not_typed(refused->first, refused->second));
  }
  bool can_edit(int r, int c) const {
    if (!editable_grid || r < 0 || c < 0 || r >= table->rowCount() || c >= table->columnCount()) return false;
    if (fixed(r, c) || readonly_cols.count(c)) return false;
    return !locked(r, c);
  }
  // A cell that takes free text (a drop-down cell holds one of its list's
  // entries, never an empty text).
  bool free_text(int c) const {
    auto k = col_kind.find(c);
    return k == col_kind.end() || k->second != XqvGrid::DropDown;
  }
  // The text a cell shows for the text it holds: a number in a data cell of
  // a formatted column in that format (rounded as the number boxes round),
  // any other text as it stands.
  QString shown_text(int r, int c, const QString& held) const {
    auto d = col_decimals.find(c);
    if (d == col_decimals.end() || fixed(r, c) || !free_text(c)) return held;
    std::optional<double> v = text::parse_real(ss(held));
    if (!v || !std::isfinite(*v)) return held;
    return qs(text::format_fixed(*v, d->second));
  }
  // The program puts a text into a cell: shown in the column's format, read
  // back as given until someone edits the cell.
  void put(int r, int c, const QString& held) {
    quietly([&] {
      QTableWidgetItem* it = item(r, c);
      const QString shown = shown_text(r, c, held);
      it->setText(shown);
      keep_stored(it, shown == held ? QVariant() : QVariant(held));
    });
  }
  static void keep_stored(QTableWidgetItem* it, const QVariant& stored) {
    if (it->data(kStoredTextRole) != stored) it->setData(kStoredTextRole, stored);
  }
  // Runs a change the program makes to the cells, to their texts or their
  // look: none of it is an edit of the person's.
  template <class Change>
  void quietly(Change change) {
    bool was = setting;
    setting = true;
    change();
    setting = was;
  }
  QString held_text(const QTableWidgetItem* it) const {
    QVariant stored = it->data(kStoredTextRole);
    return stored.isValid() ? stored.toString() : it->text();
  }
  // A person's edit has ended with the item's text: from now on the cell
  // reads as it shows, a number in the column's format.
  void take_edit(QTableWidgetItem* it) {
    quietly([&] {
      keep_stored(it, QVariant());
      const QString shown = shown_text(it->row(), it->column(), it->text());
      if (shown != it->text()) it->setText(shown);
    });
  }
  // An edit that ended as the very text the cell showed changes no text,
  // yet the cell now holds what was typed, not the stored text behind it.
  void typed_shown_text(QTableWidgetItem* it) {
    if (!it || !it->data(kStoredTextRole).isValid()) return;
    take_edit(it);
    if (xqv && xqv->on_cell_changed) xqv->on_cell_changed();
  }
  std::vector<QTableView*> views() const {
    if (!top) return {table};
    return {table, top, side, corner};
  }
  // The view that shows a cell (the frozen parts once they are made).
  QTableView* view_of(int r, int c) const {
    if (r >= fixed_rows && c >= fixed_cols) return table;
    if (!top) return nullptr;
    if (r < fixed_rows) return c < fixed_cols ? corner : top;
    return side;
  }
  void make_parts();
  // The sizes follow the rows and columns as they come and go.
  void count_sections() {
    row_px.resize(static_cast<size_t>(table->rowCount()), default_row_px);
    col_px.resize(static_cast<size_t>(table->columnCount()), table->horizontalHeader()->defaultSectionSize());
  }
  void size_row(int r, int px) {
    if (r < 0 || r >= table->rowCount()) return;
    row_px[static_cast<size_t>(r)] = px;
    for (QTableView* v : views()) v->setRowHeight(r, px);
  }
  void size_col(int c, int px) {
    if (c < 0 || c >= table->columnCount()) return;
    col_px[static_cast<size_t>(c)] = px;
    for (QTableView* v : views()) v->setColumnWidth(c, px);
  }
  // Each view shows its own part of the cells; a column the program hid
  // stays hidden in all of them.
  void lay_out_parts() {
    auto show = [](QTableView* v, bool row, int i, bool on) {
      if (!v) return;
      if (row && v->isRowHidden(i) == on) v->setRowHidden(i, !on);
      if (!row && v->isColumnHidden(i) == on) v->setColumnHidden(i, !on);
    };
    for (int r = 0; r < table->rowCount(); ++r) {
      const bool f = r < fixed_rows;
      show(table, true, r, !f);
      show(side, true, r, !f);
      show(top, true, r, f);
      show(corner, true, r, f);
    }
    for (int c = 0; c < table->columnCount(); ++c) {
      const bool f = c < fixed_cols, on = !hidden_cols.count(c);
      show(table, false, c, on && !f);
      show(top, false, c, on && !f);
      show(side, false, c, on && f);
      show(corner, false, c, on && f);
    }
    frame_parts();
  }
  // The table keeps room for the frozen parts where its headers would stand
  // (its headers, never seen, are as high as the fixed rows and as wide as
  // the fixed columns), so that the scrolling cells never pass under them.
  void frame_parts();
  // A row holds an entry when one of its scrolling cells holds a text.
  bool row_has_data(int r) const {
    for (int c = fixed_cols; c < table->columnCount(); ++c)
      if (QTableWidgetItem* it = table->item(r, c); it && !held_text(it).isEmpty()) return true;
    return false;
  }
  bool row_heading(int r) const {
    for (int c = 0; c < fixed_cols && c < table->columnCount(); ++c)
      if (QTableWidgetItem* it = table->item(r, c); it && !it->text().isEmpty()) return true;
    return false;
  }
  // The last row Tab walks: the rows entered, and the row after them where a
  // new entry goes when the grid offers one there (a heading stands beside
  // it, or the grid has no row headings). The rows further down are
  // reached with the arrow keys.
  int last_tab_row() const {
    const int n = table->rowCount();
    int last = fixed_rows - 1;
    for (int r = n - 1; r >= fixed_rows; --r)
      if (row_has_data(r)) {
        last = r;
        break;
      }
    const int next = last + 1;
    if (next >= n) return n - 1;
    if (last < fixed_rows || fixed_cols == 0 || row_heading(next)) return next;
    return last;
  }
  // A cell Tab stops at: one the person can type into, shown.
  bool tab_stop(int r, int c) const {
    return can_edit(r, c) && !hidden_cols.count(c) && row_px[static_cast<size_t>(r)] > 0;
  }
  // The cell Tab (next) or Shift+Tab goes to from `from` (none: into the
  // grid), in reading order among the stops of the rows Tab walks; none
  // when the walk ends there.
  QModelIndex tab_target(const QModelIndex& from, bool next) const {
    const int cols = table->columnCount();
    const int end = last_tab_row();
    if (cols == 0 || end < fixed_rows) return {};
    const long first_pos = static_cast<long>(fixed_rows) * cols, last_pos = static_cast<long>(end) * cols + cols - 1;
    const long at = from.isValid() ? static_cast<long>(from.row()) * cols + from.column() : -1;
    if (next) {
      for (long p = std::max(at + 1, first_pos); p <= last_pos; ++p)
        if (tab_stop(static_cast<int>(p / cols), static_cast<int>(p % cols)))
          return table->model()->index(static_cast<int>(p / cols), static_cast<int>(p % cols));
    } else {
      for (long p = at < 0 ? last_pos : std::min(at - 1, last_pos); p >= first_pos; --p)
        if (tab_stop(static_cast<int>(p / cols), static_cast<int>(p % cols)))
          return table->model()->index(static_cast<int>(p / cols), static_cast<int>(p % cols));
    }
    return {};
  }
  // Equal neighbours merge within the fixed cells and within the scrolling
  // cells, never across the edge between them (the two lie in different
  // views).
  void merge() {
    if (merge_rows.empty() && merge_cols.empty()) return;
    spans.clear();
    std::set<std::pair<int, int>> covered;
    auto txt = [&](int r, int c) {
      QTableWidgetItem* it = table->item(r, c);
      return it ? it->text() : QString();
    };
    const int rows = table->rowCount(), cols = table->columnCount();
    for (int r : merge_rows) {
      if (r >= rows) continue;
      for (int c = 0; c < cols;) {
        const int edge = c < fixed_cols ? std::min(fixed_cols, cols) : cols;
        int e = c + 1;
        while (e < edge && !txt(r, c).isEmpty() && txt(r, e) == txt(r, c)) ++e;
        if (e - c > 1) {
          spans.push_back({r, c, 1, e - c});
          for (int k = c; k < e; ++k) covered.insert({r, k});
        }
        c = e;
      }
    }
    for (int c : merge_cols) {
      if (c >= cols) continue;
      for (int r = 0; r < rows;) {
        const int edge = r < fixed_rows ? std::min(fixed_rows, rows) : rows;
        int e = r + 1;
        if (!covered.count({r, c}))
          while (e < edge && !covered.count({e, c}) && !txt(r, c).isEmpty() && txt(e, c) == txt(r, c)) ++e;
        if (e - r > 1) spans.push_back({r, c, e - r, 1});
        r = e;
      }
    }
    show_spans();
  }
  void show_spans() {
    for (QTableView* v : views()) v->clearSpans();
    for (const Span& m : spans)
      if (QTableView* v = view_of(m.row, m.col)) v->setSpan(m.row, m.col, m.rows, m.cols);
  }
  // The columns the merged cell over (r, c) spans; 1 for a cell not merged.
  int span_cols(int r, int c) const {
    for (const Span& m : spans)
      if (r >= m.row && r < m.row + m.rows && c >= m.col && c < m.col + m.cols) return m.cols;
    return 1;
  }
};

// One frozen part of a grid: the same cells as the grid's, of which it shows
// its part only; it never takes the focus, and it follows the grid's
// scrolling in the one direction it scrolls (the fixed rows sideways, the
// fixed columns up and down, the corner not at all).
class FrozenView : public QTableView {
 public:
  enum Part { Rows, Cols, Corner };
  FrozenView(QTableWidget* grid, Part part) : QTableView(grid), grid_(grid), part_(part) {
    setModel(grid->model());
    setFocusPolicy(Qt::NoFocus);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(NoSelection);
    setAutoScroll(false);
    setTabKeyNavigation(false);
    setHorizontalScrollMode(grid->horizontalScrollMode());
    setVerticalScrollMode(grid->verticalScrollMode());
    for (auto [mine, theirs] : {std::pair{horizontalHeader(), grid->horizontalHeader()},
                                std::pair{verticalHeader(), grid->verticalHeader()}}) {
      mine->setMinimumSectionSize(theirs->minimumSectionSize());
      mine->setDefaultSectionSize(theirs->defaultSectionSize());
    }
    hide();
  }
  void follow() {
    if (part_ == Rows) horizontalScrollBar()->setValue(grid_->horizontalScrollBar()->value());
    if (part_ == Cols) verticalScrollBar()->setValue(grid_->verticalScrollBar()->value());
  }

 protected:
  void updateGeometries() override {
    QTableView::updateGeometries();
    follow();
  }
  // The wheel over a frozen part scrolls the grid.
  void wheelEvent(QWheelEvent* e) override { QCoreApplication::sendEvent(grid_->viewport(), e); }

 private:
  QTableWidget* grid_;
  Part part_;
};

// The table: refuses edits of fixed, locked and read-only cells, offers
// drop-down lists, and inserts or deletes rows when the grid allows it.
// The keyboard walks the cells the person types into: Tab and Shift+Tab go
// from one to the next and, past the last (first), on to the window's next
// (previous) control, as Ctrl+Tab and Ctrl+Shift+Tab do from any cell; the
// arrow keys move over every scrolling cell.
class GridView : public QTableWidget {
 public:
  GridBase::State* s = nullptr;
  bool editing() const { return state() == EditingState; }
  void relayout() { updateGeometries(); }
  // Tab within the grid: to the next stop, else out of it.
  void tab(bool next, bool open_editor) {
    const QModelIndex to = s ? s->tab_target(currentIndex(), next) : QModelIndex();
    if (!to.isValid()) {
      leave(next);
      return;
    }
    setCurrentIndex(to);
    if (open_editor) QAbstractItemView::edit(to);
  }
  // On to the window's next (previous) control; a grid that is the only
  // control of its window starts its walk again.
  void leave(bool next) {
    QWidget::focusNextPrevChild(next);
    if (!hasFocus() || !s) return;
    const QModelIndex to = s->tab_target({}, next);
    if (to.isValid()) setCurrentIndex(to);
  }

 protected:
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override {
    if (!s->can_edit(index.row(), index.column())) return false;
    return QTableWidget::edit(index, trigger, event);
  }
  bool focusNextPrevChild(bool next) override {
    tab(next, false);
    return true;
  }
  // A click on a cell that takes no typing refuses the keys typed after
  // it; a click on any other cell, or beside the cells, lets them go on.
  void mousePressEvent(QMouseEvent* e) override {
    const QModelIndex at = indexAt(e->position().toPoint());
    QTableWidget::mousePressEvent(e);
    if (s) s->clicked_at(at.row(), at.column());
  }
  // The focus gone on to another control, the keys go on as usual when it
  // comes back (a message or a menu over the window takes it only for a
  // while).
  void focusOutEvent(QFocusEvent* e) override {
    QTableWidget::focusOutEvent(e);
    if (s && e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason) s->refused.reset();
  }
  void focusInEvent(QFocusEvent* e) override {
    const QModelIndex before = currentIndex();
    QTableWidget::focusInEvent(e);
    if (!s) return;
    // Tab comes in at the first stop, Shift+Tab at the last; a grid that
    // gets the focus with no cell of its own chosen yet (a window that opens
    // on it) starts at the first.
    const Qt::FocusReason why = e->reason();
    const bool none = !before.isValid() || s->fixed(before.row(), before.column());
    if (why == Qt::MouseFocusReason || (why != Qt::TabFocusReason && why != Qt::BacktabFocusReason && !none)) return;
    const QModelIndex to = s->tab_target({}, why != Qt::BacktabFocusReason);
    if (to.isValid()) setCurrentIndex(to);
  }
  // Tab in an open editor ends the edit and goes on as Tab does. An editor
  // is closed once, by this view: the grid's edit event, run while the
  // editor hands over its text, may have moved the current cell, which
  // closed the editor already, before the editor asks to be closed.
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override {
    const bool open = !s || s->closing(editor);
    const bool walk = hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem;
    if (open) QTableWidget::closeEditor(editor, walk ? QAbstractItemDelegate::NoHint : hint);
    if (walk) tab(hint == QAbstractItemDelegate::EditNextItem, true);
  }
  // The editor's text reaches its cell; the grid's edit event runs inside.
  void commitData(QWidget* editor) override {
    if (!s) {
      QTableWidget::commitData(editor);
      return;
    }
    const bool was = s->committing;
    s->committing = true;
    QTableWidget::commitData(editor);
    s->committing = was;
  }
  // The arrow keys, Home, End and the page keys never land on a fixed cell.
  // Nor on a cell the person cannot type into in an editable grid (Qt
  // passes over such cells going cell by cell, not page by page).
  // Nor on a row the program folded to no height: the cursor would be out
  // of sight. It goes on the way it was moving to the next row that shows,
  // else back to the last one before it. From a fixed cell made current by
  // a click (a row title, a heading) the keys move into the cells beside or
  // under it, as from the edge of the scrolling cells.
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override {
    QModelIndex to = QTableWidget::moveCursor(action, modifiers);
    const QModelIndex from = currentIndex();
    if (s && from.isValid() && s->fixed(from.row(), from.column()))
      to = into_cells(to.isValid() ? to : step(from, action));
    if (s && to.isValid()) to = shown_row(to, currentIndex());
    if (s && to.isValid() && (s->fixed(to.row(), to.column()) || !(to.flags() & Qt::ItemIsEnabled)))
      return currentIndex();
    return to;
  }
  // The keys that move the current cell or the focus.
  static bool moves(const QKeyEvent& e) {
    switch (e.key()) {
      case Qt::Key_Up:
      case Qt::Key_Down:
      case Qt::Key_Left:
      case Qt::Key_Right:
      case Qt::Key_Home:
      case Qt::Key_End:
      case Qt::Key_PageUp:
      case Qt::Key_PageDown:
      case Qt::Key_Tab:
      case Qt::Key_Backtab: return true;
      default: return false;
    }
  }
  // The keys that put a value into the current cell, or move the values of
  // its row: a character, Delete, BackSpace, F2, and the row keys where the
  // current row is not the one clicked.
  bool changes_a_value(const QKeyEvent& e) const {
    const Qt::KeyboardModifiers mods = e.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (s->row_editing && mods == Qt::ControlModifier && (e.key() == Qt::Key_Insert || e.key() == Qt::Key_Delete))
      return currentRow() != s->refused->first;
    if (mods != Qt::NoModifier) return false;
    if (e.key() == Qt::Key_Delete || e.key() == Qt::Key_Backspace || e.key() == Qt::Key_F2) return true;
    const QString text = e.text();
    return !text.isEmpty() && text.at(0).isPrint();
  }
  // The cell next to `from` the way an arrow key points (Qt finds none from
  // a cell its own view hides).
  QModelIndex step(const QModelIndex& from, CursorAction action) const {
    int r = from.row(), c = from.column();
    if (action == MoveUp) --r;
    if (action == MoveDown) ++r;
    if (action == MoveLeft) --c;
    if (action == MoveRight) ++c;
    return model()->index(std::clamp(r, 0, rowCount() - 1), std::clamp(c, 0, columnCount() - 1), rootIndex());
  }
  // The first cell at or after `to` in its row, and at or under it in its
  // column, that scrolls and takes the keys; `to` itself when none does.
  QModelIndex into_cells(const QModelIndex& to) const {
    const int r = std::max(to.row(), s->fixed_rows);
    if (r >= rowCount()) return to;
    for (int c = std::max(to.column(), s->fixed_cols); c < columnCount(); ++c) {
      const QModelIndex at = model()->index(r, c, rootIndex());
      if ((at.flags() & Qt::ItemIsEnabled) && !isColumnHidden(c)) return at;
    }
    return to;
  }
  QModelIndex shown_row(const QModelIndex& to, const QModelIndex& from) const {
    auto shows = [this](int r) { return s->row_px[static_cast<size_t>(r)] > 0 && !isRowHidden(r); };
    if (shows(to.row())) return to;
    const int start = from.isValid() ? from.row() : to.row();
    const int step = to.row() >= start ? 1 : -1;
    for (int r = to.row() + step; r >= 0 && r < rowCount(); r += step)
      if (!s->fixed(r, to.column()) && shows(r)) return model()->index(r, to.column(), rootIndex());
    for (int r = to.row() - step; r != start && r >= 0 && r < rowCount(); r -= step)
      if (!s->fixed(r, to.column()) && shows(r)) return model()->index(r, to.column(), rootIndex());
    return from;
  }
  // A key typed where no edit opens (a locked cell that became the current
  // one) does not send the current cell to a cell whose text begins with it.
  void keyboardSearch(const QString& search) override {
    if (s && s->editable_grid) return;
    QTableWidget::keyboardSearch(search);
  }
  void updateGeometries() override {
    QTableWidget::updateGeometries();
    if (s && s->top) place_parts();
  }
  // The frozen parts are made when the grid is first shown (or drawn while
  // hidden: ready_grids_to_draw).
  void showEvent(QShowEvent* e) override {
    if (s && !s->top) s->make_parts();
    QTableWidget::showEvent(e);
  }
  void keyPressEvent(QKeyEvent* e) override {
    if (s->refused && !editing()) {
      if (moves(*e)) {
        s->refused.reset();
      } else if (changes_a_value(*e)) {
        s->tell_refusal();
        return;
      }
    }
    if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) {
      const bool next = e->key() == Qt::Key_Tab && !(e->modifiers() & Qt::ShiftModifier);
      if (e->modifiers() & Qt::ControlModifier)
        leave(next);
      else
        tab(next, false);
      return;
    }
    if (s->row_editing && (e->modifiers() & Qt::ControlModifier) &&
        (e->key() == Qt::Key_Insert || e->key() == Qt::Key_Delete)) {
      shift_rows(e->key() == Qt::Key_Insert);
      return;
    }
    if (!editing() && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
        (e->key() == Qt::Key_Delete || e->key() == Qt::Key_Backspace) && empty_current(e->key() == Qt::Key_Delete))
      return;
    QTableWidget::keyPressEvent(e);
  }

 private:
  void place_parts() {
    QHeaderView* above = horizontalHeader();
    QHeaderView* beside = verticalHeader();
    const bool rows = !above->isHidden(), cols = !beside->isHidden();
    auto place = [](QTableView* v, bool on, const QRect& where) {
      if (on) {
        v->setGeometry(where);
        v->raise();
      }
      v->setVisible(on);
      static_cast<FrozenView*>(v)->follow();
    };
    place(s->top, rows, above->geometry());
    place(s->side, cols, beside->geometry());
    place(s->corner, rows && cols, QRect(beside->x(), above->y(), beside->width(), above->height()));
  }

  // Delete empties the selected cell, BackSpace opens its editor without
  // the text; either way the change reaches the grid's edit event as a
  // typed value does. False when the cell takes no such edit.
  bool empty_current(bool clear) {
    const QModelIndex at = currentIndex();
    if (!at.isValid() || !s->can_edit(at.row(), at.column()) || !s->free_text(at.column())) return false;
    if (clear) {
      s->item(at.row(), at.column())->setText({});
      return true;
    }
    s->next_edit_empty = true;
    const bool opened = edit(at, EditKeyPressed, nullptr);
    s->next_edit_empty = false;
    return opened;
  }

  void shift_rows(bool insert) {
    int r = currentRow();
    if (r < s->fixed_rows) return;
    int last = rowCount() - 1;
    auto get = [&](int row, int c) { return s->held_text(s->item(row, c)); };
    auto set = [&](int row, int c, const QString& t) { s->put(row, c, t); };
    if (insert) {
      for (int c = s->fixed_cols; c < columnCount(); ++c)
        if (!get(last, c).isEmpty()) return;  // the last row would be lost
      for (int row = last; row > r; --row)
        for (int c = s->fixed_cols; c < columnCount(); ++c) set(row, c, get(row - 1, c));
      for (int c = s->fixed_cols; c < columnCount(); ++c) set(r, c, {});
    } else {
      for (int row = r; row < last; ++row)
        for (int c = s->fixed_cols; c < columnCount(); ++c) set(row, c, get(row + 1, c));
      for (int c = s->fixed_cols; c < columnCount(); ++c) set(last, c, {});
    }
    if (s->xqv && s->xqv->on_cell_changed) s->xqv->on_cell_changed();
  }
};

namespace {
// Draws a cell as usual, then its picture centred over it.
class PictureDelegate : public QStyledItemDelegate {
 public:
  PictureDelegate(GridBase::State* s, QObject* parent) : QStyledItemDelegate(parent), s_(s) {}
  // The current cell of a display grid wears its frame also while the grid
  // has no focus, in grey then (the layer's style picks the colour); so
  // does a fixed cell a click made current, in the frozen part that shows
  // it.
  void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override {
    QStyledItemDelegate::initStyleOption(o, i);
    if (i != s_->table->currentIndex()) return;
    if ((!s_->editable_grid && o->widget == s_->table) || (o->widget != s_->table && s_->fixed(i.row(), i.column())))
      o->state |= QStyle::State_HasFocus;
  }
  void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
    QStyledItemDelegate::paint(p, o, i);
    auto found = s_->pictures.find({i.row(), i.column()});
    if (found == s_->pictures.end()) return;
    const QImage& img = found->second;
    QPoint at(o.rect.left() + (o.rect.width() - img.width()) / 2, o.rect.top() + (o.rect.height() - img.height()) / 2);
    p->save();
    p->setClipRect(o.rect);
    p->drawImage(at, img);
    p->restore();
  }

 private:
  GridBase::State* s_;
};

class ListDelegate : public QStyledItemDelegate {
 public:
  ListDelegate(GridBase::State* s, QObject* parent) : QStyledItemDelegate(parent), s_(s) {}
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
    QWidget* editor = make_editor(parent, o, i);
    if (editor) s_->opened(editor);
    return editor;
  }
  // A cell the person cannot type into shows it: a locked cell as a
  // disabled box (grey text on grey), a cell of a read-only column as a
  // read-only box (its text on grey), unless the program gave it a colour.
  void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override {
    QStyledItemDelegate::initStyleOption(o, i);
    if (s_->fixed(i.row(), i.column()) || (i.flags() & Qt::ItemIsEnabled)) return;
    if (o->backgroundBrush.style() == Qt::NoBrush)
      o->backgroundBrush = o->palette.brush(QPalette::Disabled, QPalette::Base);
    if (!s_->readonly_cols.count(i.column())) return;
    o->state |= QStyle::State_Enabled;
    o->palette.setCurrentColorGroup(QPalette::Normal);
  }
  void setEditorData(QWidget* editor, const QModelIndex& i) const override {
    QStyledItemDelegate::setEditorData(editor, i);
    if (!s_->next_edit_empty) return;
    if (auto* line = qobject_cast<QLineEdit*>(editor)) line->clear();
  }
  // Ctrl+Tab (Ctrl+Shift+Tab) in an open editor ends the edit and leaves
  // the grid; the delegate's own filter would take it for a plain Tab.
  bool eventFilter(QObject* object, QEvent* event) override {
    auto* editor = qobject_cast<QWidget*>(object);
    if (editor && event->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(event);
      if ((k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) && (k->modifiers() & Qt::ControlModifier)) {
        const bool next = k->key() == Qt::Key_Tab && !(k->modifiers() & Qt::ShiftModifier);
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
        static_cast<GridView*>(s_->table)->leave(next);
        return true;
      }
    }
    return QStyledItemDelegate::eventFilter(object, event);
  }
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& i) const override {
    // A changed text reaches the grid through the item's change.
    QStyledItemDelegate::setModelData(editor, model, i);
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (line && line->isModified()) s_->typed_shown_text(s_->table->item(i.row(), i.column()));
  }

 private:
  QWidget* make_editor(QWidget* parent, const QStyleOptionViewItem& o, const QModelIndex& i) const {
    auto k = s_->col_kind.find(i.column());
    if (k == s_->col_kind.end() || k->second != XqvGrid::DropDown)
      return framed(QStyledItemDelegate::createEditor(parent, o, i));
    auto* box = new QComboBox(parent);
    auto l = s_->col_list.find(i.column());
    if (l != s_->col_list.end()) box->addItems(l->second);
    return box;
  }
  // A cell open for typing shows a frame in the colour of the focus, so
  // that an empty one shows more than its blinking caret.
  static QWidget* framed(QWidget* editor) {
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line) return editor;
    const QColor focus = line->palette().color(QPalette::Active, QPalette::Highlight);
    line->setStyleSheet(
        QStringLiteral("QLineEdit { border: 1px solid %1; padding: 0px; margin: 0px; }").arg(focus.name()));
    return editor;
  }
  GridBase::State* s_;
};
}  // namespace

void GridBase::State::make_parts() {
  auto* t = static_cast<GridView*>(table);
  FrozenView* parts[] = {new FrozenView(t, FrozenView::Rows), new FrozenView(t, FrozenView::Cols),
                         new FrozenView(t, FrozenView::Corner)};
  top = parts[0];
  side = parts[1];
  corner = parts[2];
  for (FrozenView* v : parts) {
    v->setItemDelegate(new PictureDelegate(this, v));
    v->verticalHeader()->setDefaultSectionSize(default_row_px);
    for (int r = 0; r < table->rowCount(); ++r) v->setRowHeight(r, row_px[static_cast<size_t>(r)]);
    for (int c = 0; c < table->columnCount(); ++c) v->setColumnWidth(c, col_px[static_cast<size_t>(c)]);
    // A click on a fixed cell makes it the current cell, as on any other;
    // nothing can be typed there.
    QObject::connect(v, &QAbstractItemView::pressed, t, [this, t](const QModelIndex& i) {
      if (t->focusPolicy() & Qt::ClickFocus) t->setFocus(Qt::MouseFocusReason);
      clicked_at(i.row(), i.column());
    });
    QObject::connect(v, &QAbstractItemView::clicked, v, [g = grid](const QModelIndex& i) { g->click(i.row(), i.column()); });
  }
  // The current cell is framed in the part that shows it: the parts that
  // showed it before and show it now are painted again whenever it moves
  // (the table paints its own cells only).
  QObject::connect(t->selectionModel(), &QItemSelectionModel::currentChanged, t,
                   [this](const QModelIndex& now, const QModelIndex& before) {
                     for (const QModelIndex& i : {now, before})
                       if (QTableView* v = i.isValid() ? view_of(i.row(), i.column()) : nullptr; v && v != table)
                         v->update(i);
                   });
  QObject::connect(t->horizontalScrollBar(), &QScrollBar::valueChanged, parts[0], [v = parts[0]] { v->follow(); });
  QObject::connect(t->verticalScrollBar(), &QScrollBar::valueChanged, parts[1], [v = parts[1]] { v->follow(); });
  lay_out_parts();
  show_spans();
  t->relayout();
}

void GridBase::State::frame_parts() {
  int high = 0, wide = 0;
  for (int r = 0; r < fixed_rows && r < table->rowCount(); ++r) high += row_px[static_cast<size_t>(r)];
  for (int c = 0; c < fixed_cols && c < table->columnCount(); ++c)
    if (!hidden_cols.count(c)) wide += col_px[static_cast<size_t>(c)];
  QHeaderView* above = table->horizontalHeader();
  QHeaderView* beside = table->verticalHeader();
  const bool rows_on = fixed_rows > 0 && table->rowCount() > 0, cols_on = fixed_cols > 0 && table->columnCount() > 0;
  if (above->maximumHeight() == high && beside->maximumWidth() == wide && above->isHidden() != rows_on &&
      beside->isHidden() != cols_on)
    return;
  above->setFixedHeight(high);
  above->setVisible(rows_on);
  beside->setFixedWidth(wide);
  beside->setVisible(cols_on);
  static_cast<GridView*>(table)->relayout();
}

GridBase::GridBase(Container& parent) : Control(new GridView, parent), g_(std::make_unique<State>()) {
  auto* t = static_cast<GridView*>(widget());
  g_->table = t;
  t->setRowCount(2);
  t->setColumnCount(2);
  t->setSelectionMode(QAbstractItemView::SingleSelection);
  t->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                     QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
  t->setItemDelegate(new ListDelegate(g_.get(), t));
  t->verticalHeader()->setMinimumSectionSize(1);
  t->horizontalHeader()->setMinimumSectionSize(1);
  t->verticalHeader()->setDefaultSectionSize(to_pixels(255));
  t->setCornerButtonEnabled(false);
  g_->grid = this;
  g_->default_row_px = to_pixels(255);
  g_->count_sections();
  t->s = g_.get();
  g_->restyle();
  g_->lay_out_parts();
  auto scrolled = [this](int) {
    if (on_scrolled) on_scrolled(top_row(), left_col());
  };
  QObject::connect(t->verticalScrollBar(), &QScrollBar::valueChanged, scrolled);
  QObject::connect(t->horizontalScrollBar(), &QScrollBar::valueChanged, scrolled);
  QObject::connect(t, &QTableWidget::cellClicked, [this](int r, int c) {
    g_->mouse_row = r;
    g_->mouse_col = c;
    if (on_click) on_click();
  });
  QObject::connect(t, &QTableWidget::currentCellChanged, [this](int, int c, int, int) {
    if (!g_->show_tips || !g_->tip_target) return;
    auto tip = g_->col_tip.find(c);
    g_->tip_target(tip != g_->col_tip.end() ? tip->second : std::string());
  });
}
GridBase::~GridBase() {
  // The parts go first, so that the table's cells need not tell them of
  // their end.
  for (QTableView* v : {g_->top, g_->side, g_->corner}) delete v;
  static_cast<GridView*>(g_->table)->s = nullptr;
}

void GridBase::set_redraw(bool on) {
  g_->table->setUpdatesEnabled(on);
  if (on) g_->merge();
}
void GridBase::clear() {
  g_->setting = true;
  for (int r = 0; r < g_->table->rowCount(); ++r)
    for (int c = 0; c < g_->table->columnCount(); ++c)
      if (auto* it = g_->table->item(r, c)) {
        it->setText({});
        State::keep_stored(it, QVariant());
      }
  g_->setting = false;
  g_->merge();
}
void GridBase::set_rows(int n) {
  g_->table->setRowCount(std::max(0, n));
  g_->count_sections();
  g_->restyle();
  g_->lay_out_parts();
}
int GridBase::rows() const { return g_->table->rowCount(); }
void GridBase::set_cols(int n) {
  g_->table->setColumnCount(std::max(0, n));
  g_->count_sections();
  g_->restyle();
  g_->lay_out_parts();
}
int GridBase::cols() const { return g_->table->columnCount(); }
void GridBase::set_fixed_rows(int n) {
  g_->fixed_rows = std::max(0, n);
  g_->restyle();
  g_->lay_out_parts();
  if (g_->table->updatesEnabled()) g_->merge();
}
int GridBase::fixed_rows() const { return g_->fixed_rows; }
void GridBase::set_fixed_cols(int n) {
  g_->fixed_cols = std::max(0, n);
  g_->restyle();
  g_->lay_out_parts();
  if (g_->table->updatesEnabled()) g_->merge();
}
int GridBase::fixed_cols() const { return g_->fixed_cols; }
void GridBase::set_text(int row, int col, const std::string& text) {
  if (row < 0 || col < 0 || row >= rows() || col >= cols()) return;
  g_->put(row, col, qs(text));
  if (g_->table->updatesEnabled()) g_->merge();
}
std::string GridBase::text(int row, int col) const {
  QTableWidgetItem* it = g_->table->item(row, col);
  return it ? ss(g_->held_text(it)) : std::string();
}
std::string GridBase::shown_text(int row, int col) const {
  QTableWidgetItem* it = g_->table->item(row, col);
  return it ? ss(it->text()) : std::string();
}
void GridBase::set_row_text(int row, const std::string& tab_separated) {
  QStringList parts = qs(tab_separated).split('\t');
  for (int c = 0; c < parts.size() && c < cols(); ++c) set_text(row, c, ss(parts[c]));
}
// Sizes go to every view, so that a row or column shows at its size in
// whichever part shows it.
void GridBase::set_col_width(int col, double twips) {
  g_->size_col(col, to_pixels(twips));
  if (col < g_->fixed_cols) g_->frame_parts();
}
double GridBase::col_width(int col) const {
  if (col < 0 || col >= cols() || g_->hidden_cols.count(col)) return 0;
  return to_twips(g_->col_px[static_cast<size_t>(col)]);
}
void GridBase::set_row_height(int row, double twips) {
  g_->size_row(row, to_pixels(twips));
  if (row < g_->fixed_rows) g_->frame_parts();
}
double GridBase::row_height(int row) const {
  if (row < 0 || row >= rows()) return 0;
  return to_twips(g_->row_px[static_cast<size_t>(row)]);
}
void GridBase::reset_row_height(int row) {
  g_->size_row(row, g_->default_row_px);
  if (row < g_->fixed_rows) g_->frame_parts();
}
void GridBase::set_default_row_height(double twips) {
  g_->default_row_px = to_pixels(twips);
  for (QTableView* v : g_->views()) v->verticalHeader()->setDefaultSectionSize(g_->default_row_px);
  for (int r = 0; r < rows(); ++r) g_->size_row(r, g_->default_row_px);
  g_->frame_parts();
}
void GridBase::set_col_alignment(int col, Align a) {
  g_->col_align[col] = a;
  g_->restyle();
}
void GridBase::set_fixed_alignment(int col, Align a) {
  g_->fixed_align[col] = a;
  g_->restyle();
}
void GridBase::set_col_visible(int col, bool on) {
  if (on)
    g_->hidden_cols.erase(col);
  else
    g_->hidden_cols.insert(col);
  g_->lay_out_parts();
}

namespace {
// The scroll bar value that brings a section to the start of its view: the
// sections shown before it, or its position when the view scrolls by pixels.
int scroll_value(const QHeaderView* header, QAbstractItemView::ScrollMode mode, int section) {
  if (mode == QAbstractItemView::ScrollPerPixel) return header->sectionPosition(section);
  int value = 0;
  for (int v = 0; v < header->visualIndex(section); ++v)
    if (!header->isSectionHidden(header->logicalIndex(v))) ++value;
  return value;
}
}  // namespace

// The fixed rows stand still: the top row is the first scrolling row shown
// under them.
void GridBase::set_top_row(int row) {
  if (row < 0 || row >= rows()) return;
  QTableWidget* t = g_->table;
  const int value = row < g_->fixed_rows ? 0 : scroll_value(t->verticalHeader(), t->verticalScrollMode(), row);
  t->verticalScrollBar()->setValue(value);
}
int GridBase::top_row() const { return std::max(0, g_->table->rowAt(0)); }
void GridBase::set_left_col(int col) {
  if (col < 0 || col >= cols()) return;
  QTableWidget* t = g_->table;
  const int value = col < g_->fixed_cols ? 0 : scroll_value(t->horizontalHeader(), t->horizontalScrollMode(), col);
  t->horizontalScrollBar()->setValue(value);
}
int GridBase::left_col() const { return std::max(0, g_->table->columnAt(0)); }
void GridBase::set_cell_fore_color(int row, int col, Color c) {
  if (row < rows() && col < cols()) g_->quietly([&] { g_->item(row, col)->setForeground(to_qcolor(c)); });
}
Color GridBase::cell_fore_color(int row, int col) const {
  QTableWidgetItem* it = g_->table->item(row, col);
  if (!it || it->foreground().style() == Qt::NoBrush) return kBlack;
  return from_qcolor(it->foreground().color());
}
void GridBase::set_cell_back_color(int row, int col, Color c) {
  if (row >= rows() || col >= cols()) return;
  g_->quietly([&] {
    QTableWidgetItem* it = g_->item(row, col);
    it->setBackground(to_qcolor(c));
    it->setData(kFixedGreyRole, false);
  });
}
Color GridBase::cell_back_color(int row, int col) const {
  QTableWidgetItem* it = g_->table->item(row, col);
  if (!it || it->background().style() == Qt::NoBrush) return g_->fixed(row, col) ? from_qcolor(kFixedBack) : kWhite;
  return from_qcolor(it->background().color());
}
void GridBase::set_row_back_color(int row, Color c) {
  for (int col = g_->fixed_cols; col < cols(); ++col) set_cell_back_color(row, col, c);
}
void GridBase::set_cell_bold(int row, int col, bool on) {
  if (row >= rows() || col >= cols()) return;
  g_->quietly([&] {
    QTableWidgetItem* it = g_->item(row, col);
    QFont f = it->font();
    f.setBold(on);
    it->setFont(f);
  });
}
bool GridBase::cell_bold(int row, int col) const {
  QTableWidgetItem* it = g_->table->item(row, col);
  return it && it->font().bold();
}
int GridBase::row() const { return g_->table->currentRow(); }
int GridBase::col() const { return g_->table->currentColumn(); }
void GridBase::select(int row, int col) {
  QTableWidget* t = g_->table;
  const QModelIndex at = t->model()->index(row, col);
  // The program may make a cell current that a person cannot (a locked
  // one): Qt's own way refuses a disabled cell.
  if (at.isValid() && !(at.flags() & Qt::ItemIsEnabled))
    t->selectionModel()->setCurrentIndex(at, QItemSelectionModel::Clear);
  else
    t->setCurrentCell(row, col);
}
void GridBase::click(int row, int col) {
  if (row < 0 || col < 0 || row >= rows() || col >= cols()) return;
  select(row, col);
  g_->mouse_row = row;
  g_->mouse_col = col;
  if (on_click) on_click();
}
int GridBase::mouse_row() const { return g_->mouse_row; }
int GridBase::mouse_col() const { return g_->mouse_col; }

void ready_grids_to_draw(QWidget* window) {
  for (GridView* v : window->findChildren<GridView*>())
    if (v->s && !v->s->top) v->s->make_parts();
}

// ---- XqvGrid ----
XqvGrid::XqvGrid(Container& parent) : GridBase(parent) {
  g_->editable_grid = true;
  g_->xqv = this;
  g_->restyle();
  // Whoever changed a key cell, the program or the person, the cells it
  // locks follow before the grid's edit event runs.
  QObject::connect(g_->table, &QTableWidget::itemChanged, [this](QTableWidgetItem* it) { g_->relock(it); });
  QObject::connect(g_->table, &QTableWidget::itemChanged, [this](QTableWidgetItem* it) {
    if (g_->setting) return;
    g_->take_edit(it);
    if (on_cell_changed) on_cell_changed();
  });
}
void XqvGrid::set_col_kind(int col, int kind) { g_->col_kind[col] = kind; }
void XqvGrid::set_col_list(int col, const std::string& bar_separated) {
  g_->col_list[col] = qs(bar_separated).split('|');
}
void XqvGrid::set_col_format(int col, const std::string& format) {
  if (auto decimals = format_decimals(format))
    g_->col_decimals[col] = *decimals;
  else
    g_->col_decimals.erase(col);
  if (col < 0 || col >= cols()) return;
  // Cells filled before the format show in it now.
  for (int r = 0; r < rows(); ++r)
    if (QTableWidgetItem* it = g_->table->item(r, col)) g_->put(r, col, g_->held_text(it));
}
void XqvGrid::set_col_editable(int col, bool on) {
  if (on)
    g_->readonly_cols.erase(col);
  else
    g_->readonly_cols.insert(col);
  g_->restyle();
}
void XqvGrid::add_lock(int locked_col, int key_col, const std::string& text) {
  g_->locks.emplace_back(locked_col, key_col, text);
  g_->restyle();
}
void XqvGrid::clear_locks() {
  g_->locks.clear();
  g_->restyle();
}
void XqvGrid::set_row_editing(bool on) { g_->row_editing = on; }
void XqvGrid::set_name(const std::string& n) { g_->name = n; }
std::string XqvGrid::grid_name() const { return g_->name; }
void XqvGrid::set_option_flag(int flag) { g_->option_flag = flag; }
int XqvGrid::option_flag() const { return g_->option_flag; }
void XqvGrid::set_col_tip(int col, const std::string& text) { g_->col_tip[col] = text; }
void XqvGrid::set_tip_target(std::function<void(const std::string&)> target) { g_->tip_target = std::move(target); }
void XqvGrid::set_show_tips(bool on) { g_->show_tips = on; }
int XqvGrid::data_row_count() const {
  for (int r = rows() - 1; r >= g_->fixed_rows; --r)
    for (int c = g_->fixed_cols; c < cols(); ++c)
      if (!text(r, c).empty()) return r - g_->fixed_rows + 1;
  return 0;
}
void XqvGrid::end_edit() {
  // Moving the current cell away and back commits an open editor. While the
  // editor hands over its text (from the grid's edit event) the cell holds
  // it already, and the editor's view closes it.
  auto* t = static_cast<GridView*>(g_->table);
  if (!t->editing() || g_->committing) return;
  QModelIndex cur = t->currentIndex();
  t->setCurrentIndex(QModelIndex());
  t->setCurrentIndex(cur);
}
bool XqvGrid::editable(int row, int col) const { return g_->can_edit(row, col); }
bool XqvGrid::edit_cell(int row, int col, const std::string& text) {
  if (!g_->can_edit(row, col)) return false;
  if (g_->col_kind.count(col) && g_->col_kind[col] == DropDown && g_->col_list.count(col) &&
      !g_->col_list[col].contains(qs(text)))
    return false;
  QTableWidgetItem* it = g_->item(row, col);
  if (it->text() == qs(text))
    g_->typed_shown_text(it);
  else
    it->setText(qs(text));  // fires on_cell_changed
  return true;
}

// ---- DisplayGrid ----
DisplayGrid::DisplayGrid(Container& parent) : GridBase(parent) {
  g_->table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The current cell is framed, never filled, however it became current
  // (Tab, an arrow key, a click or the program): its text keeps the colours
  // the program gave it.
  g_->table->setSelectionMode(QAbstractItemView::NoSelection);
  g_->table->setItemDelegate(new PictureDelegate(g_.get(), g_->table));
}
void DisplayGrid::set_cell_picture(int row, int col, const Picture& picture) {
  if (row < 0 || col < 0 || row >= rows() || col >= cols()) return;
  if (picture.empty())
    g_->pictures.erase({row, col});
  else
    g_->pictures[{row, col}] = to_qimage(picture);
  g_->table->viewport()->update();
}
Picture DisplayGrid::cell_picture(int row, int col) const {
  auto found = g_->pictures.find({row, col});
  return found == g_->pictures.end() ? Picture{} : from_qimage(found->second);
}
void DisplayGrid::set_merge_row(int row, bool on) {
  if (on)
    g_->merge_rows.insert(row);
  else
    g_->merge_rows.erase(row);
}
void DisplayGrid::set_merge_col(int col, bool on) {
  if (on)
    g_->merge_cols.insert(col);
  else
    g_->merge_cols.erase(col);
}
int DisplayGrid::merged_span(int row, int col) const { return g_->span_cols(row, col); }

}  // namespace qdx::ui
