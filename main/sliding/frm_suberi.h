// frmSuberi "直線すべりの検討": for every load case of the last run, the wall
// sliding with a wedge of the rubble mound along one straight plane. Its
// inputs live in the document's ".SBL" side file; it writes the report,
// its figures and "QBTSBL.DAT" and hands nothing back to the document.
#pragma once

#include <string>
#include <vector>

#include "main/sliding/suberi_cases.h"
#include "main/sliding/suberi_data.h"
#include "main/sliding/suberi_side_file.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/grids.h"
#include "platform/ui/number_box.h"

namespace qdx::sliding {

class FrmSuberi : public ui::Form {
 public:
  // `program_folder`: where "QBTHSK.DAT" is read and the reports and
  // "QBTSBL.DAT" are written.
  FrmSuberi(ui::Form* owner, std::string program_folder);

  void Form_Load();
  void Command2_Click();  // "計  算"
  void Command1_Click();  // "終  了"

  ui::XqvGrid XQVGrd;
  ui::ControlArray<ui::NumberBox> Txt_Sbr{"Txt_Sbr"};
  ui::ControlArray<ui::Label> Lbl_Sbr{"Lbl_Sbr"};
  ui::ControlArray<ui::OptionButton> Opt_Sbr{"Opt_Sbr"};
  ui::ControlArray<ui::Label> Label1{"Label1"};
  ui::CommandButton Command2, Command1;

  const std::vector<SuberiCase>& cases() const { return cases_.cases; }
  const std::vector<SuberiResult>& results() const { return results_; }

 private:
  void build_boxes();
  void set_tab_order();
  void build_grid();
  void show_boxes(const SuberiBoxValues& v);
  SuberiBoxValues box_values() const;
  SuberiInput suberi_input() const;
  void subSetSuberiGrid();
  void set_result_cells(int row, const SuberiResult& r);
  // One message listing the cases the calculation could not resolve.
  void report_cases_without_result();
  std::string side_file_path() const;
  bool titled() const;
  // Writes the report, the bundle, the side file and "QBTSBL.DAT" in that
  // order; a file that cannot be written is named and stops the rest.
  void write_files(const SuberiInput& in);

  std::string program_folder_;
  SuberiCases cases_;
  std::vector<SuberiResult> results_;
  std::array<std::string, 4> tide_names_;
};

void show_frmSuberi(ui::Form* owner, const std::string& program_folder);

}  // namespace qdx::sliding
