// Screen 6 "波条件", sub-tab 0 "基本設計波浪条件": the basic design-wave
// grid of each standard, the common items of each standard, the crest and
// base label and the sketch; the show, the grid rebuild, the standard switch
// and the collect of these controls.
#pragma once

#include <initializer_list>
#include <memory>

#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/grids.h"
#include "platform/ui/number_box.h"
#include "platform/ui/picture_box.h"

namespace qdx::app {
class Form1;
}

namespace qdx::waves {

class WaveScreen {
 public:
  explicit WaveScreen(app::Form1& form);
  ~WaveScreen();
  WaveScreen(const WaveScreen&) = delete;
  WaveScreen& operator=(const WaveScreen&) = delete;

  // Shows DesignData on the controls of the standard in force.
  void subDispNami();
  // Rebuilds the wave grids of `standard` (0 harbour, 1 fishing port) from
  // DesignData, shows them and hides those of the other standard.
  void subSetNamiGrid(int standard);
  // The wave screen's part of the design-standard switch: the grids, then
  // the common-items frame and the sketch of that standard.
  void switch_standard(int standard);
  // Collects the grid and the common items of the standard in force.
  void subGetNami();

  // Handlers, reachable for tests as the person's actions would run them.
  void cbo_gm2_Click(int index);
  void cbo_gm2_GotFocus(int index);
  void txt_gm2_GotFocus(int index);
  void txt_gm2_LostFocus(int index);

  ui::ControlArray<ui::XqvGrid> Aflg_namiK{"Aflg_namiK"};
  ui::ControlArray<ui::Frame> fra_gm2{"fra_gm2"};
  ui::ControlArray<ui::NumberBox> txt_gm2{"txt_gm2"};
  // lbl_gm2(i) labels txt_gm2(i) for i up to 11, lbl_gm2(12 + k) labels
  // cbo_gm2(k); lbl_gm2(22) shows the crest and base levels.
  ui::ControlArray<ui::Label> lbl_gm2{"lbl_gm2"};
  ui::ControlArray<ui::ComboBox> cbo_gm2{"cbo_gm2"};
  ui::ControlArray<ui::OptionButton> Opt_gm2{"Opt_gm2"};
  std::unique_ptr<ui::PictureBox> img_gm2;

 private:
  void build_harbour_items();
  void build_fishing_items();
  void show_harbour_items();
  void show_fishing_items();
  void show_levels_label(bool harbour);
  void collect_harbour_items();
  void collect_fishing_items();
  ui::Label& add_label(int index, ui::Container& parent, const char* caption, double left, double top,
                       double width);
  ui::ComboBox& add_combo(int index, ui::Container& parent, const char* caption, std::initializer_list<const char*> entries,
                          double left, double top, double label_width, double width);

  app::Form1& form_;
};

// The screen built by install(), for the hooks and for tests.
WaveScreen* wave_screen();

}  // namespace qdx::waves
