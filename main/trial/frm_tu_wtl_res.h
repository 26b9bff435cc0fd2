// FrmTuWtlRes: the trial result window. The ranked sliding and overturning
// results of every check point for the push and the pull side (each point
// folded to its critical entry on a grey row), the ranked bottom reactions,
// and the buttons for the detail file, the trial report and closing.
#pragma once

#include <memory>
#include <string>

#include "main/datastore/conditions.h"
#include "main/trial/trial_results.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/grids.h"

namespace qdx::trial {

// What the window judges and names the results by: the settings of the run
// that made them (the "CAL" set), or the open document's when that set
// cannot be read.
struct TrialRunView {
  std::string run_base;
  std::string program_folder;
  int point_label_style = 0;
  int partial_factor_method = 0;
  data::SafetyFactorTable safety_factors;
  data::TrialSettings settings;
};

// The run view of the program folder's "CAL" set and the open document.
TrialRunView trial_run_view();

// The two 16 x 15 pictures of ImageList1 on white: 1 a box with a plus sign,
// 2 the same box with a minus sign.
ui::Picture fold_picture(int index);

class FrmTuWtlRes : public ui::Form {
 public:
  FrmTuWtlRes(ui::Form* owner, TrialRunView view);
  ~FrmTuWtlRes() override;
  // subClearTrlRes, subReadTuRes and subSetTrlResGrid.
  void Form_Load();
  void FGrid_Click(int g);
  // A key on the focused grid: Space, Enter and "+" on the sign of a point
  // (the grid's current cell) work as a click there.
  void FGrid_KeyPress(int g, int& key_ascii);
  void Command1_Click();  // "結果詳細ファイルの表示"
  void Command3_Click();  // "帳票作成"
  void Command2_Click();  // "閉じる"

  const TrialResults& results() const { return *results_; }

  ui::ControlArray<ui::Frame> Frame{"Frame"};
  ui::ControlArray<ui::Label> Label{"Label"};
  ui::ControlArray<ui::DisplayGrid> FGrid{"FGrid"};
  ui::ControlArray<ui::DisplayGrid> FGridH{"FGridH"};
  ui::CommandButton Command3;
  ui::CommandButton Command1;
  ui::CommandButton Command2;

 private:
  void setup_grid(ui::DisplayGrid& grid, int rows, const double* widths);
  // Whether the cell holds the sign of a point: a data row of column 0
  // with text.
  bool fold_cell(int g, int row, int col);
  // Folds or unfolds the point whose sign is at the cell; nothing elsewhere.
  void toggle_fold(int g, int row, int col);
  void fill_result_grid(int g);
  void fill_reaction_grid(int s);
  void subSetTrlResGrid();

  TrialRunView view_;
  std::unique_ptr<TrialResults> results_;
  // Why the last reading failed, for the messages.
  TrialReadStatus read_status_ = TrialReadStatus::Missing;
};

// Shows the window modally over `owner` (a fresh reading each time).
void show_FrmTuWtlRes(ui::Form* owner);

}  // namespace qdx::trial
