#include "main/trial/frm_tu_wtl_res_rank.h"

#include <cmath>

#include "platform/text/number_text.h"

namespace qdx::trial {

namespace {
// The number a text begins with, rounded half to even and kept within the
// 16-bit range the depth is held in.
int16_t rank_of(const std::string& text) {
  double v = std::nearbyint(text::leading_real(text));
  if (!(v > -32768)) return -32768;
  if (v > 32767) return 32767;
  return static_cast<int16_t>(v);
}
}  // namespace

int16_t& inpnRank() {
  static int16_t depth = 0;
  return depth;
}

FrmTuWtlResRank::FrmTuWtlResRank(ui::Form* owner)
    : ui::Form(owner), Label1(*this, "印字する上位ランク数"), TxtRank(*this), Command1(*this, "OK") {
  name = "FrmTuWtlResRank";
  set_caption("水位トライアル結果帳票");
  set_fixed_dialog(true);
  resize(3480, 1290);
  // Ten full-width characters take 1800 twips: 1755 cut the last one.
  Label1.move(120, 345, 1860, 225);
  TxtRank.move(2100, 300, 495, 270);
  TxtRank.set_text("1");
  Command1.move(2400, 720, 795, 375);
  set_default_button(Command1);
  TxtRank.on_got_focus = [this] { TxtRank.select_all(); };
  TxtRank.on_lost_focus = [this] { TxtRank_LostFocus(); };
  Command1.on_click = [this] { Command1_Click(); };
}

void FrmTuWtlResRank::TxtRank_LostFocus() { TxtRank.set_text(std::to_string(rank_of(TxtRank.text()))); }

void FrmTuWtlResRank::Command1_Click() {
  inpnRank() = rank_of(TxtRank.text());
  hide();
}

}  // namespace qdx::trial
