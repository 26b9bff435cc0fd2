#include "platform/ui/grids.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/qt_test_environment.h"
#include "platform/ui/tests/user_input.h"

namespace qdx::ui {
namespace {

struct WaveGrid {
  Form form;
  XqvGrid grid{form};
  WaveGrid() {
    grid.set_redraw(false);
    grid.set_rows(6);
    grid.set_cols(4);
    grid.set_fixed_rows(1);
    grid.set_fixed_cols(1);
    grid.set_row_text(0, "\t波高\t周期\t入力");
    grid.set_col_kind(3, XqvGrid::DropDown);
    grid.set_col_list(3, "する|しない");
    grid.add_lock(2, 3, "しない");
    grid.set_redraw(true);
  }
};

TEST(XqvGrid, RowTextFillsCellsFromColumnZero) {
  WaveGrid g;
  EXPECT_EQ(g.grid.text(0, 0), "");
  EXPECT_EQ(g.grid.text(0, 1), "波高");
  EXPECT_EQ(g.grid.text(0, 3), "入力");
  g.grid.set_row_text(1, "1\t5.2\t12.0");
  EXPECT_EQ(g.grid.text(1, 2), "12.0");
}

TEST(XqvGrid, DataRowCountIsTheLastRowWithInput) {
  WaveGrid g;
  EXPECT_EQ(g.grid.data_row_count(), 0);
  g.grid.set_text(3, 1, "2.0");
  EXPECT_EQ(g.grid.data_row_count(), 3);
  g.grid.set_text(3, 0, "");  // the title column does not count
  g.grid.set_text(3, 1, "");
  g.grid.set_text(5, 0, "5");
  EXPECT_EQ(g.grid.data_row_count(), 0);
}

TEST(XqvGrid, FixedLockedAndReadOnlyCellsRefuseEdits) {
  WaveGrid g;
  int changed = 0;
  g.grid.on_cell_changed = [&] { ++changed; };
  EXPECT_FALSE(g.grid.edit_cell(0, 1, "x"));  // header
  EXPECT_FALSE(g.grid.edit_cell(2, 0, "x"));  // title column
  EXPECT_TRUE(g.grid.edit_cell(2, 2, "10"));
  EXPECT_EQ(changed, 1);
  EXPECT_FALSE(g.grid.edit_cell(2, 3, "たぶん"));  // not in the list
  EXPECT_TRUE(g.grid.edit_cell(2, 3, "しない"));
  EXPECT_FALSE(g.grid.editable(2, 2));  // locked by the key column
  EXPECT_TRUE(g.grid.editable(3, 2));
  g.grid.set_col_editable(1, false);
  EXPECT_FALSE(g.grid.edit_cell(3, 1, "1"));
  EXPECT_EQ(changed, 2);
}

// Delete and BackSpace on the selected cell, pressed as a person does.
void press(XqvGrid& grid, int key) {
  QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(grid.widget(), &e);
}
QLineEdit* open_editor(XqvGrid& grid) { return grid.widget()->findChild<QLineEdit*>(); }

TEST(XqvGrid, DeleteEmptiesTheSelectedCellThroughTheEditEvent) {
  struct Case {
    int row, col;
    bool emptied;
  };
  // An editable cell; the header, the title column, a drop-down cell, a
  // cell locked by its key column and a read-only column keep their text.
  const Case cases[] = {{3, 1, true}, {0, 1, false}, {3, 0, false}, {3, 3, false}, {2, 2, false}, {4, 1, false}};
  for (const Case& c : cases) {
    WaveGrid g;
    g.grid.set_row_text(2, "L.W.L.\t3.5\t8.0\tしない");
    g.grid.set_row_text(3, "H.W.L.\t5.2\t10.0\tする");
    g.grid.set_row_text(4, "x\t1.5\t6.0\tする");
    g.grid.add_lock(1, 0, "x");
    const std::string before = g.grid.text(c.row, c.col);
    std::vector<std::string> seen;
    g.grid.on_cell_changed = [&] { seen.push_back(g.grid.text(c.row, c.col)); };
    g.grid.select(c.row, c.col);
    press(g.grid, Qt::Key_Delete);
    EXPECT_EQ(g.grid.text(c.row, c.col), c.emptied ? "" : before) << c.row << "," << c.col;
    EXPECT_EQ(seen, c.emptied ? std::vector<std::string>{""} : std::vector<std::string>{}) << c.row << "," << c.col;
  }
}

TEST(XqvGrid, BackSpaceStartsAnEditWithAnEmptyText) {
  WaveGrid g;
  g.grid.set_row_text(3, "H.W.L.\t5.2\t10.0\tする");
  std::vector<std::string> seen;
  g.grid.on_cell_changed = [&] { seen.push_back(g.grid.text(3, 1)); };
  g.grid.select(3, 1);
  press(g.grid, Qt::Key_Backspace);
  QLineEdit* editor = open_editor(g.grid);
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text(), "");
  EXPECT_TRUE(seen.empty());  // nothing changed until the edit ends
  editor->setText("6.25");
  g.grid.end_edit();
  EXPECT_EQ(g.grid.text(3, 1), "6.25");
  EXPECT_EQ(seen, std::vector<std::string>{"6.25"});

  // Ended as typed with nothing: the cell is empty, through the same event.
  g.grid.select(3, 2);
  press(g.grid, Qt::Key_Backspace);
  ASSERT_NE(open_editor(g.grid), nullptr);
  g.grid.on_cell_changed = [&] { seen.push_back("col 2: " + g.grid.text(3, 2)); };
  g.grid.end_edit();
  EXPECT_EQ(g.grid.text(3, 2), "");
  EXPECT_EQ(seen.back(), "col 2: ");

