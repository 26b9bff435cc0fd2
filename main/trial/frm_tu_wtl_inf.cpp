/*
 * Builds the axis dialog of the time-history graph: six number boxes in two frames, with the level
 * axis above the time axis, plus a unit choice and one button. Form_Load copies the six public
 * fields into the boxes. The button reads the boxes into a HistoryAxes, checks it with
 * axes_drawable, and only then writes the fields and hides the dialog. The opener therefore sets
 * the fields before Form_Load and reads them back after the dialog closes.
 */
#include "main/trial/frm_tu_wtl_inf.h"

#include "main/app/tab_order.h"
#include "main/trial/history_axes.h"
#include "platform/ui/dialogs.h"

namespace qdx::trial {
namespace {

// Captions of the three rows in each frame; box % 3 picks one, so both frames share them.
const char* const kBoxNames[3] = {"最小値", "最大値", "目盛間隔"};
constexpr int kLevelDecimals = 2, kTimeDecimals = 0;

// Boxes 0 to 2 are the level axis and show two decimals; boxes 3 to 5 are the time axis and show
// none.
int decimals_of(int box) { return box < 3 ? kLevelDecimals : kTimeDecimals; }

}  // namespace

FrmTuWtlInf::FrmTuWtlInf(ui::Form* owner) : ui::Form(owner), Command1(*this, "終了") {
  name = "FrmTuWtlInf";
  set_caption("軸設定");
  set_fixed_dialog(true);
  resize(3150, 4080);
  ui::Frame& level = Frame1.add(0, *this, "水位軸");
  level.move(120, 60, 2775, 1275);
  ui::Frame& time = Frame1.add(1, *this, "時刻軸");
  time.move(120, 1440, 2775, 1935);
  // Boxes 0 to 2 go into the level frame and 3 to 5 into the time frame, each row 330 twips below
  // the last. For example, box 4 has its box at top 270 + 1 * 330 = 600 and its label 30 lower, at
  // 630.
  for (int box = 0; box < 6; ++box) {
    ui::Frame& frame = box < 3 ? level : time;
    const double top = 270 + (box % 3) * 330;
    Label1.add(box, frame, kBoxNames[box % 3]).move(180, top + 30, 1080, 225);
    ui::NumberBox& b = Text1.add(box, frame);
    b.move(1320, top, 1200, 270);
    b.set_alignment(ui::Align::Right);
  }
  // The unit frame sits inside the time frame, just below its third row, which ends at 930 + 270 =
  // 1200.
  ui::Frame& unit = Frame1.add(2, time, "単位");
  unit.move(180, 1230, 2340, 630);
  Option1.add(0, unit, "分").move(240, 300, 900, 240);
  Option1.add(1, unit, "秒").move(1260, 300, 900, 240);
  Command1.name = "Command1";
  Command1.move(1800, 3480, 1095, 375);
  Command1.on_click = [this] { Command1_Click(); };
  // The boxes and the unit from the top down, "終了" last.
  app::set_tab_chain({&Text1(0), &Text1(1), &Text1(2), &Text1(3), &Text1(4), &Text1(5), &Option1(0), &Option1(1),
                      &Command1});
  // Focus selects the whole text so typing replaces it; leaving a box rewrites it with that box's
  // decimals.
  Text1.on(&ui::TextBox::on_got_focus, [this](int i) { Text1(i).select_all(); });
  Text1.on(&ui::TextBox::on_lost_focus,
           [this](int i) { Text1(i).reformat(decimals_of(i), ui::NumberPolicy::WholeNumberOnly); });
}

void FrmTuWtlInf::Form_Load() {
  const double values[6] = {Wmin, Wmax, Wpit, Tmin, Tmax, Tpit};
  for (int box = 0; box < 6; ++box) Text1(box).show_value(values[box], decimals_of(box));
}

void FrmTuWtlInf::Command1_Click() {
  HistoryAxes a;
  a.level_min = Text1(0).value();
  a.level_max = Text1(1).value();
  a.level_step = Text1(2).value();
  a.time_min = Text1(3).value();
  a.time_max = Text1(4).value();
  a.time_step = Text1(5).value();
  // All six values must pass before any is stored, so a refused entry leaves the fields and the
  // open dialog as they were.
  if (!axes_drawable(a)) {
    ui::msg_box("目盛間隔は0より大きく、最大値は最小値より大きくして下さい。", ui::Buttons::OK,
                ui::Icon::Exclamation, "軸設定");
    return;
  }
  Wmin = a.level_min;
  Wmax = a.level_max;
  Wpit = a.level_step;
  Tmin = a.time_min;
  Tmax = a.time_max;
  Tpit = a.time_step;
  hide();
}

}  // namespace qdx::trial
