#include "platform/ui/grids.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <utility>
#include <vector>

#include "platform/ui/form.h"
#include "platform/ui/qt_test_environment.h"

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

// Values worked out by hand; halves of exactly representable numbers go to
// the even neighbour, as the number boxes round (2.5 shows 2, so that a
// switch typed 2.5 reads 2, 0.5 reads 0 and 1.5 reads 2).
TEST(XqvGrid, AnEditEndsWithTheNumberInItsColumnsFormat) {
  const struct {
    int col;
    const char* typed;
    const char* shown;
  } cases[] = {
      {1, "1.234", "1.23"}, {1, "0.125", "0.12"}, {1, "-0.5", "-0.50"}, {1, " 7 ", "7.00"},
      {2, "2.5", "2"},      {2, "3.5", "4"},      {2, "0.5", "0"},      {2, "1.5", "2"},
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
      {0, 2, "2.5", "2.5"},          {1, 1, "1.23", "1.23456"}, {1, 2, "2", "2.5"},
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
  EXPECT_EQ(g.grid.shown_text(2, 2), "2");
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
  EXPECT_EQ(d.left_col(), 0);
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

}  // namespace
}  // namespace qdx::ui
