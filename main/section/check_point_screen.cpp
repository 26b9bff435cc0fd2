// The check-point sub-tab: show and collect of screen 4, the marker boxes,
// friction, the anchor switch, paging and the arrows; and the install of
// the whole screen.
#include "main/section/check_point_screen.h"

#include <cstdint>
#include <memory>
#include <string>

#include "main/app/form1.h"
#include "main/app/screen_services.h"
#include "main/datastore/design_data.h"
#include "main/section/check_point_controls.h"
#include "main/section/editor_shortcuts.h"
#include "main/section/check_point_drawing.h"
#include "main/section/section_hooks.h"
#include "main/section/section_screen.h"
#include "main/section/section_view.h"
#include "platform/text/number_text.h"

namespace qdx::section {

namespace {

using app::Form1;

// Coordinate boxes show three decimals. Friction is shown with two, and box 8 gets two on lost
// focus.
std::string three_decimals(double v) { return text::format_fixed(v, 3); }

// The slot a caption names (its number - 1), made current; -1 for none.
int slot_of(ui::Label& number) {
  // The caption's leading number minus one: a caption "3" gives slot 2, and "0" gives -1. The raw
  // k becomes current before the range check, so only the returned value is held to
  // 0..kCheckPoints-1.
  const int k = static_cast<int>(text::leading_integer(number.caption())) - 1;
  section_view().current_check_point = k;
  return k >= 0 && k < kCheckPoints ? k : -1;
}

// The point lbl_KT1 names, or null in the empty state, so every box handler that writes stops
// before touching the document.
data::CheckPoint* shown_point() {
  const int k = slot_of(*kt_controls().lbl_KT1);
  return k < 0 ? nullptr : &doc().check_points[static_cast<size_t>(k)];
}

// For point 3 of 7 points this gives "<3/7>".
std::string position_text(int n) { return "<" + std::to_string(n) + "/" + std::to_string(point_count()) + ">"; }

void show_pair(int box, double x, double y) {
  // A pair is shown only when both coordinates are placed; if either is unset, both boxes stay
  // blank.
  const bool set = x != data::kUnsetCoordinate && y != data::kUnsetCoordinate;
  kt_controls().txt_KT1(box).set_text(set ? three_decimals(x) : "");
  kt_controls().txt_KT1(box + 1).set_text(set ? three_decimals(y) : "");
}

void txt_KT1_Change(Form1& form, int k) {
  data::CheckPoint* p = shown_point();
  // Only boxes 0..7 map to point fields; box 8 is reformatted on lost focus but not stored here.
  if (!p || k > 7) return;
  const std::string t = kt_controls().txt_KT1(k).text();
  // Boxes 2..7 may be cleared to unplace their marker. Boxes 0 and 1 always go through vb_val.
  const double v = k >= 2 && t.empty() ? data::kUnsetCoordinate : text::vb_val(t);
  // Box k writes fields[k]: 0 and 1 the first point, 2 and 3 the front toe, 4 and 5 the rear toe,
  // 6 and 7 the second point; for example k=3 writes front_toe[1].
  double* fields[] = {&p->point_x[0], &p->point_y[0], &p->front_toe[0], &p->front_toe[1],
                      &p->rear_toe[0],  &p->rear_toe[1],  &p->point_x[1],   &p->point_y[1]};
  *fields[k] = v;
  // The picture is redrawn on every keystroke so the markers follow the typed value.
  pic_gm_Paint(form);
}

void txt_KT1_LostFocus(int k) {
  ui::TextBox& box = kt_controls().txt_KT1(k);
  // Rewrites the typed text in its fixed format once the box is left, two decimals for box 8 and
  // three for the others.
  box.set_text(text::format_fixed(text::vb_val(box.text()), k == 8 ? 2 : 3));
}

void store_friction() {
  // Called from both change and click, so a typed value and a list choice reach the document
  // alike.
  if (data::CheckPoint* p = shown_point()) p->friction_coefficient = text::vb_val(kt_controls().cmb_KT1->text());
}

void Opt_TblKnt_Click() {
  const int k = slot_of(*kt_controls().lbl_KT1);
  if (k < 0) return;
  // Option 0 stores switch 0, any other stores 1; lbl_KT1_Change reads a nonzero switch back as
  // option 1.
  doc().conditions.anchor.anchor_point_switches[static_cast<size_t>(k)] = kt_controls().Opt_TblKnt(0).value() ? 0 : 1;
}

// Re-focuses the first chosen option among 0..3 so its hint and mouse mode apply again; nothing
// happens when none is chosen.
void focus_chosen_option(Form1& form) {
  for (int k = 0; k < 4; ++k)
    if (kt_controls().opt_KT1(k).value()) {
      opt_KT1_GotFocus(form, k);
      return;
    }
}

void install_check_point_page(Form1& form) {
  // Every handler captures the form by pointer, so the form must outlive these controls.
  Form1* f = &form;
  CheckPointControls& k = kt_controls();
  k.txt_KT1.on(&ui::TextBox::on_change, [f](int i) { txt_KT1_Change(*f, i); });
  k.txt_KT1.on(&ui::Control::on_got_focus, [](int i) { select_all(kt_controls().txt_KT1(i)); });
  k.txt_KT1.on(&ui::Control::on_lost_focus, [](int i) { txt_KT1_LostFocus(i); });
  k.cmb_KT1->on_change = [] { store_friction(); };
  k.cmb_KT1->on_click = [] { store_friction(); };
  k.cmb_KT1->on_got_focus = [f] { hint(*f, "摩擦係数を指定して下さい。直接入力も可能です。"); };
  k.cmb_KT1->on_lost_focus = [] {
    ui::ComboBox& box = *kt_controls().cmb_KT1;
    box.set_text(text::format_fixed(text::vb_val(box.text()), 2));
  };
  k.Opt_TblKnt.on(&ui::OptionButton::on_click, [](int) { Opt_TblKnt_Click(); });
  form.Fra_TblKnt->on_mouse_move = [f](int, int, double, double) {
    hint(*f, "設計条件-[アンカー]で設定したアンカー張力を考慮するかどうか、検討点毎に指定して下さい");
  };
  k.opt_KT1.on(&ui::Control::on_got_focus, [f](int i) { opt_KT1_GotFocus(*f, i); });
  k.cbo_KT1.on(&ui::CommandButton::on_click, [f](int i) { cbo_KT1_Click(*f, i); });
  k.Cmd_knt.on(&ui::CommandButton::on_click, [f](int i) { Cmd_knt_Click(*f, i); });
  k.cmd_KT1->on_click = [f] { cmd_KT1_Click(*f); };
}

void install_hooks(Form1& form) {
  Form1* f = &form;
  SectionHooks& h = section_hooks();
  h.subKntEdit = [f](int button, double X, double Y) { subKntEdit(*f, button, X, Y); };
  // The drawing hooks read section_view(), doc() and the form's picture at call time, not at
  // install time.
  h.subDrawKntBlk = [f](int k) { subDrawKntBlk(section_view(), doc(), k, f->pic_gm); };
  h.subDrawKnt = [f](int k, int mode, int stage) { subDrawKnt(section_view(), doc(), k, mode, stage, f->pic_gm); };
  h.subDrawAbPts = [f] { subDrawAbPts(section_view(), doc(), f->pic_gm); };
  app::ScreenServices& s = app::screen_services();
  s.subDispKentou = [f] { subDispKentou(*f); };
  s.subGetKentou = [f] { subGetKentou(*f); };
  s.subKentouTab = [f](int tab) { subKentouTab(*f, tab); };
}

}  // namespace

void show_check_point_number(Form1& form, int n) {
  kt_controls().lbl_KT1->set_caption(std::to_string(n));
  // Called directly so the boxes, tabs and position label follow the new number at once.
  lbl_KT1_Change(form);
}

void lbl_KT1_Change(Form1& form) {
  CheckPointControls& k = kt_controls();
  ui::TabContainer& tabs = form.tab_gm(4);
  const int n = static_cast<int>(text::leading_integer(k.lbl_KT1->caption()));
  // The range is checked against kCheckPoints, not point_count(). Number 0 or any out-of-range
  // caption selects the empty state.
  const bool any = n > 0 && n <= kCheckPoints;
  tabs.set_tab_enabled(kBackfillTab, any);
  for (int i = 1; i <= 3; ++i) k.opt_KT1(i).set_enabled(any);
  k.cmd_KT1->set_enabled(any);
  k.lbl_kno(0).set_visible(any);
  // Empty state: zeroed boxes, default friction, options 1..3 and delete disabled, option 0
  // chosen. The backfill tab is disabled, and left if it was showing.
  if (!any) {
    for (int i = 0; i < 8; ++i) k.txt_KT1(i).set_text("0.000");
    k.cmb_KT1->set_text("0.60");
    if (tabs.tab() == kBackfillTab) tabs.set_tab(0);
    k.opt_KT1(0).set_value(true);
    return;
  }
  // Safe to index here, since n is 1..kCheckPoints.
  const data::CheckPoint& p = doc().check_points[static_cast<size_t>(n - 1)];
  section_view().current_check_point = n - 1;
  k.txt_KT1(0).set_text(three_decimals(p.point_x[0]));
  k.txt_KT1(1).set_text(three_decimals(p.point_y[0]));
  // The toes and the second point may be unplaced and then show blank. The first point is always
  // shown.
  show_pair(2, p.front_toe[0], p.front_toe[1]);
  show_pair(4, p.rear_toe[0], p.rear_toe[1]);
  show_pair(6, p.point_x[1], p.point_y[1]);
  k.cmb_KT1->set_text(text::format_fixed(p.friction_coefficient, 2));
  // The anchor option follows the point's switch, so paging restores each point's own choice.
  const bool anchor = doc().conditions.anchor.anchor_point_switches[static_cast<size_t>(n - 1)] != 0;
  k.Opt_TblKnt(anchor ? 1 : 0).set_value(true);
  k.lbl_kno(0).set_caption(position_text(n));
}

void subDispKentou(Form1& form) {
  form.ed_mode = -1;
  form.kt_mode = 0;
  form.sn_mode = -1;
  SectionView& view = section_view();
  // Opening the screen starts at the first point, or at none (caption "0", the empty state) when
  // there are no points.
  view.current_check_point = point_count() > 0 ? 0 : -1;
  const int tab = form.tab_gm(4).tab();
  // The slope tab has no number labels to fill, so it returns before them.
  if (tab == kSlopeTab) {
    kt_controls().lbl_KT(22).set_visible(true);
    kt_controls().lbl_KT(23).set_visible(false);
    subDispShamen(form);
    return;
  }
  const std::string number = std::to_string(view.current_check_point + 1);
  kt_controls().lbl_KT1->set_caption(number);
  kt_controls().lbl_KT2->set_caption(number);
  lbl_KT1_Change(form);
  lbl_KT2_Change(form);
  pic_gm_Paint(form);
  if (tab == 0) focus_chosen_option(form);
}

void subGetKentou(Form1& form) {
  end_pending_placement(form);
  pic_gm_Paint(form);
}

void subKentouTab(Form1& form, int tab) {
  end_pending_placement(form);
  form.kt_mode = 0;
  // The current slot plus one. From -1 this gives "0", which lbl_KT1_Change and lbl_KT2_Change
  // treat as no point.
  const std::string number = std::to_string(section_view().current_check_point + 1);
  if (tab == 0) {
    kt_controls().lbl_KT1->set_caption(number);
    lbl_KT1_Change(form);
    focus_chosen_option(form);
  } else if (tab == kBackfillTab) {
    kt_controls().lbl_KT2->set_caption(number);
    lbl_KT2_Change(form);
  } else if (tab == kSlopeTab) {
    kt_controls().lbl_KT(22).set_visible(true);
    kt_controls().lbl_KT(23).set_visible(false);
    subDispShamen(form);
  }
  pic_gm_Paint(form);
}

void cbo_KT1_Click(Form1& form, int index) {
  if (point_count() <= 0) return;
  end_pending_placement(form);
  SectionView& view = section_view();
  // Index 0 steps back, any other steps forward. It wraps at both ends: with 5 points, back from 0
  // gives 4 and forward from 4 gives 0; from -1, back gives 4 and forward gives 0.
  int k = view.current_check_point + (index == 0 ? -1 : 1);
  if (k < 0) k = point_count() - 1;
  if (k > point_count() - 1) k = 0;
  view.current_check_point = k;
  show_check_point_number(form, k + 1);
  form.kt_mode = 0;
  pic_gm_Paint(form);
}

void Cmd_knt_Click(Form1& form, int index) {
  if (index < 0 || index > 3) return;
  // Rows are indexed 0 up, 1 down, 2 right, 3 left. Each moves by 0.1 in section coordinates.
  const double steps[4][2] = {{0, 0.1}, {0, -0.1}, {0.1, 0}, {-0.1, 0}};
  const double dx = steps[index][0], dy = steps[index][1];
  // Every point moves, not only the shown one.
  for (int s = 0; s < point_count() && s < kCheckPoints; ++s) {
    data::CheckPoint& p = doc().check_points[static_cast<size_t>(s)];
    // Slots with a negative point number are skipped.
    if (p.point_number < 0) continue;
    double* markers[4][2] = {{&p.point_x[0], &p.point_y[0]},
                             {&p.front_toe[0], &p.front_toe[1]},
                             {&p.rear_toe[0], &p.rear_toe[1]},
                             {&p.point_x[1], &p.point_y[1]}};
    for (int r = 0; r < 4; ++r) {
      // Marker row r moves only when its check box Chk_knt(r) is on: 0 the point, 1 the front toe,
      // 2 the rear toe, 3 the second point.
      if (kt_controls().Chk_knt(r).value() != 1) continue;
      double& x = *markers[r][0];
      double& y = *markers[r][1];
      // A marker not yet placed has no position to shift.
      if (x == data::kUnsetCoordinate || y == data::kUnsetCoordinate) continue;
      x += dx, y += dy;
    }
  }
  // Refreshes the boxes of the shown point so they show the shifted values.
  if (section_view().current_check_point >= 0) lbl_KT1_Change(form);
  pic_gm_Paint(form);
}

void install_check_points(Form1& form) {
  // The controls are made and handed to the form before the page installer, which reaches them
  // through kt_controls().
  form.own(std::make_unique<CheckPointControls>(form));
  install_check_point_page(form);
  install_check_point_popup(form);
  install_backfill_and_slope(form);
  install_hooks(form);
}

}  // namespace qdx::section
