// FrmTuWtl: the time-history window. The front level, the back level and
// their difference against time, with the crest line, the trial's
// calculation window, the extremes and the ten largest push and pull
// differences. "終了" stores the calculation window and saves the graph as
// "TSUWTL.BMP" for the trial report.
#pragma once

#include <array>

#include "main/trial/history_axes.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/number_box.h"
#include "platform/ui/picture_box.h"

namespace qdx::trial {

class FrmTuWtl : public ui::Form {
 public:
  explicit FrmTuWtl(ui::Form* owner);
  // The opening sequence: axes from the samples, the panel and the lists,
  // the stored calculation window, the caption, the graph.
  void Form_Load();
  // Draws the graph, saves it as "TSUWTL.BMP" in the program folder and
  // records it for the trial report; false (with a message naming the
  // file, the record left as it was) when the file cannot be written.
  bool MakeTuWtlBMP();
  void CmdEnd_Click();    // "終了"
  void Command1_Click();  // "軸設定"
  void Check1_Click(int k);
  void Form_Resize();
  // Draws the graph (subDrawWtl) when drawing is allowed.
  void draw_graph();

  const HistoryAxes& axes() const { return axes_; }
  // True once "終了" stored the window (tests).
  bool stored() const { return stored_; }

  ui::PictureBox Picture2;
  ui::PictureBox Picture1;
  ui::Frame Frame2;
  ui::ControlArray<ui::CheckBox> Check1{"Check1"};
  ui::ControlArray<ui::Label> Line1{"Line1"};
  ui::CommandButton Command1;
  ui::Label Label3;
  ui::Frame Frame1;
  ui::ControlArray<ui::Label> Label1{"Label1"};
  ui::ControlArray<ui::NumberBox> Text1{"Text1"};
  ui::CommandButton CmdEnd;
  ui::Frame Frame3;
  ui::ControlArray<ui::TextBox> Text3{"Text3"};
  ui::ControlArray<ui::Label> Label2{"Label2"};

 private:
  void set_scales();
  void draw_grid_and_labels();
  void draw_series(int k);
  void draw_window_and_crest();
  void Picture1_MouseMove(double x, double y);

  HistoryAxes axes_;
  double start_time_ = 0, end_time_ = 0;
  std::array<bool, 3> shown_{true, true, true};
  bool drawing_allowed_ = false;
  bool stored_ = false;
};

// Shows the window modally over `owner`.
void show_FrmTuWtl(ui::Form* owner);

// The graph bitmap for the trial report, made by a loaded, hidden window at
// its initial layout; false when it could not be written.
bool make_history_bitmap(ui::Form* owner);

}  // namespace qdx::trial
