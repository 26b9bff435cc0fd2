#include "main/loads/frm_gen_gai.h"

#include <string>
#include <vector>

#include "main/app/tab_order.h"
#include "main/datastore/design_data.h"
#include "main/loads/force_grid.h"
#include "main/loads/info_background.h"

namespace qdx::loads {

namespace {

// The limit-state cases: the tab that holds each and its frame's caption.
struct LimitStateCase {
  int tab;
  const char* caption;
};
constexpr LimitStateCase kLimitStateCases[FrmGenGai::kGrids] = {
    {0, "終局限界 - H.W.L. - 波の山"}, {0, "終局限界 - H.W.L. - 波の谷"}, {1, "終局限界 - L.W.L. - 波の山"},
    {1, "終局限界 - L.W.L. - 波の谷"}, {2, "使用限界 - H.W.L. - 波の山"}, {2, "使用限界 - H.W.L. - 波の谷"},
    {3, "使用限界 - L.W.L. - 波の山"}, {3, "使用限界 - L.W.L. - 波の谷"}, {4, "疲労限界 - 波の山"},
    {4, "疲労限界 - 波の谷"},          {5, "静穏時 - H.W.L."},           {5, "静穏時 - L.W.L."},
    {5, "静穏時 - 疲労限界時潮位"},
};
const char* const kLimitStateTabs[] = {"終局限界-H.W.L.", "終局限界-L.W.L.", "使用限界-H.W.L.",
                                       "使用限界-L.W.L.", "疲労限界",         "静穏時"};
constexpr int kTabs = 6;
constexpr int kCalmTab = 5;

// Builds grid `g` from `table`'s case `g` and fills it.
template <class Table>
void show_case(ui::XqvGrid& grid, const ForceGridSpec& spec, const Table& table, int g, ui::TextBox& tips) {
  const data::DesignData& d = data::design_data();
  grid.set_redraw(false);
  build_force_grid(grid, spec, d.conditions.check_point_count, d.conditions.point_label_style,
                   [&tips](const std::string& text) { tips.set_text(text); });
  fill_force_grid(grid, spec, table.entries[static_cast<size_t>(g)], table.entry_counts[static_cast<size_t>(g)],
                  d.conditions.check_point_count);
  grid.set_redraw(true);
}

// Resets `table`, then packs grids 0 .. rows - 1 into it.
template <class Table>
void store_cases(ui::ControlArray<ui::XqvGrid>& grids, const ForceGridSpec& spec, Table& table) {
  table = Table{};
  const int points = data::design_data().conditions.check_point_count;
  for (int g = 0; g < Table::kRows; ++g) {
    PackedGrid packed = pack_force_rows(read_force_grid(grids(g)), spec, points, table.entries[static_cast<size_t>(g)]);
    table.entry_counts[static_cast<size_t>(g)] = static_cast<int16_t>(packed.count);
  }
}

}  // namespace

FrmGenGai::FrmGenGai(ui::Form* owner)
    : ui::Form(owner), SSTab1(*this, kTabs), Label1(*this), Txt_Msg(*this) {
  name = "FrmGenGai";
  resize(11580, 8190);
  set_fixed_dialog(true);
  SSTab1.move(60, 60, 11475, 7455);
  SSTab1.set_tab_height(360);
  for (int t = 0; t < kTabs; ++t) SSTab1.set_tab_caption(t, kLimitStateTabs[t]);
  for (int g = 0; g < kGrids; ++g) {
    const LimitStateCase& c = kLimitStateCases[g];
    ui::Frame& frame = Frame1.add(g, SSTab1.page(c.tab), c.caption);
    ui::XqvGrid& grid = A_Grid.add(g, frame);
    if (c.tab == kCalmTab) {
      frame.move(180, 420 + (g - 10) * 2310, 11115, 2295);
      grid.move(180, 240, 10770, 1995);
    } else {
      frame.move(180, g % 2 == 0 ? 420 : 3900, 11115, 3375);
      grid.move(180, 300, 10770, 2895);
    }
  }
  Label1.set_border(true);
  Label1.set_back_color(kInfoBackground);
  Label1.move(180, 7620, 8355, 435);
  Txt_Msg.set_border(false);
  Txt_Msg.set_locked(true);
  Txt_Msg.set_tab_stop(false);  // it shows the hints; nothing is typed there
  Txt_Msg.set_back_color(kInfoBackground);
  Txt_Msg.move(300, 7740, 8055, 210);
  Txt_Msg.bring_to_front();
  Cmd_End.add(0, *this, "終了").move(9060, 7620, 1095, 435);
  Cmd_End.add(1, *this, "取消").move(10320, 7620, 1095, 435);
  Cmd_End.on(&ui::CommandButton::on_click, [this](int i) { Cmd_End_Click(i); });
  // After the tab row, Tab takes the grids of the open tab, then the
  // buttons along the foot.
  std::vector<ui::Control*> order;
  for (int g = 0; g < kGrids; ++g) order.push_back(&A_Grid(g));
  order.push_back(&Cmd_End(0));
  order.push_back(&Cmd_End(1));
  app::set_tab_chain(order);
}

void FrmGenGai::Form_Load() {
  if (GaiMode == 0) {
    for (int t = 0; t < kTabs; ++t) {
      SSTab1.set_tab_visible(t, true);
      SSTab1.set_tab_enabled(t, true);
    }
    set_caption("限界状態時－他外力");
    SSTab1.set_tab_caption(0, kLimitStateTabs[0]);
    Frame1(0).set_caption(kLimitStateCases[0].caption);
    Frame1(1).set_caption(kLimitStateCases[1].caption);
    subDispGaiGen();
  } else {
    SSTab1.set_tab_visible(0, true);
    SSTab1.set_tab_enabled(0, true);
    for (int t = 1; t < kTabs; ++t) {
      SSTab1.set_tab_visible(t, false);
      SSTab1.set_tab_enabled(t, false);
    }
    set_caption("水位トライアル時－他外力");
    SSTab1.set_tab_caption(0, "水位トライアル時");
    Frame1(0).set_caption("水位トライアル - 押し波時");
    Frame1(1).set_caption("水位トライアル - 引き波時");
    subDispGaiTrl();
  }
  SSTab1.set_tab(0);
}

void FrmGenGai::Cmd_End_Click(int index) {
  if (index == 0) {
    if (GaiMode == 0)
      subSaveGaiGen();
    else
      subSaveGaiTrl();
  }
  close();
}

void FrmGenGai::subDispGaiGen() {
  const auto& table = data::design_data().forces.limit_state_force_table;
  for (int g = 0; g < kGrids; ++g) show_case(A_Grid(g), force_grid_spec(ForceGrid::LimitState), table, g, Txt_Msg);
}

void FrmGenGai::subDispGaiTrl() {
  const auto& table = data::design_data().forces.trial_force_table;
  for (int g = 0; g < data::TrialForceTable::kRows; ++g)
    show_case(A_Grid(g), force_grid_spec(ForceGrid::Trial), table, g, Txt_Msg);
}

void FrmGenGai::subSaveGaiGen() {
  store_cases(A_Grid, force_grid_spec(ForceGrid::LimitState), data::design_data().forces.limit_state_force_table);
}

void FrmGenGai::subSaveGaiTrl() {
  store_cases(A_Grid, force_grid_spec(ForceGrid::Trial), data::design_data().forces.trial_force_table);
}

void show_FrmGenGai(ui::Form* owner, int GaiMode) {
  FrmGenGai window(owner);
  window.GaiMode = GaiMode;
  window.Form_Load();
  window.center_on(owner);
  window.show_modal();
}

}  // namespace qdx::loads