  // Not in a cell that takes no typed text.
  g.grid.select(0, 1);
  press(g.grid, Qt::Key_Backspace);
  EXPECT_EQ(g.grid.text(0, 1), "波高");
}

TEST(XqvGrid, CodeSettingATextRaisesNoCellEvent) {
  WaveGrid g;
  int changed = 0;
  g.grid.on_cell_changed = [&] { ++changed; };
  g.grid.set_text(1, 1, "3.0");
  g.grid.set_row_text(2, "\t1\t2\tする");
  g.grid.clear();
  EXPECT_EQ(changed, 0);
  EXPECT_EQ(g.grid.text(0, 1), "");
}

// A grid of factors: column 1 "0.00", 2 "0" (a switch), 3 "0.000",
// 4 without a format.
struct FactorGrid {
  Form form;
  XqvGrid grid{form};
  FactorGrid() {
    grid.set_rows(4);
    grid.set_cols(5);
    grid.set_fixed_rows(1);
    grid.set_fixed_cols(1);
    grid.set_col_format(1, "0.00");
    grid.set_col_format(2, "0");
    grid.set_col_format(3, "###0.000");
  }
};

// Values worked out by hand; a half rounds away from zero, as the number
// boxes round (0.125 shows 0.13, 2.5 shows 3, 0.5 shows 1).
TEST(XqvGrid, AnEditEndsWithTheNumberInItsColumnsFormat) {
  const struct {
    int col;
    const char* typed;
    const char* shown;
  } cases[] = {
      {1, "1.234", "1.23"}, {1, "0.125", "0.13"}, {1, "-0.5", "-0.50"}, {1, " 7 ", "7.00"},
      {2, "2.5", "3"},      {2, "3.5", "4"},      {2, "0.5", "1"},      {2, "1.5", "2"},
      {3, "12", "12.000"},  {3, "1e-3", "0.001"},
      // Not a number as a whole, or empty: as typed.
      {3, "1.5m", "1.5m"},  {3, "abc", "abc"},    {1, "", ""},
      // No format.
      {4, "1.234", "1.234"},
  };
  for (const auto& c : cases) {
    FactorGrid g;
    g.grid.set_text(2, c.col, "9");
    std::vector<std::string> seen;
    g.grid.on_cell_changed = [&] { seen.push_back(g.grid.text(2, c.col)); };
    ASSERT_TRUE(g.grid.edit_cell(2, c.col, c.typed)) << c.typed;
    EXPECT_EQ(g.grid.shown_text(2, c.col), c.shown) << c.typed;
    EXPECT_EQ(g.grid.text(2, c.col), c.shown) << c.typed;
    EXPECT_EQ(seen, std::vector<std::string>{c.shown}) << c.typed;
  }
}

TEST(XqvGrid, AFilledValueShowsInFormatAndReadsBackWholeUntilEdited) {
  FactorGrid g;
  g.grid.set_text(0, 2, "2.5");  // a heading is no value
  g.grid.set_row_text(1, "1\t1.23456\t2.5\t7\t9.87654");
  g.grid.set_row_text(2, "2\t4.5678\t---\t");
  const struct {
    int row, col;
    const char* shown;
    const char* read;
  } filled[] = {
      {0, 2, "2.5", "2.5"},          {1, 1, "1.23", "1.23456"}, {1, 2, "3", "2.5"},
      {1, 3, "7.000", "7"},          {1, 4, "9.87654", "9.87654"}, {2, 2, "---", "---"},
  };
  for (const auto& c : filled) {
    EXPECT_EQ(g.grid.shown_text(c.row, c.col), c.shown) << c.row << "," << c.col;
    EXPECT_EQ(g.grid.text(c.row, c.col), c.read) << c.row << "," << c.col;
  }

  // Colouring a row is no edit: its cells keep their stored values.
  int changed = 0;
  g.grid.on_cell_changed = [&] { ++changed; };
  g.grid.set_row_back_color(1, rgb(255, 255, 208));
  g.grid.set_cell_fore_color(1, 1, qb_color(12));
  g.grid.set_cell_bold(1, 1, true);
  EXPECT_EQ(changed, 0);
  EXPECT_EQ(g.grid.text(1, 1), "1.23456");

  // Editing one cell leaves the others as stored; an edit that ends as the
  // text shown makes the cell read as it shows.
  g.grid.edit_cell(2, 3, "1");
  g.grid.edit_cell(2, 1, "4.57");
  EXPECT_EQ(changed, 2);
  EXPECT_EQ(g.grid.text(1, 1), "1.23456");
  EXPECT_EQ(g.grid.text(2, 1), "4.57");

  // A format given after the filling shows the filled cells in it.
  g.grid.set_col_format(4, "0.0");
  EXPECT_EQ(g.grid.shown_text(1, 4), "9.9");
  EXPECT_EQ(g.grid.text(1, 4), "9.87654");

  g.grid.clear();
  EXPECT_EQ(g.grid.text(1, 1), "");
  EXPECT_EQ(g.grid.data_row_count(), 0);
}

// The cell editor as the person uses it: opened with F2 and left without a
// key, the cell keeps its stored value; keys typed end in the format, also
// when they end as the text the cell showed.
TEST(XqvGrid, TheCellEditorKeepsAStoredValueUntilAKeyIsTyped) {
  const struct {
    int row;
    const char* keys;  // '\b' is BackSpace; nullptr: the editor is left untouched
    const char* shown;
    const char* read;
    std::vector<std::string> seen;
  } cases[] = {
      {1, nullptr, "1.23", "1.23456", {}},
      {1, "\b\b\b\b1.234", "1.23", "1.23", {"1.23"}},
      {2, "\b7", "4.57", "4.57", {"4.57"}},
  };
  for (const auto& c : cases) {
    FactorGrid g;
    g.grid.set_row_text(1, "1\t1.23456");
    g.grid.set_row_text(2, "2\t4.5678");
    std::vector<std::string> seen;
    g.grid.on_cell_changed = [&] { seen.push_back(g.grid.text(c.row, 1)); };
    g.grid.select(c.row, 1);
    QTest::keyClick(g.grid.widget(), Qt::Key_F2);
    QLineEdit* editor = open_editor(g.grid);
    ASSERT_NE(editor, nullptr) << c.row;
    EXPECT_EQ(editor->text().toStdString(), g.grid.shown_text(c.row, 1)) << c.row;
    editor->end(false);
    if (c.keys) QTest::keyClicks(editor, c.keys);
    g.grid.end_edit();
    EXPECT_EQ(g.grid.shown_text(c.row, 1), c.shown) << c.row;
    EXPECT_EQ(g.grid.text(c.row, 1), c.read) << c.row;
    EXPECT_EQ(seen, c.seen) << c.row;
  }
}

// Inserting a row moves the stored values with their rows.
TEST(XqvGrid, AnInsertedRowMovesTheStoredValuesDown) {
  FactorGrid g;
  g.grid.set_row_editing(true);
  g.grid.set_row_text(1, "1\t1.23456\t2.5");
  g.grid.select(1, 1);
  QKeyEvent insert(QEvent::KeyPress, Qt::Key_Insert, Qt::ControlModifier);
  QApplication::sendEvent(g.grid.widget(), &insert);
  EXPECT_EQ(g.grid.text(1, 1), "");
  EXPECT_EQ(g.grid.text(2, 1), "1.23456");
  EXPECT_EQ(g.grid.shown_text(2, 1), "1.23");
  EXPECT_EQ(g.grid.text(2, 2), "2.5");
  EXPECT_EQ(g.grid.shown_text(2, 2), "3");
}

TEST(XqvGrid, HelpTextOfTheCurrentColumnGoesToItsTarget) {
  WaveGrid g;
  std::string shown;
  g.grid.set_col_tip(2, "周期(s)を入力");
  g.grid.set_tip_target([&](const std::string& t) { shown = t; });
  g.grid.set_show_tips(true);
  g.grid.select(1, 2);
  EXPECT_EQ(shown, "周期(s)を入力");
  g.grid.select(1, 1);
  EXPECT_EQ(shown, "");
}

TEST(DisplayGrid, EqualNeighboursOfMergedRowsShowAsOneCell) {
  Form form;
  DisplayGrid d(form);
  d.set_rows(4);
  d.set_cols(5);
  d.set_fixed_rows(2);
  d.set_merge_row(0, true);
  d.set_redraw(false);
  d.set_row_text(0, "\t部分係数法\t部分係数法\t安全率法(参考)\t安全率法(参考)");
  d.set_row_text(1, "\tA\tA\tB\tB");  // row 1 does not merge
  d.set_redraw(true);
  EXPECT_EQ(d.merged_span(0, 1), 2);
  EXPECT_EQ(d.merged_span(0, 3), 2);
  EXPECT_EQ(d.merged_span(1, 1), 1);
  d.set_cell_bold(2, 1, true);
  d.set_cell_fore_color(2, 1, kRed);
  EXPECT_EQ(d.cell_fore_color(2, 1), kRed);
  EXPECT_EQ(d.cell_fore_color(2, 2), kBlack);
  d.set_cell_fore_color(2, 1, qb_color(9));
  EXPECT_EQ(d.cell_fore_color(2, 1), rgb(0, 0, 255));
  EXPECT_TRUE(d.cell_bold(2, 1));
  EXPECT_FALSE(d.cell_bold(2, 2));
}

TEST(GridBase, AClickMakesTheCellCurrentBeforeItsEventRuns) {
  Form form;
  DisplayGrid d(form);
  d.set_rows(5);
  d.set_cols(3);
  std::vector<std::pair<int, int>> seen;
  d.on_click = [&] { seen.emplace_back(d.row(), d.col()); };
  d.click(2, 1);
  d.click(0, 2);  // a fixed cell is clicked too
  d.click(5, 0);  // below the last row: nothing
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{2, 1}, {0, 2}}));
}

