#include "main/blocks/block_dialog_parts.h"

#include <cmath>

#include "main/app/program_state.h"
#include "platform/ui/dialogs.h"

namespace qdx::blocks {

namespace {
constexpr double kLengthTolerance = 0.0001;
}  // namespace

const char* const kClassNames[kClassCount] = {"ＷRC", "ＷNC", "Ｗsand", "Ｗ"};

const UnitWeightPreset kUnitWeightPresets[3] = {
    {"無筋C", 22.6, 22.6, 12.5, 1},
    {"鉄筋C", 24.0, 24.0, 13.9, 0},
    {"土ブロック", 20.0, 18.0, 10.0, 2},
};

void fill_letters(ui::ComboBox& box) {
  for (int l = 0; l < data::kBlockLabels; ++l) box.add_item(std::string(1, static_cast<char>('A' + l)));
}

void fill_classes(ui::ComboBox& box) {
  for (const char* c : kClassNames) box.add_item(c);
}

void show_index(ui::ComboBox& box, int index, int count) {
  box.set_list_index(index >= 0 && index < count ? index : -1);
}

void number_behaviour(ui::NumberBox& b, int decimals) {
  b.on_got_focus = [&b] { b.select_all(); };
  b.on_lost_focus = [&b, decimals] { b.reformat(decimals, ui::NumberPolicy::LeadingNumber); };
}

void warn(const std::string& text) {
  ui::msg_box(text, ui::Buttons::OK, ui::Icon::Exclamation, app::kApplicationTitle);
}

bool lengths_confirmed(double length, double metre_length, const std::string& length_name) {
  if (!(std::fabs(length - 1) > kLengthTolerance && std::fabs(metre_length - 1) < kLengthTolerance)) return true;
  const std::string text = "[" + length_name + "]が設定されていますが、[m換算用延長]が1.0mとなっています。\r\n" +
                           "このまま登録しますか？\r\n" + "通常、[m換算用延長]は[" + length_name +
                           "]と同じ値を設定します。";
  return ui::msg_box(text, ui::Buttons::OKCancel, ui::Icon::None, "登録確認") == ui::Answer::OK;
}

double length_or_one(double v) { return v < kLengthTolerance ? 1.0 : v; }

}  // namespace qdx::blocks
