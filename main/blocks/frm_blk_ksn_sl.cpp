#include "main/blocks/frm_blk_ksn_sl.h"

#include <memory>
#include <string>
#include <vector>

#include "main/blocks/block_pictures.h"
#include "main/blocks/caisson_rules.h"
#include "main/app/tab_order.h"
#include "platform/text/number_text.h"

namespace qdx::blocks {

namespace {

const char* const kHeadings[3] = {"側壁港内側", "隔壁横断方向", "側壁港外側"};
const char kLetters[3][2] = {{'a', 'c'}, {'d', 'f'}, {'g', 'i'}};  // crown letter, width letter
const char* const kRows[] = {"天端からの距離", "開口部の高さ", "開口部の幅", "隔室毎"};

std::string fmt(double v) { return text::format_fixed(v, 3); }

// A text box's number as the dialog reads it: the number it begins with.
double read(const ui::TextBox& b) { return text::leading_real(b.text()); }

}  // namespace

FrmBlkKsnSL::FrmBlkKsnSL(ui::Form* owner, std::array<data::SlitGroup, data::kSlitGroups>& work)
    : ui::Form(owner), picture(*this), work_(work) {
  name = "FrmBlkKsnSL";
  set_caption("スリット形状");
  set_fixed_dialog(true);
  resize(10185, 4425);
  picture.move(60, 60, 4695, 4035);
  picture.set_back_color(ui::kBlack);
  auto label = [this](const std::string& text, double x, double y, double w) -> ui::Label& {
    labels_.push_back(std::make_unique<ui::Label>(*this));
    ui::Label& l = *labels_.back();
    l.set_caption(text);
    l.move(x, y, w, 255);
    return l;
  };
  label(kRows[0], 4850, 420, 1400);
  label(kRows[1], 4850, 750, 1400);
  label(kRows[2], 4850, 1080, 1400);
  label(kRows[3], 4850, 1350, 1400);
  for (int c = 0; c < 3; ++c) {
    const double x = 6300 + c * 1260;
    label(kHeadings[c], x, 120, 1250).set_alignment(ui::Align::Center);
    for (int r = 0; r < 10; ++r) {
      const int i = c * 10 + r;
      const double y = 390 + r * 300;
      std::string letter = r == 0 ? std::string(1, kLetters[c][0])
                           : r == 1 ? std::string(1, static_cast<char>(kLetters[c][0] + 1))
                                    : std::string(1, kLetters[c][1]) + std::to_string(r - 1);
      label(letter, x, y + 30, 260);
      ui::TextBox& b = Text1.add(i, *this);
      b.move(x + 280, y, 900, 285);
      b.set_alignment(ui::Align::Right);
      b.on_got_focus = [&b] { b.select_all(); };
      b.on_lost_focus = [&b] {
        if (const auto v = text::parse_real(b.text())) b.set_text(fmt(*v));
      };
    }
  }
  Command1.add(0, *this, "終了").move(7860, 3480, 1020, 420);
  Command1.add(1, *this, "取消").move(8980, 3480, 1020, 420);
  Command1.on(&ui::CommandButton::on_click, [this](int i) { Command1_Click(i); });
  // The boxes are numbered group by group (a column each), but Tab reads
  // them as the window shows them: row by row, each row across the three
  // walls; then 終了 and 取消.
  std::vector<ui::Control*> order;
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 3; ++c) order.push_back(&Text1(c * 10 + r));
  order.push_back(&Command1(0));
  order.push_back(&Command1(1));
  app::set_tab_chain(order);
}

void FrmBlkKsnSL::Form_Load() {
  EndSw = 0;
  draw_slit_picture(picture);
  for (int c = 0; c < 3; ++c) {
    const data::SlitGroup& g = work_[static_cast<size_t>(kSlitColumnGroups[c])];
    Text1(c * 10).set_text(fmt(g.depth_from_crown));
    Text1(c * 10 + 1).set_text(fmt(g.opening_height));
    for (int w = 0; w < 8; ++w) Text1(c * 10 + 2 + w).set_text(fmt(g.opening_widths[static_cast<size_t>(w)]));
  }
}

void FrmBlkKsnSL::Command1_Click(int index) {
  if (index == 0) {
    for (int c = 0; c < 3; ++c) {
      data::SlitGroup& g = work_[static_cast<size_t>(kSlitColumnGroups[c])];
      std::array<double, 8> widths{};
      for (int w = 0; w < 8; ++w) widths[static_cast<size_t>(w)] = read(Text1(c * 10 + 2 + w));
      g = slit_group(read(Text1(c * 10)), read(Text1(c * 10 + 1)), widths, g);
    }
    EndSw = -1;
  } else {
    EndSw = 0;
  }
  close();
}

void show_FrmBlkKsnSL(ui::Form* owner, std::array<data::SlitGroup, data::kSlitGroups>& work) {
  FrmBlkKsnSL window(owner, work);
  window.Form_Load();
  window.center_on(owner);
  window.show_modal();
}

}  // namespace qdx::blocks
