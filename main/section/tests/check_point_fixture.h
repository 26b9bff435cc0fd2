// Screen 4 "検討点" with the section installed on three blocks side by side:
// A, B, C, 4 m wide and 3 m high, from x = 0 to 12; vertices at x = 0, 4,
// 8, 12 and y = 0, 3.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "main/app/tests/app_fixture.h"
#include "main/datastore/block_outline.h"
#include "main/section/check_point_controls.h"
#include "main/section/install.h"
#include "main/section/section_screen.h"
#include "main/section/section_view.h"

namespace qdx::section::testing {

class CheckPointTest : public app::testing::AppTest {
 protected:
  data::DesignData& doc() { return data::design_data(); }
  CheckPointControls& kt() { return kt_controls(); }
  int count() { return doc().conditions.check_point_count; }
  data::CheckPoint& point(int k) { return doc().check_points[static_cast<size_t>(k)]; }

  void SetUp() override {
    section_view() = SectionView{};
    load([](app::Form1& f) { install(f); });
    for (int s = 0; s < 3; ++s) rectangle(s, 4.0 * s);
  }

  void rectangle(int slot, double x0) {
    data::BlocksData& b = doc().blocks;
    b.block_table[slot].block_type = 1;
    data::PolygonBlockData& p = b.block_table[slot].polygon;
    p.ref_x = x0, p.ref_y = 0, p.vertex_x[0] = 4, p.vertex_y[0] = 3;
    data::subSetBlkPts(b, slot);
    data::subSetBlkLabelPos(b, slot);
    b.block_labels[slot] = static_cast<int16_t>(slot);
    ++b.block_count;
  }

  // n complete points: point k at (4k, 3) with its toes at (4k, 0) and
  // (4k + 4, 0), no negative point, friction 0.5 + k / 10.
  void points(int n) {
    for (int k = 0; k < n; ++k) {
      data::CheckPoint& p = point(k);
      p = data::CheckPoint{};
      p.point_number = static_cast<int16_t>(k);
      p.point_x[0] = 4.0 * k, p.point_y[0] = 3;
      p.front_toe = {4.0 * k, 0};
      p.rear_toe = {4.0 * k + 4, 0};
      p.friction_coefficient = 0.5 + k / 10.0;
    }
    doc().conditions.check_point_count = static_cast<int16_t>(n);
  }

  // Screen 4 in front, on sub-tab `tab`.
  void show_screen(int tab = 0) {
    subSetPicRange(*form);
    form->opt_menu(4).click();
    form->tab_gm(4).set_tab(tab);
  }
  // Makes point k current as "<"/">" would leave it.
  void current(int k) {
    kt().lbl_KT1->set_caption(std::to_string(k + 1));
    section_view().current_check_point = k;
  }
  void choose(int option) {
    kt().opt_KT1(option).set_value(true);
    kt().opt_KT1(option).on_got_focus();
  }
  void press(int button, double x, double y) {
    const SectionView& v = section_view();
    form->pic_gm.on_mouse_down(button, 0, v.picture_x(x), v.picture_y(y));
  }
  void left(double x, double y) { press(ui::kLeftButton, x, y); }
  void right() { press(ui::kRightButton, 0, 0); }
  std::string hint() { return form->stv_gm.panel_text(1); }
  void type(ui::TextBox& box, const std::string& text) {
    box.on_got_focus();
    box.set_text(text);
  }
};

}  // namespace qdx::section::testing