TEST(DisplayGrid, ClickCarriesTheMouseCellAndRowsFoldAndComeBack) {
  Form form;
  DisplayGrid d(form);
  d.set_rows(4);
  d.set_cols(3);
  d.set_default_row_height(300);
  std::vector<std::pair<int, int>> seen;
  d.on_click = [&] { seen.emplace_back(d.mouse_row(), d.mouse_col()); };
  d.click(0, 2);
  d.click(3, 0);
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{0, 2}, {3, 0}}));
  d.set_row_height(2, 0);
  EXPECT_EQ(d.row_height(2), 0);
  d.set_row_height(1, 600);
  d.reset_row_height(2);
  EXPECT_EQ(d.row_height(2), 300);
  EXPECT_EQ(d.row_height(1), 600);
}

TEST(DisplayGrid, CellColoursAndACentredPictureReadBack) {
  Form form;
  DisplayGrid d(form);
  d.set_rows(3);
  d.set_cols(3);
  d.set_fixed_rows(1);
  d.set_fixed_cols(0);
  EXPECT_EQ(d.cell_back_color(1, 0), kWhite);  // no longer a fixed column
  EXPECT_EQ(d.cell_back_color(1, 1), kWhite);
  d.set_cell_back_color(1, 1, rgb(242, 242, 242));
  EXPECT_EQ(d.cell_back_color(1, 1), rgb(242, 242, 242));
  EXPECT_EQ(d.cell_back_color(0, 1), rgb(224, 224, 224));
  Picture p;
  p.width = 2;
  p.height = 1;
  p.argb = {0xff0000ffu, 0xffff0000u};
  d.set_cell_picture(1, 0, p);
  Picture back = d.cell_picture(1, 0);
  EXPECT_EQ(back.width, 2);
  EXPECT_EQ(back.argb, p.argb);
  EXPECT_TRUE(d.cell_picture(2, 0).empty());
  d.set_cell_picture(1, 0, Picture{});
  EXPECT_TRUE(d.cell_picture(1, 0).empty());
}

TEST(GridBase, LeftColumnScrollsSidewaysAndReportsTheScroll) {
  Form form;
  form.resize(6000, 3000);
  DisplayGrid d(form);
  d.move(0, 0, 2400, 1500);
  d.set_rows(2);
  d.set_cols(15);
  for (int c = 0; c < 15; ++c) d.set_col_width(c, 800);
  form.show();
  EXPECT_EQ(d.left_col(), 1);  // the first column that scrolls, beside the fixed one
  int reported = -1;
  d.on_scrolled = [&reported](int, int left) { reported = left; };
  d.set_left_col(6);
  EXPECT_EQ(d.left_col(), 6);
  EXPECT_EQ(reported, 6);
  d.set_left_col(2);
  EXPECT_EQ(d.left_col(), 2);
  d.set_left_col(99);  // outside the grid: stays
  EXPECT_EQ(d.left_col(), 2);
  form.hide();
}


// A window with a box, a wave grid and a button, in that Tab order. The grid
// has its heading row and title column, two rows entered (in the second
// the period is locked by "しない") and headings down to row 5.
struct GridWindow {
  Form form;
  TextBox before{form};
  XqvGrid grid{form};
  CommandButton after{form, "終了"};
  GridWindow() {
    form.resize(6000, 4000);
    before.move(120, 120, 1200, 300);
    grid.move(120, 540, 4800, 2400);
    after.move(120, 3060, 1200, 375);
    grid.set_rows(6);
    grid.set_cols(4);
    grid.set_fixed_rows(1);
    grid.set_fixed_cols(1);
    grid.set_row_text(0, "\t波高\t周期\t入力");
    for (int r = 1; r < 6; ++r) grid.set_text(r, 0, std::to_string(r));
    grid.set_col_kind(3, XqvGrid::DropDown);
    grid.set_col_list(3, "する|しない");
    grid.add_lock(2, 3, "しない");
    grid.set_row_text(1, "1\t5.2\t10.0\tする");
    grid.set_row_text(2, "2\t3.5\t8.0\tしない");
  }
  // Where the focus is: "before", "after", or the grid's current cell.
  std::string focus() const {
    const Control* c = testing::focused_control({&before, &grid, &after});
    if (c == &before) return "before";
    if (c == &after) return "after";
    if (c == &grid) return std::to_string(grid.row()) + "," + std::to_string(grid.col());
    return "none";
  }
};

