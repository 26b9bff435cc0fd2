#include "main/loads/frm_inp_hat_t.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "main/app/form1.h"
#include "main/app/tab_order.h"
#include "main/datastore/design_data.h"
#include "main/datastore/rounding.h"
#include "main/loads/info_background.h"
#include "main/loads/intensity_uplift.h"
#include "main/section/zoom_cursor.h"
#include "platform/text/number_text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/qt_bridge.h"

#include <QAbstractButton>
#include <QIcon>
#include <QPixmap>
#include <QTabBar>

namespace qdx::loads {

namespace {

const ui::Color kMessageBlue = ui::rgb(0, 0, 255);
constexpr int kCases = 8;
constexpr int kFrameTitle = 240;

const char* const kHatHeaders[] = {"", "作用レベル\n上限\n(m)", "作用レベル\n下限\n(m)", "波圧強度\n上限\n(kN/m2)",
                                   "波圧強度\n下限\n(kN/m2)"};
// Wide enough for "作用レベル" on one line of the header.
constexpr int kHatWidths[] = {360, 1020, 1020, 1020, 1020};
// High enough for the three lines of the header.
constexpr int kHatHeader = 840;
const char* const kYatHeaders[] = {"検討点", "港外側\n(kN/m2)", "港内側\n(kN/m2)"};
constexpr int kYatWidths[] = {1440, 930, 930};
// Beside the columns, room for the vertical scroll bar.
constexpr int kScrollBarRoom = 375;

// The uplift grids as wide as the columns they show: the ordinary editor
// shows no harbour side, and a grid as wide as three columns would run
// past its frame and the window's edge, its scroll bar cut off.
int yat_grid_width(bool tsunami) {
  return kYatWidths[0] + kYatWidths[1] + (tsunami ? kYatWidths[2] : 0) + kScrollBarRoom;
}
const char* const kFrameCaptions[] = {"前面強度", "背面強度", "底面揚圧力強度", "天端揚圧力強度", "浮力SW"};
const char* const kBuoyancy[] = {"静水面以下", "全断面", "浮力なし", "任意ライン"};

// Placement of the parts that differ between the two editors.
struct HatLayout {
  const char* caption;
  int width, height;
  int front_left;
  int bottom_left, bottom_top, bottom_width;
  int yk_left;
  int pic_left, pic_top, pic_width, pic_height;
  int frame2_left, frame2_top;
  int msg_width, msg_box_width;
};
constexpr HatLayout kLayouts[2] = {
    {"波圧強度設定", 13815, 8865, 8580, 10140, 3360, 2985, 180, 60, 120, 8340, 6450, 8520, 4380, 3735, 3975},
    {"津波波圧強度設定", 14055, 10365, 120, 9480, 60, 3915, 1020, 60, 3180, 9330, 5010, 9720, 6360, 9090, 9330},
};

std::string f3(double v) { return text::format_fixed(v, 3); }
double leading_number(const std::string& s) { return text::leading_real(s); }

// The picture of the reset button: a frame with an arrow out of each corner.
ui::Picture reset_picture() {
  ui::Picture p;
  p.width = p.height = 20;
  p.argb.assign(400, 0x00000000);
  auto set = [&p](int x, int y) { p.argb[static_cast<size_t>(y * 20 + x)] = 0xFF000000; };
  for (int i = 5; i < 15; ++i) {
    set(i, 5);
    set(i, 14);
    set(5, i);
    set(14, i);
  }
  for (int i = 0; i < 4; ++i) {
    set(i, i);
    set(19 - i, i);
    set(i, 19 - i);
    set(19 - i, 19 - i);
  }
  return p;
}

// The row of case tabs, the first control to take the focus.
QWidget* case_tabs(ui::TabContainer& tabs) { return tabs.widget()->findChild<QTabBar*>(); }

void set_button_picture(ui::CommandButton& button, const ui::Picture& picture) {
  auto* b = static_cast<QAbstractButton*>(button.widget());
  const QPixmap pixmap = QPixmap::fromImage(ui::to_qimage(picture));
  b->setIcon(QIcon(pixmap));
  b->setIconSize(QSize(20, 20));
}

}  // namespace

FrmInpHatT::FrmInpHatT(ui::Form* owner, DesignScreenState design)
    : ui::Form(owner),
      Tab_HatT(*this, kCases),
      Fra_HatT(Tab_HatT.page(0)),
      Cmd_YkSetB(*this, "底面揚圧力を波圧より計算"),
      Cmd_YkSetT(*this, "天端揚圧力を波圧より計算"),
      Picture1(Fra_HatT),
      Frame3(Picture1),
      Label3(Frame3),
      Frame2(Fra_HatT),
      Command1(Frame2),
      Command4(Frame2),
      Txt_Msg(*this),
      design_(std::move(design)) {
  name = "FrmInpHatT";
  set_fixed_dialog(true);
  Tab_HatT.set_tab_height(600);
  Fra_HatT.set_border(false);
  for (int i = 0; i < 5; ++i) Frame1.add(i, Fra_HatT, kFrameCaptions[i]);
  for (int s = 0; s < 2; ++s) Hat_Grid.add(s, Frame1(s));
  Yat_Grid.add(0, Frame1(2));
  Yat_Grid.add(1, Frame1(3));
  Cmd_YkSetB.set_container(Frame1(2));
  Cmd_YkSetT.set_container(Frame1(3));
  for (int i = 0; i < 4; ++i) Opt_Frk.add(i, Frame1(4), kBuoyancy[i]);
  for (int i = 0; i < 2; ++i) {
    Text1.add(i, Frame1(4));
    Label2.add(i, Frame1(4), i == 0 ? "前面" : "背面");
  }
  Picture1.set_back_color(ui::qb_color(0));
  Frame3.set_border(false);
  Frame3.set_back_color(ui::qb_color(0));
  Command5.add(0, Frame3, "<");
  Command5.add(1, Frame3, ">");
  Label3.set_fore_color(ui::qb_color(15));
  Label3.set_back_color(ui::qb_color(0));
  Label3.set_alignment(ui::Align::Center);
  Frame2.set_border(false);
  Command3.add(0, Frame2, "←");
  Command3.add(1, Frame2, "→");
  Command3.add(2, Frame2, "↑");
  Command3.add(3, Frame2, "↓");
  set_button_picture(Command1, section::zoom_cursor());
  set_button_picture(Command4, reset_picture());
  Cmd_Hat.add(0, *this, "終  了");
  Cmd_Hat.add(1, *this, "取  消");
  Label1.add(0, *this);
  Label1.add(1, *this);
  Label1.add(2, *this, "※上部斜面堤の式を使用する場合、波高、波長or周期の設定は行って下さい");
  Label1(0).set_border(true);
  Label1(0).set_back_color(kInfoBackground);
  Label1(1).set_border(true);
  Txt_Msg.set_border(false);
  Txt_Msg.set_locked(true);
  Txt_Msg.set_tab_stop(false);  // it shows the hints; nothing is typed there
  Txt_Msg.set_back_color(kInfoBackground);
  Txt_Msg.set_fore_color(kMessageBlue);
  Txt_Msg.set_font(ui::Font{"ＭＳ Ｐゴシック", 9, true});
  Txt_Msg.bring_to_front();
  Label1(2).bring_to_front();

  Cmd_Hat.on(&ui::CommandButton::on_click, [this](int i) { Cmd_Hat_Click(i); });
  Tab_HatT.on_click = [this](int previous) { Tab_HatT_Click(previous); };
  for (int i = 0; i < 2; ++i) {
    Hat_Grid(i).on_cell_changed = [this] { grid_edited(); };
    Yat_Grid(i).on_cell_changed = [this] { grid_edited(); };
  }
  Cmd_YkSetB.on_click = [this] { Cmd_YkSet_Click(0); };
  Cmd_YkSetT.on_click = [this] { Cmd_YkSet_Click(1); };
  Opt_Frk.on(&ui::OptionButton::on_click, [this](int) { Opt_Frk_Click(); });
  Text1.on(&ui::Control::on_got_focus, [this](int i) { Text1(i).set_selection(0, static_cast<int>(Text1(i).text().size())); });
  Text1.on(&ui::Control::on_lost_focus, [this](int i) { Text1(i).reformat(3, ui::NumberPolicy::WholeNumberOnly); });
  Picture1.on_paint = [this] { redraw(); };
  Picture1.on_mouse_down = [this](int button, int, double x, double y) { Picture1_MouseDown(button, x, y); };
  Command1.on_click = [this] { Command1_Click(); };
  Command3.on(&ui::CommandButton::on_click, [this](int i) { Command3_Click(i); });
  Command4.on_click = [this] { Command4_Click(); };
  Command5.on(&ui::CommandButton::on_click, [this](int i) { Command5_Click(i); });
  on_query_unload = [](bool&) {};
}

void FrmInpHatT::place_controls() {
  const HatLayout& L = kLayouts[HtSw == 0 ? 0 : 1];
  const bool tsunami = HtSw != 0;
  set_caption(L.caption);
  resize(L.width, L.height);
  Tab_HatT.move(60, 60, L.width - 300, L.height - 1350);
  Fra_HatT.move(60, 660, L.width - 600, L.height - 2100);

  const int hat_w = 360 + 4 * 1020 + 120, hat_h = kHatHeader + 8 * 240 + 60;
  Frame1(0).move(L.front_left, 60, hat_w + 60, hat_h + kFrameTitle + 30);
  Frame1(1).move(4800, 60, hat_w + 60, hat_h + kFrameTitle + 30);
  for (int s = 0; s < 2; ++s) Hat_Grid(s).move(30, kFrameTitle, hat_w, hat_h);
  const int bottom_h = tsunami ? 3000 : L.height - 2100 - L.bottom_top - 60;
  Frame1(2).move(L.bottom_left, L.bottom_top, L.bottom_width, bottom_h);
  Frame1(3).move(9480, 3120, 3915, 3180);
  Yat_Grid(0).move(60, kFrameTitle + 30, yat_grid_width(tsunami), bottom_h - kFrameTitle - 540);
  Yat_Grid(1).move(60, kFrameTitle + 30, yat_grid_width(tsunami), 3180 - kFrameTitle - 540);
  Cmd_YkSetB.move(L.yk_left, bottom_h - 450, 2700, 360);
  Cmd_YkSetT.move(1020, 3180 - 450, 2700, 360);
  Frame1(4).move(11460, 6360, 1935, 1260);
  for (int i = 0; i < 3; ++i) Opt_Frk(i).move(120, kFrameTitle + 60 + i * 300, 1700, 270);
  Opt_Frk(3).move(120, kFrameTitle + 960, 1700, 270);
  for (int i = 0; i < 2; ++i) {
    Label2(i).move(120 + i * 900, kFrameTitle + 1260, 420, 240);
    Text1(i).move(540 + i * 900, kFrameTitle + 1230, 420, 270);
  }
  for (int i = 0; i < 4; ++i) {
    Opt_Frk(i).set_visible(i < 3);
    Opt_Frk(i).set_enabled(true);
  }
  for (int i = 0; i < 2; ++i) {
    Text1(i).set_visible(false);
    Label2(i).set_visible(false);
  }
  for (int i : {1, 3, 4}) {
    Frame1(i).set_visible(tsunami);
    Frame1(i).set_enabled(tsunami);
  }

  Picture1.move(L.pic_left, L.pic_top, L.pic_width, L.pic_height);
  Frame3.move(L.pic_width - 1410, L.pic_height - 570, 1350, 390);
  Command5(0).move(0, 0, 330, 390);
  Label3.move(360, 75, 630, 240);
  Command5(1).move(1020, 0, 330, 390);

  Frame2.move(L.frame2_left, L.frame2_top, 1560, 1260);
  Command3(0).move(0, 435, 420, 390);
  Command3(1).move(840, 435, 420, 390);
  Command3(2).move(420, 0, 420, 390);
  Command3(3).move(420, 870, 420, 390);
  Command1.move(0, 0, 390, 390);
  Command4.move(870, 0, 390, 390);

  Cmd_Hat(0).move(L.width - 2415, L.height - 1065, 1095, 435);
  Cmd_Hat(1).move(L.width - 1215, L.height - 1065, 1095, 435);
  Label1(0).move(120, L.height - 1065, L.msg_box_width, 435);
  Txt_Msg.move(240, L.height - 945, L.msg_width, 210);
  Label1(1).move(L.msg_box_width + 240, L.height - 1065, L.width - 2535 - L.msg_box_width - 360, 435);
  Label1(2).move(L.msg_box_width + 360, L.height - 945, L.width - 2535 - L.msg_box_width - 600, 240);
  Label1(1).set_visible(!tsunami);
  Label1(2).set_visible(!tsunami);
  set_tab_order(tsunami);
}

// Tab follows the layout of the table shown, after the case tabs along the
// top. Waves: the picture with its point arrows on the left, then the right
// column from the top down: the front intensities, the view buttons and the
// uplift grid beside them, the uplift command. Tsunami: the front and rear
// intensities above the picture, the uplift column, the view buttons and the
// buoyancy options under it. The buttons along the foot last; the message
// line only shows the hints.
void FrmInpHatT::set_tab_order(bool tsunami) {
  const std::vector<ui::Control*> view{&Command1,    &Command3(2), &Command4,
                                       &Command3(0), &Command3(1), &Command3(3)};
  std::vector<ui::Control*> order;
  auto add = [&order](std::initializer_list<ui::Control*> controls) { order.insert(order.end(), controls); };
  if (!tsunami) {
    add({&Command5(0), &Command5(1), &Hat_Grid(0)});
    order.insert(order.end(), view.begin(), view.end());
    add({&Yat_Grid(0), &Cmd_YkSetB});
  } else {
    add({&Hat_Grid(0), &Hat_Grid(1), &Command5(0), &Command5(1), &Yat_Grid(0), &Cmd_YkSetB, &Yat_Grid(1),
         &Cmd_YkSetT});
    order.insert(order.end(), view.begin(), view.end());
    add({&Opt_Frk(0), &Opt_Frk(1), &Opt_Frk(2), &Opt_Frk(3), &Text1(0), &Text1(1)});
  }
  add({&Cmd_Hat(0), &Cmd_Hat(1)});
  QWidget::setTabOrder(case_tabs(Tab_HatT), order.front()->widget());
  app::set_tab_chain(order);
}

void FrmInpHatT::Form_Load() {
  place_controls();
  const data::DesignData& d = data::design_data();
  const auto& table = HtSw != 0 ? d.intensity.tsunami_intensity_table : d.intensity.wave_intensity_table;
  std::copy_n(table.begin(), kCases, HatWork.begin());
  int first = -1;
  for (int i = 0; i < kCases; ++i) {
    const int t = i / 2;
    const std::string name = design_.txt_gm1 ? design_.txt_gm1(8 + t) : d.conditions.tide_name[static_cast<size_t>(t)];
    const double level = design_.txt_gm1 ? text::leading_real(design_.txt_gm1(12 + t))
                                         : d.conditions.tide_level[static_cast<size_t>(t)];
    Tab_HatT.set_tab_caption(i, hat_tab_caption(HtSw, i, name, level));
    const int sw = t * 6 + (HtSw != 0 ? 4 : 0) + i % 2;
    const bool on = design_.chk_gm1 && design_.chk_gm1(sw) == 1;
    Tab_HatT.set_tab_enabled(i, on);
    if (on && first < 0) first = i;
  }
  if (first < 0) first = 0;
  loading_ = true;
  Tab_HatT.set_tab(first);
  loading_ = false;
  Fra_HatT.set_container(Tab_HatT.page(first));
  Fra_HatT.move(60, 660);
  subLoadHatTab(first);
  KntCur = 0;
  subDispKntLabel();
  const bool points = d.conditions.check_point_count > 0;
  Command5(0).set_enabled(points);
  Command5(1).set_enabled(points);
  Label3.set_enabled(points);
}

void FrmInpHatT::Cmd_Hat_Click(int index) {
  if (index == 0) {
    subSaveHatTab(current_case());
    auto& table = HtSw != 0 ? data::design_data().intensity.tsunami_intensity_table
                            : data::design_data().intensity.wave_intensity_table;
    std::copy_n(HatWork.begin(), kCases, table.begin());
  }
  close();
}

void FrmInpHatT::Tab_HatT_Click(int previous) {
  if (loading_ || previous == current_case()) return;
  subSaveHatTab(previous);
  Fra_HatT.set_container(Tab_HatT.page(current_case()));
  Fra_HatT.move(60, 660);
  subLoadHatTab(current_case());
}

void FrmInpHatT::grid_edited() {
  subSaveHatTab(current_case());
  subInitHatView();
  redraw();
}

void FrmInpHatT::subLoadHatTab(int c) {
  subSetHatGrid(c, 0);
  subSetHatGrid(c, 1);
  subSetYatGrid(c, 0);
  subSetYatGrid(c, 1);
  const data::PressureIntensity& w = HatWork[static_cast<size_t>(c)];
  // A stored option outside 0..3 selects none and is kept, as 3 is.
  for (int i = 0; i < 4; ++i) Opt_Frk(i).set_value(i == w.buoyancy_mode);
  for (int i = 0; i < 2; ++i) Text1(i).show_value(w.line_level[static_cast<size_t>(i)], 3);
  subInitHatView();
  redraw();
}

void FrmInpHatT::subSaveHatTab(int c) {
  subGetHatGrid(c, 0);
  subGetHatGrid(c, 1);
  subGetYatGrid(c, 0);
  subGetYatGrid(c, 1);
  data::PressureIntensity& w = HatWork[static_cast<size_t>(c)];
  for (int i = 0; i < 3; ++i)
    if (Opt_Frk(i).value()) w.buoyancy_mode = static_cast<int16_t>(i);
  if (Opt_Frk(3).value()) w.buoyancy_mode = 3;
  for (int i = 0; i < 2; ++i) w.line_level[static_cast<size_t>(i)] = Text1(i).value();
}

void FrmInpHatT::subSetHatGrid(int c, int side) {
  ui::XqvGrid& g = Hat_Grid(side);
  g.set_redraw(false);
  g.clear();
  g.set_rows(kHatRows + 1);
  g.set_cols(5);
  g.set_fixed_rows(1);
  g.set_fixed_cols(1);
  int width = 0;
  for (int k = 0; k < 5; ++k) {
    g.set_text(0, k, kHatHeaders[k]);
    g.set_col_width(k, kHatWidths[k]);
    g.set_fixed_alignment(k, ui::Align::Center);
    if (k > 0) g.set_col_alignment(k, ui::Align::Right);
    width += kHatWidths[k];
  }
  g.set_default_row_height(240);
  g.set_row_height(0, kHatHeader);
  g.set_tip_target([this](const std::string& s) { Txt_Msg.set_text(s); });
  g.set_show_tips(true);
  const char* tip = c % 2 == 0 ? "→向きを＋、←向きを－で入力" : "←向きを＋、→向きを－で入力";
  g.set_col_tip(3, tip);
  g.set_col_tip(4, tip);
  g.set_name("HAT_KYODO");
  g.set_row_editing(true);
  g.set_width(width + 120);
  const data::PressureIntensity& w = HatWork[static_cast<size_t>(c)];
  const auto s = static_cast<size_t>(side);
  for (int r = 0; r < hat_row_count(w, side); ++r) {
    const auto& lv = w.band_level[s][static_cast<size_t>(r)];
    const auto& in = w.band_intensity[s][static_cast<size_t>(r)];
    g.set_row_text(r + 1, "\t" + f3(lv[0]) + "\t" + f3(lv[1]) + "\t" + f3(in[0]) + "\t" + f3(in[1]));
  }
  g.set_redraw(true);
}

void FrmInpHatT::subSetYatGrid(int c, int kind) {
  ui::XqvGrid& g = Yat_Grid(kind);
  g.set_redraw(false);
  g.clear();
  g.set_rows(kCheckPoints + 1);
  g.set_cols(3);
  g.set_fixed_rows(1);
  g.set_fixed_cols(1);
  for (int k = 0; k < 3; ++k) {
    g.set_text(0, k, kYatHeaders[k]);
    g.set_col_width(k, kYatWidths[k]);
    g.set_fixed_alignment(k, ui::Align::Center);
  }
  g.set_col_alignment(0, ui::Align::Left);
  g.set_col_alignment(1, ui::Align::Right);
  g.set_col_alignment(2, ui::Align::Right);
  g.set_default_row_height(240);
  g.set_row_height(0, 630);
  g.set_col_editable(2, HtSw == 1);
  // The ordinary editor's frame shows the check point and the sea side only.
  g.set_col_visible(2, HtSw == 1);
  g.set_tip_target([this](const std::string& s) { Txt_Msg.set_text(s); });
  g.set_show_tips(true);
  const char* tip = c % 2 == 0 ? "↑向きを＋、↓向きを－で入力" : "↓向きを＋、↑向きを－で入力";
  g.set_col_tip(1, tip);
  g.set_col_tip(2, tip);
  g.set_name("YAT_KYODO");
  g.set_row_editing(false);
  g.set_width(yat_grid_width(HtSw == 1));
  const data::DesignData& d = data::design_data();
  const data::PressureIntensity& w = HatWork[static_cast<size_t>(c)];
  for (int i = 0; i < kCheckPoints; ++i) {
    const auto& u = w.point_uplift[static_cast<size_t>(i)][static_cast<size_t>(kind)];
    g.set_row_text(i + 1, yat_point_label(i, d.conditions.point_label_style, d.check_points[static_cast<size_t>(i)]) +
                              "\t" + f3(u[0]) + "\t" + f3(u[1]));
  }
  g.set_redraw(true);
}

void FrmInpHatT::subGetHatGrid(int c, int side) {
  if (!Tab_HatT.tab_enabled(c)) return;
  ui::XqvGrid& g = Hat_Grid(side);
  g.end_edit();
  const int n = std::min(g.data_row_count(), kHatRows);
  data::PressureIntensity& w = HatWork[static_cast<size_t>(c)];
  const auto s = static_cast<size_t>(side);
  for (int r = 1; r <= n; ++r) {
    auto& lv = w.band_level[s][static_cast<size_t>(r - 1)];
    auto& in = w.band_intensity[s][static_cast<size_t>(r - 1)];
    lv[0] = leading_number(g.text(r, 1));
    lv[1] = leading_number(g.text(r, 2));
    in[0] = leading_number(g.text(r, 3));
    in[1] = leading_number(g.text(r, 4));
  }
  w.band_count[s] = static_cast<int16_t>(n);
}

void FrmInpHatT::subGetYatGrid(int c, int kind) {
  if (!Tab_HatT.tab_enabled(c)) return;
  ui::XqvGrid& g = Yat_Grid(kind);
  g.end_edit();
  data::PressureIntensity& w = HatWork[static_cast<size_t>(c)];
  for (int i = 0; i < kCheckPoints; ++i) {
    auto& u = w.point_uplift[static_cast<size_t>(i)][static_cast<size_t>(kind)];
    u[0] = leading_number(g.text(i + 1, 1));
    u[1] = leading_number(g.text(i + 1, 2));
  }
}

void FrmInpHatT::Cmd_YkSet_Click(int kind) {
  const char* question = kind == 1 ? "波圧強度より各検討面の天端揚圧力強度を書き換えますか？"
                                   : "波圧強度より各検討面の底面揚圧力強度を書き換えますか？";
  if (ui::msg_box(question, ui::Buttons::OKCancel, ui::Icon::Question, "確認") != ui::Answer::OK) return;
  const int c = current_case();
  subSaveHatTab(c);
  const data::DesignData& d = data::design_data();
  std::vector<double> levels;
  for (int i = 0; i < std::clamp<int>(d.conditions.check_point_count, 0, kCheckPoints); ++i)
    levels.push_back(kind == 1 ? d.conditions.wave_top_level : d.check_points[static_cast<size_t>(i)].front_toe[1]);
  const data::RoundingSettings rounding = data::rounding_settings(d);
  const UpliftFill fill = fill_uplift(HatWork[static_cast<size_t>(c)], kind, HtSw, c, levels,
                                      [&rounding](double v) { return data::funMarume(rounding, v, 0.001, 0); });
  if (!fill.stored) {
    ui::msg_box(std::string(fill.bad_face == 0 ? "前面" : "背面") + "強度の" + std::to_string(fill.bad_row + 1) +
                    "行目は上限と下限の作用レベルが等しいため、揚圧力強度を計算できません。",
                ui::Buttons::OK, ui::Icon::Exclamation);
    return;
  }
  subSetYatGrid(c, kind);
}

void FrmInpHatT::Opt_Frk_Click() {
  const bool line = Opt_Frk(3).value();
  for (int i = 0; i < 2; ++i) {
    Text1(i).set_enabled(line);
    Label2(i).set_enabled(line);
  }
}

HatScaleInput FrmInpHatT::scale_input() const {
  const data::DesignData& d = data::design_data();
  return {&HatWork, data::wall_extents(d.blocks), d.conditions.check_point_count};
}

void FrmInpHatT::subInitHatView() {
  loads::subInitHatView(view, HtSw, Picture1.scale_width(), Picture1.scale_left(), scale_input());
}

void FrmInpHatT::redraw() {
  const data::DesignData& d = data::design_data();
  HatPaintInput in;
  in.tab = current_case();
  in.HtSw = HtSw;
  in.work = &HatWork[static_cast<size_t>(in.tab)];
  in.data = &d;
  in.extents = data::wall_extents(d.blocks);
  in.KntCur = KntCur;
  in.picture_width = Picture1.width();
  last_paint = paint_hat_picture(Picture1, in, view);
}

void FrmInpHatT::Command1_Click() {
  ZoomMode = 1;
  Picture1.set_mouse_icon(section::zoom_cursor(), section::kZoomHotX, section::kZoomHotY);
}

void FrmInpHatT::Picture1_MouseDown(int button, double x, double y) {
  if (ZoomMode != 1) return;
  if (button == ui::kRightButton) {
    ZoomMode = 0;
    Picture1.set_mouse_pointer(ui::Pointer::Default);
    return;
  }
  if (button != ui::kLeftButton) return;
  if (zoom_hat_view(view, data::wall_extents(data::design_data().blocks))) {
    Picture1.set_scale_left(x - Picture1.scale_width() / 2);
    Picture1.set_scale_top(y - Picture1.scale_height() / 2);
  }
  redraw();
}

void FrmInpHatT::Command3_Click(int index) {
  if (index < 2)
    Picture1.set_scale_left(Picture1.scale_left() + (index == 0 ? -150 : 150));
  else
    Picture1.set_scale_top(Picture1.scale_top() + (index == 2 ? -150 : 150));
  redraw();
}

void FrmInpHatT::Command4_Click() {
  Picture1.set_scale_left(0);
  Picture1.set_scale_top(0);
  subInitHatView();
  redraw();
}

void FrmInpHatT::Command5_Click(int index) {
  const int n = data::design_data().conditions.check_point_count;
  KntCur += index == 0 ? -1 : 1;
  if (KntCur < 0) KntCur = n - 1;
  if (KntCur > n - 1) KntCur = 0;
  subDispKntLabel();
  redraw();
}

void FrmInpHatT::subDispKntLabel() {
  Label3.set_caption(knt_point_name(KntCur, data::design_data().conditions.point_label_style));
}

void show_FrmInpHatT(app::Form1& owner, const DesignScreenState& design, int HtSw) {
  FrmInpHatT window(&owner, design);
  window.HtSw = HtSw;
  window.Form_Load();
  window.move(owner.left() + (owner.width() - window.width()) / 2, owner.top() + (owner.height() - window.height()) / 2);
  window.show_modal();
}

}  // namespace qdx::loads
