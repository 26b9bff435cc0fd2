#include "main/waves/frm_cal_l.h"

#include <vector>

#include "main/app/tab_order.h"
#include "main/datastore/design_data.h"
#include "main/datastore/fixed_width_text.h"
#include "main/waves/goda_pressure.h"
#include "main/waves/wave_length.h"
#include "platform/text/number_text.h"
#include "platform/ui/dialogs.h"

namespace qdx::waves {

namespace {

constexpr double kGravity = 9.8;
// The panel starts just below the window's initial client area, so that it
// shows only once the window is enlarged.
constexpr double kCalculatorWidth = 4800, kCalculatorHeight = 2460;
constexpr double kPanelTop = kCalculatorHeight + 60;

const char* const kGodaInputs[10] = {"波高 HD", "波長 L", "水深 h", "水深 h'", "水深 hb", "水深 d", "λ1", "λ2", "λ3", "β"};
const char* const kGodaOutputs[8] = {"α1", "α2", "α3", "η*", "p1", "p2", "p3", "pu"};

void error(const char* text) { ui::msg_box(text, ui::Buttons::OK, ui::Icon::Exclamation, "Error"); }

}  // namespace

FrmCalL::FrmCalL(ui::Form* owner) : ui::Form(owner), Command1(*this, "計  算"), Command2(*this, "終  了") {
  name = "FrmCalL";
  set_caption("波長の計算");
  const char* labels[3] = {"周期 Ｔ (s)", "水深 h (m)", "波長 Ｌ (m)"};
  for (int i = 0; i < 3; ++i) {
    Label1.add(i, *this, labels[i]).move(240, 300 + i * 480, 1440, 270);
    Text1.add(i, *this).move(1740, 240 + i * 480, 1200, 330);
  }
  Text1(2).set_alignment(ui::Align::Right);
  Command1.move(3240, 240, 1320, 420);
  Command2.move(3240, 780, 1320, 420);
  ui::set_tab_order({&Text1(0), &Text1(1), &Command1, &Command2, &Text1(2)});
  Command1.on_click = [this] { Command1_Click(); };
  Command2.on_click = [this] { Command2_Click(); };
  for (int i = 0; i < 3; ++i) {
    Text1(i).on_got_focus = [this, i] { Text1(i).select_all(); };
    Text1(i).on_lost_focus = [this, i] { Text1(i).reformat(3, ui::NumberPolicy::WholeNumberOnly); };
  }
  build_goda_panel();
}

void FrmCalL::build_goda_panel() {
  ui::Frame& panel = Frame1.add(0, *this, "合田式");
  panel.move(120, kPanelTop, 4575, 5115);
  for (int i = 0; i < 10; ++i) {
    Label2.add(i, panel, kGodaInputs[i]).move(180, 345 + i * 360, 900, 270);
    ui::NumberBox& box = Text2.add(i, panel);
    box.move(1080, 300 + i * 360, 1020, 330);
    box.set_alignment(ui::Align::Right);
    box.on_got_focus = [&box] { box.select_all(); };
    box.on_lost_focus = [&box] { box.reformat(3, ui::NumberPolicy::WholeNumberOnly); };
  }
  for (int i = 0; i < 8; ++i) {
    Label3.add(i, panel, kGodaOutputs[i]).move(2400, 345 + i * 360, 600, 270);
    ui::TextBox& box = Text3.add(i, panel);
    box.move(3000, 300 + i * 360, 1380, 330);
    box.set_alignment(ui::Align::Right);
  }
  ui::Frame& weight = Frame1.add(1, panel, "水の単重");
  weight.move(120, 3960, 2160, 960);
  Option1.add(0, weight, "ρ0g = 9.81*1.03").move(120, 270, 1920, 300);
  Option1.add(1, weight, "w0 = 10.1").move(120, 600, 1920, 300);
  ui::Frame& digits = Frame1.add(2, panel, "丸め桁数");
  digits.move(2400, 3240, 2055, 960);
  const char* digit_labels[2] = {"α1～3 , η*", "P1～3 , pu"};
  for (int i = 0; i < 2; ++i) {
    Label4.add(i, digits, digit_labels[i]).move(120, 315 + i * 330, 1260, 270);
    ui::TextBox& box = Text4.add(i, digits);
    box.move(1440, 270 + i * 330, 480, 300);
    box.set_alignment(ui::Align::Right);
    box.on_got_focus = [&box] { box.select_all(); };
  }
  Command3 = std::make_unique<ui::CommandButton>(panel, "計 算");
  Command3->move(2400, 4380, 2055, 420);
  Command3->on_click = [this] { Command3_Click(); };
  // Tab reads the panel column by column: the inputs and the unit weight of
  // water under them, then the results, the digits and "計 算".
  std::vector<ui::Control*> order;
  for (int i = 0; i < 10; ++i) order.push_back(&Text2(i));
  order.push_back(&Option1(0));
  order.push_back(&Option1(1));
  for (int i = 0; i < 8; ++i) order.push_back(&Text3(i));
  order.push_back(&Text4(0));
  order.push_back(&Text4(1));
  order.push_back(Command3.get());
  app::set_tab_chain(order);
}

void FrmCalL::Form_Load() {
  for (int i = 0; i < 10; ++i) Text2(i).set_text("0.000");
  for (int i = 0; i < 8; ++i) Text3(i).set_text("0.000");
  Text4(0).set_text("3");
  Text4(1).set_text("2");
  resize(kCalculatorWidth, kCalculatorHeight);
}

void FrmCalL::Command1_Click() {
  const WaveLength w = funCalHacho(Text1(0).value(), Text1(1).value(), kGravity);
  if (w.error == WaveLengthError::Depth) error("水深エラー");
  if (w.error == WaveLengthError::Period) error("周期エラー");
  Text1(2).set_text(text::format_fixed(w.length, 3));
}

void FrmCalL::Command2_Click() { close(); }

void FrmCalL::Command3_Click() {
  GodaInput in;
  double* fields[10] = {&in.HD, &in.L, &in.h, &in.h_prime, &in.hb, &in.d, &in.lambda1, &in.lambda2, &in.lambda3, &in.beta};
  for (int i = 0; i < 10; ++i) *fields[i] = Text2(i).value();
  in.w0 = Option1(0).value() ? 9.81 * 1.03 : 10.1;
  in.alpha_digits = rounding_digits(text::leading_real(Text4(0).text()));
  in.pressure_digits = rounding_digits(text::leading_real(Text4(1).text()));
  const auto r = goda_pressure(in, data::rounding_settings(data::design_data()));
  if (!r) {
    error("入力値エラー");
    return;
  }
  const double values[8] = {r->alpha1, r->alpha2, r->alpha3, r->eta_star, r->p1, r->p2, r->p3, r->pu};
  for (int i = 0; i < 8; ++i) {
    const int digits = i < 4 ? in.alpha_digits : in.pressure_digits;
    Text3(i).set_text(data::funStrNum(values[i], 1, static_cast<int16_t>(digits), 0, 0));
  }
}

void show_FrmCalL(ui::Form* owner) {
  FrmCalL window(owner);
  window.Form_Load();
  window.center_on(owner);
  window.show_modal();
}

}  // namespace qdx::waves