struct Key {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  const char* focus;  // where the focus is after the key
};
constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier, kShift = Qt::ShiftModifier, kCtrl = Qt::ControlModifier;

// Tab walks the cells a person types into, in reading order, over the rows
// entered and the headed row after them, and goes on past the last of them;
// Shift+Tab back; Ctrl+Tab leaves from any cell. The heading row, the title
// column and the locked period of row 2 are never stops.
TEST(XqvGrid, TabWalksTheEditableCellsAndGoesOnToTheNextControl) {
  GridWindow w;
  ASSERT_TRUE(testing::show_active(w.form));
  w.before.set_focus();
  const Key keys[] = {
      {Qt::Key_Tab, kNone, "1,1"},          {Qt::Key_Tab, kNone, "1,2"},          {Qt::Key_Tab, kNone, "1,3"},
      {Qt::Key_Tab, kNone, "2,1"},          {Qt::Key_Tab, kNone, "2,3"},          {Qt::Key_Tab, kNone, "3,1"},
      {Qt::Key_Tab, kNone, "3,2"},          {Qt::Key_Tab, kNone, "3,3"},          {Qt::Key_Tab, kNone, "after"},
      {Qt::Key_Backtab, kShift, "3,3"},     {Qt::Key_Backtab, kShift, "3,2"},     {Qt::Key_Tab, kCtrl, "after"},
      {Qt::Key_Backtab, kShift, "3,3"},     {Qt::Key_Backtab, kCtrl | kShift, "before"},
      {Qt::Key_Tab, kNone, "1,1"},          {Qt::Key_Backtab, kShift, "before"},
  };
  for (size_t k = 0; k < std::size(keys); ++k) {
    testing::press_key(keys[k].key, keys[k].modifiers);
    EXPECT_EQ(w.focus(), keys[k].focus) << "key " << k;
  }
}

// The arrow keys move over every scrolling cell, also below the rows Tab
// walks, and never onto the heading row or the title column.
TEST(XqvGrid, ArrowKeysStayOffTheFixedCells) {
  GridWindow w;
  ASSERT_TRUE(testing::show_active(w.form));
  w.before.set_focus();
  const Key keys[] = {
      {Qt::Key_Tab, kNone, "1,1"},  {Qt::Key_Up, kNone, "1,1"},   {Qt::Key_Left, kNone, "1,1"},
      {Qt::Key_Home, kNone, "1,1"}, {Qt::Key_Down, kNone, "2,1"}, {Qt::Key_Down, kNone, "3,1"},
      {Qt::Key_Down, kNone, "4,1"}, {Qt::Key_Down, kNone, "5,1"}, {Qt::Key_Down, kNone, "5,1"},
      {Qt::Key_Right, kNone, "5,2"},
      // Below the walk: Tab goes on, Shift+Tab back to its last stop.
      {Qt::Key_Tab, kNone, "after"}, {Qt::Key_Backtab, kShift, "3,3"},
  };
  for (size_t k = 0; k < std::size(keys); ++k) {
    testing::press_key(keys[k].key, keys[k].modifiers);
    EXPECT_EQ(w.focus(), keys[k].focus) << "key " << k;
  }
}

// Tab in an open editor keeps what was typed and goes on to the next stop;
// a row that receives an entry offers the headed row under it.
TEST(XqvGrid, TabFromAnEditorKeepsTheTextAndTheWalkGrowsWithTheEntries) {
  GridWindow w;
  ASSERT_TRUE(testing::show_active(w.form));
  std::vector<std::string> changed;
  w.grid.on_cell_changed = [&] { changed.push_back(w.grid.text(3, 1)); };
  w.grid.select(3, 1);
  w.grid.set_focus();
  testing::type_key('4');
  ASSERT_NE(w.grid.widget()->findChild<QLineEdit*>(), nullptr);
  testing::press_key(Qt::Key_Tab);
  EXPECT_EQ(w.grid.text(3, 1), "4");
  EXPECT_EQ(changed, std::vector<std::string>{"4"});
  EXPECT_EQ(w.focus(), "3,2");
  testing::press_key(Qt::Key_Tab);
  testing::press_key(Qt::Key_Tab);
  EXPECT_EQ(w.focus(), "4,1");  // the new row under the entry
  // Ctrl+Tab in an open editor keeps the text too and leaves the grid.
  testing::type_key('7');
  testing::press_key(Qt::Key_Tab, kCtrl);
  EXPECT_EQ(w.grid.text(4, 1), "7");
  EXPECT_EQ(w.focus(), "after");
}

// A locked cell looks like a disabled box, grey text on grey, and a cell of
// a read-only column like a read-only box, its text on grey; neither takes
// a click or the arrow keys, so that no key typed there vanishes. A cell
// follows its key as the key changes, by the program or by the person.
TEST(XqvGrid, CellsNobodyTypesIntoLookItAndTakeNoClickOrArrow) {
  GridWindow w;
  w.grid.set_col_editable(1, false);
  ASSERT_TRUE(testing::show_active(w.form));
  const QColor grey = w.grid.widget()->palette().color(QPalette::Disabled, QPalette::Base);
  ASSERT_NE(grey, QColor(Qt::white));
  const testing::CellLook locked = testing::cell_look(w.grid, 2, 2), read_only = testing::cell_look(w.grid, 1, 1),
                          free = testing::cell_look(w.grid, 1, 2);
  EXPECT_EQ(locked.back, grey);
  EXPECT_GT(locked.darkest, 128);  // "8.0" in grey
  EXPECT_EQ(read_only.back, grey);
  EXPECT_LT(read_only.darkest, 96);  // "5.2" in black
  EXPECT_EQ(free.back, QColor(Qt::white));
  EXPECT_LT(free.darkest, 96);

  int changed = 0;
  w.grid.on_cell_changed = [&] { ++changed; };
  w.grid.select(1, 2);
  w.grid.set_focus();
  for (auto [row, col] : {std::pair{2, 2}, std::pair{1, 1}}) {
    testing::click_cell(w.grid, row, col);
    EXPECT_EQ(w.focus(), "1,2") << row << "," << col;
  }
  testing::type_key('9');
  testing::press_key(Qt::Key_Escape);
  testing::press_key(Qt::Key_Down);
  EXPECT_EQ(w.focus(), "3,2");  // over the locked cell
  testing::press_key(Qt::Key_Left);
  EXPECT_EQ(w.focus(), "3,2");  // the read-only column
  EXPECT_EQ(w.grid.text(2, 2), "8.0");
  EXPECT_EQ(changed, 0);

  // "しない" chosen in row 3 locks its period; "する" frees it again.
  w.grid.select(3, 3);
  ASSERT_TRUE(w.grid.edit_cell(3, 3, "しない"));
  EXPECT_EQ(testing::cell_look(w.grid, 3, 2).back, grey);
  EXPECT_FALSE(w.grid.editable(3, 2));
  testing::press_key(Qt::Key_Left);
  EXPECT_EQ(w.focus(), "3,3");
  w.grid.set_text(3, 3, "する");
  EXPECT_EQ(testing::cell_look(w.grid, 3, 2).back, QColor(Qt::white));
  testing::press_key(Qt::Key_Left);
  EXPECT_EQ(w.focus(), "3,2");
}

