#include "main/loads/other_forces_screen.h"

#include "main/app/form1.h"
#include "main/datastore/design_data.h"
#include "main/loads/force_grid.h"
#include "platform/ui/dialogs.h"

namespace qdx::loads {

namespace {

OtherForcesScreen* current_screen = nullptr;

// Grids built before check points were added lack their columns.
const char* const kMissingPointsMessage =
    "検討点追加後、その他外力の設定が行われていません。\n"
    "その他外力の検討点考慮SWを確認して下さい。\n"
    "現時点では｢考慮しない｣となります。";

}  // namespace

OtherForcesScreen* other_forces_screen() { return current_screen; }

OtherForcesScreen::OtherForcesScreen(app::Form1& form) : form_(form) {
  for (int i = 0; i < kLoadCases; ++i) {
    // 60 twips lower than the frames were laid out for: the platform
    // font's caption line is taller and the grid must not cover it. It
    // ends 30 twips above the frame's bottom edge.
    ui::XqvGrid& grid = Aflg_gm9.add(i, form.fra_gm9(i));
    grid.move(180, 270, 11010, 2670);
    // In a larger window it shows more rows and columns, as its frame grows.
    grid.follow_room({0, 0, 1, 1});
  }
  current_screen = this;
}

OtherForcesScreen::~OtherForcesScreen() {
  if (current_screen == this) current_screen = nullptr;
}

void OtherForcesScreen::subDispGairyoku() {
  const data::DesignData& d = data::design_data();
  const ForceGridSpec& spec = force_grid_spec(ForceGrid::Screen);
  const int points = d.conditions.check_point_count;
  app::Form1* f = &form_;
  auto tip = [f](const std::string& text) { f->stv_gm.set_panel_text(1, text); };
  for (int i = 0; i < kLoadCases; ++i) {
    ui::XqvGrid& grid = Aflg_gm9(i);
    const auto& entries = d.forces.other_forces.entries[static_cast<size_t>(i)];
    grid.set_redraw(false);
    build_force_grid(grid, spec, points, d.conditions.point_label_style, tip);
    fill_force_grid(grid, spec, entries, d.forces.other_forces.entry_counts[static_cast<size_t>(i)], points);
    grid.set_redraw(true);
  }
  for (int i = 0; i < kLoadCases; ++i) {
    bool studied = form_.chk_gm1(i).value() == 1;
    form_.fra_gm9(i).set_enabled(studied);
    Aflg_gm9(i).set_enabled(studied);
  }
}

void OtherForcesScreen::subGetGairyoku() {
  data::DesignData& d = data::design_data();
  const ForceGridSpec& spec = force_grid_spec(ForceGrid::Screen);
  auto& table = d.forces.other_forces;
  data::subInitGairyoku(table);
  bool warn = false;
  for (int i = 0; i < kLoadCases; ++i) {
    GridText cells = read_force_grid(Aflg_gm9(i));
    PackedGrid packed = pack_force_rows(cells, spec, d.conditions.check_point_count, table.entries[static_cast<size_t>(i)]);
    table.entry_counts[static_cast<size_t>(i)] = static_cast<int16_t>(packed.count);
    warn = warn || packed.missing_point_column;
  }
  if (warn) ui::msg_box(kMissingPointsMessage, ui::Buttons::OK, ui::Icon::None, "確認");
}

}  // namespace qdx::loads
