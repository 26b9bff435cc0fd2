// frmSettle: the results summary window. The engineer pages through the
// checks of the last run by water level (tide tabs), pair of load cases
// (page tabs) and ground section (section tabs), types the slip factors and
// the row captions, and on "終 了" gets the save file, the summary report
// and the summary table.
#pragma once

#include <array>
#include <string>

#include "main/summary/summary_page.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/number_box.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/tab_container.h"
#include "shared/report_numbers.h"

namespace qdx::summary {

inline constexpr int kPageSlots = 3;  // pages of one water level

class FrmSettle : public ui::Form {
 public:
  // `summary` outlives the window: it is the program's summary table.
  FrmSettle(ui::Form& owner, std::string program_folder, Summary& summary, ReportNumberTable report_numbers);

  // Reads the result files and builds the tabs; false (after the message)
  // when the results cannot be read: the window must then not be shown.
  bool Form_Load();

  void subTabSet();
  void subPageTabSet();
  void subGamenSet();
  void Tbs1_Click();
  void Tbs2_Click();
  void Tbs3_Click();
  void VsbK_Change();
  void VsbT_Change();
  void cmnClose_Click();
  void Command1_Click();

  void subEntrySet();
  void subEntryGet();
  void value_LostFocus(int column, int row);

  void subVisibleSet();
  void subKentoDisp(int first);
  void subKentoRowDisp(int point, int first);
  void subKentoRowClear(int point, int first);
  void subShijiDisp();
  void subHensinDisp();

  // The page shown by a page tab of a water level, -1 when there is none.
  int PageOfSlot(int slot, int tide) const { return page_of_slot_[static_cast<size_t>(tide)][static_cast<size_t>(slot)]; }
  int CurTide = 3, CurPageSlot = 0, CurSection = 0, ScrollTop = 0;
  std::array<std::string, kLoadPatterns> PatternName;

  ui::TabContainer Tbs1, Tbs2, Tbs3;
  ui::Frame Frame1;
  ui::PictureBox table;  // the rulings, behind the labels and boxes
  ui::ControlArray<ui::Label> Lbl{"Lbl"};
  ui::ControlArray<ui::Label> LblKK{"LblKK"}, LblKT{"LblKT"};
  ui::ControlArray<ui::Label> LblLKL{"LblLKL"}, LblLKR{"LblLKR"}, LblLKSign{"LblLKSign"}, LblRKL{"LblRKL"},
      LblRKR{"LblRKR"}, LblRKSign{"LblRKSign"};
  ui::ControlArray<ui::Label> LblLTL{"LblLTL"}, LblLTR{"LblLTR"}, LblLTSign{"LblLTSign"}, LblRTL{"LblRTL"},
      LblRTR{"LblRTR"}, LblRTSign{"LblRTSign"};
  ui::ControlArray<ui::Label> LblL{"LblL"}, LblR{"LblR"};
  ui::ControlArray<ui::Label> LblLSL{"LblLSL"}, LblLSR{"LblLSR"}, LblLSSign{"LblLSSign"}, LblRSL{"LblRSL"},
      LblRSR{"LblRSR"}, LblRSSign{"LblRSSign"};
  ui::ControlArray<ui::Label> LblLLSign{"LblLLSign"}, LblRLSign{"LblRLSign"};
  ui::ControlArray<ui::TextBox> TxtC{"TxtC"};
  ui::ControlArray<ui::NumberBox> TxtLLL{"TxtLLL"}, TxtLLR{"TxtLLR"}, TxtRLL{"TxtRLL"}, TxtRLR{"TxtRLR"};
  ui::ScrollBar VsbK, VsbT;
  ui::CommandButton cmnClose, Command1;

 private:
  void build_table();
  void build_points(int group);
  void build_bearing_row(int r, int column);
  void build_slip_row(int r);
  void draw_rulings();
  void fill_headings(int first_name);
  void bearing_column(int column);
  bool has_page() const { return PageOfSlot(CurPageSlot, CurTide) >= 0; }
  SummaryPage& shown() { return sm_.page(PageOfSlot(CurPageSlot, CurTide), CurSection); }
  ui::NumberBox& value_box(int column, int row, bool required);
  bool write_outputs();

  std::string program_folder_;
  Summary& sm_;
  ReportNumberTable report_numbers_;
  std::array<std::array<int, kPageSlots>, kTideSlots> page_of_slot_{};
  std::array<double, kTideSlots> TideTabLevel{};
  bool building_tabs_ = false;  // tabs set by code store and show nothing
};

// Loads the window over `owner` and shows it modally when it could read the
// results; it is unloaded when it returns.
void show_frmSettle(ui::Form& owner, const std::string& program_folder, Summary& summary,
                    const ReportNumberTable& report_numbers);

// "+" before a level of 0 or more, nothing before a negative one.
std::string funPlusSign(double value);
// ">", "=" or "<": the two values compared exactly as stored.
std::string funSign(double a, double b);

}  // namespace qdx::summary