// Every cell text of a grid, row by row.
std::vector<std::string> all_texts(const GridBase& grid) {
  std::vector<std::string> out;
  for (int r = 0; r < grid.rows(); ++r)
    for (int c = 0; c < grid.cols(); ++c) out.push_back(grid.text(r, c));
  return out;
}

// A click on a cell nobody types into, a row title, a heading, a locked
// cell or a cell of a read-only column, lands no key typed after it: not in
// the cell that was current before (which a click on a locked or read-only
// cell leaves current), nowhere, and the status line says why. The next
// arrow key moves as usual and the key typed after it lands.
TEST(XqvGrid, KeysTypedAfterAClickOnACellThatTakesNoneChangeNothingAndSayWhy) {
  struct Case {
    int row, col;
    const char* why;
    const char* after_down;  // the current cell after the arrow down
  };
  const Case cases[] = {
      {2, 0, "固定欄のため、この欄は入力できません。", "3,1"},
      {0, 2, "固定欄のため、この欄は入力できません。", "1,2"},
      {2, 2, "「しない」のため、この欄は入力できません。", "3,2"},
      {1, 3, "表示専用のため、この欄は入力できません。", "3,2"},
  };
  for (const Case& c : cases) {
    GridWindow w;
    w.grid.set_col_editable(3, false);
    std::string status;
    w.grid.set_tip_target([&](const std::string& t) { status = t; });
    w.grid.set_show_tips(true);
    int changed = 0;
    w.grid.on_cell_changed = [&] { ++changed; };
    ASSERT_TRUE(testing::show_active(w.form));
    testing::click_cell(w.grid, 1, 2);
    const std::vector<std::string> before = all_texts(w.grid);
    testing::click_cell(w.grid, c.row, c.col);
    do_events();
    // A fixed cell clicked is the current one and shows it; a locked or
    // read-only one leaves the current cell, which shows where it is.
    const bool fixed = c.row == 0 || c.col == 0;
    const auto current = fixed ? std::pair(c.row, c.col) : std::pair(1, 2);
    EXPECT_EQ(std::pair(w.grid.row(), w.grid.col()), current) << c.row << "," << c.col;
    EXPECT_EQ(testing::cell_look(w.grid, current.first, current.second).edge, testing::focus_color(w.grid))
        << c.row << "," << c.col;
    for (char k : std::string("-16.4")) testing::type_key(k);
    testing::press_key(Qt::Key_Delete);
    testing::press_key(Qt::Key_Backspace);
    testing::press_key(Qt::Key_F2);
    testing::press_key(Qt::Key_Return);
    do_events();
    EXPECT_EQ(all_texts(w.grid), before) << c.row << "," << c.col;
    EXPECT_EQ(changed, 0) << c.row << "," << c.col;
    EXPECT_EQ(status, c.why) << c.row << "," << c.col;
    testing::press_key(Qt::Key_Down);
    EXPECT_EQ(w.focus(), c.after_down) << c.row << "," << c.col;
    testing::type_key('5');
    testing::press_key(Qt::Key_Return);
    do_events();
    EXPECT_EQ(w.grid.text(w.grid.row(), w.grid.col()), "5") << c.row << "," << c.col;
    EXPECT_EQ(changed, 1) << c.row << "," << c.col;
  }
}

