// The provisional-backfill sub-tab (one check point's backfill kind, its
// values and fill) and the slope-point sub-tab (A and B typed).
#include <array>
#include <string>

#include "main/app/form1.h"
#include "main/datastore/design_data.h"
#include "main/section/check_point_controls.h"
#include "main/section/editor_shortcuts.h"
#include "main/section/check_point_drawing.h"
#include "main/section/check_point_screen.h"
#include "main/section/section_screen.h"
#include "main/section/section_view.h"
#include "platform/text/number_text.h"

namespace qdx::section {

namespace {

using app::Form1;

constexpr int kBoxes = 10, kFirstRow = 720, kBackfillRowStep = 300, kLabelDrop = 60;
constexpr int kFillBox = 5;

// The captions of the boxes 6..9, the same for every kind.
const char* const kLaterCaptions[] = {"壁面摩擦角     (度)", "d3：マウンド位置の幅", "h2：マウンド厚さ",
                                      "k'：見かけの震度(地震時)"};

struct KindLayout {
  std::array<const char*, 6> captions;  // boxes 0..5
  std::array<bool, kBoxes> shown;       // box 5 of kind 5 gives its row to the fill combo
  const char* note;
};

const KindLayout kKindLayouts[] = {
    // 2 "漁港基準"
    {{"天端高さ(標高)  (m)", "d1：底面幅        (m)", "d2：天端幅        (m)", "単位体積重量   γ",
      "      (kN/m3)    γ’", "内部摩擦角     (度)"},
     {true, true, true, true, true, true, true, false, false, true},
     "裏込めが水上／水中に分割される場合、\n［設計条件－裏込め抵抗］の設定を確認して下さい。"},
    // 3 "港湾基準ａ"
    {{"天端高さ(標高)  (m)", "d1：底面幅        (m)", "d2：天端幅        (m)", "単位体積重量   γ",
      "      (kN/m3)    γ’", "摩擦係数 μ2 (0.8など)"},
     {true, true, true, true, true, true, false, true, true, false},
     "裏込めが水上／水中に分割される場合、\n全て水中として計算します。"},
    // 4 "港湾基準ｂ"
    {{"b：方塊幅       (m)", "h：方塊高さ     (m)", "個  数", "単位体積重量   γ", "      (kN/m3)    γ’",
      "μ2：摩擦係数"},
     {true, true, true, true, true, true, false, false, false, false},
     "方塊が水上にあっても全て水中として計算します。"},
    // 5 "港湾基準ｃ"
    {{"天端高さ(標高)  (m)", "d1：底面幅        (m)", "d2：天端幅        (m)", "単位体積重量   γ",
      "      (kN/m3)    γ’", "割石 or 方塊"},
     {true, true, true, true, true, false, false, false, false, false},
     "割石or方塊が水上にあっても全て水中として計算します。"},
};

const KindLayout* layout_of(int kind) { return kind >= 2 && kind <= 5 ? &kKindLayouts[kind - 2] : nullptr; }

double& value_of(data::CheckPoint& p, int box) {
  if (box < 7) return p.backfill_values[static_cast<size_t>(box)];
  if (box == 7) return p.mound_width;
  if (box == 8) return p.mound_thickness;
  return p.apparent_seismic_coefficient;
}

data::CheckPoint* backfill_point() {
  const int k = static_cast<int>(text::leading_integer(kt_controls().lbl_KT2->caption())) - 1;
  section_view().current_check_point = k;
  return k >= 0 && k < kCheckPoints ? &doc().check_points[static_cast<size_t>(k)] : nullptr;
}

void lay_out_backfill(int kind) {
  CheckPointControls& k = kt_controls();
  const KindLayout* layout = layout_of(kind);
  draw_backfill_diagram(kind, *k.Pic_Zan);
  ui::ComboBox& fill = k.cbo_KT2(1);
  fill.set_visible(kind == 5);
  k.lbl_KT(24).set_visible(layout != nullptr);
  k.lbl_KT(24).set_caption(layout ? layout->note : "");
  int row = 0, parked = 0;
  for (int i = 0; i < kBoxes; ++i) {
    ui::TextBox& box = k.txt_KT2(i);
    ui::Label& caption = k.lbl_KT(10 + i);
    const bool fill_row = kind == 5 && i == kFillBox;
    const bool shown = layout && (layout->shown[static_cast<size_t>(i)] || fill_row);
    if (layout) caption.set_caption(i < 6 ? layout->captions[static_cast<size_t>(i)] : kLaterCaptions[i - 6]);
    const int top = shown ? kFirstRow + kBackfillRowStep * row++ : kFirstRow + kBackfillRowStep * (kBoxes + parked++);
    box.set_top(top);
    box.set_visible(shown && !fill_row);
    caption.set_visible(shown);
    caption.set_top(top + kLabelDrop);
    if (fill_row) fill.set_top(top);
  }
  k.txt_KT2(3).set_enabled(kind == 2);
}

void txt_KT2_Change(int box) {
  if (data::CheckPoint* p = backfill_point()) value_of(*p, box) = text::vb_val(kt_controls().txt_KT2(box).text());
}

std::string backfill_hint(int kind, int box) {
  const bool blocks = kind == 4;
  switch (box) {
    case 0: return blocks ? "方塊の幅を入力して下さい。" : "裏込め天端位置の標高を入力して下さい。";
    case 1:
      return blocks ? "方塊の高さを入力して下さい。"
                    : "裏込めの底面幅を入力して下さい。壁体底面より上で検討する場合、検討位置での裏込め幅を入力して下さい。";
    case 2: return blocks ? "方塊の個数を入力して下さい。" : "裏込め天端幅を入力して下さい。";
    case 5: return blocks ? "方塊と割石基礎の摩擦係数を入力して下さい。" : "";
    case 7:
    case 8:
      return blocks ? "" : "マウンドの抵抗を考慮する場合に入力して下さい。考慮しない場合は 0.0 を入力して下さい。";
    case 9: return blocks ? "" : "水中における見かけの震度を入力して下さい。考慮しない場合は 0.0 を入力して下さい。";
    default: return "";
  }
}

void reformat(ui::TextBox& box) { box.set_text(text::format_fixed(text::vb_val(box.text()), 3)); }

void txt_KT3_Change(Form1& form, int box) {
  data::ConditionsData& d = doc().conditions;
  double* fields[] = {&d.slope_lower_x, &d.slope_lower_y, &d.slope_upper_x, &d.slope_upper_y};
  *fields[box] = text::vb_val(kt_controls().txt_KT3(box).text());
  pic_gm_Paint(form);
}

}  // namespace

void lbl_KT2_Change(Form1& form) {
  (void)form;
  data::CheckPoint* p = backfill_point();
  if (!p) return;
  CheckPointControls& k = kt_controls();
  if (p->backfill_kind >= 1 && p->backfill_kind <= 5) k.cbo_KT2(0).set_list_index(p->backfill_kind - 1);
  // The layout depends on the kind alone: it runs even when the kind is the one shown.
  lay_out_backfill(p->backfill_kind);
  for (int i = 0; i < kBoxes; ++i) k.txt_KT2(i).set_text(text::format_fixed(value_of(*p, i), 3));
  if (p->backfill_material == 0 || p->backfill_material == 1) k.cbo_KT2(1).set_list_index(p->backfill_material);
  const int n = section_view().current_check_point + 1;
  k.lbl_kno(1).set_caption("<" + std::to_string(n) + "/" + std::to_string(point_count()) + ">");
}

void cbo_KT2_Click(Form1&, int index) {
  data::CheckPoint* p = backfill_point();
  if (!p) return;
  const int chosen = kt_controls().cbo_KT2(index).list_index();
  if (index == 1) {
    p->backfill_material = static_cast<int16_t>(chosen);
    return;
  }
  p->backfill_kind = static_cast<int16_t>(chosen + 1);
  lay_out_backfill(p->backfill_kind);
}

void cmd_KT2_Click(Form1& form, int index) {
  if (point_count() <= 0) return;
  SectionView& view = section_view();
  int k = view.current_check_point + (index == 0 ? -1 : 1);
  if (k < 0) k = point_count() - 1;
  if (k > point_count() - 1) k = 0;
  kt_controls().lbl_KT2->set_caption(std::to_string(k + 1));
  lbl_KT2_Change(form);
  form.kt_mode = 0;
  pic_gm_Paint(form);
}

void subDispShamen(Form1&) {
  const data::ConditionsData& d = doc().conditions;
  const double values[] = {d.slope_lower_x, d.slope_lower_y, d.slope_upper_x, d.slope_upper_y};
  for (int i = 0; i < 4; ++i) kt_controls().txt_KT3(i).set_text(text::format_fixed(values[i], 3));
}

void install_backfill_and_slope(Form1& form) {
  Form1* f = &form;
  CheckPointControls& k = kt_controls();
  k.cbo_KT2.on(&ui::ComboBox::on_click, [f](int i) { cbo_KT2_Click(*f, i); });
  k.cmd_KT2.on(&ui::CommandButton::on_click, [f](int i) { cmd_KT2_Click(*f, i); });
  k.txt_KT2.on(&ui::TextBox::on_change, [](int i) { txt_KT2_Change(i); });
  k.txt_KT2.on(&ui::Control::on_got_focus, [f](int i) {
    select_all(kt_controls().txt_KT2(i));
    f->stv_gm.set_panel_text(1, backfill_hint(kt_controls().cbo_KT2(0).list_index() + 1, i));
  });
  k.txt_KT2.on(&ui::Control::on_lost_focus, [](int i) { reformat(kt_controls().txt_KT2(i)); });
  k.txt_KT3.on(&ui::TextBox::on_change, [f](int i) { txt_KT3_Change(*f, i); });
  k.txt_KT3.on(&ui::Control::on_got_focus, [](int i) { select_all(kt_controls().txt_KT3(i)); });
  k.txt_KT3.on(&ui::Control::on_lost_focus, [](int i) { reformat(kt_controls().txt_KT3(i)); });
}

}  // namespace qdx::section
