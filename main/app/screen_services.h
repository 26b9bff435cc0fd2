// The calls the main window makes into the screens of the other
// subsystems: show a screen from DesignData, collect it back, and the
// section view's services. Each subsystem installs its own procedures when
// its screen is built; until then they do nothing, so the frame runs with
// empty placeholder pages.
#pragma once

#include <functional>
#include <string>

namespace qdx::data {
struct DesignData;
class MessageSink;
}

namespace qdx::app {

struct ScreenServices {
  // Design conditions (screen 0) and ground conditions (screen 1).
  std::function<void()> subDispSekkei, subGetSekkei;
  // Shows the crown level (wave_top_level) the wall-composition screen
  // picked in the design-conditions screen's box.
  std::function<void()> show_crown_level;
  std::function<void()> subDispDanmen, subGetDanmen;
  std::function<void(int section)> subDispJiban, subGetJiban;
  std::function<void(int sub_tab)> subJibanFrame;
  // Other external forces (screen 2).
  std::function<void()> subDispGairyoku, subGetGairyoku;
  // Check points (screen 4) and the section view (screens 3 to 5).
  std::function<void()> subDispKentou, subGetKentou;
  std::function<void(int sub_tab)> subKentouTab;
  std::function<void()> subSetPicRange, pic_gm_Paint, subBlkModeChk;
  std::function<void(int index)> opt_SP_GotFocus;
  std::function<void()> zentai_Click, kakudai1_Click, syukusyou1_Click;
  // The block editor of a BlockType, shown modally on the section view's
  // current block: it registers a new block while "登録" is the chosen edit
  // option and edits the block in that slot otherwise.
  std::function<void(int block_type)> show_block_editor;
  // Waves (screen 6): also the upper-slope formula that decides whether
  // screen 4 shows its sub-tab "斜面部".
  std::function<void()> subDispNami, subGetNami;
  std::function<int()> upper_slope_formula;
  // The wave grids, common-items frame and pictures of a design standard
  // (0 harbour, 1 fishing port); the tsunami sub-screen's case box
  // Chk_gm2(index) set to `value`; the intensity editor (HtSw 0 waves,
  // 1 tsunami), shown modally.
  std::function<void(int standard)> subSetNamiGrid;
  std::function<void(int index, int value)> set_tsunami_switch_box;
  std::function<void(int HtSw)> FrmInpHatT;
  std::function<void(int gai_mode)> FrmGenGai;  // other forces of the limit states (0) or the trial
  // Trial (screen 7).
  std::function<void()> subDispTrial, subGetTrial;
  // Shape catalogue folder ("SHDTPATH").
  std::function<void()> subReadShdtPath, subWriteShdtPath;
  // Windows of other subsystems opened from the menus.
  std::function<void()> close_form2;
  // Modal windows of the results and studies; each loads, shows itself
  // modally and is unloaded when it returns. frmHarbors gets its TRL_Mode.
  std::function<void()> frmDispResult, FrmFU, frmFishingPort, frmSuberi, frmSettle, FrmCalL, FrmMovXY;
  std::function<void(int trl_mode)> frmHarbors;
  // The block outline as a drawing through the DXF converter.
  std::function<void()> subExportBlkDxf;
  // The quay-wall import: reads the block table of `path` into `data`
  // (already reset); false when it failed. Its notices go to `messages`.
  std::function<bool(data::DesignData& data, const std::string& path, data::MessageSink& messages)>
      subImportQuayBlk;

  // Runs `f` when installed.
  static void call(const std::function<void()>& f) {
    if (f) f();
  }
  template <class A>
  static void call(const std::function<void(A)>& f, A a) {
    if (f) f(a);
  }
  template <class A, class B>
  static void call(const std::function<void(A, B)>& f, A a, B b) {
    if (f) f(a, b);
  }
};

ScreenServices& screen_services();
// Its short name in the main window's commands.
inline ScreenServices& sv() { return screen_services(); }

}  // namespace qdx::app
