// Screen 6 "波条件": on sub-tab 0 "基本設計波浪条件" the basic design-wave
// grid of each standard, the common items of each standard, the crest and
// base label and the sketch; on sub-tab 2 "終局/使用限界時波浪条件" the
// ultimate and serviceability grids with their level, copy and other-force
// buttons; on sub-tab 3 "疲労限界時波浪条件" the fatigue rank grids, the
// study tide level and their level button; on sub-tab 1 "津波諸元" the
// tsunami page. The show, the grid rebuild, the standard switch and the
// collect of these controls.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "main/waves/tsunami_page.h"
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
  void txt_gm21_GotFocus();
  void txt_gm21_LostFocus();
  // The A-position levels of the basic, limit-state and fatigue grids.
  void Cmd_gm2_Click();
  void Cmd_GenA_Click();
  void Cmd_GenB_Click();
  // Copies the basic H.W.L. and L.W.L. rows to the two ultimate cases.
  void Command1_Click();
  void Cmd_GenGai_Click();

  ui::ControlArray<ui::XqvGrid> Aflg_namiK{"Aflg_namiK"};
  ui::ControlArray<ui::Frame> fra_gm2{"fra_gm2"};
  ui::ControlArray<ui::NumberBox> txt_gm2{"txt_gm2"};
  // lbl_gm2(i) labels txt_gm2(i) for i up to 11, lbl_gm2(12 + k) labels
  // cbo_gm2(k); lbl_gm2(22) shows the crest and base levels.
  ui::ControlArray<ui::Label> lbl_gm2{"lbl_gm2"};
  ui::ControlArray<ui::ComboBox> cbo_gm2{"cbo_gm2"};
  ui::ControlArray<ui::OptionButton> Opt_gm2{"Opt_gm2"};
  std::unique_ptr<ui::PictureBox> img_gm2;
  std::unique_ptr<ui::CommandButton> Cmd_gm2;

  // Sub-tabs 2 and 3.
  ui::ControlArray<ui::XqvGrid> Aflg_namiS{"Aflg_namiS"};
  ui::ControlArray<ui::XqvGrid> Aflg_namiH{"Aflg_namiH"};
  ui::ControlArray<ui::Label> Lbl_Nami{"Lbl_Nami"};
  std::unique_ptr<ui::Label> Lbl_GenA, Lbl_GenB;
  std::unique_ptr<ui::CommandButton> Cmd_GenA, Cmd_GenB, Command1, Cmd_GenGai;
  std::unique_ptr<ui::Frame> fra_gm21;
  std::unique_ptr<ui::Label> Label1;
  std::unique_ptr<ui::NumberBox> txt_gm21;
  std::unique_ptr<ui::PictureBox> img_gm20, img_gm21;

  // Sub-tab 1 "津波諸元".
  std::unique_ptr<TsunamiPage> tsunami;

 private:
  void build_harbour_items();
  void build_fishing_items();
  void build_limit_state_page();
  void build_fatigue_page();
  void show_notes(bool harbour);
  void collect_limit_state_waves();
  // One A-position command on `grid`: rows, cells and list lines as given.
  struct APositionRows;
  void rewrite_a_positions(ui::XqvGrid& grid, const APositionRows& rows);
  std::function<void(const std::string&)> status_tip();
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
