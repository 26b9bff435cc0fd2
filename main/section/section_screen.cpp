#include "main/section/section_screen.h"

#include "main/app/form1.h"
#include "main/app/program_state.h"
#include "main/datastore/block_outline.h"
#include "main/datastore/check_points.h"
#include "main/datastore/design_data.h"
#include "main/section/block_drawing.h"
#include "main/section/check_point_screen.h"
#include "main/section/section_hooks.h"
#include "main/section/section_view.h"
#include "main/section/water_levels.h"
#include "main/section/zoom_cursor.h"

namespace qdx::section {

namespace {

constexpr int kFitButton = 10, kZoomInButton = 11, kZoomOutButton = 12;

template <class F, class... A>
void call(const F& f, A... a) {
  if (f) f(a...);
}

void release_zoom_buttons(app::Form1& form) {
  for (int b : {kFitButton, kZoomInButton, kZoomOutButton}) form.Toolbar1.set_button_pressed(b, false);
}

void enter_zoom(app::Form1& form, int mode, int button) {
  form.pic_gm.set_mouse_icon(zoom_cursor(), kZoomHotX, kZoomHotY);
  form.bs_mode = mode;
  form.Toolbar1.set_button_pressed(button, true);
}

// Step 6 of the repaint: the check points by the open page of screen 4.
void draw_check_points(app::Form1& form, const SectionView& view) {
  const SectionHooks& h = section_hooks();
  const data::DesignData& d = data::design_data();
  const int page = form.tab_gm(4).tab();
  const int current = view.current_check_point;
  if (page == kCheckPointTab) {
    if (form.kt_mode == 0 && current >= 0) {
      call(h.subDrawKntBlk, current);
      for (int k = 0; k < d.conditions.check_point_count; ++k) call(h.subDrawKnt, k, 2, 3);
      call(h.subDrawKnt, current, 0, 3);
    }
    if (form.kt_mode >= 6 && form.kt_mode <= 8) call(h.subDrawKnt, current, 1, form.kt_mode - 6);
    return;
  }
  if (!form.tab_gm(4).visible()) return;
  if (page == kBackfillTab) {
    call(h.subDrawKntBlk, current);
    for (int s = 0; s <= 3; ++s) call(h.subDrawKnt, current, 0, s);
  } else if (page == kSlopeTab) {
    call(h.subDrawAbPts);
  }
}

}  // namespace

void pic_gm_Paint(app::Form1& form) {
  ui::PictureBox& pic = form.pic_gm;
  SectionView& view = section_view();
  const data::DesignData& d = data::design_data();
  pic.cls();
  for (int slot = 0; slot < kBlockSlots; ++slot) subDrawBlk(view, d.blocks, slot, 0, pic);
  subDrawWl(view, d, pic);
  if (form.ed_mode == 1 && view.current_block >= 0) subDrawBlk(view, d.blocks, view.current_block, 1, pic);
  if ((form.ed_mode == 3 || form.ed_mode == 4) && view.current_block >= 0) {
    subDrawBlk(view, d.blocks, view.current_block, 1, pic);
    call(section_hooks().subDrawDestMark, 1);
  }
  draw_check_points(form, view);
  if (form.sn_mode == 0) call(section_hooks().subDrawDimPts);
  pic.set_draw_mode(ui::PictureBox::DrawMode::CopyPen);
  pic.set_fore_color(ui::qb_color(15));
  pic.current_x = 30, pic.current_y = 30;
  pic.print("港外側");
  pic.current_x = pic.width() - 630, pic.current_y = 30;
  pic.print("港内側");
  if (d.conditions.anchor.anchor_study == 1) subDrawAnka(view, d, pic);
}

void subSetPicRange(app::Form1&) {
  SectionView& view = section_view();
  view.canvas_width = app::program_state().section_canvas_width;
  view.canvas_height = app::program_state().section_canvas_height;
  subSetPicRange(view, data::design_data());
}

void zentai_Click(app::Form1& form) {
  SectionView& view = section_view();
  view.hscroll_last = 0;
  form.hsb_gm.set_value(0);
  view.vscroll_last = 0;
  form.vsb_gm.set_value(0);
  form.bs_mode = 0;
  subSetPicRange(form);
  form.pic_gm.set_mouse_pointer(ui::Pointer::Default);
  release_zoom_buttons(form);
  pic_gm_Paint(form);
}

void kakudai1_Click(app::Form1& form) { enter_zoom(form, 1, kZoomInButton); }

void syukusyou1_Click(app::Form1& form) { enter_zoom(form, 2, kZoomOutButton); }

void pic_gm_MouseDown(app::Form1& form, int button, double X, double Y) {
  const bool blocks = data::any_block(data::design_data().blocks);
  if (form.bs_mode == 1 || form.bs_mode == 2) {
    if (button == ui::kRightButton) {
      form.bs_mode = 0;
      form.pic_gm.set_mouse_pointer(ui::Pointer::Default);
      release_zoom_buttons(form);
      return;
    }
    if (!blocks) return;
    zoom_at(section_view(), form.bs_mode, X, Y);
    pic_gm_Paint(form);
    return;
  }
  const SectionHooks& h = section_hooks();
  if (!form.tab_gm(3).visible() && !blocks) return;
  if (form.tab_gm(3).visible()) call(h.subBlkEdit, button, X, Y);
  if (form.tab_gm(4).visible() && (form.tab_gm(4).tab() == kCheckPointTab || form.tab_gm(4).tab() == kSlopeTab))
    call(h.subKntEdit, button, X, Y);
  if (form.tab_gm(5).visible()) call(h.subSunpoEdit, button, X, Y);
}

void pic_gm_MouseMove(app::Form1& form, double X, double Y) {
  if (!data::any_block(data::design_data().blocks)) return;
  const SectionView& view = section_view();
  form.stv_gm.set_panel_text(2, pointer_text(view.section_x(X), view.section_y(Y)));
}

void hsb_gm_Change(app::Form1& form) {
  SectionView& view = section_view();
  if (view.view_scale < 0.00001) return;
  scroll_horizontal(view, form.hsb_gm.value());
  pic_gm_Paint(form);
}

void vsb_gm_Change(app::Form1& form) {
  SectionView& view = section_view();
  if (view.view_scale < 0.00001) return;
  scroll_vertical(view, form.vsb_gm.value());
  pic_gm_Paint(form);
}

}  // namespace qdx::section
