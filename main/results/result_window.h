// frmDispResult: the modal window of the last calculation's stability
// results. One page per water level (TideLevel slot), six case buttons per
// page, the check-point grid grd1, the wall-bottom grid Grd3 and the
// bearing grid grd2, two check boxes that switch grd1 to the provisional-
// backfill or the cellular pull-out results. It reads "QBTRES.DAT" once when
// it loads and changes nothing.
#pragma once

#include <array>
#include <string>

#include "main/results/result_file.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/grids.h"
#include "platform/ui/tab_container.h"
#include "shared/codes.h"

namespace qdx::results {

// What the window shows besides the result file: the page captions and the
// naming of the check points.
struct ResultWindowData {
  std::array<std::string, kTideSlots> tide_name;
  int point_label_style = 0;  // 0 "a", "b", ...; otherwise "Sec.1", "Sec.2", ...
};

class ResultWindow : public ui::Form {
 public:
  ResultWindow(ui::Form& owner, std::string program_folder, ResultWindowData data);

  // Reads the result file and builds the pages; false (after the message)
  // when the file is missing or unreadable: the window is then hidden and
  // must not be shown.
  bool Form_Load();
  void Form_Activate();

  void subGamenHaiti(int page);
  void subCaseBtnInit();
  void subCaseSel(int page, int pattern);
  void subCaseTitle(int page, int pattern);
  void subCaseBold(int page, int pattern);
  void subChkEnable(int page, int pattern);
  void subGridSet(int page, int pattern);
  void Chk_Zan_Click(int page);
  void Chk_Snk_Click(int page);
  void cmdClose_Click();

  const ResultFile& model() const { return model_; }
  // The block number of a page's case, -1 when the file holds none.
  int case_index(int page, int pattern) const { return case_index_[page][pattern]; }
  int current_pattern(int page) const { return current_pattern_[page]; }
  // How many times the grids of a page were filled (each case choice and
  // each check-box action fills them once).
  int grid_fills(int page) const { return grid_fills_[page]; }

  ui::TabContainer tabs;
  ui::ControlArray<ui::DisplayGrid> grd1{"grd1"}, Grd3{"Grd3"}, grd2{"grd2"};
  ui::ControlArray<ui::CommandButton> cmdYama{"cmdYama"}, cmdTani{"cmdTani"}, cmdSoto{"cmdSoto"},
      cmdUti{"cmdUti"}, cmdOsi{"cmdOsi"}, cmdHiki{"cmdHiki"};
  ui::ControlArray<ui::CheckBox> Chk_Zan{"Chk_Zan"}, Chk_Snk{"Chk_Snk"};
  ui::ControlArray<ui::Label> Lbl_Ank{"Lbl_Ank"}, lblT{"lblT"}, lblTT{"lblTT"};
  ui::CommandButton cmdClose;

  // The case button of a pattern on a page.
  ui::CommandButton& case_button(int page, int pattern);

 private:
  void build_page(int page);
  void set_page_order(int page, bool partial_factor);
  void fill_points(int page, int block);
  void fill_base(int page, int block);
  void fill_ground(int page, int block);

  std::string program_folder_;
  ResultWindowData data_;
  ResultFile model_;
  std::array<std::array<int, kLoadPatterns>, kTideSlots> case_index_{};
  std::array<int, kTideSlots> current_pattern_{};
  std::array<int, kTideSlots> grid_fills_{};
  bool switching_boxes_ = false;  // a box set by code refills nothing
};

// Loads the window with `owner` and shows it modally when it could read its
// file; it is unloaded when it returns.
void show_result_window(ui::Form& owner, const std::string& program_folder, const ResultWindowData& data);

}  // namespace qdx::results
