// frmHarbors "偏心傾斜荷重の検討 - ビショップ法結果入力": the safety factors of
// an outside circular-slip (Bishop) analysis typed per load case of the last
// run. "帳票作成" stores them in "QBTHSK.DAT", completes the eccentric-load
// report with them and keeps the mound and soil values in the document's
// ".SBB"; it writes the input files of the slope-stability program.
// TRL_Mode 1 (from the water-level trial) shows no cases, only the mound and
// soil values, and writes the trial's slope-stability files.
#pragma once

#include <string>

#include "main/eccentric/bishop_cases.h"
#include "main/eccentric/bishop_names.h"
#include "main/eccentric/mdl_hensin.h"
#include "main/eccentric/mound_soil_file.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/number_box.h"
#include "platform/ui/picture_box.h"

namespace qdx::eccentric {

struct ExportOutcome;

inline constexpr int kBishopRows = 24;

class FrmHarbors : public ui::Form {
 public:
  FrmHarbors(ui::Form& owner, std::string program_folder, MdlHensin& shared, int trl_mode);

  void Form_Load();
  void subHyoDispBishop();
  void txtF_GotFocus(int r);
  void txtF_LostFocus(int r);
  void cmnMakePDT_Click();  // "帳票作成"
  void CmdCLIP_Click();
  void cmdClose_Click();  // "終了"
  // The slope-stability exports: one ".TXW" per case in the version of the
  // button (mode 0), the push and pull files of the water-level trial (mode 1).
  void CmdTXW_Click(int index);
  void subMakeBishopTXW(int index);
  void subMakeBishopTrial();
  void subReadSbbFile();
  // False once a message has named the file that could not be written.
  bool subWriteSbbFile();

  const BishopCases& cases() const { return cases_; }
  const BishopNames& names() const { return names_; }
  MoundSoilData mound_soil_values() const;

  const int TRL_Mode;

  // The table's rulings (Line2, Line3, Line4 of each row boundary) are
  // drawn on this surface, behind the rows.
  ui::PictureBox Frame3;
  ui::Frame Frame1, Frame2;
  ui::Label Label3;  // the white strip behind the F column's rows
  ui::ControlArray<ui::Label> lblT{"lblT"}, LblT1{"LblT1"}, lblT2{"lblT2"}, lblT3{"lblT3"};
  ui::ControlArray<ui::TextBox> txtT5{"txtT5"}, txtT6{"txtT6"}, txtT7{"txtT7"}, txtT8{"txtT8"}, txtF{"txtF"};
  ui::ControlArray<ui::Label> lblNote{"lblNote"};
  ui::ControlArray<ui::Label> Lbl_Sbr{"Lbl_Sbr"};
  ui::ControlArray<ui::NumberBox> Txt_Sbr{"Txt_Sbr"};
  ui::CommandButton cmnMakePDT, cmdClose, CmdCLIP;
  ui::ControlArray<ui::CommandButton> CmdTXW{"CmdTXW"};

 private:
  void build_table();
  void build_mound_soil_boxes();
  void build_side_panel();
  void set_reading_order();
  void draw_rulings();
  void draw_separator(int r);
  void show_row(int r, bool partial);
  bool titled() const;
  std::string sbb_path() const;
  std::string export_base() const;
  void show_outcome(const ExportOutcome& outcome);

  std::string program_folder_;
  MdlHensin& shared_;
  BishopCases cases_;
  BishopNames names_;
  // False while no case file has been read whole: nothing may be written back.
  bool cases_read_ = false;
};

}  // namespace qdx::eccentric
