// Form1: the main window. Eight input screens tab_gm(0..7), one shown at a
// time and switched by the option bar opt_menu and the "データ入力(&I)"
// menu; the section picture pic_gm with its scroll bars for screens 3 to 5;
// the menu bar, the toolbar and the two-panel status bar. The screens'
// contents are built by their subsystems on the pages given here.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "main/app/recent_files.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/settings.h"
#include "platform/ui/tab_container.h"

namespace qdx::app {

// Commands of the menus and the toolbar that later parts of the program
// install (document commands, runs, results, studies). Unset ones do nothing.
struct MainCommands {
  std::function<void()> save_Click, add_save_Click, mnuFileOpenMHMBLK_Click, mnuFileBlkXY_Click;
  std::function<void()> printout_Click, sakusei_Click, kekka_Click, mnuCalWTrial_Click, mnuCalWTrialDisp_Click;
  std::function<void()> mnuDataMov_Click, MnuFuyuji_Click, henshin_Click, henshin_OLD_Click, mnuSuberi_Click;
  std::function<void()> matome_Click, mnuCalL_Click;
};

class Form1 : public ui::Form {
 public:
  static constexpr int kScreens = 8;
  // The window opens 800 x 615 pixels large, the size its screens were laid
  // out for; a larger window gives the pages of its screens room, which
  // their grids and the frames that hold them take (Control::follow_room).
  static constexpr double kOpeningWidth = 800 * 15, kOpeningHeight = 615 * 15;

  Form1(const std::string& program_folder, ui::SettingsStore& settings);
  ~Form1() override;

  // The load steps of the window (start-up of the first document).
  void Form_Load();

  // ---- screens ----
  void opt_menu_Click(int index);
  void tab_gm_Click(int index, int previous);
  void inp_menu_Click(int index);
  void Toolbar1_ButtonClick(int button);
  void Form_Resize();
  void Form_Activate();
  // Collects screen `screen` (0..7), or every screen (-1), into DesignData.
  void subGetGamen(int screen);
  // Shows DesignData on every screen.
  void show_all_screens();
  // The page of sub-tab `sub` of screen `screen`. Screen 1 has the section
  // list on sub-tab 0 and one soil page (soil_page) that moves onto the open
  // section sub-tab.
  ui::Frame& page(int screen, int sub);
  int page_count(int screen) const;
  void set_caption_title(const std::string& title);  // caption base + " - " + title

  // ---- document ----
  // New document: mode 0 from the menu (with the save check), -1 at start.
  void subFileNew(int mode);
  // Opens a document; from_list: the path comes from the recent-file list.
  void subFileOpen(const std::string& path, bool from_list);
  // Save (mode 0) and Save As (mode -1).
  void subFileSave(int mode);
  // The quay-wall import of the File menu.
  void mnuFileOpenMHMBLK_Click();
  // The save check: 1 go on, 2 cancelled (also when the save failed).
  int funSaveKakunin();
  // The Save As dialog with the path limit; empty when cancelled.
  std::string funSaveAsDlg();

  // ---- calculation run, results, printing and studies ----
  void sakusei_Click();
  void kekka_Click();
  void printout_Click();
  void MnuFuyuji_Click();
  void henshin_Click();
  void henshin_OLD_Click();
  void mnuSuberi_Click();
  void matome_Click();
  void mnuCalL_Click();
  void mnuDataMov_Click();
  void mnuFileBlkXY_Click();
  // The preparation both engine runs share, in two steps so that the trial
  // can keep its backups in between. The checks: the program folder becomes
  // current, every screen is collected, the input checks, the save check
  // and an engine to run; false (with the message shown) to stop.
  bool funRunChecks(const char* title);
  // The run files: "DT_PATH", the "CAL" set and the previous run's outputs
  // deleted; false (with the message shown) to stop.
  bool funWriteRunFiles(const char* title);
  // The input checks before a run: 1 do not start, 0 start.
  int funInpDtChk();
  // Limits of the waits for the engine and the report viewer (a person may
  // keep the viewer open for a long time).
  int engine_timeout_ms = 60 * 60 * 1000;
  int viewer_timeout_ms = 8 * 60 * 60 * 1000;
  // Tests: called after each progress line of the engine.
  std::function<void(class ProgressWindow&)> on_engine_progress;

