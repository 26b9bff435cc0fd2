// The controls of the section list and of the soil-constants page and where
// they sit. Sizes are worked out in pixels of the standard 9-point font and
// placed in twips; the frame tops the screen moves are kept in twips.
#include <vector>

#include "main/app/tab_order.h"
#include "main/conditions/ground_commit.h"
#include "main/conditions/ground_conditions_screen.h"
#include "main/conditions/pixel_layout.h"

namespace qdx::conditions {

ui::Label& GroundConditionsScreen::label(ui::Container& parent, const std::string& caption, double l, double t,
                                         double w, double h) {
  auto f = std::make_unique<ui::Label>(parent, caption);
  place(*f, l, t, w, h);
  ui::Label& kept = *f;
  fixed_.push_back(std::move(f));
  return kept;
}

GroundConditionsScreen::GroundConditionsScreen(app::Form1& f) : form(f) {
  build_section_list();
  build_page();
  set_tab_order();
  bind_events();
}

// Tab reads the section list column by column (the sections, then their
// types) and the soil page from the top down: the sand frame, the unit
// weights below it, then the frames of the lower layers.
void GroundConditionsScreen::set_tab_order() {
  std::vector<ui::Control*> list{cbo_gm3.get()};
  for (int k = 0; k < 10; ++k) list.push_back(&opt_gm3(k));
  app::set_tab_chain(list);
  std::vector<ui::Control*> page{&txt_gm4(10), &txt_gm4(11), cbo_gm4.get(), &cmd_gm4(5), &Opt_Jb_NrNq(0),
                                 &Opt_Jb_NrNq(1)};
  for (int r = 0; r < 3; ++r) {
    page.push_back(&cmd_gm4(r));
    page.push_back(&txt_gm4(12 + r));
  }
  for (int box : {2, 3, 0, 1, 4, 5, 6, 7, 8, 9, 15, 16, 24, 17, 18, 19}) page.push_back(&txt_gm4(box));
  for (int r = 0; r < 2; ++r) {
    page.push_back(&cmd_gm4(3 + r));
    page.push_back(&txt_gm4(20 + r));
  }
  for (int box : {22, 23, 25, 26, 27, 28, 29, 30, 31, 32, 33}) page.push_back(&txt_gm4(box));
  for (int k = 0; k < 4; ++k) page.push_back(&Opt_gm4(k));
  app::set_tab_chain(page);
}

void GroundConditionsScreen::build_section_list() {
  ui::Frame& page = form.page(1, 0);
  place(lbl_gm3.add(0, page, "検討断面数"), 10, 12, 76, 18);
  cbo_gm3 = std::make_unique<ui::ComboBox>(page);
  cbo_gm3->name = "cbo_gm3";
  place(*cbo_gm3, 90, 8, 70, 22);
  for (int n = 0; n <= 5; ++n) cbo_gm3->add_item("   " + std::to_string(n));
  place(fra_gm3.add(0, page, "検討断面"), 0, 44, 330, 176);
  place(fra_gm3.add(1, page, "断面ﾀｲﾌﾟ"), 340, 44, 270, 176);
  const char* sections[] = {"断面Ａ", "断面Ｂ", "断面Ｃ", "断面Ｄ", "断面Ｅ"};
  for (int k = 0; k < 5; ++k) {
    double y = 24 + 30 * k;
    place(opt_gm3.add(k, fra_gm3(0), sections[k]), 12, y, 80, 20);
    ui::Label& type = lbl_gm3.add(k + 1, fra_gm3(0), kGroundTypeCaptions[0]);
    type.set_border(true);
    place(type, 96, y, 222, 20);
    place(opt_gm3.add(k + 5, fra_gm3(1), kGroundTypeCaptions[k + 1]), 12, y, 250, 20);
  }
}

void GroundConditionsScreen::build_page() {
  ui::Frame& page = form.soil_page;
  pic_gm4 = std::make_unique<ui::PictureBox>(page);
  pic_gm4->name = "pic_gm4";
  place(*pic_gm4, 0, 0, 200, 140);
  build_layer_schematic();
  build_sand_frame();
  build_clay_frames();
  build_lower_frames();
}

void GroundConditionsScreen::build_layer_schematic() {
  layer_frame = std::make_unique<ui::Frame>(form.soil_page, std::string());
  layer_frame->set_border(false);
  place(*layer_frame, 0, 146, 200, 76);
  layer_picture = std::make_unique<ui::PictureBox>(*layer_frame);
  place(*layer_picture, 0, 0, 64, 76);
  const char* names[] = {"壁体底面", "砂質土面", "粘性土面"};
  for (int i = 0; i < 3; ++i) {
    double top = 300.0 * (i + 1);
    Lbl_SijNm.add(i, *layer_frame, names[i]).move(px(68), top, px(72), px(16));
    ui::Label& level = Lbl_SijLv.add(i, *layer_frame, "-99.999");
    level.set_alignment(ui::Align::Right);
    level.move(px(142), top, px(56), px(16));
  }
}

void GroundConditionsScreen::build_sand_frame() {
  ui::Frame& page = form.soil_page;
  ui::Frame& sand = fra_gm4.add(0, page, "砂質土地盤");
  place(sand, 206, 0, 570, 146);
  label(sand, "形状係数β", 8, 22, 70, 18);
  place(txt_gm4.add(10, sand), 80, 20, 60, 22);
  label(sand, "平均Ｎ値", 150, 22, 60, 18);
  place(txt_gm4.add(11, sand), 212, 20, 56, 22);
  label(sand, "φを求める式", 8, 50, 84, 18);
  cbo_gm4 = std::make_unique<ui::ComboBox>(sand);
  cbo_gm4->name = "cbo_gm4";
  place(*cbo_gm4, 92, 48, 278, 22);
  for (const char* f : {"φ=（√12N）+15ﾟ(港湾)", "φ=（√12N）+20ﾟ(港湾)", "φ=（√12N）+25ﾟ(港湾)", "φ=（√20N）+15ﾟ(漁港)",
                        "φ=（√15N）+15ﾟ(道路・河川)", "入力値を使用", "土被り圧考慮 φ=25+3.2*(100N/(70+pvo'))^0.5"})
    cbo_gm4->add_item(f);
  place(cmd_gm4.add(5, sand, "φの算定"), 8, 80, 110, 26);
  Fra_Jb_NrNq = std::make_unique<ui::Frame>(sand, "Nγ,Nqの算出");
  Fra_Jb_NrNq->name = "Fra_Jb_NrNq";
  place(*Fra_Jb_NrNq, 130, 76, 200, 46);
  place(Opt_Jb_NrNq.add(0, *Fra_Jb_NrNq, "入力値"), 10, 20, 80, 20);
  place(Opt_Jb_NrNq.add(1, *Fra_Jb_NrNq, "計算値"), 100, 20, 80, 20);
  // φ, Nγ and Nq: the derived value, its copy button and the box.
  const char* names[] = {"φ", "Ｎr", "Ｎq"};
  for (int r = 0; r < 3; ++r) {
    double y = 20 + 28 * r;
    label(sand, names[r], 382, y + 2, 24, 18);
    ui::Label& derived = lbl_gm4.add(17 + r, sand, "0.00");
    derived.set_border(true);
    derived.set_alignment(ui::Align::Right);
    place(derived, 406, y, 56, 22);
    place(cmd_gm4.add(r, sand, "→"), 464, y, 28, 22);
    place(txt_gm4.add(12 + r, sand), 494, y, 68, 22);
  }
}

void GroundConditionsScreen::build_clay_frames() {
  ui::Frame& page = form.soil_page;
  ui::Frame& clay = fra_gm4.add(1, page, "粘性土地盤");
  place(clay, 0, 226, 400, 98);
  const std::pair<int, const char*> clay_rows[] = {{15, "粘着力増加係数 ｋ"}, {16, "土の粘着力       ｃ"}, {24, "粘着力基準高"}};
  for (int r = 0; r < 3; ++r) {
    label(clay, clay_rows[r].second, 8, 24 + 26 * r, 150, 18);
    place(txt_gm4.add(clay_rows[r].first, clay), 160, 22 + 26 * r, 80, 22);
  }

  ui::Frame& scp = fra_gm4.add(2, page, "ＳＣＰ改良地盤");
  place(scp, 0, 226, 440, 156);
  const std::pair<int, const char*> pile_rows[] = {{17, "置換率        αs"}, {18, "砂杭           γs"}, {19, "φs"}};
  for (int r = 0; r < 3; ++r) {
    label(scp, pile_rows[r].second, 8, 24 + 26 * r, 122, 18);
    place(txt_gm4.add(pile_rows[r].first, scp), 132, 22 + 26 * r, 68, 22);
  }
  const char* factors[] = {"Ｎr", "Ｎq"};
  for (int r = 0; r < 2; ++r) {
    double y = 100 + 26 * r;
    label(scp, factors[r], 8, y + 2, 30, 18);
    ui::Label& derived = lbl_gm4.add(26 + r, scp, "0.00");
    derived.set_border(true);
    derived.set_alignment(ui::Align::Right);
    place(derived, 44, y, 56, 22);
    place(cmd_gm4.add(3 + r, scp, "→"), 102, y, 28, 22);
    place(txt_gm4.add(20 + r, scp), 132, y, 68, 22);
  }
  const std::pair<int, const char*> between[] = {{22, "砂杭間粘性土  ｋ"}, {23, "ｃ"}, {25, "粘着力基準高"}};
  for (int r = 0; r < 3; ++r) {
    label(scp, between[r].second, 220, 24 + 26 * r, 120, 18);
    place(txt_gm4.add(between[r].first, scp), 342, 22 + 26 * r, 80, 22);
  }
}

void GroundConditionsScreen::build_lower_frames() {
  ui::Frame& page = form.soil_page;
  // γa and γa' stand on the page itself; DS, DN and the unit weights in
  // borderless frames the section type shows or hides.
  label(page, "γa", 206, 152, 30, 18);
  place(txt_gm4.add(2, page), 238, 150, 66, 22);
  label(page, "γa’", 312, 152, 30, 18);
  place(txt_gm4.add(3, page), 344, 150, 66, 22);
  auto pairs = [this](ui::Frame& f, std::initializer_list<std::pair<int, const char*>> boxes) {
    double x = 0;
    for (auto [box, caption] : boxes) {
      label(f, caption, x, 2, 32, 18);
      place(txt_gm4.add(box, f), x + 32, 0, 66, 22);
      x += 106;
    }
  };
  ui::Frame& ds = fra_gm4.add(3, page);
  ds.set_border(false);
  place(ds, 420, 150, 356, 22);
  pairs(ds, {{0, "ＤS1"}, {1, "ＤS2"}});
  ui::Frame& dn = fra_gm4.add(4, page);
  dn.set_border(false);
  place(dn, 206, 175, 356, 22);
  pairs(dn, {{4, "ＤN1"}, {5, "ＤN2"}});
  ui::Frame& weights = fra_gm4.add(5, page);
  weights.set_border(false);
  place(weights, 206, 200, 570, 22);
  pairs(weights, {{6, "γb"}, {7, "γb’"}});
  label(weights, "土かぶり用", 216, 2, 70, 18);
  label(weights, "γc", 290, 2, 28, 18);
  place(txt_gm4.add(8, weights), 320, 0, 66, 22);
  label(weights, "γc’", 396, 2, 28, 18);
  place(txt_gm4.add(9, weights), 426, 0, 66, 22);

  ui::Frame& mound = fra_gm4.add(6, page);
  place(mound, 0, 224, 400, 84);
  const char* dims[] = {"ｌ1", "ｓ1", "ｌ2", "ｓ2", "Tｌ1", "Tｓ1", "Tｌ2", "Tｓ2"};
  for (int j = 0; j < 8; ++j) {
    double x = 8 + 96 * (j % 4), y = 16 + 32 * (j / 4);
    label(mound, dims[j], x, y + 2, 34, 18);
    place(txt_gm4.add(26 + j, mound), x + 34, y, 58, 22);
  }
  ui::Frame& method = fra_gm4.add(7, page, "支持力検討方法－漁港基準");
  place(method, 406, 224, 370, 70);
  place(Opt_gm4.add(0, method, "旧基準の方法"), 10, 20, 350, 20);
  place(Opt_gm4.add(1, method, "限界法肩幅より上層地盤が「有限」か「無限」を判定して検討"), 10, 44, 356, 20);
  ui::Frame& nq = fra_gm4.add(8, page, "許容支持力式のNq項のγの取り扱い");
  place(nq, 0, 312, 560, 74);
  place(Opt_gm4.add(2, nq, "基礎捨石のγaを使用する"), 10, 22, 300, 20);
  Label4 = std::make_unique<ui::Label>(nq, "(上層地盤が有限の場合)");
  Label4->name = "Label4";
  place(*Label4, 320, 24, 200, 18);
  place(Opt_gm4.add(3, nq, "「基礎捨石のγa」と「在来地盤のγc」の小さい方を使用する"), 10, 46, 540, 20);
}

}  // namespace qdx::conditions
