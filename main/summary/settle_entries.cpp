// The twelve slip value boxes and ten caption boxes of the results summary
// window: filled from the shown record, checked when a value box is left,
// stored back before the shown record changes.
#include "main/summary/settle_window.h"

#include "main/summary/settle_layout.h"

namespace qdx::summary {

namespace {

constexpr double kHighest = 99.999;  // the largest slip factor a box takes

}  // namespace

ui::NumberBox& FrmSettle::value_box(int column, int row, bool required) {
  if (column == 0) return required ? TxtLLR(row) : TxtLLL(row);
  return required ? TxtRLR(row) : TxtRLL(row);
}

void FrmSettle::subEntrySet() {
  SummaryPage& pg = shown();
  for (int r = 0; r < kRows; ++r)
    for (int column = 0; column < kColumns; ++column) {
      const double f = pg.SlipF[table_index(column)][table_index(r)], fa = pg.SlipFa[table_index(column)][table_index(r)];
      value_box(column, r, false).show_value(f, 3);
      value_box(column, r, true).show_value(fa, 3);
      (column == 0 ? LblLLSign : LblRLSign)(r).set_caption(funSign(f, fa));
    }
  for (int r = 0; r < kRows; ++r) {
    TxtC(2 * r).set_text(pg.BearingCaption[table_index(r)]);
    TxtC(2 * r + 1).set_text(pg.BearingLevelCaption[table_index(r)]);
    TxtC(7 + r).set_text(pg.SlipCaption[table_index(r)]);
  }
  TxtC(6).set_text(pg.EccentricCaption);
}

void FrmSettle::subEntryGet() {
  if (!has_page()) return;
  SummaryPage& pg = shown();
  for (int r = 0; r < kRows; ++r)
    for (int column = 0; column < kColumns; ++column) {
      // A box still being typed in is checked as leaving it checks it, so
      // that no unchecked value reaches the record.
      if (value_box(column, r, false).edited() || value_box(column, r, true).edited()) value_LostFocus(column, r);
      pg.SlipF[table_index(column)][table_index(r)] = value_box(column, r, false).value();
      pg.SlipFa[table_index(column)][table_index(r)] = value_box(column, r, true).value();
    }
  for (int r = 0; r < kRows; ++r) {
    pg.BearingCaption[table_index(r)] = TxtC(2 * r).text();
    pg.BearingLevelCaption[table_index(r)] = TxtC(2 * r + 1).text();
    pg.SlipCaption[table_index(r)] = TxtC(7 + r).text();
  }
  pg.EccentricCaption = TxtC(6).text();
}

void FrmSettle::value_LostFocus(int column, int row) {
  for (bool required : {false, true}) {
    ui::NumberBox& box = value_box(column, row, required);
    const double v = box.value();
    if (v < 0 || v > kHighest)
      box.show_value(0, 3);
    else
      box.reformat(3, ui::NumberPolicy::LeadingNumber);
  }
  (column == 0 ? LblLLSign : LblRLSign)(row).set_caption(
      funSign(value_box(column, row, false).value(), value_box(column, row, true).value()));
}

}  // namespace qdx::summary