// After such a click the next click goes on as usual; the row keys act on
// the row clicked, never on the row of a cell the click left current.
TEST(XqvGrid, AClickAfterACellThatTakesNoKeysTakesThemAgain) {
  GridWindow w;
  w.grid.set_row_editing(true);
  ASSERT_TRUE(testing::show_active(w.form));
  testing::click_cell(w.grid, 1, 1);
  testing::click_cell(w.grid, 2, 2);  // locked: (1,1) stays current
  testing::press_key(Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(w.grid.text(1, 1), "5.2");
  testing::click_cell(w.grid, 2, 1);
  testing::type_key('8');
  testing::press_key(Qt::Key_Return);
  do_events();
  EXPECT_EQ(w.grid.text(2, 1), "8");
  testing::click_cell(w.grid, 1, 0);  // the title of row 1
  testing::press_key(Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(w.grid.text(1, 1), "8");  // row 2 moved up
  EXPECT_EQ(w.grid.text(2, 1), "");
}

// The screen shows the frame of the current cell where it is and nowhere
// else, whichever part of the grid shows the cell: a click on a row title
// or a heading, which lie in the frozen parts, frames it at once and takes
// the mark off the cell current before; a click back into the cells takes
// the frame off the title, also while the cell clicked is open for typing.
// Read from the pixels as last painted: a part not painted again after the
// current cell moved would show what it showed before.
TEST(XqvGrid, TheScreenFramesTheCurrentCellInWhicheverPartItLies) {
  struct Step {
    const char* what;
    std::function<void(GridWindow&)> act;
    std::pair<int, int> current;
  };
  const Step steps[] = {
      {"a click on a cell", [](GridWindow& w) { testing::click_cell(w.grid, 1, 1); }, {1, 1}},
      {"End", [](GridWindow&) { testing::press_key(Qt::Key_End); }, {1, 3}},
      {"a click on a row title", [](GridWindow& w) { testing::click_cell(w.grid, 2, 0); }, {2, 0}},
      {"a click on a heading", [](GridWindow& w) { testing::click_cell(w.grid, 0, 2); }, {0, 2}},
      {"a click on the corner", [](GridWindow& w) { testing::click_cell(w.grid, 0, 0); }, {0, 0}},
      {"a click on the title again", [](GridWindow& w) { testing::click_cell(w.grid, 2, 0); }, {2, 0}},
      {"a click on a cell, typed into",
       [](GridWindow& w) {
         testing::click_cell(w.grid, 3, 1);
         testing::type_key('7');
       },
       {3, 1}},
  };
  GridWindow w;
  for (int c = 0; c < w.grid.cols(); ++c) w.grid.set_col_width(c, 1000);  // every cell in view
  ASSERT_TRUE(testing::show_active(w.form));
  const QColor focus = testing::focus_color(w.grid);
  const QColor grey(w.grid.widget()->palette().color(QPalette::Inactive, QPalette::Highlight).rgb());
  const std::pair<int, int> watched[] = {{1, 1}, {1, 3}, {2, 0}, {0, 2}, {0, 0}, {3, 1}};
  for (const Step& s : steps) {
    s.act(w);
    do_events();
    ASSERT_EQ(std::pair(w.grid.row(), w.grid.col()), s.current) << s.what;
    const bool typing = qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr;
    for (auto [r, c] : watched) {
      const testing::CellLook seen = testing::cell_look(w.grid, r, c, testing::Pixels::OnScreen);
      const bool fixed = r == 0 || c == 0;
      if (std::pair(r, c) != s.current) {
        // No mark, of the focus or grey, is left on a cell current before.
        EXPECT_NE(QColor(seen.edge.rgb()), QColor(focus.rgb())) << s.what << ": " << r << "," << c;
        EXPECT_NE(seen.edge, grey) << s.what << ": " << r << "," << c;
        EXPECT_EQ(seen.back, fixed ? QColor(224, 224, 224) : QColor(Qt::white)) << s.what << ": " << r << "," << c;
      } else if (!typing) {
        // A data cell is filled, a fixed one framed, in the colour of the focus.
        EXPECT_EQ(QColor((fixed ? seen.edge : seen.back).rgb()), QColor(focus.rgb())) << s.what;
      }
    }
  }
  // A fixed cell current in a grid without the focus is framed in grey.
  testing::press_key(Qt::Key_Return);
  testing::click_cell(w.grid, 2, 0);
  do_events();
  testing::screenshot(w.form, "grid_fixed_cell_clicked");
  ASSERT_EQ(QColor(testing::cell_look(w.grid, 2, 0, testing::Pixels::OnScreen).edge.rgb()), QColor(focus.rgb()));
  testing::press_key(Qt::Key_Tab, Qt::ControlModifier);
  do_events();
  ASSERT_EQ(w.focus(), "after");
  EXPECT_EQ(testing::cell_look(w.grid, 2, 0, testing::Pixels::OnScreen).edge, grey);
}

// A cell Tab opens for typing is framed in the colour of the focus, an
// empty one as well, not left to its blinking caret.
TEST(XqvGrid, ACellOpenForTypingIsFramed) {
  GridWindow w;
  ASSERT_TRUE(testing::show_active(w.form));
  w.grid.select(3, 1);
  w.grid.set_focus();
  testing::type_key('4');
  testing::press_key(Qt::Key_Tab);  // on to (3,2), empty, open for typing
  do_events();
  ASSERT_EQ(w.focus(), "3,2");
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text(), "");
  const QImage look = editor->grab().toImage();
  const QColor focus = testing::focus_color(w.grid);
  EXPECT_EQ(look.pixelColor(0, look.height() / 2), focus);
  EXPECT_EQ(look.pixelColor(look.width() / 2, 0), focus);
  EXPECT_EQ(look.pixelColor(look.width() / 2, look.height() - 1), focus);
  EXPECT_EQ(look.pixelColor(look.width() / 2, look.height() / 2), QColor(Qt::white));
  testing::screenshot(w.form, "grid_empty_cell_open");
}

// A display grid frames its current cell whichever way it became current,
// Tab, an arrow key or a click, and fills it never: the text keeps its
// colour on the cell's own background. Without the focus the frame is grey.
TEST(DisplayGrid, TheCurrentCellHasOneLookWhateverMadeItCurrent) {
  Form form;
  form.resize(6000, 4000);
  TextBox before(form);
  DisplayGrid grid(form);
  CommandButton after(form, "終了");
  before.move(120, 120, 1200, 300);
  grid.move(120, 540, 4800, 2400);
  after.move(120, 3060, 1200, 375);
  grid.set_rows(5);
  grid.set_cols(3);
  for (int r = 1; r < 5; ++r) grid.set_text(r, 1, "1.5");
  grid.set_cell_fore_color(2, 1, qb_color(12));
  ASSERT_TRUE(testing::show_active(form));
  before.set_focus();
  const QColor focus = testing::focus_color(grid);
  const QColor grey(grid.widget()->palette().color(QPalette::Inactive, QPalette::Highlight).rgb());
  ASSERT_NE(grey, QColor(Qt::white));
  struct Step {
    const char* what;
    std::function<void()> act;
    int row, col;
    QColor edge;
  };
  const Step steps[] = {
      {"Tab", [] { testing::press_key(Qt::Key_Tab); }, 1, 1, focus},
      {"the arrow down", [] { testing::press_key(Qt::Key_Down); }, 2, 1, focus},
      {"a click", [&] { testing::click_cell(grid, 3, 2); }, 3, 2, focus},
      {"the program", [&] { grid.select(2, 1); }, 2, 1, focus},
      {"Tab on", [] { testing::press_key(Qt::Key_Tab); }, 2, 1, grey},
  };
  for (const Step& s : steps) {
    s.act();
    do_events();
    ASSERT_EQ(std::pair(grid.row(), grid.col()), std::pair(s.row, s.col)) << s.what;
    const testing::CellLook look = testing::cell_look(grid, s.row, s.col);
    EXPECT_EQ(look.edge, s.edge) << s.what;
    EXPECT_EQ(look.back, QColor(Qt::white)) << s.what;
    EXPECT_EQ(testing::cell_look(grid, 4, 1).edge, QColor(Qt::white)) << s.what;  // never current here
  }
  // The red text of the current cell stays red.
  auto* view = static_cast<QTableView*>(grid.widget());
  const QImage cell = view->viewport()->grab(view->visualRect(view->model()->index(2, 1))).toImage();
  bool red = false;
  for (int y = 3; y < cell.height() - 3; ++y)
    for (int x = 3; x < cell.width() - 3; ++x)
      if (cell.pixelColor(x, y).red() > 200 && cell.pixelColor(x, y).green() < 80) red = true;
  EXPECT_TRUE(red);
  testing::screenshot(form, "display_grid_current_cell");
}

// Only the grid that has the focus shows it: its frame and its current cell
// in the colour of the focus. A grid without the focus keeps its current
// cell in grey, and a display grid that has the focus frames its current
// cell in the colour of the focus, its text left on white.
TEST(GridBase, OnlyTheGridThatHasTheFocusShowsItInItsColours) {
  Form form;
  form.resize(9000, 4000);
  XqvGrid first(form), second(form);
  DisplayGrid shown(form);
  int left = 120;
  for (GridBase* g : std::initializer_list<GridBase*>{&first, &second, &shown}) {
    g->move(left, 120, 2700, 1800);
    left += 2880;
    g->set_rows(4);
    g->set_cols(3);
    g->set_text(1, 1, "1.5");
  }
  ASSERT_TRUE(testing::show_active(form));
  first.set_focus();  // on its first cell to type into, (1,1)
  second.select(1, 1);
  do_events();
  const QColor focus = testing::focus_color(first);
  const QColor grey(first.widget()->palette().color(QPalette::Inactive, QPalette::Highlight).rgb());
  ASSERT_NE(grey, focus);
  EXPECT_EQ(testing::cell_look(first, 1, 1).back, focus);
  EXPECT_EQ(testing::edge_color(first), focus);
  EXPECT_EQ(testing::cell_look(second, 1, 1).back, grey);
  EXPECT_NE(testing::edge_color(second), focus);
  EXPECT_LT(testing::cell_look(second, 1, 1).darkest, 96);  // black on grey

  testing::press_key(Qt::Key_Tab, Qt::ControlModifier);  // on to the second grid
  do_events();
  EXPECT_EQ(testing::cell_look(first, 1, 1).back, grey);
  EXPECT_NE(testing::edge_color(first), focus);
  EXPECT_EQ(testing::cell_look(second, 1, 1).back, focus);
  EXPECT_EQ(testing::edge_color(second), focus);

  testing::press_key(Qt::Key_Tab, Qt::ControlModifier);  // on to the display grid
  do_events();
  ASSERT_TRUE(shown.has_focus());
  EXPECT_EQ(testing::edge_color(shown), focus);
  auto* view = static_cast<QTableView*>(shown.widget());
  const QImage cell = view->viewport()->grab(view->visualRect(view->model()->index(1, 1))).toImage();
  EXPECT_EQ(cell.pixelColor(cell.width() / 2, 1), focus);  // the frame of the current cell
  EXPECT_EQ(testing::cell_look(shown, 1, 1).back, QColor(Qt::white));
  testing::screenshot(form, "grids_focus");
}

// An edit ends through its own view, once, whatever key or click ends it
// and whatever the grid's edit event does meanwhile: the screens collect
// the grid there (ending the edit in progress) or move its current cell.
// Qt warned "closeEditor called with an editor that does not belong to this
// view" when the edit event had closed the editor before it asked to be
// closed. The typed text reaches its cell each time.
TEST(XqvGrid, AnEditEndsThroughItsOwnViewWhateverItsEditEventDoes) {
  struct Handler {
    const char* what;
    std::function<void(XqvGrid&)> run;
  };
  const Handler handlers[] = {{"collects", [](XqvGrid& g) { g.end_edit(); }},
                              {"moves the current cell", [](XqvGrid& g) { g.select(5, 2); }}};
  struct Ending {
    const char* what;
    std::function<void(GridWindow&)> act;
  };
  const Ending endings[] = {
      {"Tab", [](GridWindow&) { testing::press_key(Qt::Key_Tab); }},
      {"Shift+Tab", [](GridWindow&) { testing::press_key(Qt::Key_Backtab, kShift); }},
      {"Ctrl+Tab", [](GridWindow&) { testing::press_key(Qt::Key_Tab, kCtrl); }},
      {"Enter", [](GridWindow&) { testing::press_key(Qt::Key_Return); }},
      {"the arrow down", [](GridWindow&) { testing::press_key(Qt::Key_Down); }},
      {"a click on a head", [](GridWindow& w) { testing::click_cell(w.grid, 0, 2); }},
      {"a click on a row title", [](GridWindow& w) { testing::click_cell(w.grid, 1, 0); }},
      {"a click on another cell", [](GridWindow& w) { testing::click_cell(w.grid, 1, 2); }},
      {"a click on the box", [](GridWindow& w) { QTest::mouseClick(w.before.widget(), Qt::LeftButton); }},
      {"scrolling and Tab", [](GridWindow& w) {
         w.grid.set_top_row(4);
         testing::press_key(Qt::Key_Tab);
       }},
  };
  for (const Handler& h : handlers)
    for (const Ending& e : endings) {
      GridWindow w;
      w.grid.set_rows(20);
      for (int r = 1; r < 20; ++r) w.grid.set_text(r, 0, std::to_string(r));
      w.grid.on_cell_changed = [&] { h.run(w.grid); };
      ASSERT_TRUE(testing::show_active(w.form));
      w.grid.select(3, 1);
      w.grid.set_focus();
      testing::QtMessages qt;
      testing::type_key('4');
      e.act(w);
      do_events();
      EXPECT_EQ(w.grid.text(3, 1), "4") << h.what << ", " << e.what;
      EXPECT_EQ(qt.seen, std::vector<std::string>{}) << h.what << ", " << e.what;
    }
}

// A display grid has no cell to type into: Tab passes through it.
TEST(DisplayGrid, TabPassesThrough) {
  Form form;
  TextBox before(form);
  DisplayGrid grid(form);
  CommandButton after(form, "終了");
  grid.set_rows(5);
  grid.set_cols(3);
  ASSERT_TRUE(testing::show_active(form));
  before.set_focus();
  testing::press_key(Qt::Key_Tab);
  EXPECT_EQ(testing::focused_control({&before, &grid, &after}), &grid);
  testing::press_key(Qt::Key_Down);
  EXPECT_EQ(grid.row(), 2);  // the arrow keys still move in it
  testing::press_key(Qt::Key_Tab);
  EXPECT_EQ(testing::focused_control({&before, &grid, &after}), &after);
  testing::press_key(Qt::Key_Backtab, kShift);
  testing::press_key(Qt::Key_Backtab, kShift);
  EXPECT_EQ(testing::focused_control({&before, &grid, &after}), &before);
}

// Rows folded to no height are passed over by the arrow, page, Home and
// End keys, going on the way the key moves, or back when the rows to the
// end are folded: the current cell never hides among them.
TEST(GridBase, KeysPassOverFoldedRows) {
  Form form;
  form.resize(6000, 4000);
  DisplayGrid grid(form);
  grid.move(120, 120, 4800, 3000);
  grid.set_rows(40);
  grid.set_cols(3);
  grid.set_fixed_rows(1);
  for (int r = 3; r <= 6; ++r) grid.set_row_height(r, 0);
  for (int r = 12; r <= 30; ++r) grid.set_row_height(r, 0);
  for (int r = 36; r <= 39; ++r) grid.set_row_height(r, 0);
  ASSERT_TRUE(testing::show_active(form));
  grid.select(2, 1);
  grid.set_focus();
  const std::pair<Key, int> keys[] = {
      {{Qt::Key_Down, kNone, ""}, 7},   {{Qt::Key_Up, kNone, ""}, 2},     {{Qt::Key_End, kCtrl, ""}, 35},
      {{Qt::Key_Home, kCtrl, ""}, 1},   {{Qt::Key_Down, kNone, ""}, 2},   {{Qt::Key_Down, kNone, ""}, 7},
      {{Qt::Key_PageDown, kNone, ""}, -1}, {{Qt::Key_PageDown, kNone, ""}, 35}, {{Qt::Key_PageUp, kNone, ""}, -1},
      {{Qt::Key_PageUp, kNone, ""}, 1},
  };
  for (size_t k = 0; k < std::size(keys); ++k) {
    testing::press_key(keys[k].first.key, keys[k].first.modifiers);
    if (keys[k].second >= 0) {
      EXPECT_EQ(grid.row(), keys[k].second) << "key " << k;
    }
    EXPECT_GT(grid.row_height(grid.row()), 0) << "key " << k << " row " << grid.row();
  }
}

// The fixed rows and columns stay in place while the cells scroll: after a
// scroll down and sideways the heads still stand above the cells, the row
// titles beside them, and the corner where it was.
TEST(GridBase, FixedRowsAndColumnsStayWhileTheCellsScroll) {
  Form form;
  form.resize(6000, 4000);
  DisplayGrid grid(form);
  grid.move(0, 0, 3000, 2000);
  grid.set_rows(30);
  grid.set_cols(12);
  grid.set_fixed_rows(2);
  grid.set_fixed_cols(1);
  grid.set_default_row_height(300);  // 20 pixels
  for (int c = 0; c < 12; ++c) grid.set_col_width(c, 900);  // 60 pixels
  grid.set_merge_row(0, true);
  for (int c = 1; c < 12; ++c) grid.set_text(0, c, c < 6 ? "A" : "B");
  ASSERT_TRUE(testing::show_active(form));
  const int f = static_cast<QFrame*>(grid.widget())->frameWidth();
  auto at = [&](int x, int y) { return testing::cell_seen_at(grid, QPoint(f + x, f + y)); };
  using Cell = std::pair<int, int>;
  EXPECT_EQ(at(30, 10), Cell(0, 0));
  EXPECT_EQ(at(90, 30), Cell(1, 1));
  EXPECT_EQ(at(90, 50), Cell(2, 1));
  EXPECT_EQ(grid.top_row(), 2);  // the first row that scrolls
  EXPECT_EQ(grid.left_col(), 1);

  grid.set_top_row(20);
  grid.set_left_col(7);
  EXPECT_EQ(grid.top_row(), 20);
  EXPECT_EQ(grid.left_col(), 7);
  EXPECT_EQ(at(30, 10), Cell(0, 0));   // the corner
  EXPECT_EQ(at(90, 10), Cell(0, 6));   // "B" merged from column 6 on
  EXPECT_EQ(at(90, 30), Cell(1, 7));   // the head of the first column shown
  EXPECT_EQ(at(30, 50), Cell(20, 0));  // the title of the first row shown
  EXPECT_EQ(at(90, 50), Cell(20, 7));
  EXPECT_EQ(grid.merged_span(0, 6), 6);
  testing::screenshot(form, "grid_scrolled");

  // A click on a head is a click on its cell.
  std::vector<Cell> clicked;
  grid.on_click = [&] { clicked.emplace_back(grid.mouse_row(), grid.mouse_col()); };
  QWidget* head = grid.widget()->childAt(QPoint(f + 90, f + 30));
  ASSERT_NE(head, nullptr);
  QTest::mouseClick(head, Qt::LeftButton, Qt::NoModifier, head->mapFrom(grid.widget(), QPoint(f + 90, f + 30)));
  EXPECT_EQ(clicked, std::vector<Cell>{Cell(1, 7)});
  EXPECT_EQ(grid.row(), 1);
  EXPECT_EQ(grid.col(), 7);
}

// A grid whose heads grow taller keeps them whole above the cells.
TEST(GridBase, FixedRowSizesMoveTheCellsBelowThem) {
  Form form;
  form.resize(6000, 4000);
  XqvGrid grid(form);
  grid.move(0, 0, 3000, 2000);
  grid.set_rows(10);
  grid.set_cols(3);
  grid.set_default_row_height(300);
  for (int c = 0; c < 3; ++c) grid.set_col_width(c, 900);
  grid.set_row_height(0, 600);  // 40 pixels
  EXPECT_EQ(grid.row_height(0), 600);
  ASSERT_TRUE(testing::show_active(form));
  const int f = static_cast<QFrame*>(grid.widget())->frameWidth();
  using Cell = std::pair<int, int>;
  EXPECT_EQ(testing::cell_seen_at(grid, QPoint(f + 90, f + 35)), Cell(0, 1));
  EXPECT_EQ(testing::cell_seen_at(grid, QPoint(f + 90, f + 45)), Cell(1, 1));
  grid.set_fixed_rows(2);  // row 1 becomes a head too
  EXPECT_EQ(testing::cell_seen_at(grid, QPoint(f + 90, f + 45)), Cell(1, 1));
  EXPECT_EQ(testing::cell_seen_at(grid, QPoint(f + 90, f + 65)), Cell(2, 1));
  EXPECT_EQ(grid.row_height(1), 300);
  grid.set_col_visible(0, false);  // the title column hidden: the heads start at the left
  EXPECT_EQ(testing::cell_seen_at(grid, QPoint(f + 30, f + 65)), Cell(2, 1));
  EXPECT_EQ(grid.col_width(0), 0);
  grid.set_col_visible(0, true);
  EXPECT_EQ(grid.col_width(0), 900);
}

}  // namespace
}  // namespace qdx::ui
