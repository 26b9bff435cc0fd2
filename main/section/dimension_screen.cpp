/*
 * Handles presses on the section picture for screen 5, draws the registered points and wires the
 * screen's controls. A left press, with sn_mode 0 and a chosen option, either registers or
 * releases. An even option snaps the click to a block vertex within 1 m and appends it to the
 * group; an odd option removes the group's registered point nearest the click. The picture is
 * repainted only when the document changed.
 */
#include "main/section/dimension_screen.h"

#include <cmath>

#include "main/app/form1.h"
#include "main/app/screen_services.h"
#include "main/datastore/design_data.h"
#include "main/section/block_picking.h"
#include "main/section/dimension_points.h"
#include "main/section/section_hooks.h"
#include "main/section/section_screen.h"
#include "main/section/section_view.h"
#include "platform/ui/dialogs.h"

namespace qdx::section {

namespace {

using app::Form1;

constexpr double kDimensionPickRadius = 1.0;  // metres around a click
constexpr int kDimensionOptions = kDimensionGroupCount * 2;

data::ConditionsData& conditions() { return data::design_data().conditions; }

// The first chosen option, 0..9, or -1 when none is chosen.
int chosen_dimension_option(Form1& form) {
  for (int k = 0; k < kDimensionOptions; ++k)
    if (form.opt_SP(k).value()) return k;
  return -1;
}

void register_vertex(Form1& form, int group, double x, double y) {
  double vx = 0, vy = 0;
  // The click is snapped to a block vertex, so only block corners are ever registered. No vertex
  // within 1 m means nothing happens.
  if (funFindBlkPtAt(data::design_data().blocks, x, y, kDimensionPickRadius, vx, vy, -1) < 0) return;
  const DimensionAdd added = add_dimension_point(conditions(), group, vx, vy);
  if (added == DimensionAdd::Full) {
    ui::msg_box("寸法線用変化点数が最大値(50)に達しています。これ以上の登録はできません。", ui::Buttons::OK,
                ui::Icon::Exclamation);
    return;
  }
  // AlreadyHeld is silent and needs no repaint.
  if (added == DimensionAdd::Added) pic_gm_Paint(form);
}

void release_point(Form1& form, int group, double x, double y) {
  const int k = funFindDimPtAt(conditions(), x, y, kDimensionPickRadius, group);
  if (k < 0) return;
  remove_dimension_point(conditions(), group, k);
  pic_gm_Paint(form);
}

// Each group a row: its legend, the register and release options one above
// the other, and its delete-all button, wide enough for the longest caption.
void lay_out_dimension_page(Form1& form, DimensionControls& c) {
  ui::Frame& page = form.page(5, 0);
  for (int g = 0; g < kDimensionGroupCount; ++g) {
    // Rows are 780 twips apart. Group g holds options 2g and 2g+1 and button g.
    const double top = 120 + g * 780;
    ui::Label& legend = c.lbl_SP.add(g, page, "■");
    legend.move(60, top + 165, 300, 300);
    legend.set_fore_color(ui::qb_color(dimension_group_color(g)));
    form.opt_SP(2 * g).move(420, top, 1860, 300);
    form.opt_SP(2 * g + 1).move(420, top + 330, 1860, 300);
    form.cmd_SP(g).move(2340, top + 120, 1815, 420);
  }
}

}  // namespace

void subSunpoEdit(Form1& form, int button, double X, double Y) {
  const SectionView& view = section_view();
  // Picture twips are turned into section coordinates before any branch.
  const double x = view.section_x(X), y = view.section_y(Y);
  if (button == ui::kRightButton) {
    // A right press only resets the step mode; it changes no points.
    form.sn_mode = 0;
    return;
  }
  if (button != ui::kLeftButton || form.sn_mode != 0) return;
  const int option = chosen_dimension_option(form);
  if (option < 0) return;
  // Option 5, for example, is group 2 with an odd index, so it releases.
  const int group = option / 2;
  // The step lasts for this one click.
  form.sn_mode = 0;
  if (option % 2 == 0)
    register_vertex(form, group, x, y);
  else
    release_point(form, group, x, y);
}

void subDrawDimPts(Form1& form) {
  ui::PictureBox& pic = form.pic_gm;
  const SectionView& view = section_view();
  const data::ConditionsData& c = conditions();
  for (int g = 0; g < kDimensionGroupCount; ++g) {
    pic.set_fore_color(ui::qb_color(dimension_group_color(g)));
    for (int j = 0; j < dimension_point_count(c, g); ++j) {
      // Positions are truncated to whole twips. Each mark is three 30-twip strokes, 15 apart,
      // centred on the point.
      const double px = std::trunc(view.picture_x(c.dimension_point_x[g][j]));
      const double py = std::trunc(view.picture_y(c.dimension_point_y[g][j]));
      for (double dy : {-15.0, 0.0, 15.0}) pic.line(px - 15, py + dy, px + 15, py + dy);
      const LabelCorner at = dimension_label_corner(g, px, py, j);
      // The draw mode is set before printing, so labels are always copied in plain pen.
      pic.set_draw_mode(ui::PictureBox::DrawMode::CopyPen);
      pic.current_x = at.left;
      pic.current_y = at.top;
      pic.print(dimension_label(j));
    }
  }
}

void cmd_SP_Click(Form1& form, int index) {
  // An empty group asks nothing.
  if (dimension_point_count(conditions(), index) == 0) return;
  // The status hint is cleared before the question is shown.
  form.stv_gm.set_panel_text(1, "");
  if (ui::msg_box(dimension_clear_question(index), ui::Buttons::YesNo, ui::Icon::Exclamation, "削除確認") !=
      ui::Answer::Yes)
    return;
  // Only a Yes answer clears the group.
  clear_dimension_group(conditions(), index);
  pic_gm_Paint(form);
}

void opt_SP_GotFocus(Form1& form, int index) { form.stv_gm.set_panel_text(1, dimension_option_hint(index)); }

void install_dimension_lines(Form1& form) {
  DimensionControls& c = form.own(std::make_unique<DimensionControls>());
  lay_out_dimension_page(form, c);
  Form1* f = &form;
  for (int g = 0; g < kDimensionGroupCount; ++g) form.cmd_SP(g).on_click = [f, g] { cmd_SP_Click(*f, g); };
  // The options belong to the form, so their focus hint is routed through the screen services.
  app::screen_services().opt_SP_GotFocus = [f](int k) { opt_SP_GotFocus(*f, k); };
  SectionHooks& h = section_hooks();
  h.subSunpoEdit = [f](int button, double X, double Y) { subSunpoEdit(*f, button, X, Y); };
  h.subDrawDimPts = [f] { subDrawDimPts(*f); };
}

}  // namespace qdx::section
