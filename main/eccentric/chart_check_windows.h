// frmGraph1 and frmGraph2: the chart check windows. The case of the row the
// chart-method window last focused is drawn as its point over the chart
// (frmGraph1) or the two charts (frmGraph2) its N was read from, so that
// the engineer can check the reading by eye. They only read mdlHensin.
#pragma once

#include <array>
#include <string>

#include "main/eccentric/mdl_hensin.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"

namespace qdx::eccentric {

// Title 1: the name of water-level slot `tide` (0..2), any other value
// giving slot 3. Title 2: the fixed text of the load pattern.
std::string graph_tide_title(const std::array<std::string, 4>& tide_names, int tide);
std::string graph_pattern_title(int pattern);

// Draws chart `chart` (0..3) of the charts with the row's point on the
// picture, in chart units: |ε| 0..100 across, tanθ 0..80 upwards.
void draw_chart_picture(ui::PictureBox& pic, const BearingCharts& charts, int chart, const FishingPortResult& row);

// What both windows share: the back surface with the rulings and labels,
// the two titles, the "終了" button and the kept position.
class ChartCheckWindow : public ui::Form {
 public:
  struct Place {
    float& top;
    float& left;
    bool& shown_before;
  };

  // Places the window (centred the first time in a run, else where it was
  // left) and sets the titles.
  void Form_Load();
  void subGraphTitle();
  // Stores the position; runs once, whether the window was closed by its
  // close box or hidden by "終了" and then unloaded by its opener.
  void Form_Unload();

  ui::PictureBox back;
  ui::Label lblTitle1, lblTitle2;
  ui::ControlArray<ui::Label> lblCaption{"lblCaption"}, lblValue{"lblValue"};
  ui::ControlArray<ui::Label> lblTick{"lblTick"};  // the axis numbers and titles
  ui::CommandButton cmnClose;

 protected:
  ChartCheckWindow(ui::Form& owner, MdlHensin& shared, std::array<std::string, 4> tide_names, Place place,
                   const std::string& caption, double width, double height);
  ui::Label& tick(double left, double top, double width, double height, const std::string& text);
  ui::Label& axis_title(double left, double top, double width, const std::string& text);
  void table_row(int i, double caption_left, double caption_width, double value_left, double value_width,
                 double top, const std::string& caption);
  void set_value(int i, double v, int decimals);

  MdlHensin& shared_;
  const FishingPortResult& row() const { return shared_.results[static_cast<size_t>(shared_.SelectedRow)]; }

 private:
  std::array<std::string, 4> tide_names_;
  Place place_;
  bool unloaded_ = false;
};

class FrmGraph1 : public ChartCheckWindow {
 public:
  FrmGraph1(ui::Form& owner, MdlHensin& shared, std::array<std::string, 4> tide_names);
  void pic1_Paint();
  ui::PictureBox pic1;
};

class FrmGraph2 : public ChartCheckWindow {
 public:
  FrmGraph2(ui::Form& owner, MdlHensin& shared, std::array<std::string, 4> tide_names);
  void pic1_Paint();
  ui::ControlArray<ui::PictureBox> pic1{"pic1"};
  // The line under the charts that says how N came from them: interpolated
  // between them, or extrapolated beyond them (and floored at 0), as the
  // report says it.
  ui::Label lblReading;
};

}  // namespace qdx::eccentric
