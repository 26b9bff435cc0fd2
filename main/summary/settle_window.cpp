/*
 * Runs the results summary window: the constructor builds tabs, table, scroll bars and buttons,
 * then Form_Load reads the results, subTabSet maps pages to water-level tabs and page slots, and
 * subGamenSet shows the current page. Every tab click first stores the typed boxes into the page
 * still shown, then changes CurTide, CurPageSlot or CurSection and redraws; building_tabs_ stops
 * clicks raised by code from doing this. Closing stores the boxes, asks for the report decimals
 * and writes three files.
 */
#include "main/summary/settle_window.h"

#include "main/app/dialog_message_sink.h"
#include "main/app/program_state.h"
#include "main/app/tab_order.h"
#include "main/app/write_failure_box.h"
#include "main/summary/figures_dialog.h"
#include "main/summary/settle_layout.h"
#include "main/summary/summary_load.h"
#include "main/summary/summary_report.h"
#include "main/summary/summary_save_file.h"
#include "main/summary/summary_table_file.h"
#include "platform/fs/names.h"

namespace qdx::summary {
namespace {

constexpr double kNoTab = -99999;  // a water level without pages has no tab
const char* const kSectionTabs[kSummarySections] = {"Ａ断面", "Ｂ断面", "Ｃ断面", "Ｄ断面", "Ｅ断面"};

void write_failure(const std::string& path) { app::show_write_failure(path, app::kApplicationTitle); }

}  // namespace

std::string funPlusSign(double value) { return value >= 0 ? "+" : ""; }

FrmSettle::FrmSettle(ui::Form& owner, std::string program_folder, Summary& summary, ReportNumberTable report_numbers)
    : ui::Form(&owner), Tbs1(*this, kTideSlots), Tbs2(*this, kPageSlots), Tbs3(*this, kSummarySections),
      Frame1(*this), table(Frame1), VsbK(table, ui::ScrollBar::Vertical), VsbT(table, ui::ScrollBar::Vertical),
      cmnClose(*this, "終 了"), Command1(*this, "取 消"), program_folder_(std::move(program_folder)), sm_(summary),
      report_numbers_(std::move(report_numbers)) {
  name = "frmSettle";
  set_caption("検討結果のまとめ");
  set_fixed_dialog(true);
  resize(10095, 7695);
  Tbs1.move(120, 120, 8820, 7470);
  Tbs2.move(240, 540, 8580, 6915);
  Tbs3.move(360, 960, 8340, 6360);
  for (ui::TabContainer* t : {&Tbs1, &Tbs2, &Tbs3}) t->set_tab_height(360);
  for (int i = 0; i < kTideSlots; ++i) Tbs1.set_tab_caption(i, "A" + std::to_string(i));
  for (int i = 0; i < kPageSlots; ++i) Tbs2.set_tab_caption(i, "B" + std::to_string(i));
  for (int i = 0; i < kSummarySections; ++i) Tbs3.set_tab_caption(i, kSectionTabs[i]);
  Tbs1.on_click = [this](int) { Tbs1_Click(); };
  Tbs2.on_click = [this](int) { Tbs2_Click(); };
  Tbs3.on_click = [this](int) { Tbs3_Click(); };
  Frame1.move(480, 1320, 8100, 5895);
  Frame1.set_border(false);
  table.move(0, 0, 8100, 5895);
  table.set_back_color(ui::kButtonFace);
  build_table();
  draw_rulings();
  VsbK.move(7740, 540, 204, 900);
  VsbT.move(7740, 1440, 204, 900);
  VsbK.on_change = [this] { VsbK_Change(); };
  VsbT.on_change = [this] { VsbT_Change(); };
  cmnClose.move(9060, 6240, 945, 465);
  cmnClose.on_click = [this] { cmnClose_Click(); };
  Command1.move(9060, 6900, 945, 465);
  Command1.on_click = [this] { Command1_Click(); };
  // The buttons beside the table were built before it: Tab takes them after
  // its last box.
  app::set_tab_chain({&TxtRLR(kRows - 1), &cmnClose, &Command1});
  // Until subTabSet runs no slot has a page, so has_page is false and nothing is stored or shown.
  for (auto& slots : page_of_slot_) slots.fill(-1);
  TideTabLevel.fill(kNoTab);
}

bool FrmSettle::Form_Load() {
  app::DialogMessageSink messages;
  // Without the results there is no page to show or to store into: the
  // reader has told why, and the window stays shut.
  if (!load_summary(sm_, program_folder_, messages)) {
    hide();
    return false;
  }
  // Scrolling starts once points outnumber the kPointRows label rows: PointCount 5 gives the range
  // 0 to 2, the last position showing points 2, 3 and 4.
  const bool scrolls = sm_.PointCount >= 4;
  for (ui::ScrollBar* bar : {&VsbK, &VsbT}) {
    bar->set_range(0, scrolls ? sm_.PointCount - settle::kPointRows : 0);
    bar->set_large_change(settle::kPointRows);
    bar->set_visible(scrolls);
  }
  subTabSet();
  subGamenSet();
  return true;
}

void FrmSettle::subTabSet() {
  building_tabs_ = true;
  CurTide = kTideSlots - 1;
  CurPageSlot = CurSection = 0;
  TideTabLevel.fill(kNoTab);
  for (auto& slots : page_of_slot_) slots.fill(-1);
  int slot = 0;
  for (int i = 0; i < sm_.PageCount && i < kSummaryPages; ++i) {
    const SummaryPage& pg = sm_.page(i, 0);
    if (pg.TideSlot < 0 || pg.TideSlot >= kTideSlots) continue;
    // Consecutive pages of one tide get slots 0, 1, 2, restarting when TideSlot differs from the
    // previous page's. TideSlots 2, 2, 1 map to (2,0), (2,1), (1,0), and CurTide ends at 1, the
    // lowest seen.
    slot = i == 0 || pg.TideSlot != sm_.page(i - 1, 0).TideSlot ? 0 : slot + 1;
    if (slot >= kPageSlots) continue;
    CurTide = std::min<int>(CurTide, pg.TideSlot);
    TideTabLevel[table_index(pg.TideSlot)] = pg.TideElevation;
    page_of_slot_[table_index(pg.TideSlot)][table_index(slot)] = i;
  }
  for (int t = 0; t < kTideSlots; ++t) {
    const double level = TideTabLevel[table_index(t)];
    Tbs1.set_tab_visible(t, level != kNoTab);
    if (level != kNoTab)
      Tbs1.set_tab_caption(t, sm_.names.tide_name[table_index(t)] + funPlusSign(level) + settle::f3(level) + "m");
  }
  Tbs1.set_tab(CurTide);
  subPageTabSet();
  for (int s = 0; s < kSummarySections; ++s) Tbs3.set_tab_visible(s, s < sm_.SectionCount);
  Tbs3.set_tab(0);
  building_tabs_ = false;
}

// Names two patterns per page tab: names 0 and 1 go on tab 0 joined by "，", 2 and 3 on tab 1.
// Three names give tab 0 "A，B", tab 1 "C", and (3 + 1) / 2 = 2 visible tabs.
void FrmSettle::subPageTabSet() {
  // subTabSet calls this while already building, so the flag is restored, not cleared.
  const bool was_building = building_tabs_;
  building_tabs_ = true;
  CurPageSlot = 0;
  PatternName.fill("");
  int n = 0;
  std::string pending;
  for (int k = 0; k < kPageSlots; ++k) {
    const int page = PageOfSlot(k, CurTide);
    if (page < 0) continue;
    for (int column = 0; column < kColumns; ++column) {
      const int p = sm_.page(page, 0).Pattern[table_index(column)];
      if (p < 0 || p >= kLoadPatterns) continue;
      const data::LoadCaseNames& names = sm_.names.load_case_names;
      // p / 2 picks the situation; an even p takes the inward name, an odd one the outward.
      const size_t s = table_index(p / 2);
      const std::string& situation =
          sm_.PartialFactorMethod == 1 ? names.state_short_partial[s] : names.state_short_safety[s];
      const std::string name = situation + "-" + (p % 2 == 0 ? names.inward_short[s] : names.outward_short[s]);
      PatternName[table_index(p)] = name;
      if (n % 2 == 1 && n / 2 < kPageSlots) Tbs2.set_tab_caption(n / 2, pending + "，" + name);
      pending = name;
      ++n;
    }
  }
  if (n % 2 == 1 && n / 2 < kPageSlots) Tbs2.set_tab_caption(n / 2, pending);
  for (int k = 0; k < kPageSlots; ++k) Tbs2.set_tab_visible(k, k < (n + 1) / 2);
  Tbs2.set_tab(0);
  fill_headings(0);
  building_tabs_ = was_building;
}

// The column headings: the pattern names of the tide from position `first`.
void FrmSettle::fill_headings(int first) {
  Lbl(6).set_caption("");
  Lbl(7).set_caption("");
  int position = 0;
  // Names count in pattern order, skipping unused patterns, so `first` 2 gives the third and
  // fourth used ones.
  for (const std::string& name : PatternName) {
    if (name.empty()) continue;
    if (position == first) Lbl(6).set_caption(name);
    if (position == first + 1) Lbl(7).set_caption(name);
    ++position;
  }
}

void FrmSettle::subGamenSet() {
  if (!has_page()) return;
  ScrollTop = 0;
  subEntrySet();
  subVisibleSet();
  subKentoDisp(ScrollTop);
  VsbK.set_value(ScrollTop);
  VsbT.set_value(VsbK.value());
  subShijiDisp();
  subHensinDisp();
}

void FrmSettle::Tbs1_Click() {
  if (building_tabs_) return;
  // Stored before CurTide changes, since shown() follows the current tide, slot and section.
  subEntryGet();
  CurTide = Tbs1.tab();
  subPageTabSet();
  subGamenSet();
  TxtC(0).set_focus();
}

void FrmSettle::Tbs2_Click() {
  if (building_tabs_) return;
  subEntryGet();
  CurPageSlot = Tbs2.tab();
  // Tab k holds names 2k and 2k+1, so its headings start there.
  fill_headings(2 * CurPageSlot);
  subGamenSet();
  TxtC(0).set_focus();
}

void FrmSettle::Tbs3_Click() {
  if (building_tabs_) return;
  subEntryGet();
  CurSection = Tbs3.tab();
  subGamenSet();
  TxtC(0).set_focus();
}

// Each bar sets the other, so both point groups show the same points.
void FrmSettle::VsbK_Change() {
  ScrollTop = VsbK.value();
  subKentoDisp(ScrollTop);
  VsbT.set_value(VsbK.value());
}

void FrmSettle::VsbT_Change() {
  ScrollTop = VsbT.value();
  subKentoDisp(ScrollTop);
  VsbK.set_value(VsbT.value());
}

// Stops at the first file that fails, naming its path; later files are then not written.
bool FrmSettle::write_outputs() {
  const std::string save = fs::resolve(program_folder_, kSaveFileName);
  if (!subMatome_out(sm_, program_folder_)) return write_failure(save), false;
  const std::string report = summary_report_path(program_folder_, report_numbers_);
  if (!write_summary_report(sm_, report)) return write_failure(report), false;
  if (!write_summary_table(sm_, program_folder_)) return write_failure(fs::resolve(program_folder_, kTableFileName)), false;
  return true;
}

void FrmSettle::cmnClose_Click() {
  // Typed values of the shown page reach the summary before anything is written.
  subEntryGet();
  {
    FrmFiguresDialog dialog(*this);
    dialog.show_modal();
    sm_.ReportDecimals = static_cast<int16_t>(dialog.decimals());
  }
  // A file that cannot be written (held open by the viewer) is named, and
  // the window stays open with what was typed.
  if (!write_outputs()) return;
  hide();
}

// Hides without writing; values stored into the summary by earlier tab changes stay there.
void FrmSettle::Command1_Click() { hide(); }

void show_frmSettle(ui::Form& owner, const std::string& program_folder, Summary& summary,
                    const ReportNumberTable& report_numbers) {
  FrmSettle window(owner, program_folder, summary, report_numbers);
  if (window.Form_Load()) window.show_modal();
}

}  // namespace qdx::summary
