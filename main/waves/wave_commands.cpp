// The level and copy commands of the wave screen: the A-position levels of
// the basic, limit-state and fatigue grids and the copy of the basic
// H.W.L. and L.W.L. rows to the ultimate cases. They change only cell texts;
// the collect of the screen takes them into the document.
#include <string>
#include <vector>

#include "main/app/form1.h"
#include "main/app/screen_services.h"
#include "main/datastore/design_data.h"
#include "main/waves/a_position.h"
#include "main/waves/basic_wave_cells.h"
#include "main/waves/limit_state_cells.h"
#include "main/waves/wave_screen.h"
#include "platform/text/number_text.h"
#include "platform/ui/dialogs.h"

namespace qdx::waves {

struct WaveScreen::APositionRows {
  std::vector<int> rows;
  int h13_col, b_col, a_col;
  std::function<std::string(int row, double a)> line;
  const char* question;
};

namespace {

bool confirmed(const std::string& text) {
  return ui::msg_box(text, ui::Buttons::OKCancel, ui::Icon::None, "確認") == ui::Answer::OK;
}

}  // namespace

void WaveScreen::rewrite_a_positions(ui::XqvGrid& grid, const APositionRows& r) {
  // A value still being typed counts with what was typed.
  grid.end_edit();
  const double x = txt_gm2(11).value();
  const data::RoundingSettings rounding = data::rounding_settings(data::design_data());
  std::vector<double> levels;
  std::vector<std::string> lines;
  for (int row : r.rows) {
    const double h = cell_number(grid.text(row, r.h13_col));
    const double b = cell_number(grid.text(row, r.b_col));
    levels.push_back(a_position_level(rounding, x, h, b));
    lines.push_back(r.line(row, levels.back()));
  }
  if (!confirmed(a_position_message(x, r.question, lines))) return;
  for (size_t i = 0; i < r.rows.size(); ++i) grid.set_text(r.rows[i], r.a_col, text::format_fixed(levels[i], 3));
}

void WaveScreen::Cmd_gm2_Click() {
  const data::ConditionsData& c = data::design_data().conditions;
  APositionRows r{{}, 3, 9, 8, nullptr, kTideQuestion};
  for (int slot = 0; slot < kBasicRows; ++slot)
    if (c.tide_used[static_cast<size_t>(slot)] == 1) r.rows.push_back(slot + 1);
  r.line = [&c](int row, double a) { return tide_line(c.tide_name[static_cast<size_t>(row - 1)], a); };
  rewrite_a_positions(Aflg_namiK(kHarbour), r);
}

void WaveScreen::Cmd_GenA_Click() {
  APositionRows r{{1, 2, 3, 4}, 3, 9, 8, nullptr, kCaseQuestion};
  r.line = [](int row, double a) { return case_line(kLimitStateTitles[row - 1], a); };
  rewrite_a_positions(Aflg_namiS(kHarbour), r);
}

void WaveScreen::Cmd_GenB_Click() {
  ui::XqvGrid& grid = Aflg_namiH(kHarbour);
  grid.end_edit();  // a rank being typed in a new row counts
  APositionRows r{{}, 2, 8, 7, rank_line, kCaseQuestion};
  for (int row = 1; row <= grid.data_row_count(); ++row) r.rows.push_back(row);
  rewrite_a_positions(grid, r);
}

void WaveScreen::Command1_Click() {
  if (!confirmed("基本設計 HWL/LWL の波浪条件を終局限界状態の波浪条件へコピーします。\r\nよろしいですか？")) return;
  const int standard = data::design_data().conditions.design_standard == 1 ? kHarbour : kFishingPort;
  ui::XqvGrid& from = Aflg_namiK(standard);
  ui::XqvGrid& to = Aflg_namiS(standard);
  from.end_edit();
  const int last = standard == kHarbour ? 18 : 9;
  for (int row : {1, 2})
    for (int col = 1; col <= last; ++col) to.set_text(row, col, from.text(row, col));
}

void WaveScreen::Cmd_GenGai_Click() { app::ScreenServices::call(app::screen_services().FrmGenGai, 0); }

}  // namespace qdx::waves
