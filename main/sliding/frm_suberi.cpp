#include "main/sliding/frm_suberi.h"

#include <algorithm>
#include <utility>

#include "main/app/program_state.h"
#include "main/app/tab_order.h"
#include "main/app/write_failure_box.h"
#include "main/datastore/block_outline.h"
#include "main/datastore/design_data.h"
#include "main/datastore/fixed_width_text.h"
#include "main/sliding/suberi_calculation.h"
#include "main/sliding/suberi_report.h"
#include "platform/fs/names.h"
#include "platform/text/number_text.h"
#include "platform/ui/dialogs.h"

namespace qdx::sliding {

namespace {

constexpr double kBoxWidth = 1035, kBoxHeight = 270;

struct BoxPlace {
  double left, top;
  const char* label;
};

// Box i of Txt_Sbr: where it stands and the text of the label beside it.
// Labels of boxes 13, 14 and 21 follow the design method (set at load).
const BoxPlace kBoxes[kSuberiBoxes] = {
    {2160, 4260, "壁体底面高"},           {2160, 4620, "捨石天端高（港内側）"},
    {2160, 4920, "捨石下端高（港内側）"}, {2160, 5220, "法肩幅      （港内側）"},
    {2160, 5520, "捨石法勾配（港内側） 1："}, {8700, 4620, "捨石 φ"},
    {8700, 4920, "捨石 γ （飽和）"},       {8700, 5220, "捨石 γ’（水中）"},
    {2160, 6660, "設計震度"},             {5400, 4620, "捨石天端高（港外側）"},
    {5400, 4920, "捨石下端高（港外側）"}, {5400, 5220, "法肩幅      （港外側）"},
    {5400, 5520, "捨石法勾配（港外側） 1："}, {2160, 7020, ""},
    {2160, 7320, ""},                     {2160, 5880, "根固ブロックB（港内側）"},
    {2160, 6180, "根固ブロックH（港内側）"}, {5400, 5880, "根固ブロックB（港外側）"},
    {5400, 6180, "根固ブロックH（港外側）"}, {8700, 5880, "根固ブロック γ （飽和）"},
    {8700, 6180, "根固ブロック γ’（水中）"}, {2160, 7620, ""}};

// The label index beside box i: boxes 15 to 20 carry labels 19, 20, 15,
// 16, 17 and 18.
int label_of_box(int box) {
  static const int kArmourLabels[6] = {19, 20, 15, 16, 17, 18};
  return box >= 15 && box <= 20 ? kArmourLabels[box - 15] : box;
}

struct FactorLabel {
  int box;
  const char* safety;
  const char* partial;
};
const FactorLabel kFactorLabels[3] = {{13, "安全率（波圧時）", "部分係数γR（波圧時）"},
                                      {14, "安全率（地震時）", "部分係数γR（地震時）"},
                                      {21, "安全率（津波時）", "部分係数γR（津波時）"}};

struct GridColumn {
  const char* heading;
  double width;
};
const GridColumn kColumns[11] = {{"潮 位", 840}, {"", 1800}, {"", 840},  {"Ｖ", 900},  {"Ｈ", 900}, {"Ｂ", 840},
                                 {"b'", 840},   {"ΣＷ", 900}, {"ΣＨ", 900}, {"α", 840}, {"", 1080}};

std::string three(double v) { return text::format_fixed(v, 3); }

void write_failure(const std::string& path) { app::show_write_failure(path, "Error"); }

bool partial_method() { return data::design_data().conditions.partial_factor_method != 0; }

}  // namespace

FrmSuberi::FrmSuberi(ui::Form* owner, std::string program_folder)
    : ui::Form(owner), XQVGrd(*this), Command2(*this, "計  算"), Command1(*this, "終  了"),
      program_folder_(std::move(program_folder)) {
  name = "frmSuberi";
  set_caption("直線すべりの検討");
  set_fixed_dialog(true);
  build_grid();
  build_boxes();
  Opt_Sbr.add(0, *this, "壁体底面幅").move(3540, 7020, 1500, 270);
  Opt_Sbr.add(1, *this, "荷重分布幅").move(3540, 7320, 1500, 270);
  Command2.move(9960, 6780, 1035, 435);
  Command1.move(9960, 7380, 1035, 435);
  Command2.on_click = [this] { Command2_Click(); };
  Command1.on_click = [this] { Command1_Click(); };
  ui::Label& note0 = Label1.add(0, *this, "計算結果値Ｖ、Ｈを変更し計算できますが、変更した内容は保存されませんので注意して下さい。");
  note0.move(5220, 7320, 4620, 540);
  note0.set_word_wrap(true);
  ui::Label& note1 = Label1.add(1, *this, "部分係数法の場合、計算結果 V、H、B、b' は特性値です。");
  // The line takes 4665 twips, 45 more than the note under it.
  note1.move(5220, 6960, 4680, 270);
  for (ui::Label* l : {&note0, &note1}) l->set_fore_color(ui::qb_color(9));
  set_tab_order();
  resize(11280, 8070);
}

// Tab reads the boxes as the window shows them, row by row from the top,
// each row from the left: the harbour side, the sea side and the mound
// material of a row in turn (the box numbers follow the file, not the
// layout), the width options in the rows of the factors they stand
// beside; then the two buttons.
void FrmSuberi::set_tab_order() {
  std::vector<ui::Control*> fields;
  for (int i = 0; i < kSuberiBoxes; ++i) fields.push_back(&Txt_Sbr(i));
  fields.push_back(&Opt_Sbr(0));
  fields.push_back(&Opt_Sbr(1));
  std::stable_sort(fields.begin(), fields.end(), [](const ui::Control* a, const ui::Control* b) {
    return std::pair(a->top(), a->left()) < std::pair(b->top(), b->left());
  });
  std::vector<ui::Control*> order{&XQVGrd};
  order.insert(order.end(), fields.begin(), fields.end());
  order.push_back(&Command2);
  order.push_back(&Command1);
  app::set_tab_chain(order);
}

void FrmSuberi::build_grid() {
  XQVGrd.move(120, 120, 11055, 4020);
  XQVGrd.set_rows(kMaxSuberiCases + 1);
  XQVGrd.set_cols(11);
  XQVGrd.set_fixed_rows(1);
  XQVGrd.set_fixed_cols(3);
  XQVGrd.set_row_height(0, 270);
  for (int c = 0; c < 11; ++c) {
    XQVGrd.set_col_width(c, kColumns[c].width);
    XQVGrd.set_col_editable(c, c == 3 || c == 4);
    if (c >= 3) XQVGrd.set_col_alignment(c, ui::Align::Right);
  }
}

void FrmSuberi::build_boxes() {
  for (int i = 0; i < kSuberiBoxes; ++i) {
    const BoxPlace& p = kBoxes[i];
    const int label = label_of_box(i);
    // The labels fill the gap left of their box; the longest just fits at
    // a slightly smaller size than the boxes.
    ui::Label& l = Lbl_Sbr.add(label, *this, p.label);
    l.move(p.left - 2130, p.top + 30, 2100, 240);
    l.set_alignment(ui::Align::Right);
    l.set_font(ui::Font{"ＭＳ Ｐゴシック", 8, false});
    ui::NumberBox& box = Txt_Sbr.add(i, *this);
    box.move(p.left, p.top, kBoxWidth, kBoxHeight);
    box.set_alignment(ui::Align::Right);
    box.on_got_focus = [&box] { box.select_all(); };
    box.on_lost_focus = [&box] { box.reformat(3, ui::NumberPolicy::WholeNumberOnly); };
  }
}

bool FrmSuberi::titled() const { return app::program_state().study_title != app::kUntitled; }

std::string FrmSuberi::side_file_path() const { return app::program_state().study_base_path + ".SBL"; }

void FrmSuberi::Form_Load() {
  results_.clear();
  const CaseFileStatus status = funReadHskDat(program_folder_, cases_);
  if (status == CaseFileStatus::Missing)
    ui::msg_box("計算結果ファイル[QBTHSK.DAT]が開けません", ui::Buttons::OK, ui::Icon::None, "Error");
  if (status == CaseFileStatus::Unreadable)
    ui::msg_box("計算結果ファイル[QBTHSK.DAT]が読み込めません", ui::Buttons::OK, ui::Icon::None, "Error");
  const data::DesignData& d = data::design_data();
  tide_names_ = {d.conditions.tide_name[0], d.conditions.tide_name[1], d.conditions.tide_name[2],
                 d.conditions.tide_name[3]};
  SuberiBoxValues values = suberi_defaults(data::wall_extents(d.blocks).wall_base);
  if (titled() && read_suberi_side_file(side_file_path(), values) == SideFileStatus::Unreadable)
    ui::msg_box("入力ファイル[" + side_file_path() + "]が読み込めません", ui::Buttons::OK, ui::Icon::Exclamation, "Error");
  show_boxes(values);
  subSetSuberiGrid();
  for (const FactorLabel& f : kFactorLabels) Lbl_Sbr(f.box).set_caption(partial_method() ? f.partial : f.safety);
}

void FrmSuberi::show_boxes(const SuberiBoxValues& v) {
  for (int i = 0; i < kSuberiBoxes; ++i) Txt_Sbr(i).show_value(v.box[static_cast<size_t>(i)], 3);
  Opt_Sbr(v.widthOption == 0 ? 0 : 1).set_value(true);
}

SuberiBoxValues FrmSuberi::box_values() const {
  SuberiBoxValues v;
  for (int i = 0; i < kSuberiBoxes; ++i) v.box[static_cast<size_t>(i)] = Txt_Sbr(i).value();
  v.widthOption = Opt_Sbr(1).value() ? 1 : 0;
  return v;
}

SuberiInput FrmSuberi::suberi_input() const {
  const SuberiBoxValues v = box_values();
  const auto& b = v.box;
  SuberiInput in;
  in.wallBaseLevel = b[0];
  in.harbour = {b[1], b[2], b[3], b[4], b[15], b[16]};
  in.sea = {b[9], b[10], b[11], b[12], b[17], b[18]};
  in.phi = b[5];
  in.gammaSat = b[6];
  in.gammaSub = b[7];
  in.seismicK = b[8];
  in.widthOption = v.widthOption;
  in.requiredFactor = {b[13], b[14], b[21]};
  in.armourGammaSat = b[19];
  in.armourGammaSub = b[20];
  return in;
}

void FrmSuberi::subSetSuberiGrid() {
  const bool partial = partial_method();
  const data::LoadCaseNames& names = data::design_data().conditions.load_case_names;
  XQVGrd.set_redraw(false);
  XQVGrd.clear();
  for (int c = 0; c < 11; ++c) XQVGrd.set_text(0, c, kColumns[c].heading);
  XQVGrd.set_text(0, 10, partial ? "耐力作用比" : "Ｆ");
  for (size_t i = 0; i < cases_.cases.size(); ++i) {
    const SuberiCase& c = cases_.cases[i];
    const int row = static_cast<int>(i) + 1;
    const size_t s = static_cast<size_t>(c.pattern / 2);
    XQVGrd.set_text(row, 0, tide_names_[static_cast<size_t>(c.slot)]);
    XQVGrd.set_text(row, 1, partial ? names.state_short_partial[s] : names.state_short_safety[s]);
    XQVGrd.set_text(row, 2, c.pattern % 2 == 1 ? names.outward_short[s] : names.inward_short[s]);
    XQVGrd.set_text(row, 3, three(c.V));
    XQVGrd.set_text(row, 4, three(c.H));
    XQVGrd.set_text(row, 5, three(c.B));
    XQVGrd.set_text(row, 6, three(c.b_prime));
    set_result_cells(row, i < results_.size() ? results_[i] : SuberiResult{});
  }
  XQVGrd.set_redraw(true);
}

void FrmSuberi::set_result_cells(int row, const SuberiResult& r) {
  const double shown[3] = {r.sumW, r.sumH, r.alphaDeg};
  for (int k = 0; k < 3; ++k) XQVGrd.set_text(row, 7 + k, r.computed && shown[k] > 0 ? three(shown[k]) : "");
  const bool partial = partial_method();
  const double value = partial ? r.ratio : r.F;
  const bool ok = partial ? r.ratio >= 1.0 : r.F >= r.Fa;
  if (!r.computed || !(value > 0)) {
    XQVGrd.set_text(row, 10, "");
    return;
  }
  XQVGrd.set_text(row, 10, three(value));
  XQVGrd.set_cell_fore_color(row, 10, ui::qb_color(ok ? 9 : 12));
}

void FrmSuberi::Command2_Click() {
  const SuberiBoxValues v = box_values();
  if (v.box[1] - v.box[2] < 0.0001 || v.box[9] - v.box[10] < 0.0001) {
    ui::msg_box("マウンド厚が0.0以下となります。\r\n捨石天端、下端高を確認して下さい。", ui::Buttons::OK,
                ui::Icon::Exclamation, "入力確認");
    return;
  }
  XQVGrd.end_edit();
  for (size_t i = 0; i < cases_.cases.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    cases_.cases[i].V = text::leading_real(XQVGrd.text(row, 3));
    cases_.cases[i].H = text::leading_real(XQVGrd.text(row, 4));
  }
  const SuberiInput in = suberi_input();
  results_ = subCalSuberi(cases_.cases, in, data::rounding_settings(data::design_data()));
  subSetSuberiGrid();
  report_cases_without_result();
  write_files(in);
}

void FrmSuberi::report_cases_without_result() {
  std::string listed;
  for (size_t i = 0; i < results_.size(); ++i) {
    if (results_[i].computed) continue;
    const int row = static_cast<int>(i) + 1;
    listed += "\r\n" + XQVGrd.text(row, 0) + " " + XQVGrd.text(row, 1) + " " + XQVGrd.text(row, 2);
  }
  if (listed.empty()) return;
  ui::msg_box("次のケースはすべり面が定まらないため計算できません。" + listed, ui::Buttons::OK, ui::Icon::Exclamation,
              "入力確認");
}

void FrmSuberi::write_files(const SuberiInput& in) {
  app::ProgramState& st = app::program_state();
  const data::DesignData& d = data::design_data();
  SuberiReportInput r;
  r.cases = &cases_.cases;
  r.results = &results_;
  r.input = &in;
  if (cases_.has_stamp) r.stamp = cases_.stamp;
  r.tide_names = tide_names_;
  for (size_t s = 0; s < 4; ++s) r.tide_levels[s] = d.conditions.tide_level[s];
  r.names = &d.conditions.load_case_names;
  r.partial_factor_method = d.conditions.partial_factor_method;
  const SuberiReport report = subMakeSuberiPDT(r);
  const std::string bundle = fs::resolve(program_folder_, st.report_numbers.file_name(19, "SUBERIL.PZA"));
  const std::string document = fs::resolve(program_folder_, st.report_numbers.file_name(19, "SUBERIL.PDT"));
  if (!report.bundle.save(bundle)) return write_failure(bundle);
  if (!report.document.save(document)) return write_failure(document);
  if (titled() && !write_suberi_side_file(side_file_path(), box_values())) return write_failure(side_file_path());
  if (!suberi_summary(cases_.cases, results_).write(program_folder_))
    write_failure(fs::resolve(program_folder_, results::kStraightSlipFileName));
}

void FrmSuberi::Command1_Click() { close(); }

void show_frmSuberi(ui::Form* owner, const std::string& program_folder) {
  FrmSuberi window(owner, program_folder);
  window.Form_Load();
  window.center_on(owner);
  window.show_modal();
}

}  // namespace qdx::sliding
