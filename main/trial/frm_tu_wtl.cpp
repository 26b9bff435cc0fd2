#include "main/trial/frm_tu_wtl.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "main/app/program_state.h"
#include "main/app/tab_order.h"
#include "main/datastore/design_data.h"
#include "main/datastore/fixed_width_text.h"
#include "main/trial/frm_tu_wtl_inf.h"
#include "main/trial/history_info.h"
#include "platform/fs/program_folder.h"
#include "platform/text/number_text.h"
#include "platform/ui/dialogs.h"

namespace qdx::trial {
namespace {

constexpr double kTwipsPerPixel = 15;
// The plot area's offsets in the frame and the frame's right and bottom
// margins, in twips. The bottom margin holds the two lines of time labels
// and the band below the graph the seven lines of the extremes panel, in
// the line height of the Gothic face the platform has (taller than the
// 12 pixels the classic layout counted on).
constexpr double kPlotLeft = 480, kPlotTop = 360, kFrameMargin = 480, kFrameBottom = 720;
constexpr double kListBand = 720;  // added to the height of the band below the graph
constexpr double kMinWidth = 11475, kMinHeight = 6525 + kListBand;
constexpr double kDefaultLevelStep = 2.0, kDefaultTimeStep = 1800;
const char* const kBitmapName = "TSUWTL.BMP";

const char* const kSeriesName[3] = {"前面水位", "背面水位", "水位差"};
const int kSeriesColour[3] = {9, 12, 10};
const ui::Color kFrameBack = ui::rgb(224, 224, 224);
const ui::Color kLevelGrid = ui::rgb(220, 220, 220);
const ui::Color kTimeGrid = ui::rgb(191, 191, 191);
const ui::Font kGraphFont{"ＭＳ ゴシック", 9};

data::DesignData& dd() { return data::design_data(); }

// Format "0".
std::string whole(double v) { return data::funStrNum(v, 0, 0, 0, 0); }
// The general number form: shortest decimal, a blank before a value that
// is not negative.
std::string general(double v) { return (v >= 0 ? " " : "") + text::format_real(v); }

double series_value(const data::TimeHistory& h, int k, size_t i) {
  if (k == 0) return h.front_level[i];
  if (k == 1) return h.back_level[i];
  return h.front_level[i] - h.back_level[i];
}

}  // namespace

FrmTuWtl::FrmTuWtl(ui::Form* owner)
    : ui::Form(owner),
      Picture2(*this),
      Picture1(static_cast<ui::Container&>(Picture2)),
      Frame2(*this, "表示"),
      Command1(*this, "軸設定"),
      Label3(*this),
      Frame1(*this, "計算時間"),
      CmdEnd(*this, "終了"),
      Frame3(*this) {
  name = "FrmTuWtl";
  set_caption("FrmTuWtl");
  Picture2.name = "Picture2";
  Picture1.name = "Picture1";
  Picture2.move(180, 180, 11385, 5790);
  Picture1.move(kPlotLeft, kPlotTop, 10425, 5790 - kPlotTop - kFrameBottom);
  Picture2.set_back_color(kFrameBack);
  Picture2.set_drawing_font(kGraphFont);
  Picture1.set_drawing_font(kGraphFont);
  Picture1.on_mouse_move = [this](int, int, double x, double y) { Picture1_MouseMove(x, y); };

  Frame2.name = "Frame2";
  Frame2.move(11760, 240, 1755, 1275);
  for (int k = 0; k < 3; ++k) {
    ui::CheckBox& box = Check1.add(k, Frame2, kSeriesName[k]);
    box.move(120, 240 + k * 330, 1080, 270);
    box.set_value(1);
    ui::Label& sample = Line1.add(k, Frame2);
    sample.set_back_color(ui::qb_color(kSeriesColour[k]));
    sample.move(1260, 240 + k * 330 + 120, 360, 30);
  }
  Check1.on(&ui::CheckBox::on_click, [this](int k) { Check1_Click(k); });
  Command1.name = "Command1";
  Command1.move(11760, 1800, 1755, 375);
  Command1.on_click = [this] { Command1_Click(); };
  Label3.name = "Label3";
  Label3.move(12000, 2460, 1335, 195);

  Frame1.name = "Frame1";
  Frame1.move(11655, 4740, 1935, 1200);
  for (int k = 0; k < 2; ++k) {
    Label1.add(k, Frame1, k == 0 ? "開始時刻" : "終了時刻").move(120, 300 + k * 420, 840, 225);
    ui::NumberBox& box = Text1.add(k, Frame1);
    box.move(960, 270 + k * 420, 855, 270);
    box.set_alignment(ui::Align::Right);
  }
  Text1.on(&ui::TextBox::on_got_focus, [this](int k) { Text1(k).select_all(); });
  Text1.on(&ui::TextBox::on_lost_focus, [this](int k) {
    (k == 0 ? start_time_ : end_time_) = Text1(k).value();
    draw_graph();
  });
  CmdEnd.name = "CmdEnd";
  CmdEnd.move(12540, 7020, 975, 435);
  CmdEnd.on_click = [this] { CmdEnd_Click(); };

  Frame3.name = "Frame3";
  Frame3.set_border(false);
  Frame3.move(120, 6120, 9075, 1455 + kListBand);
  const ui::Color info_back = ui::rgb(255, 255, 225);
  for (int k = 0; k < 2; ++k) {
    ui::TextBox& list = Text3.add(k, Frame3, true);
    list.move(60 + k * 3180, 60, 3075, 1335 + kListBand);
    list.set_font(kGraphFont);
    list.set_back_color(info_back);
    list.set_locked(true);
  }
  ui::Label& panel = Label2.add(2, Frame3);
  panel.move(6480, 60, 2520, 1305 + kListBand);
  panel.set_border(true);
  panel.set_alignment(ui::Align::Center);
  panel.set_font(kGraphFont);
  panel.set_back_color(info_back);
  // Tab reads the window from the top down and each line from the left:
  // the series boxes, "軸設定" and the calculation times beside the graph,
  // then the two lists under it and "終了" at the foot.
  app::set_tab_chain({&Check1(0), &Check1(1), &Check1(2), &Command1, &Text1(0), &Text1(1), &Text3(0), &Text3(1),
                      &CmdEnd});

  on_resize = [this] { Form_Resize(); };
  resize(13680, 7650 + kListBand);
}

void FrmTuWtl::Form_Load() {
  const data::DesignData& d = dd();
  const data::TimeHistory& h = d.time_history;
  drawing_allowed_ = true;
  subGetWtlRange(h, axes_);
  axes_.level_step = kDefaultLevelStep;
  axes_.time_step = kDefaultTimeStep;
  subRoundWtlAxis(data::rounding_settings(d), axes_);
  Label2(2).set_caption("");
  Label3.set_caption("");
  shown_ = {true, true, true};
  start_time_ = d.conditions.trial.trial_time_from;
  end_time_ = d.conditions.trial.trial_time_to;
  Text1(0).show_value(start_time_, 0);
  Text1(1).show_value(end_time_, 0);
  if (h.sample_count > 0) {
    Label2(2).set_caption(extremes_panel(h));
    Text3(0).set_text(push_list(h));
    Text3(1).set_text(pull_list(h));
  }
  if (!h.history_title.empty()) set_caption("水位データ [" + h.history_title + "]");
  draw_graph();
}

void FrmTuWtl::set_scales() {
  const HistoryAxes& a = axes_;
  Picture1.set_scale(a.time_min, a.level_max, a.time_max, a.level_min);
  const double p = Picture1.width(), q = Picture1.height();
  const double tw = a.time_max - a.time_min, lh = a.level_max - a.level_min;
  Picture2.set_scale(a.time_min - tw * kPlotLeft / p, a.level_max + lh * kPlotTop / q,
                     a.time_max + tw * kFrameMargin / p, a.level_min - lh * kFrameBottom / q);
}

void FrmTuWtl::draw_graph() {
  const data::TimeHistory& h = dd().time_history;
  if (!drawing_allowed_ || h.sample_count <= 0) return;
  Picture1.set_back_color(ui::kWhite);
  Picture1.cls();
  Picture2.cls();
  // Axes the walks below could not finish (no step, no range) draw nothing.
  if (!axes_drawable(axes_)) return;
  set_scales();
  draw_grid_and_labels();
  for (int k = 0; k < 3; ++k) {
    if (shown_[static_cast<size_t>(k)]) draw_series(k);
  }
  draw_window_and_crest();
  Picture1.refresh();
  Picture2.refresh();
}

void FrmTuWtl::draw_grid_and_labels() {
  const HistoryAxes& a = axes_;
  Picture1.set_draw_width(1);
  double y = a.level_max - a.level_step;
  do {
    Picture1.line(a.time_min, y, a.time_max, y, kLevelGrid);
    y -= a.level_step;
  } while (y > a.level_min);

  Picture2.set_fore_color(ui::kBlack);
  const double h2 = Picture2.text_height();
  for (y = a.level_max; y >= a.level_min; y -= a.level_step) {
    const std::string s = whole(y) + " ";
    Picture2.current_x = a.time_min - Picture2.text_width(s);
    Picture2.current_y = y + h2 / 2;
    Picture2.print_inline(s);
  }
  for (double x = a.time_min; x < a.time_max; x += a.time_step) Picture1.line(x, a.level_max, x, a.level_min, kTimeGrid);
  for (double x = a.time_min; x <= a.time_max; x += a.time_step) {
    const std::string seconds = whole(x);
    const std::string minutes = "(" + whole(x / 60) + ")";
    Picture2.current_x = x - Picture2.text_width(seconds) / 2;
    Picture2.current_y = a.level_min - h2 / 2;
    Picture2.print_inline(seconds);
    Picture2.current_x = x - Picture2.text_width(minutes) / 2;
    Picture2.current_y = a.level_min - h2 * 1.5;
    Picture2.print_inline(minutes);
  }
}

void FrmTuWtl::draw_series(int k) {
  const data::TimeHistory& h = dd().time_history;
  const HistoryAxes& a = axes_;
  const size_t n = std::min({static_cast<size_t>(h.sample_count), h.sample_time.size(), h.front_level.size(),
                             h.back_level.size()});
  const ui::Color colour = ui::qb_color(kSeriesColour[k]);
  Picture1.set_draw_width(1);
  for (size_t i = 1; i < n; ++i)
    Picture1.line(h.sample_time[i - 1], series_value(h, k, i - 1), h.sample_time[i], series_value(h, k, i), colour);
  const double w = Picture1.text_width(kSeriesName[0]);
  const double th = Picture1.text_height(kSeriesName[0]);
  Picture1.set_fore_color(ui::kBlack);
  Picture1.current_x = a.time_max - 2 * w;
  Picture1.current_y = a.level_max - k * th;
  Picture1.print_inline(kSeriesName[k]);
  Picture1.set_draw_width(2);
  const double y = a.level_max - (k + 0.5) * th;
  Picture1.line(a.time_max - 0.8 * w, y, a.time_max - 0.2 * w, y, colour);
}

void FrmTuWtl::draw_window_and_crest() {
  const HistoryAxes& a = axes_;
  const ui::Color window = ui::qb_color(13), crest_colour = ui::qb_color(11);
  const double crest = dd().conditions.wave_top_level;
  if (!shown_[0] && !shown_[1] && !shown_[2]) Picture1.set_draw_width(1);
  Picture1.line(start_time_, a.level_max, start_time_, a.level_min, window);
  Picture1.line(end_time_, a.level_max, end_time_, a.level_min, window);
  Picture1.line(a.time_min, crest, a.time_max, crest, crest_colour);

  const double th = Picture1.text_height();
  Picture1.set_fore_color(window);
  Picture1.current_x = start_time_;
  Picture1.current_y = a.level_min + th;
  Picture1.print_inline("開始" + general(start_time_) + "s");
  const std::string end_text = "終了" + general(end_time_) + "s";
  const double ew = Picture1.text_width(end_text);
  Picture1.current_x = end_time_ + ew > a.time_max ? end_time_ - ew : end_time_;
  Picture1.current_y = a.level_min + th;
  Picture1.print_inline(end_text);
  Picture1.set_fore_color(crest_colour);
  Picture1.current_x = a.time_min;
  Picture1.current_y = crest + th;
  Picture1.print_inline("天端高");
}

void FrmTuWtl::Picture1_MouseMove(double x, double y) {
  Label3.set_caption("(" + whole(x) + "," + data::funStrNum(y, 0, 3, 0, 0) + ")");
}

void FrmTuWtl::Check1_Click(int k) {
  shown_[static_cast<size_t>(k)] = Check1(k).value() == 1;
  draw_graph();
}

void FrmTuWtl::Command1_Click() {
  FrmTuWtlInf dialog(this);
  dialog.Wmin = axes_.level_min;
  dialog.Wmax = axes_.level_max;
  dialog.Wpit = axes_.level_step;
  dialog.Tmin = axes_.time_min;
  dialog.Tmax = axes_.time_max;
  dialog.Tpit = axes_.time_step;
  dialog.Form_Load();
  dialog.move(left() + (width() - dialog.width()) / 2, top() + (height() - dialog.height()) / 2);
  dialog.show_modal();
  axes_.level_min = dialog.Wmin;
  axes_.level_max = dialog.Wmax;
  axes_.level_step = dialog.Wpit;
  axes_.time_min = dialog.Tmin;
  axes_.time_max = dialog.Tmax;
  axes_.time_step = dialog.Tpit;
  draw_graph();
}

void FrmTuWtl::Form_Resize() {
  double w = width(), h = height();
  if (w < kMinWidth) {
    resize(kMinWidth, h);
    return;
  }
  if (h < kMinHeight) {
    resize(w, kMinHeight);
    return;
  }
  drawing_allowed_ = false;
  Picture2.resize(w - 2415, h - 2370 - kListBand);
  Picture1.resize(Picture2.width() - kPlotLeft - kFrameMargin, Picture2.height() - kPlotTop - kFrameBottom);
  Frame1.move(w - 2145, h - 3420);
  Frame2.move(w - 2040, 240);
  Frame3.move(180, h - 2040 - kListBand);
  CmdEnd.move(w - 1320, h - 1140);
  Command1.move(w - 2040, Command1.top());
  Label3.move(w - 1800, Label3.top());
  drawing_allowed_ = true;
  draw_graph();
}

bool FrmTuWtl::MakeTuWtlBMP() {
  draw_graph();
  Picture2.copy_from(Picture1, static_cast<int>(std::lround(kPlotLeft / kTwipsPerPixel)),
                     static_cast<int>(std::lround(kPlotTop / kTwipsPerPixel)));
  Picture2.refresh();
  const std::string path = fs::join(app::program_state().document.program_folder, kBitmapName);
  if (!Picture2.save_bitmap(path)) {
    ui::msg_box(std::string("グラフの画像ファイル（") + kBitmapName + "）を保存できません。\r\n" + path,
                ui::Buttons::OK, ui::Icon::Exclamation);
    return false;
  }
  data::MemoryOnlyValues& m = dd().memory;
  m.history_graph_file = kBitmapName;
  m.history_graph_width = static_cast<int16_t>(Picture2.pixel_width());
  m.history_graph_height = static_cast<int16_t>(Picture2.pixel_height());
  return true;
}

void FrmTuWtl::CmdEnd_Click() {
  data::TrialSettings& t = dd().conditions.trial;
  t.trial_time_from = Text1(0).value();
  t.trial_time_to = Text1(1).value();
  stored_ = true;
  MakeTuWtlBMP();
  hide();
}

void show_FrmTuWtl(ui::Form* owner) {
  FrmTuWtl window(owner);
  window.Form_Load();
  window.center_on(owner);
  window.show_modal();
}

bool make_history_bitmap(ui::Form* owner) {
  FrmTuWtl window(owner);
  window.Form_Load();
  return window.MakeTuWtlBMP();
}

}  // namespace qdx::trial
