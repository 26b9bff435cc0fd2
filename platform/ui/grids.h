// The two grids of the screens. Cells are addressed (row, column); row 0 and
// column 0 are the first, fixed ones included. Widths and heights in twips.
// The fixed rows and columns stay in place while the other cells scroll.
//
// The keyboard: Tab and Shift+Tab go from one cell the person can type into
// to the next (previous) in reading order, over the rows entered and the
// row after them where a new entry goes; past the last (first) of them, and
// from any cell with Ctrl+Tab (Ctrl+Shift+Tab), on to the window's next
// (previous) control. Tab into a grid comes to its first such cell,
// Shift+Tab to its last; a display grid has none and Tab passes through it.
// The arrow keys move over all the cells that scroll, never onto a fixed one.
// After a click on a cell nobody types into (fixed, locked or read-only) a
// key that would type changes no cell until the next click or a key that
// moves, and the tip target hears why.
//
// XqvGrid is the editable grid XQV_FLG: fixed header rows and columns,
// per-column width, alignment, kind (1 = drop-down list), list, format,
// help text and edit switch; conditional locks; whole rows from TAB-
// separated text; the count of data rows entered; the cell-changed event
// (raised after the person edited a cell, not when code sets a text).
//
// DisplayGrid is the read-only flexible grid: fixed rows and columns, free
// merging of equal neighbouring cells in chosen rows and columns, per-cell
// text colour and bold, a redraw switch. Its current cell is framed, never
// filled.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/control.h"

namespace qdx::ui {

class GridBase : public Control {
 public:
  ~GridBase() override;
  void set_redraw(bool on);  // off while a grid is built
  void clear();              // every cell text
  void set_rows(int n);
  int rows() const;
  void set_cols(int n);
  int cols() const;
  void set_fixed_rows(int n);
  int fixed_rows() const;
  void set_fixed_cols(int n);
  int fixed_cols() const;
  // A number put into a data cell of a column with a number format shows in
  // that format.
  void set_text(int row, int col, const std::string& text);
  // The text a cell holds: what it shows, except that a cell the program
  // filled in a formatted column reads back the text it was given until
  // someone edits it (a stored value keeps the digits its format hides).
  std::string text(int row, int col) const;
  // The text a cell shows.
  std::string shown_text(int row, int col) const;
  // Sets cells (row, 0), (row, 1), ... from TAB-separated texts.
  void set_row_text(int row, const std::string& tab_separated);
  void set_col_width(int col, double twips);
  double col_width(int col) const;
  void set_row_height(int row, double twips);
  // The height of a row as it stands (0 for a folded row).
  double row_height(int row) const;
  // Gives a row the grid's default height again (VB RowHeight = -1).
  void reset_row_height(int row);
  void set_default_row_height(double twips);  // every row
  void set_col_alignment(int col, Align a);   // data cells
  void set_fixed_alignment(int col, Align a); // fixed cells of the column
  void set_col_visible(int col, bool on);
  // The fixed rows and columns stay in place while the other cells scroll.
  // The top row is the first scrolling row shown under the fixed rows (VB
  // TopRow); setting it scrolls the grid (a fixed row scrolls to the top).
  void set_top_row(int row);
  int top_row() const;
  // The first scrolling column shown beside the fixed columns (VB LeftCol);
  // setting it scrolls the grid sideways (and reports the scroll through
  // on_scrolled).
  void set_left_col(int col);
  int left_col() const;
  void set_cell_fore_color(int row, int col, Color c);
  // The text colour of a cell: black until one is set.
  Color cell_fore_color(int row, int col) const;
  void set_cell_back_color(int row, int col, Color c);
  // The background of a cell: white (grey for a fixed cell) until one is set.
  Color cell_back_color(int row, int col) const;
  void set_row_back_color(int row, Color c);
  void set_cell_bold(int row, int col, bool on);
  bool cell_bold(int row, int col) const;
  // The current cell (the person's position).
  int row() const;
  int col() const;
  void select(int row, int col);
  // Clicks a cell as the person would: it becomes the current cell, then
  // on_click runs (nothing outside the grid).
  void click(int row, int col);

  std::function<void(int top_row, int left_col)> on_scrolled;
  // A cell was clicked (VB Click); row() and col() are the clicked cell,
  // mouse_row() and mouse_col() the cell under the mouse (VB MouseRow and
  // MouseCol: the same cell, also for a click on a fixed cell).
  std::function<void()> on_click;
  int mouse_row() const;
  int mouse_col() const;

  struct State;

 protected:
  explicit GridBase(Container& parent);
  std::unique_ptr<State> g_;
  friend class GridView;
};

class XqvGrid : public GridBase {
 public:
  explicit XqvGrid(Container& parent);
  enum ColKind { Text = 0, DropDown = 1 };
  void set_col_kind(int col, int kind);
  void set_col_list(int col, const std::string& bar_separated);  // "a|b|c"
  // The number format of a column's data cells: "0", "0.00", "##0.000"
  // (a whole number, or that many decimals, rounded as format_fixed does);
  // an empty or other format shows texts as they stand. A numeric text shows
  // in the format when the program puts it and when an edit ends; an edited
  // cell then reads back as it shows. Other texts stay as typed.
  void set_col_format(int col, const std::string& format);
  void set_col_editable(int col, bool on);
  // In every row whose key-column cell shows `text`, the cell of the locked
  // column cannot be edited.
  void add_lock(int locked_col, int key_col, const std::string& text);
  void clear_locks();
  // The person may insert (Ctrl+Insert) and delete (Ctrl+Delete) data rows;
  // the row count stays.
  void set_row_editing(bool on);
  void set_name(const std::string& name);
  std::string grid_name() const;
  void set_option_flag(int flag);
  int option_flag() const;
  void set_col_tip(int col, const std::string& text);
  // Where the help text of the current column goes (a status panel), and
  // why a key typed after a click on a cell that takes none went nowhere.
  void set_tip_target(std::function<void(const std::string&)> target);
  void set_show_tips(bool on);
  // Rows below the fixed rows up to the last one that holds any text.
  int data_row_count() const;
  // Finishes an edit in progress so that the typed text is in the cell.
  void end_edit();
  bool editable(int row, int col) const;
  // Types a text into a cell as the person would (tests and keyboard
  // helpers): refused where the cell is not editable; fires on_cell_changed.
  bool edit_cell(int row, int col, const std::string& text);

  std::function<void()> on_cell_changed;
};

class DisplayGrid : public GridBase {
 public:
  explicit DisplayGrid(Container& parent);
  // Free merging: equal neighbouring cells of a merged row (or column) show
  // as one cell.
  void set_merge_row(int row, bool on);
  void set_merge_col(int col, bool on);
  // Number of columns cell (row, col) spans after merging (1 = not merged).
  int merged_span(int row, int col) const;
  // A picture centred in a cell, drawn over the cell's text; an empty
  // picture removes it.
  void set_cell_picture(int row, int col, const Picture& picture);
  Picture cell_picture(int row, int col) const;
};

}  // namespace qdx::ui
