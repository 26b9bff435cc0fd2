// FrmFU "ケーソン浮遊時安定計算": one caisson of the section floated before it
// is sunk. The engineer picks the caisson, types the filling, mat, allowance
// and load values, and gets the states before and after filling with their
// judgements, the report with its figures and the side files ".KFD" and
// ".KFU". The inputs are shared by every caisson of the list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "main/floating/floating_input.h"
#include "main/floating/floating_state.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/number_box.h"

namespace qdx::floating {

inline constexpr int kInputBoxes = 20;
inline constexpr int kResultValues = 12;
inline constexpr int kJudgements = 3;

class FrmFU : public ui::Form {
 public:
  // `program_folder`: where the report and its figures are written, and the
  // side files of an untitled document.
  FrmFU(ui::Form* owner, std::string program_folder);

  void Form_Load();
  void cmdFU_Click(int index);  // 0 "<", 1 ">"
  void Command1_Click();        // "計   算"
  void Command2_Click();        // "戻   る"

  ui::Frame Frame1, Frame2, Frame3, Frame4, Frame5, Frame6;
  ui::ControlArray<ui::CommandButton> cmdFU{"cmdFU"};
  ui::Label Label1, Label2, Label3;
  ui::ControlArray<ui::NumberBox> Txt_Inp{"Txt_Inp"};
  ui::ControlArray<ui::Label> Lbl_Inp{"Lbl_Inp"};
  ui::ControlArray<ui::OptionButton> Opt_Mat{"Opt_Mat"};
  ui::ControlArray<ui::Label> Lbl_Head{"Lbl_Head"};
  ui::ControlArray<ui::Label> Lbl_KekOrg{"Lbl_KekOrg"}, Lbl_HanOrg{"Lbl_HanOrg"};
  ui::ControlArray<ui::Label> Lbl_Kek{"Lbl_Kek"}, Lbl_Han{"Lbl_Han"};
  ui::CommandButton Command1, Command2;

  // The block slots of the caissons, their asymmetric marks and the
  // position of the caisson shown.
  const std::vector<int16_t>& caissons() const { return slots_; }
  bool asymmetric(int position) const { return asymmetric_[static_cast<size_t>(position)]; }
  int position() const { return position_; }

 private:
  void build_inputs();
  void build_results();
  void show_inputs(const FloatingInput& in);
  FloatingInput collect_input() const;
  void subChkKesonHitaisyo();
  void subDispKeson();
  void clear_results();
  void show_states(FloatingOutcome outcome, const FloatingResult& before, const FloatingResult& after,
                   const FloatingInput& in);
  void mark_off_centre_load(const FloatingInput& in);
  std::string side_file(const char* extension) const;
  bool titled() const;

  std::string program_folder_;
  std::vector<int16_t> slots_;
  std::vector<bool> asymmetric_;
  int position_ = 0;
};

// One row of the result area: the values of a state and its judgements.
void subDispFuyuKekka(const FloatingResult& r, ui::ControlArray<ui::Label>& values,
                      ui::ControlArray<ui::Label>& judgements, double required_gm, double freeboard_allowance,
                      double installation_allowance, double mound_depth);

void show_FrmFU(ui::Form* owner, const std::string& program_folder);

}  // namespace qdx::floating
