// frmFishingPort: the chart method's window. One row per load case of the
// last run: tanθ, |ε|, the φ and N the engineer may type, and F; the
// rulings of the table are drawn on a picture surface behind the cells.
#pragma once

#include <array>
#include <string>

#include "main/eccentric/fishing_port_calculation.h"
#include "main/eccentric/hskkj_report.h"
#include "main/eccentric/mdl_hensin.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"

namespace qdx::eccentric {

inline constexpr int kTableRows = 24;

// What the window takes from the document.
struct FishingPortNames {
  std::array<std::string, 4> tide_name;
  std::array<std::string, 3> case_name;                  // by situation
  std::array<std::array<std::string, 2>, 3> direction;  // by situation and direction
  HskkjNames report;  // the report's headings
};

class FishingPortWindow : public ui::Form {
 public:
  FishingPortWindow(ui::Form& owner, std::string program_folder, MdlHensin& shared, FishingPortNames names,
                    data::RoundingSettings rounding, double gamma);

  // Reads the cases, loads the charts when needed and computes every case;
  // false (after the message) when the window must not be shown.
  bool Form_Load();
  void subHyoDispGyoko();
  void txtFai_GotFocus(int r);
  void txtFai_LostFocus(int r);
  void txtN_GotFocus(int r);
  void txtN_LostFocus(int r);
  void cmdG_Click();
  void cmnMakePDT_Click();

  const FishingPortCases& cases() const { return cases_; }

  ui::PictureBox table;  // the rulings, behind the cells
  ui::ControlArray<ui::Label> lblT{"lblT"}, LblT1{"LblT1"}, lblT2{"lblT2"}, lblT3{"lblT3"}, lblT5{"lblT5"},
      lblT6{"lblT6"}, lblF{"lblF"};
  ui::ControlArray<ui::TextBox> txtFai{"txtFai"}, txtN{"txtN"};
  ui::CommandButton cmdG, cmnMakePDT, cmdClose;

 private:
  void build_table();
  void set_reading_order();
  void draw_rulings();
  void subGyoSaikeisan(int b, int r, bool typed_n);
  ChartMethodInputs inputs() { return {shared_.charts, rounding_, gamma_}; }

  std::string program_folder_;
  MdlHensin& shared_;
  FishingPortNames names_;
  data::RoundingSettings rounding_;
  double gamma_;
  FishingPortCases cases_;
  double PhiAtFocus = 0;
};

}  // namespace qdx::eccentric
