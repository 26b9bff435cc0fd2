// The window, its loading and the navigation between water levels and cases.
#include "main/results/result_window.h"

#include "main/app/program_state.h"
#include "platform/text/number_text.h"
#include "platform/ui/dialogs.h"

namespace qdx::results {
namespace {

// Pressure formula of a case by WaveFormulaCode; codes 9 (intensities typed
// in) and 14 have no name.
constexpr std::array<const char*, kFormulaCodes> kFormulaNames = {
    "（合田式）",       "（谷本・小島式）", "（重複波）",         "（砕  波）",       "（沿い波）",
    "（消波工被覆）",   "（直立消波ブロック）", "（遊水部付き）", "（潜堤を有する）", "",
    "（谷本式）",       "（修正谷本式）",   "（静水圧差式）",     "（水工研提案式）", ""};

constexpr std::array<const char*, kLoadPatterns> kCaseButtonCaptions = {"波の山", "波の谷", "港外側",
                                                                         "港内側", "押し波", "引き波"};

std::string formula_name(int code) {
  if (code < 0 || code >= static_cast<int>(kFormulaNames.size())) return {};
  return kFormulaNames[static_cast<size_t>(code)];
}

std::string case_title(int pattern, int formula) {
  switch (pattern) {
    case 0: return "波圧時 " + formula_name(formula) + " 波の山が作用する場合";
    case 1: return "波圧時 波の谷が作用する場合";
    case 2: return "地震時 港外側から作用する場合";
    case 3: return "地震時 港内側から作用する場合";
    case 4: return "津波時 " + formula_name(formula) + "押し波が作用する場合";
    default: return "津波時 引き波が作用する場合";
  }
}

}  // namespace

ResultWindow::ResultWindow(ui::Form& owner, std::string program_folder, ResultWindowData data)
    : ui::Form(&owner), tabs(*this, kTideSlots), cmdClose(*this, "終  了"),
      program_folder_(std::move(program_folder)), data_(std::move(data)) {
  name = "frmDispResult";
  set_caption("重力式防波堤 安定計算結果");
  resize(12495, 6825);
  set_fixed_dialog(true);
  tabs.move(120, 120, 12270, 6045);
  cmdClose.move(10980, 6240, 1170, 510);
  cmdClose.on_click = [this] { cmdClose_Click(); };
  set_default_button(cmdClose);
  on_activate = [this] { Form_Activate(); };
  for (int p = 0; p < kTideSlots; ++p) build_page(p);
  auto bind_case = [this](ui::ControlArray<ui::CommandButton>& buttons, int pattern) {
    buttons.on(&ui::CommandButton::on_click, [this, pattern](int page) { subCaseSel(page, pattern); });
  };
  bind_case(cmdYama, 0);
  bind_case(cmdTani, 1);
  bind_case(cmdSoto, 2);
  bind_case(cmdUti, 3);
  bind_case(cmdOsi, 4);
  bind_case(cmdHiki, 5);
  Chk_Zan.on(&ui::CheckBox::on_click, [this](int page) { Chk_Zan_Click(page); });
  Chk_Snk.on(&ui::CheckBox::on_click, [this](int page) { Chk_Snk_Click(page); });
}

void ResultWindow::build_page(int p) {
  ui::Container& page = tabs.page(p);
  grd1.add(p, page);
  Grd3.add(p, page);
  grd2.add(p, page);
  ui::ControlArray<ui::CommandButton>* buttons[] = {&cmdYama, &cmdTani, &cmdSoto, &cmdUti, &cmdOsi, &cmdHiki};
  for (int j = 0; j < kLoadPatterns; ++j) {
    ui::CommandButton& b = buttons[j]->add(p, page, kCaseButtonCaptions[static_cast<size_t>(j)]);
    b.resize(930, 405);
    b.set_enabled(false);
  }
  Chk_Zan.add(p, page, "暫定裏込結果");
  Chk_Snk.add(p, page, "セルラー抜け出し結果");
  ui::Label& note = Lbl_Ank.add(p, page, "※滑動・転倒の（）内の数値は、アンカー張力を考慮する前の値です。");
  note.set_fore_color(ui::kBlue);
  note.set_visible(false);
  ui::Font bold;
  bold.bold = true;
  lblT.add(p, page).set_font(bold);
  lblTT.add(p, page).set_font(bold);
}

ui::CommandButton& ResultWindow::case_button(int page, int pattern) {
  ui::ControlArray<ui::CommandButton>* buttons[] = {&cmdYama, &cmdTani, &cmdSoto, &cmdUti, &cmdOsi, &cmdHiki};
  return (*buttons[pattern])(page);
}

bool ResultWindow::Form_Load() {
  const ResultFile::Status status = model_.read(program_folder_);
  if (status != ResultFile::Status::Read) {
    const char* why = status == ResultFile::Status::Missing ? "計算結果ファイル[QBTRES.DAT]が開けません!"
                                                            : "計算結果ファイル[QBTRES.DAT]が正しく読めません!";
    ui::msg_box(std::string("--- ERROR ---\n\n") + why, ui::Buttons::OK, ui::Icon::Critical, app::kApplicationTitle);
    hide();
    return false;
  }
  for (int p = 0; p < kTideSlots; ++p) {
    const std::string& n = data_.tide_name[static_cast<size_t>(p)];
    tabs.set_tab_caption(p, n.empty() ? std::string("潮位") + static_cast<char>('A' + p) : n);
  }
  for (int p = 0; p < kTideSlots; ++p) subGamenHaiti(p);
  subCaseBtnInit();
  return true;
}

// A display-only window: it opens (and comes back) on 終了, so that one Enter
// closes it once it has been read; Tab walks its pages in reading order.
void ResultWindow::Form_Activate() { cmdClose.set_focus(); }

void ResultWindow::subCaseBtnInit() {
  std::array<bool, kTideSlots> has_results{};
  for (auto& row : case_index_) row.fill(-1);
  for (int n = 0; n < model_.case_count(); ++n) {
    const ResultCase& c = model_.cases[static_cast<size_t>(n)];
    has_results[static_cast<size_t>(c.slot)] = true;
    case_index_[static_cast<size_t>(c.slot)][static_cast<size_t>(c.pattern)] = n;
    case_button(c.slot, c.pattern).set_enabled(true);
  }
  bool current_chosen = false;
  for (int p = 0; p < kTideSlots; ++p) {
    tabs.set_tab_enabled(p, has_results[static_cast<size_t>(p)]);
    if (!has_results[static_cast<size_t>(p)] || current_chosen) continue;
    tabs.set_tab(p);
    current_chosen = true;
  }
  for (int p = 0; p < kTideSlots; ++p)
    for (int j = 0; j < kLoadPatterns; ++j)
      if (case_index(p, j) != -1) {
        subCaseSel(p, j);
        break;
      }
}

void ResultWindow::subCaseSel(int page, int pattern) {
  subCaseTitle(page, pattern);
  current_pattern_[static_cast<size_t>(page)] = pattern;
  subChkEnable(page, pattern);
  subGridSet(page, pattern);
  subCaseBold(page, pattern);
}

void ResultWindow::subCaseTitle(int page, int pattern) {
  const ResultCase& c = model_.cases[static_cast<size_t>(case_index(page, pattern))];
  const std::string sign = c.level >= 0 ? "+" : "";
  lblT(page).set_caption("《" + data_.tide_name[static_cast<size_t>(page)] + "時 " + sign +
                         text::format_fixed(c.level, 3) + "m》");
  lblTT(page).set_caption(case_title(pattern, c.formula));
}

void ResultWindow::subCaseBold(int page, int pattern) {
  for (int j = 0; j < kLoadPatterns; ++j) {
    ui::Font f;
    f.bold = j == pattern;
    case_button(page, j).set_font(f);
  }
}

void ResultWindow::subChkEnable(int page, int pattern) {
  const ResultCase& c = model_.cases[static_cast<size_t>(case_index(page, pattern))];
  switching_boxes_ = true;
  for (auto [box, flag] : {std::pair{&Chk_Zan(page), c.backfill_flag}, std::pair{&Chk_Snk(page), c.cellular_flag}}) {
    if (flag == 1) {
      box->set_enabled(true);
      continue;
    }
    box->set_value(0);
    box->set_enabled(false);
  }
  switching_boxes_ = false;
}

// The two boxes exclude each other; clearing the other one belongs to the
// same action, so the grids are filled once.
void ResultWindow::Chk_Zan_Click(int page) {
  if (switching_boxes_) return;
  if (Chk_Zan(page).value() == 1) {
    switching_boxes_ = true;
    Chk_Snk(page).set_value(0);
    switching_boxes_ = false;
  }
  subGridSet(page, current_pattern(page));
}

void ResultWindow::Chk_Snk_Click(int page) {
  if (switching_boxes_) return;
  if (Chk_Snk(page).value() == 1) {
    switching_boxes_ = true;
    Chk_Zan(page).set_value(0);
    switching_boxes_ = false;
  }
  subGridSet(page, current_pattern(page));
}

void ResultWindow::cmdClose_Click() { close(); }

void show_result_window(ui::Form& owner, const std::string& program_folder, const ResultWindowData& data) {
  ResultWindow w(owner, program_folder, data);
  if (w.Form_Load()) w.show_modal();
}

}  // namespace qdx::results