  // ---- recent files and help ----
  RecentFiles& recent() { return *recent_; }
  void mnuRecentFile_Click(int index);
  void mnuFileRecentClear_Click();
  void mnuHelpNewver_Click();
  void Form_Unload();
  void help_Click();
  void helpB_Click();
  void ver_Click();
  void mnuHelpRevrec_Click();
  void mnuHelpUpdate_Click();
  void mnuOpt_Click();
  // Where the program ends (the updater's exit code 3); tests replace it.
  std::function<void(int code)> end_program;

  // ---- controls other subsystems use ----
  ui::Toolbar Toolbar1;
  ui::Frame menu_frame;  // the screen bar ("menu")
  ui::ControlArray<ui::OptionButton> opt_menu{"opt_menu"};
  ui::ControlArray<ui::TabContainer> tab_gm{"tab_gm"};
  ui::Frame soil_page;   // shared soil-constant page of screen 1
  ui::ScrollBar vsb_gm, hsb_gm;
  ui::PictureBox pic_gm;
  ui::StatusBar stv_gm;
  ui::ControlArray<ui::CheckBox> chk_gm1{"chk_gm1"};
  ui::ControlArray<ui::Frame> fra_gm9{"fra_gm9"};
  ui::ControlArray<ui::OptionButton> opt_mgm12{"opt_mgm12"};
  ui::ControlArray<ui::OptionButton> opt_gm12{"opt_gm12"};
  std::unique_ptr<ui::Frame> block_type_frame;  // "ブロックタイプ"
  std::unique_ptr<ui::Frame> edit_mode_frame;
  std::unique_ptr<ui::CommandButton> cmd_gm12;
  ui::ControlArray<ui::OptionButton> opt_SP{"opt_SP"};
  ui::ControlArray<ui::CommandButton> cmd_SP{"cmd_SP"};
  std::unique_ptr<ui::CommandButton> Cmd_TuTrlBsp;
  std::unique_ptr<ui::Frame> fra_uplift;    // "揚圧力の低減 （波圧時）"
  std::unique_ptr<ui::Frame> fra_division;  // "任意形状ブロック分割方向"
  // "アンカー張力の考慮" of the check-point screen: the design-conditions
  // screen enables it, the check-point screen places, shows and fills it.
  std::unique_ptr<ui::Frame> Fra_TblKnt;

  // Menu entries by their names (mnuRecentFile and the others).
  ui::MenuItem& menu(const std::string& name, int index = -1);
  ui::MenuItem* PopEditBlk = nullptr;
  ui::MenuItem* PopKnt = nullptr;

  MainCommands commands;

  // ---- window state ----
  int tab_no = 0;
  int ground_tab = 0;  // open sub-tab of screen 1 (0 list, 1..5 sections A..E)
  int ed_mode = 0, kt_mode = 0, kt_mode2 = 0, sn_mode = 0, bs_mode = 0;

  // Keeps an object of a subsystem (its controls, its window state) for the
  // life of the window. Kept objects go before any control of the window, the
  // last kept first, so that nothing outlives the pages it sits on.
  template <class T>
  T& own(std::unique_ptr<T> object) {
    T& kept = *object;
    owned_.keep(std::shared_ptr<void>(std::move(object)));
    return kept;
  }

 private:
  class OwnedObjects {
   public:
    OwnedObjects() = default;
    OwnedObjects(const OwnedObjects&) = delete;
    OwnedObjects& operator=(const OwnedObjects&) = delete;
    ~OwnedObjects() {
      while (!items_.empty()) items_.pop_back();
    }
    void keep(std::shared_ptr<void> item) { items_.push_back(std::move(item)); }

   private:
    std::vector<std::shared_ptr<void>> items_;
  };

  void build_menus();
  void build_toolbar();
  void build_screens();
  void disable_all_pages();
  void enable_open_page(int screen);
  void place_soil_page(int sub);
  void install_commands();
  void enter_program_folder();
  bool eccentric_results_present();

  std::string program_folder_;
  ui::SettingsStore& settings_;
  std::vector<std::vector<std::unique_ptr<ui::Frame>>> pages_;
  std::unique_ptr<RecentFiles> recent_;
  // Last member: destroyed first.
  OwnedObjects owned_;
};

}  // namespace qdx::app
