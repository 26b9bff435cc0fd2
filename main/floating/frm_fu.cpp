#include "main/floating/frm_fu.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <vector>

#include "main/app/dialog_message_sink.h"
#include "main/app/program_state.h"
#include "main/app/tab_order.h"
#include "main/app/write_failure_box.h"
#include "main/datastore/design_data.h"
#include "main/floating/asymmetric_search.h"
#include "main/floating/floating_report.h"
#include "main/floating/floating_side_files.h"
#include "main/floating/symmetric_calculation.h"
#include "platform/fs/names.h"
#include "platform/text/number_text.h"
#include "platform/ui/dialogs.h"
#include "shared/report_file.h"
#include "shared/report_stamp.h"

namespace qdx::floating {

namespace {

constexpr double kRow = 300, kBoxHeight = 270, kLabelWidth = 2300, kBoxWidth = 1300;

struct BoxPlace {
  int frame;  // 2 ballast and stabilizers, 3 mat, 5 load
  double top;
  const char* label;
  double width = kBoxWidth;
};

// Txt_Inp(i): its frame, its row and its label.
const BoxPlace kBoxes[kInputBoxes] = {
    {2, 300, "バラスト材厚さ (m)"},         {2, 600, "バラスト材単重 (kN/m3)"},
    {2, 900, "バラスト材名称", 1450},       {2, 1260, "安定材１ 厚さ (m)"},
    {2, 1560, "安定材１ 単重 (kN/m3)"},     {2, 1860, "安定材１ 名称", 1450},
    {2, 3180, "Gｘ，Cx 許容幅 (m)"},       {2, 3480, "計算ピッチ (m)"},
    {3, 300, "摩擦増大マット厚さ (m)"},     {3, 600, "摩擦増大マット単重\n(kN/m3)"},
    {2, 2220, "安定材２ 厚さ (m)"},         {2, 2520, "安定材２ 単重 (kN/m3)"},
    {2, 2820, "安定材２ 名称", 1450},       {2, 3840, "乾舷許容値 (m)"},
    {2, 4140, "据付余裕高許容値 (m)"},      {2, 4440, "据付時マウンド水深 (m)"},
    {5, 300, "任意荷重 名称", 2600},        {5, 600, "任意荷重 重量 (kN)"},
    {5, 900, "任意荷重 重心X (m)"},         {5, 1200, "任意荷重 重心Y (m)"}};

int decimals_of(int box) { return box == 6 ? 4 : 3; }
bool is_name(int box) { return box == 2 || box == 5 || box == 12 || box == 16; }

// The columns of the result area from the left: value k or judgement j.
struct ResultColumn {
  bool judgement;
  int index;
  const char* heading;
  double width;
};
const ResultColumn kColumns[kResultValues + kJudgements] = {
    {false, 0, "ＧＭ", 740},         {false, 1, "0.05ｄ", 740},         {false, 2, "きっ水", 740},
    {true, 0, "判定", 560},          {false, 3, "Gx", 740},             {false, 4, "Gy", 740},
    {false, 5, "Cx", 740},           {false, 6, "Cy", 740},             {false, 7, "バラスト材厚さ", 820},
    {false, 8, "安定材１厚さ", 820}, {false, 9, "安定材２厚さ", 820},   {false, 10, "乾舷", 740},
    {true, 1, "判定", 560},          {false, 11, "据付余裕高", 1000},    {true, 2, "判定", 560}};

constexpr const char* kNone = "----";

void write_failure(const std::string& path) { app::show_write_failure(path, "Error"); }

std::string three(double v) { return text::format_fixed(v, 3); }

void judge(ui::Label& l, bool ok) {
  l.set_caption(ok ? "OK" : "OUT");
  l.set_fore_color(ui::qb_color(ok ? 9 : 12));
}

}  // namespace

FrmFU::FrmFU(ui::Form* owner, std::string program_folder)
    : ui::Form(owner), Frame1(*this, "対象ケーソン"), Frame2(*this, "バラスト／安定材"),
      Frame3(*this, "摩擦増大マット"), Frame4(Frame3, "きっ水/浮力計算時"), Frame5(*this, "任意荷重"),
      Frame6(*this, "計算結果   上段：投入前  下段：投入後"), Label1(Frame1), Label2(Frame1), Label3(Frame1),
      Command1(*this, "計   算"), Command2(*this, "戻   る"), program_folder_(std::move(program_folder)) {
  name = "FrmFU";
  set_caption("ケーソン浮遊時安定計算");
  set_fixed_dialog(true);
  Frame1.move(4300, 120, 7020, 690);
  cmdFU.add(0, Frame1, "<").move(240, 270, 450, 330);
  Label1.move(810, 300, 450, 270);
  Label2.move(1380, 300, 3900, 270);
  Label3.move(5400, 300, 700, 270);
  cmdFU.add(1, Frame1, ">").move(6330, 270, 450, 330);
  Label1.set_border(true);
  Label1.set_alignment(ui::Align::Center);
  Label3.set_alignment(ui::Align::Center);
  cmdFU.on(&ui::CommandButton::on_click, [this](int i) { cmdFU_Click(i); });
  build_inputs();
  build_results();
  Command1.move(7260, 4640, 1800, 380);
  Command2.move(9300, 4640, 1800, 380);
  Command1.on_click = [this] { Command1_Click(); };
  Command2.on_click = [this] { Command2_Click(); };
  // Tab reads the ballast frame from the top down (the box numbers follow
  // the side file, not the rows), then the right column: the caisson, the
  // mat, the load, the buttons.
  std::vector<ui::Control*> order;
  for (int box : {0, 1, 2, 3, 4, 5, 10, 11, 12, 6, 7, 13, 14, 15}) order.push_back(&Txt_Inp(box));
  for (ui::Control* c : std::initializer_list<ui::Control*>{&cmdFU(0), &cmdFU(1), &Txt_Inp(8), &Txt_Inp(9),
                                                            &Opt_Mat(0), &Opt_Mat(1)})
    order.push_back(c);
  for (int box : {16, 17, 18, 19}) order.push_back(&Txt_Inp(box));
  order.push_back(&Command1);
  order.push_back(&Command2);
  app::set_tab_chain(order);
  resize(11560, 6980);
}

void FrmFU::build_inputs() {
  Frame2.move(120, 120, 4050, 4800);
  Frame3.move(4300, 900, 7020, 2000);
  Frame5.move(4300, 3000, 7020, 1560);
  ui::Frame* frames[6] = {nullptr, nullptr, &Frame2, &Frame3, nullptr, &Frame5};
  for (int i = 0; i < kInputBoxes; ++i) {
    const BoxPlace& p = kBoxes[i];
    ui::Frame& f = *frames[p.frame];
    const bool two_lines = i == 9;
    ui::Label& l = Lbl_Inp.add(i, f, p.label);
    l.move(120, p.top + 30, kLabelWidth, two_lines ? 510 : 240);
    ui::NumberBox& box = Txt_Inp.add(i, f);
    box.move(120 + kLabelWidth + 60, p.top, p.width, kBoxHeight);
    if (!is_name(i)) box.set_alignment(ui::Align::Right);
    box.on_got_focus = [&box] { box.select_all(); };
    // Every box, a name box too, is rewritten as a number when it holds
    // one; any other text stays as typed.
    const int decimals = decimals_of(i);
    box.on_lost_focus = [&box, decimals] { box.reformat(decimals, ui::NumberPolicy::WholeNumberOnly); };
  }
  Frame4.move(120, 1160, 6780, 720);
  // The first caption and its mark take 3360 twips.
  Opt_Mat.add(0, Frame4, "フーチング部のマット厚を考慮しない").move(120, 300, 3360, 300);
  Opt_Mat.add(1, Frame4, "フーチング部のマット厚を考慮する").move(3540, 300, 3200, 300);
}

void FrmFU::build_results() {
  Frame6.move(120, 5040, 11200, 1560);
  double left = 120;
  for (int c = 0; c < kResultValues + kJudgements; ++c) {
    const ResultColumn& col = kColumns[c];
    ui::Label& head = Lbl_Head.add(c, Frame6, col.heading);
    head.move(left, 240, col.width - 40, 480);
    head.set_alignment(ui::Align::Center);
    head.set_word_wrap(true);
    auto& upper = col.judgement ? Lbl_HanOrg : Lbl_KekOrg;
    auto& lower = col.judgement ? Lbl_Han : Lbl_Kek;
    for (auto* row : {&upper, &lower}) {
      const double top = row == &upper ? 780 : 1110;
      ui::Label& l = row->add(col.index, Frame6);
      l.move(left, top, col.width - 40, 270);
      l.set_border(true);
      l.set_alignment(col.judgement ? ui::Align::Center : ui::Align::Right);
    }
    left += col.width;
  }
  // The thicknesses belong to the state after filling only.
  for (int k = 7; k <= 9; ++k) Lbl_KekOrg(k).set_visible(false);
}

bool FrmFU::titled() const { return app::program_state().study_title != app::kUntitled; }

std::string FrmFU::side_file(const char* extension) const {
  if (titled()) return app::program_state().study_base_path + extension;
  return fs::resolve(program_folder_, std::string("UNTITLED") + extension);
}

void FrmFU::Form_Load() {
  const data::DesignData& d = data::design_data();
  slots_.clear();
  for (int16_t slot = 0; slot < kBlockSlots; ++slot)
    if (d.blocks.block_table[static_cast<size_t>(slot)].block_type == 2) slots_.push_back(slot);
  subChkKesonHitaisyo();
  clear_results();
  FloatingInput in;
  if (titled() && read_kfd(side_file(".KFD"), in) == KfdStatus::Damaged)
    ui::msg_box("入力ファイル[" + side_file(".KFD") + "]が読み込めません", ui::Buttons::OK, ui::Icon::Exclamation,
                "Error");
  show_inputs(in);
  position_ = 0;
  subDispKeson();
}

void FrmFU::subChkKesonHitaisyo() {
  const data::DesignData& d = data::design_data();
  asymmetric_.assign(slots_.size(), false);
  for (size_t i = 0; i < slots_.size(); ++i) {
    const data::CaissonBlockData& k = d.blocks.block_table[static_cast<size_t>(slots_[i])].caisson;
    const int n = std::clamp<int>(k.rooms_across, 0, data::kCaissonRoomsMax);
    bool mark = k.footing_type == 3 || k.footing_type == 4 || k.footing_type == 6 || k.footing_type == 7;
    for (int j = 0; j < n; ++j) mark = mark || std::fabs(k.room_widths[j] - k.room_widths[n - 1 - j]) > 0.0001;
    asymmetric_[i] = mark;
  }
}

void FrmFU::subDispKeson() {
  if (slots_.empty()) return;
  const int16_t slot = slots_[static_cast<size_t>(position_)];
  Label1.set_caption(std::string(" ") + static_cast<char>('A' + slot) + " ");
  Label2.set_caption(data::design_data().blocks.block_table[static_cast<size_t>(slot)].caisson.name);
  Label2.set_fore_color(ui::qb_color(asymmetric(position_) ? 12 : 9));
  Label3.set_caption(" " + std::to_string(position_ + 1) + "/" + std::to_string(slots_.size()) + " ");
  const bool several = slots_.size() > 1;
  cmdFU(0).set_visible(several);
  cmdFU(1).set_visible(several);
}

void FrmFU::cmdFU_Click(int index) {
  const int n = static_cast<int>(slots_.size());
  if (n == 0) return;
  position_ = index == 0 ? (position_ + n - 1) % n : (position_ + 1) % n;
  subDispKeson();
}

void FrmFU::clear_results() {
  for (int k = 0; k < kResultValues; ++k) Lbl_KekOrg(k).set_caption(""), Lbl_Kek(k).set_caption("");
  for (int j = 0; j < kJudgements; ++j) Lbl_HanOrg(j).set_caption(""), Lbl_Han(j).set_caption("");
}

void FrmFU::show_inputs(const FloatingInput& in) {
  const double numbers[kInputBoxes] = {in.BallastThickness,   in.BallastUnitWeight,     0,
                                       in.Stabilizer1Thickness, in.Stabilizer1UnitWeight, 0,
                                       in.Tolerance,          in.Pitch,                 in.MatThickness,
                                       in.MatUnitWeight,      in.Stabilizer2Thickness,  in.Stabilizer2UnitWeight,
                                       0,                     in.FreeboardAllowance,    in.InstallationAllowance,
                                       in.MoundDepth,         0,                        in.LoadWeight,
                                       in.LoadX,              in.LoadY};
  for (int i = 0; i < kInputBoxes; ++i)
    if (!is_name(i)) Txt_Inp(i).show_value(numbers[i], decimals_of(i));
  Txt_Inp(2).set_text(in.BallastName);
  Txt_Inp(5).set_text(in.Stabilizer1Name);
  Txt_Inp(12).set_text(in.Stabilizer2Name);
  Txt_Inp(16).set_text(in.LoadName);
  Opt_Mat(in.MatOption != 0 ? 1 : 0).set_value(true);
}

FloatingInput FrmFU::collect_input() const {
  auto v = [this](int i) { return Txt_Inp(i).value(); };
  FloatingInput in;
  in.BallastThickness = v(0);
  in.BallastUnitWeight = v(1);
  in.BallastName = Txt_Inp(2).text();
  in.Stabilizer1Thickness = v(3);
  in.Stabilizer1UnitWeight = v(4);
  in.Stabilizer1Name = Txt_Inp(5).text();
  in.Tolerance = v(6);
  in.Pitch = v(7);
  in.MatThickness = v(8);
  in.MatUnitWeight = v(9);
  in.MatOption = Opt_Mat(0).value() ? 0 : 1;
  in.Stabilizer2Thickness = v(10);
  in.Stabilizer2UnitWeight = v(11);
  in.Stabilizer2Name = Txt_Inp(12).text();
  in.FreeboardAllowance = v(13);
  in.InstallationAllowance = v(14);
  in.MoundDepth = v(15);
  in.LoadName = Txt_Inp(16).text();
  in.LoadWeight = v(17);
  in.LoadX = v(18);
  in.LoadY = v(19);
  return in;
}

void FrmFU::mark_off_centre_load(const FloatingInput& in) {
  if (!(std::fabs(in.LoadWeight) > 0.0001) || asymmetric(position_)) return;
  const data::CaissonBlockData& k =
      data::design_data().blocks.block_table[static_cast<size_t>(slots_[static_cast<size_t>(position_)])].caisson;
  const bool sea_footing = k.footing_type >= 1 && k.footing_type <= 4;
  const double centre = (sea_footing ? k.widths[1] : 0) + k.widths[0] / 2;
  // The mark stays for the window's life: taking the load off again does
  // not make the caisson symmetric.
  if (std::fabs(in.LoadX - centre) > 0.0001) asymmetric_[static_cast<size_t>(position_)] = true;
}

void FrmFU::Command1_Click() {
  if (slots_.empty()) return;
  set_mouse_pointer(ui::Pointer::Hourglass);
  const FloatingInput in = collect_input();
  mark_off_centre_load(in);
  const int16_t slot = slots_[static_cast<size_t>(position_)];
  app::ProgramState& st = app::program_state();
  char tail[16];
  std::snprintf(tail, sizeof tail, "FYJ%02d.PDT", position_);
  const std::string report_path = fs::resolve(program_folder_, st.report_numbers.file_name(22, tail));

  report::ReportFile document;
  document.line_utf8("浮遊時安定計算");
  document.line(report::stamp_line_two_digit(report::RunStamp::now()));
  FloatingReport report(data::design_data(), document);
  FloatingCalculation calculation;
  app::DialogMessageSink messages;
  FloatingResult before, after;
  const FloatingOutcome outcome =
      asymmetric(position_)
          ? subCalFuyuHitaisyo(data::design_data(), slot, report, in, after, calculation, messages)
          : subCalFuyuTaisyo(data::design_data(), slot, report, in, after, before, calculation, messages);
  if (outcome == FloatingOutcome::Refused) {
    set_mouse_pointer(ui::Pointer::Default);
    return;
  }

  // Printing may offer the report only when it is there.
  if (document.save(report_path))
    data::design_data().memory.floating_study_done = -1;
  else
    write_failure(report_path);
  for (const FloatingFigure& figure : report.figures()) {
    const std::string path = fs::resolve(program_folder_, figure.name);
    if (!figure.file.save(path)) write_failure(path);
  }
  show_states(outcome, before, after, in);
  const double shown_draught = outcome == FloatingOutcome::StableAsBuilt ? before.Draught : after.Draught;
  if (!write_kfu(side_file(".KFU"), shown_draught, in.MatThickness, in.MatUnitWeight))
    write_failure(side_file(".KFU"));
  if (!write_kfd(side_file(".KFD"), in)) write_failure(side_file(".KFD"));
  set_mouse_pointer(ui::Pointer::Default);
}

void FrmFU::show_states(FloatingOutcome outcome, const FloatingResult& before, const FloatingResult& after,
                        const FloatingInput& in) {
  auto none = [](ui::ControlArray<ui::Label>& values, ui::ControlArray<ui::Label>& judgements) {
    for (int k = 0; k < kResultValues; ++k) values(k).set_caption(kNone);
    for (int j = 0; j < kJudgements; ++j) judgements(j).set_caption(kNone);
  };
  auto row = [&in](const FloatingResult& r, ui::ControlArray<ui::Label>& values,
                   ui::ControlArray<ui::Label>& judgements) {
    subDispFuyuKekka(r, values, judgements, r.RequiredGM, in.FreeboardAllowance, in.InstallationAllowance,
                     in.MoundDepth);
  };
  if (outcome == FloatingOutcome::Searched)
    none(Lbl_KekOrg, Lbl_HanOrg);
  else
    row(before, Lbl_KekOrg, Lbl_HanOrg);
  if (outcome == FloatingOutcome::StableAsBuilt)
    none(Lbl_Kek, Lbl_Han);
  else
    row(after, Lbl_Kek, Lbl_Han);
}

void subDispFuyuKekka(const FloatingResult& r, ui::ControlArray<ui::Label>& values,
                      ui::ControlArray<ui::Label>& judgements, double required_gm, double freeboard_allowance,
                      double installation_allowance, double mound_depth) {
  const double v[kResultValues] = {r.GM,        r.RequiredGM, r.Draught,           r.GravityX,
                                   r.GravityY,  r.BuoyancyX,  r.BuoyancyY,         r.BallastThickness,
                                   r.Stabilizer1Thickness,    r.Stabilizer2Thickness, r.Freeboard,
                                   r.InstallationMargin};
  for (int k = 0; k < kResultValues; ++k) values(k).set_caption(three(v[k]));
  judge(judgements(0), r.GM >= required_gm);
  judge(judgements(1), r.Freeboard >= freeboard_allowance);
  if (installation_allowance > 0.0001 && mound_depth > 0.0001) {
    judge(judgements(2), r.InstallationMargin >= installation_allowance);
    return;
  }
  judgements(2).set_caption(kNone);
  judgements(2).set_fore_color(ui::qb_color(0));
  values(11).set_caption(kNone);
}

void FrmFU::Command2_Click() { close(); }

void show_FrmFU(ui::Form* owner, const std::string& program_folder) {
  FrmFU window(owner, program_folder);
  window.Form_Load();
  window.center_on(owner);
  window.show_modal();
}

}  // namespace qdx::floating
