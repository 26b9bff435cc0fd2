/*
 * Runs the caisson/cellular block editor as a modal form of three overlaid pages cycled by the
 * previous and next buttons: general data, sizes with a schematic and live dimension marks, and
 * infill layers. show_FrmBlkKsn builds the controls, Form_Load lays them out for the block kind
 * and fills them from defaults or the stored slot, and register_block reads every control through
 * inputs(), checks the values and writes the slot. On the sizes page each paint recomputes the two
 * view frames into the oudan_/judan_ fields, which mark_layout reads back to draw the marks of the
 * focused box ks2_no. Room-count changes, size edits and side-wall choices recompute the clear
 * span, the room shares and their coloured sums.
 */
#include "main/blocks/frm_blk_ksn.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "main/app/program_state.h"
#include "main/app/tab_order.h"
#include "main/blocks/block_dialog_parts.h"
#include "main/blocks/block_pictures.h"
#include "main/blocks/frm_blk_ksn_sl.h"
#include "main/datastore/block_outline.h"
#include "platform/text/number_text.h"
#include "platform/ui/dialogs.h"

namespace qdx::blocks {

namespace {

// Each of the three page frames starts at this size at the form's origin; lay_out_kind later sets
// their width to the window's.
constexpr double kPageWidth = 12000;
constexpr double kPageHeight = 5460;
constexpr int kOudanFirst = 12;  // first room box across in txt_KS2
constexpr int kJudanFirst = 20;  // first room box along

// List order is the footing list index; the stored footing_type is that index plus 1, as
// show_stored and inputs() convert it.
const char* const kFootingNames[] = {"1.両側・水平",       "2.両側・台形",       "3.片側・水平(海側)",
                                 "4.片側・台形(海側)", "5.なし",             "6.片側・水平(陸側)",
                                 "7.片側・台形(陸側)"};
// Legend lines of the pull-out frame, which lay_out_kind shows only for a cellular block;
// build_page2 sets them in a fixed-width gothic font.
const char* const kPulloutNames[] = {"0:自重控除しない        (上部工食込部等)", "1:自重控除する,載荷重としない (中詰砂等)",
                                "2:自重控除する,載荷重とする   (蓋コン等)", "3:自重控除する,土圧作用しない   (底版等)"};

// The size boxes: row caption, box captions and their places in the frame.
struct SizeRow {
  const char* caption;
  // txt_KS2 index of each column's box; -1 leaves that column empty, with a null label beside it.
  int boxes[3];
  const char* labels[3];
};
// Rows top to bottom; the boxes cover txt_KS2 0 to 11 and their captions are lbl_KS2(100 + box),
// while the row captions take lbl_KS2 0 to 4, so lbl_KS2(4) is the footing row's caption.
constexpr SizeRow kSizeRows[] = {
    {"横断方向", {0, 1, 2}, {"幅", "側壁厚さ", "隔壁厚さ"}},
    {"縦断方向", {3, 4, 5}, {"長さ", "側壁厚さ", "隔壁厚さ"}},
    {"高さ方向", {6, 7, -1}, {"高さ", "底版厚さ", nullptr}},
    {"ﾊﾝﾁ", {8, -1, -1}, {"幅", nullptr, nullptr}},
    {"ﾌｰﾁﾝｸﾞ", {9, 10, 11}, {"高さ", "長さ", "ﾊﾝﾁ"}},
};

// Standard colours of the live sums.
constexpr int kSumMatches = 9;   // light blue
constexpr int kSumDiffers = 12;  // light red
constexpr int kSumEmpty = 0;     // black

ui::Color sum_colour(double sum, double target) {
  return ui::qb_color(std::fabs(sum - target) <= kTolerance ? kSumMatches : kSumDiffers);
}

// The parapet band picture of the sizes page, 384 x 336 pixels.
constexpr double kParapetWidth = 5760;
constexpr double kParapetHeight = 5040;

}  // namespace

// blk_sw 0 marks a new block and 1 an edit of slot_; blk_no 0 a caisson and 1 a cellular block.
// Only the controls are built here: Form_Load must run before the form is shown.
FrmBlkKsn::FrmBlkKsn(ui::Form* owner, data::BlocksData& blocks, int slot, bool is_new, bool cellular)
    : ui::Form(owner), blocks_(blocks), slot_(slot) {
  name = "FrmBlkKsn";
  blk_sw = is_new ? 0 : 1;
  blk_no = cellular ? 1 : 0;
  set_caption("ケーソン／セルラー");
  set_fixed_dialog(true);
  // The three pages sit on top of each other at the origin; Form_Load and cmd_fm2_Click keep only
  // page fra_no visible and enabled.
  for (int p = 0; p < 3; ++p) {
    ui::Frame& f = fra_fm2.add(p, *this);
    f.set_border(false);
    f.move(0, 0, kPageWidth, kPageHeight);
  }
  // All parts exist before lay_out_kind runs in Form_Load, which reaches Frame1, Frame2, Frame7,
  // Frame8 and the bottom buttons.
  build_page0();
  build_page1();
  build_page2();
  build_bottom();
}

// Page 0: name, footing type, unit weights, room counts, reference point, label, partial factor
// class and conversion length.
void FrmBlkKsn::build_page0() {
  ui::Frame& page = fra_fm2(0);
  pic_KS1 = &part<ui::PictureBox>(page);
  pic_KS1->move(0, 0, 5760, 5460);
  pic_KS1->set_back_color(ui::kBlack);
  auto caption = [&](const char* text, double x, double y, double w = 1400) {
    ui::Label& l = part<ui::Label>(page);
    l.set_caption(text);
    l.move(x, y, w, 255);
  };
  const double x = 6000, bx = 8000;
  caption("名称", x, 300);
  name_box = &part<ui::TextBox>(page);
  name_box->move(bx, 270, 2400, 300);
  // At most 16 characters.
  name_box->set_max_length(16);
  // Selecting on entry makes typing replace the whole name.
  name_box->on_got_focus = [this] { name_box->select_all(); };
  caption("ﾌｰﾁﾝｸﾞ種類", x, 780);
  // cbo_KS1 0 is the footing, 1 rooms across, 2 rooms along, 3 the label, 4 the partial factor
  // class; each is placed before its items are added.
  for (int i = 0; i < 5; ++i) cbo_KS1.add(i, page);
  cbo_KS1(0).move(bx, 750, 2400, 300);
  for (const char* f : kFootingNames) cbo_KS1(0).add_item(f);
  caption("単位体積重量(kN/m3)", x, 1260, 2000);
  caption("水上", x + 240, 1620, 600);
  caption("水中", x + 2040, 1620, 600);
  // The unit weights are shown with two decimals once left, the rest with three.
  for (int i = 1; i <= 5; ++i) number_behaviour(txt_KS1.add(i, page), i <= 2 ? 2 : 3);
  txt_KS1(1).move(x + 840, 1590, 1000, 300);
  txt_KS1(2).move(x + 2640, 1590, 1000, 300);
  caption("室数  横断方向", x, 2160);
  cbo_KS1(1).move(x + 1500, 2130, 900, 300);
  caption("縦断方向", x + 2600, 2160, 900);
  cbo_KS1(2).move(x + 3500, 2130, 900, 300);
  // Item n sits at list index n - 1; the leading spaces are skipped by leading_integer when
  // inputs() and schematic_layout read the count back from the text.
  for (int n = 1; n <= kMaxRooms; ++n) {
    cbo_KS1(1).add_item("   " + std::to_string(n));
    cbo_KS1(2).add_item("   " + std::to_string(n));
  }
  caption("配置基準    Ｘ", x, 2700);
  txt_KS1(3).move(x + 1500, 2670, 1000, 300);
  caption("Ｙ", x + 2700, 2700, 300);
  txt_KS1(4).move(x + 3000, 2670, 1000, 300);
  caption("Ｎｏ", x, 3240, 600);
  cbo_KS1(3).move(x + 1500, 3210, 900, 300);
  // Label letters from 'A', one per data::kBlockLabels; the list index is the stored label number.
  for (int l = 0; l < data::kBlockLabels; ++l) cbo_KS1(3).add_item(std::string(1, static_cast<char>('A' + l)));
  caption("部分係数", x, 3780);
  cbo_KS1(4).move(x + 1500, 3750, 1200, 300);
  fill_classes(cbo_KS1(4));
  caption("m換算延長", x, 4320);
  // Box 5 holds the conversion length, read back from lengths[3] in show_stored.
  txt_KS1(5).move(x + 1500, 4290, 1000, 300);
  caption("0.0ならば、縦断方向延長を使用します。", x, 4680, 4800);
  // The lists were built before the boxes: Tab reads the column row by row.
  app::set_tab_chain({name_box, &cbo_KS1(0), &txt_KS1(1), &txt_KS1(2), &cbo_KS1(1), &cbo_KS1(2), &txt_KS1(3),
                      &txt_KS1(4), &cbo_KS1(3), &cbo_KS1(4), &txt_KS1(5)});
  // Every list reports its index to cbo_KS1_Click, which acts only on the footing and the two
  // room-count lists.
  cbo_KS1.on(&ui::ComboBox::on_click, [this](int i) { cbo_KS1_Click(i); });
}

// Page 1: the schematic with dimension marks, the twelve size boxes, the two frames of room boxes
// with their clear span and sum, the rim band boxes and the eight lift pitches.
void FrmBlkKsn::build_page1() {
  ui::Frame& page = fra_fm2(1);
  pic_KS2 = &part<ui::PictureBox>(page);
  pic_KS2->move(0, 0, 5760, 5460);
  pic_KS2->set_back_color(ui::kBlack);
  // The picture keeps no image of its own: each paint starts from the
  // background (the parapet picture while it is set).
  pic_KS2->on_paint = [this] {
    pic_KS2->cls();
    pic_KS2_Paint();
  };
  // Made before the size frames, on a hidden picture box of this page.
  make_parapet_picture(page);
  // Each size box with its caption above it, so that no caption is cut.
  ui::Frame& sizes = size_frames.add(0, page, "各部寸法 (m)");
  // lay_out_kind moves this frame and the two room frames left to 5820 when the rim band frames
  // take the right side.
  sizes.move(6520, 0, 4320, 2900);
  // Row captions take lbl_KS2 0 to 4; box captions use 100 + box, so both ranges share one control
  // array without clashing.
  int caption_no = 0;
  for (int r = 0; r < 5; ++r) {
    const SizeRow& row = kSizeRows[r];
    // Rows 520 apart: the footing row (r = 4) starts at y 2320.
    const double y = 240 + r * 520;
    ui::Label& head = lbl_KS2.add(caption_no++, sizes);
    head.set_caption(row.caption);
    head.move(100, y + 250, 1000, 255);
    for (int c = 0; c < 3; ++c) {
      if (row.boxes[c] < 0) continue;
      // Columns 1060 apart, at x 1120, 2180 and 3240 of the frame.
      const double bx = 1120 + c * 1060;
      ui::Label& l = lbl_KS2.add(100 + row.boxes[c], sizes);
      l.set_caption(row.labels[c]);
      l.move(bx, y, 1000, 240);
      ui::NumberBox& b = txt_KS2.add(row.boxes[c], sizes);
      b.move(bx, y + 220, 960, 285);
    }
  }
  // dir 0 is the transverse room frame at y 2960, dir 1 the longitudinal one at 4220.
  for (int dir = 0; dir < 2; ++dir) {
    const bool across = dir == 0;
    ui::Frame& f = size_frames.add(1 + dir, page, across ? "横断方向の各室寸法 (m)" : "縦断方向の各室寸法 (m)");
    f.move(6520, 2960 + dir * 1260, 4320, 1220);
    auto& labels = across ? lbl_KS2A : lbl_KS2B;
    // Room boxes share txt_KS2 with the sizes: 12 to 19 across, 20 to 27 along, after the twelve
    // size boxes.
    const int first = across ? kOudanFirst : kJudanFirst;
    for (int i = 0; i < kMaxRooms; ++i) {
      // Four boxes a row: room i = 5 lands in column 1, row 1, at x 1130, y 560.
      const double bx = 80 + (i % 4) * 1050, by = 240 + (i / 4) * 320;
      ui::Label& n = labels.add(i, f);
      n.set_caption(std::to_string(i + 1));
      n.move(bx, by + 30, 200, 255);
      ui::NumberBox& b = txt_KS2.add(first + i, f);
      b.move(bx + 200, by, 800, 285);
    }
    ui::Label& c1 = part<ui::Label>(f);
    c1.set_caption(across ? "幅-側壁/隔壁厚" : "長-側壁/隔壁厚");
    c1.move(80, 910, 1300, 255);
    // Label 8 shows the clear span and label 9 the sum of the room boxes; refresh_sum colours 9
    // against 8.
    ui::Label& clear = labels.add(8, f);
    clear.move(1380, 880, 900, 300);
    clear.set_border(true);
    clear.set_alignment(ui::Align::Right);
    ui::Label& c2 = part<ui::Label>(f);
    c2.set_caption("入力値合計");
    c2.move(2340, 910, 1000, 255);
    ui::Label& sum = labels.add(9, f);
    sum.move(3320, 880, 900, 300);
    sum.set_border(true);
    sum.set_alignment(ui::Align::Right);
  }
  // One handler per event serves all txt_KS2 boxes, each call given the box index.
  txt_KS2.on(&ui::Control::on_got_focus, [this](int i) { txt_KS2_GotFocus(i); });
  txt_KS2.on(&ui::Control::on_lost_focus, [this](int i) { txt_KS2_LostFocus(i); });
  txt_KS2.on(&ui::TextBox::on_change, [this](int i) { txt_KS2_Change(i); });
  Frame7 = &part<ui::Frame>(page, "鉢巻き部(m)");
  Frame7->move(10160, 0, 1680, 3260);
  // From the crown down: the depth (box 4) first, then boxes 0 to 3.
  const int rim_order[] = {4, 0, 1, 2, 3};
  // Captions are indexed by box number, not by row, so row 0 reads rim[4] beside box 4.
  const char* rim[] = {"高さ", "ハンチ高さ", "側壁部厚さ", "隔壁部厚さ", "天端から"};
  for (int row = 0; row < 5; ++row) {
    const int i = rim_order[row];
    ui::Label& l = part<ui::Label>(*Frame7);
    l.set_caption(rim[i]);
    l.move(100, 240 + row * 480, 1480, 240);
    ui::NumberBox& b = txt_KSH.add(i, *Frame7);
    // Each box sits 210 below its caption, rows 480 apart.
    b.move(700, 450 + row * 480, 880, 285);
  }
  txt_KSH.on(&ui::Control::on_got_focus, [this](int i) { txt_KSH_GotFocus(i); });
  txt_KSH.on(&ui::Control::on_lost_focus, [this](int i) { txt_KSH_LostFocus(i); });
  // Option 1 lowers the partitions; inputs() reads that as !Option3(0).
  Option3.add(0, *Frame7, "隔壁下げない").move(80, 2680, 1560, 270);
  Option3.add(1, *Frame7, "隔壁下げる").move(80, 2950, 1560, 270);
  Frame8 = &part<ui::Frame>(page, "施工ピッチ(m)");
  Frame8->move(10160, 3320, 1680, 2140);
  // Two columns of four: box i = 3 is in column 1, row 1, at x 870, y 580.
  for (int i = 0; i < 8; ++i) {
    const double bx = 60 + (i % 2) * 810, by = 240 + (i / 2) * 340;
    ui::Label& l = part<ui::Label>(*Frame8);
    l.set_caption(std::to_string(i + 1));
    l.move(bx, by + 30, 150, 255);
    ui::NumberBox& b = txt_KSRot.add(i, *Frame8);
    b.move(bx + 150, by, 640, 285);
    number_behaviour(b);
  }
  // Any pitch change refreshes the Σ label.
  txt_KSRot.on(&ui::TextBox::on_change, [this](int i) { txt_KSRot_Change(i); });
  ui::Label& sigma = part<ui::Label>(*Frame8);
  sigma.set_caption("Σ");
  sigma.move(100, 1670, 200, 255);
  lbl_KSRotA = &part<ui::Label>(*Frame8);
  lbl_KSRotA->move(400, 1640, 1180, 300);
  lbl_KSRotA->set_border(true);
  lbl_KSRotA->set_alignment(ui::Align::Right);
}

// Page 2: infill layer grids, the effective depth label, the layer mode options and the cellular
// pull-out legend.
void FrmBlkKsn::build_page2() {
  ui::Frame& page = fra_fm2(2);
  pic_KS3 = &part<ui::PictureBox>(page);
  pic_KS3->move(0, 0, 4020, 5460);
  pic_KS3->set_back_color(ui::kBlack);
  auto label = [&](const char* text, double x, double y, double w) -> ui::Label& {
    ui::Label& l = part<ui::Label>(page);
    l.set_caption(text);
    l.move(x, y, w, 255);
    return l;
  };
  label("中詰材設定", 4200, 180, 1200);
  label("有効層厚", 5520, 180, 800);
  // Also named Lbl_KS3 with index 0 and kept in Lbl_KS3 at the end; show_stored and
  // take_fill_depth write the depth here.
  ui::Label& depth = label("0.000", 6360, 165, 900);
  depth.name = "Lbl_KS3";
  depth.index = 0;
  depth.set_alignment(ui::Align::Right);
  depth.set_fore_color(ui::rgb(0, 0, 128));
  // The grid's layers and sums tables are placed just below.
  infill = std::make_unique<InfillGrid>(page);
  infill->layers.move(4080, 420, 6840, 2130);
  infill->sums.move(4080, 2580, 6840, 795);
  ui::Label& note = label("※ 全角文字を入力する場合、セルをダブルクリックして下さい。", 4200, 3480, 6600);
  note.set_fore_color(ui::rgb(0, 0, 255));
  ui::Frame& f3 = part<ui::Frame>(page, "中詰め材層厚設定");
  f3.move(4260, 3960, 2475, 975);
  // Option 0 sets one thickness for all rooms, option 1 one per room; Option1_Click copies the
  // choice to infill->mode.
  Option1.add(0, f3, "隔室共通").move(200, 280, 2000, 270);
  Option1.add(1, f3, "隔室毎に設定").move(200, 600, 2000, 270);
  Option1.on(&ui::OptionButton::on_click, [this](int) { Option1_Click(); });
  Frame2 = &part<ui::Frame>(page, "抜け出し検討時");
  Frame2->move(6840, 3960, 4035, 1275);
  ui::Font gothic;
  gothic.name = "ＭＳ ゴシック";
  gothic.size = 9;
  for (int i = 0; i < 4; ++i) {
    ui::Label& l = Lbl_SubSw.add(i, *Frame2);
    l.set_font(gothic);
    l.set_caption(kPulloutNames[i]);
    l.move(100, 250 + i * 240, 3880, 240);
  }
  Lbl_KS3 = &depth;
}

// The side-wall frame with the slit button, and the four page buttons that lay_out_kind positions.
void FrmBlkKsn::build_bottom() {
  Frame1 = &part<ui::Frame>(*this, "側壁（港外・港内側）");
  Frame1->move(120, 5520, 6400, 600);
  const char* opts[] = {"港外・内両方", "港外のみ", "港内のみ"};
  // The option index is the side_walls value: 0 both sides, 1 outer only, 2 inner only.
  for (int i = 0; i < 3; ++i) Option2.add(i, *Frame1, opts[i]).move(120 + i * 1500, 250, 1450, 270);
  Option2.on(&ui::OptionButton::on_click, [this](int i) { Option2_Click(i); });
  Command1 = &part<ui::CommandButton>(*Frame1, "スリット形状");
  Command1->move(4700, 200, 1500, 330);
  Command1->on_click = [this] { Command1_Click(); };
  const char* buttons[] = {"前画面", "次画面", "終了", "取消"};
  // 0 previous page, 1 next, 2 register and close, 3 close without storing.
  for (int i = 0; i < 4; ++i) cmd_fm2.add(i, *this, buttons[i]);
  cmd_fm2.on(&ui::CommandButton::on_click, [this](int i) { cmd_fm2_Click(i); });
}

// Sizes and shows the parts that depend on the block kind and on program-wide switches.
void FrmBlkKsn::lay_out_kind() {
  const app::ProgramState& st = app::program_state();
  const bool cellular = blk_no != 0;
  // The rim band applies only to a caisson, and only when the program state asks for its input.
  const bool rim = !cellular && st.caisson_rim_band_input;
  const double width = rim ? 12000 : 11100;
  resize(width, 6750);
  // The pages are as wide as the window: the narrower one has no rim band.
  for (int p = 0; p < 3; ++p) fra_fm2(p).resize(width, kPageHeight);
  // Right-aligned: at width 12000 the buttons start at 7200, 8340, 9480 and 10620.
  for (int i = 0; i < 4; ++i) cmd_fm2(i).move(width - 4800 + i * 1140, 5580, 1080, 420);
  set_caption(cellular ? "セルラー詳細設定" : "ケーソン詳細設定");
  // The bottom slab box and its caption are hidden for a cellular block.
  txt_KS2(kSlab).set_visible(!cellular);
  lbl_KS2(100 + kSlab).set_visible(!cellular);
  draw_block_picture(*pic_KS1, cellular);
  draw_infill_picture(*pic_KS3, cellular);
  Frame2->set_visible(cellular);
  Frame2->set_enabled(cellular);
  // The side-wall choice shows only for a cellular block with that program switch on.
  const bool slits = cellular && st.cellular_side_wall_choice;
  Frame1->set_visible(slits);
  for (int i = 0; i < 3; ++i) Option2(i).set_visible(slits);
  Frame7->set_visible(rim);
  Frame8->set_visible(rim);
  const double frames_left = rim ? 5820 : 6520;
  for (int f = 0; f < 3; ++f) size_frames(f).move(frames_left, size_frames(f).top());
  infill->cellular = cellular;
}

// Returns false, leaving the form unshown, when a stored block's layers cannot be loaded.
bool FrmBlkKsn::Form_Load() {
  for (int p = 0; p < 3; ++p) {
    fra_fm2(p).move(0, 0);
    fra_fm2(p).set_visible(false);
    fra_fm2(p).set_enabled(false);
  }
  fra_fm2(0).set_enabled(true);
  fra_fm2(0).set_visible(true);
  fra_no = 0;
  oudan_first = kOudanFirst;
  judan_first = kJudanFirst;
  // No size box has focus, so no marks are drawn.
  ks2_no = -1;
  // 0 lets pic_KS2_Paint draw; -1 holds it back while the parapet picture shows.
  parapet_pic_on = 0;
  infill->ready = false;
  // Layout first, so the values go into controls already set up for this block kind.
  lay_out_kind();
  // The working table starts empty before either branch fills it.
  table_ = InfillTable{};
  if (blk_sw == 1) return show_stored();
  show_new();
  return true;
}

// Defaults for a new block: first footing type, unit weights 24.0 and 13.9, one room each way,
// zero sizes, common layer mode.
void FrmBlkKsn::show_new() {
  name_box->set_text("");
  cbo_KS1(0).set_list_index(0);
  txt_KS1(1).show_value(24.0, 3);
  txt_KS1(2).show_value(13.9, 3);
  cbo_KS1(1).set_list_index(0);
  cbo_KS1(2).set_list_index(0);
  for (int i = 3; i <= 5; ++i) txt_KS1(i).show_value(0, 3);
  // The first free label is chosen; a result outside the list leaves no selection.
  const int label = data::first_free_label(blocks_);
  cbo_KS1(3).set_list_index(label >= 0 && label < data::kBlockLabels ? label : -1);
  cbo_KS1(4).set_list_index(0);
  // All 28 txt_KS2 boxes: twelve sizes and both sets of eight rooms.
  for (int i = 0; i < 28; ++i) txt_KS2(i).show_value(0, 3);
  infill->mode = 0;
  Option1(0).set_value(true);
  infill->stored = InfillTable{};
  infill->init(table_, 0);
  // A new block's label is placed at its body centre when registered.
  label_follows = true;
  side_walls = 0;
  for (int i = 0; i < 5; ++i) txt_KSH(i).show_value(0, 3);
  for (int i = 0; i < 8; ++i) txt_KSRot(i).show_value(0, 3);
  Option3(0).set_value(true);
}

// Fills the controls from slot_; fails only when load_infill cannot give the layer table.
bool FrmBlkKsn::show_stored() {
  const data::CaissonBlockData& c = blocks_.block_table[static_cast<size_t>(slot_)].caisson;
  const std::optional<InfillTable> layers = load_infill(c);
  if (!layers) {
    warn(kTooManyLayers);
    return false;
  }
  // A side-wall value outside 0..2 selects the first option.
  const int sw = c.side_walls >= 0 && c.side_walls <= 2 ? c.side_walls : 0;
  Option2(sw).set_value(true);
  side_walls = c.side_walls;
  slit_work = c.slits;
  name_box->set_text(c.name);
  // Stored types 1..7 map to list indexes 0..6; any other value shows type 1.
  cbo_KS1(0).set_list_index(c.footing_type >= 1 && c.footing_type <= 7 ? c.footing_type - 1 : 0);
  txt_KS1(1).show_value(c.specific_weights[0], 3);
  txt_KS1(2).show_value(c.specific_weights[1], 3);
  // Room counts are held to 1..kMaxRooms.
  const int across = std::clamp<int>(c.rooms_across, 1, kMaxRooms);
  const int along = std::clamp<int>(c.rooms_along, 1, kMaxRooms);
  // With -1, cbo_KS1_Click neither refreshes the clear span and sum nor records a count while the
  // lists are set; the real counts are recorded after both lists.
  shown_rooms_transverse = -1;
  shown_rooms_longitudinal = -1;
  cbo_KS1(1).set_list_index(across - 1);
  cbo_KS1(2).set_list_index(along - 1);
  txt_KS1(3).show_value(c.ref_x, 3);
  txt_KS1(4).show_value(c.ref_y, 3);
  const int label = blocks_.block_labels[static_cast<size_t>(slot_)];
  cbo_KS1(3).set_list_index(label >= 0 && label < data::kBlockLabels ? label : -1);
  // Classes 0..3 are shown; any other value leaves the list unselected.
  cbo_KS1(4).set_list_index(c.weight_class >= 0 && c.weight_class <= 3 ? c.weight_class : -1);
  txt_KS1(5).show_value(c.lengths[3], 3);
  shown_rooms_transverse = across - 1;
  shown_rooms_longitudinal = along - 1;
  // Storage order differs from box order: box 1 is widths[2], box 2 widths[3], box 9 heights[2],
  // box 10 widths[1], box 11 haunches[2].
  const double sizes[kSizeBoxes] = {c.widths[0],  c.widths[2],  c.widths[3],   c.lengths[0],
                                    c.lengths[1], c.lengths[2], c.heights[0],  c.heights[1],
                                    c.haunches[0], c.heights[2], c.widths[1], c.haunches[2]};
  for (int i = 0; i < kSizeBoxes; ++i) txt_KS2(i).show_value(sizes[i], 3);
  // The clear width first: the room boxes' sums are coloured against it.
  refresh_clear(true);
  refresh_clear(false);
  for (int i = 0; i < kMaxRooms; ++i) {
    // Boxes past the room count show 0.
    txt_KS2(kOudanFirst + i).show_value(i < across ? c.room_widths[static_cast<size_t>(i)] : 0, 3);
    txt_KS2(kJudanFirst + i).show_value(i < along ? c.room_lengths[static_cast<size_t>(i)] : 0, 3);
  }
  // Only a stored mode of 1 selects per-room thickness.
  infill->mode = c.layer_thickness_mode == 1 ? 1 : 0;
  Option1(infill->mode).set_value(true);
  table_ = *layers;
  infill->stored = *layers;
  infill->shown_rooms = shown_rooms_transverse;
  // The grid starts with the depth taken from the stored height and slab.
  infill->init(table_, fill_depth(blk_no != 0, c.heights[0], c.heights[1]));
  Lbl_KS3->set_caption(text::format_fixed(infill->depth, 3));
  double cx = 0, cy = 0;
  body_centre(c, cx, cy);
  // The label follows the block only if it now sits within kTolerance of the body centre on both
  // axes.
  label_follows = std::fabs(cx - c.label_x) < kTolerance && std::fabs(cy - c.label_y) < kTolerance;
  // Same order as txt_KSH boxes 0 to 4.
  const double rim[5] = {c.rim_height, c.rim_haunch_height, c.rim_side_wall, c.rim_partition, c.rim_drop};
  for (int i = 0; i < 5; ++i) txt_KSH(i).show_value(rim[i], 3);
  Option3(c.rim_partition_lowered != 0 ? 1 : 0).set_value(true);
  for (int i = 0; i < 8; ++i) txt_KSRot(i).show_value(c.lift_heights[static_cast<size_t>(i)], 3);
  return true;
}

// Recomputes one direction's clear span from width or length, wall and partition thickness and
// room count; a negative result leaves the caption unchanged.
void FrmBlkKsn::refresh_clear(bool across) {
  const CaissonInputs in = inputs();
  const double clear = across ? clear_width(box(kWidth), box(kSideWallAcross), box(kPartitionAcross),
                                            in.rooms_across, side_walls)
                              : clear_length(box(kLength), box(kSideWallAlong), box(kPartitionAlong), in.rooms_along);
  if (clear >= 0) (across ? lbl_KS2A : lbl_KS2B)(8).set_caption(text::format_fixed(clear, 3));
}

// Index 0 is the footing list, 1 and 2 the room counts; the other lists do nothing here.
void FrmBlkKsn::cbo_KS1_Click(int index) {
  const int p = cbo_KS1(index).list_index();
  if (index == 0) {
    // False at the list index of the "none" footing, which hides boxes 9 to 11, their captions and
    // the footing row caption lbl_KS2(4).
    const bool footing = p != kNoFooting - 1;
    for (int b = kFootingHeight; b <= kFootingHaunch; ++b) {
      txt_KS2(b).set_visible(footing);
      lbl_KS2(100 + b).set_visible(footing);
    }
    lbl_KS2(4).set_visible(footing);
    return;
  }
  if (index != 1 && index != 2) return;
  const bool across = index == 1;
  show_room_boxes(across, p);
  int& shown = across ? shown_rooms_transverse : shown_rooms_longitudinal;
  // Only a count different from the recorded one, and only once show_stored has recorded it (shown
  // >= 0), refreshes the clear span and the sum.
  if (p != shown && shown >= 0) {
    const CaissonInputs in = inputs();
    // Across takes the count from inputs() (the list text), along the new list index plus 1; a
    // clear span of 0 or less leaves the caption.
    const double clear = across ? clear_width(box(kWidth), box(kSideWallAcross), box(kPartitionAcross),
                                              in.rooms_across, side_walls)
                                : clear_length(box(kLength), box(kSideWallAlong), box(kPartitionAlong), p + 1);
    if (clear > 0) (across ? lbl_KS2A : lbl_KS2B)(8).set_caption(text::format_fixed(clear, 3));
    refresh_sum(across);
    shown = p;
  }
  // The infill grid's columns follow the transverse room count.
  if (across) {
    infill->shown_rooms = shown_rooms_transverse;
    infill->cols();
  }
}

// Shows room boxes 0..p and their number labels and hides the rest; the partition box needs at
// least two rooms (p > 0).
void FrmBlkKsn::show_room_boxes(bool across, int p) {
  const int first = across ? kOudanFirst : kJudanFirst;
  auto& labels = across ? lbl_KS2A : lbl_KS2B;
  for (int i = 0; i < kMaxRooms; ++i) {
    txt_KS2(first + i).set_visible(i <= p);
    labels(i).set_visible(i <= p);
  }
  const int partition = across ? kPartitionAcross : kPartitionAlong;
  txt_KS2(partition).set_visible(p > 0);
  lbl_KS2(100 + partition).set_visible(p > 0);
}

// Sums room boxes 0..p of one direction and colours the sum against the clear span caption: rooms
// 2.000 + 2.000 against 4.000 show 4.000 in light blue.
void FrmBlkKsn::refresh_sum(bool across) {
  const int first = across ? kOudanFirst : kJudanFirst;
  const int p = cbo_KS1(across ? 1 : 2).list_index();
  double sum = 0;
  for (int i = 0; i <= p && i < kMaxRooms; ++i) sum += txt_KS2(first + i).value();
  auto& labels = across ? lbl_KS2A : lbl_KS2B;
  labels(9).set_caption(text::format_fixed(sum, 3));
  // An empty clear width reads as 0.
  labels(9).set_fore_color(sum_colour(sum, text::leading_real(labels(8).caption())));
}

// Adds the eight lift pitches, skipping those within kTolerance of 0, and colours the sum against
// the height box: 3 + 3 + 2 against a height of 8 is light blue; a zero sum stays black.
void FrmBlkKsn::refresh_pitch_sum() {
  double sum = 0;
  for (int i = 0; i < 8; ++i) {
    const double v = txt_KSRot(i).value();
    if (std::fabs(v) > kTolerance) sum += v;
  }
  lbl_KSRotA->set_caption(text::format_fixed(sum, 3));
  lbl_KSRotA->set_fore_color(sum == 0 ? ui::qb_color(kSumEmpty) : sum_colour(sum, box(kHeight)));
}

void FrmBlkKsn::Option1_Click() {
  infill->mode = Option1(0).value() ? 0 : 1;
  infill->cols();
}

// Rooms across are divided again only when the choice moves to or from 0 (both sides); a switch
// between 1 and 2 keeps them.
void FrmBlkKsn::Option2_Click(int index) {
  const int before = side_walls;
  side_walls = index;
  if (before == 0 || index == 0) subSitsuHaibunOudan();
}

// The slit dialog edits slit_work, which register_block stores.
void FrmBlkKsn::Command1_Click() { show_FrmBlkKsnSL(this, slit_work); }

// Divides one direction's clear span over its room count and writes each share; when divide_rooms
// gives nothing, the clear span label and the room boxes are emptied instead.
void FrmBlkKsn::divide(bool across) {
  const CaissonInputs in = inputs();
  const int n = across ? in.rooms_across : in.rooms_along;
  const double clear = across ? clear_width(box(kWidth), box(kSideWallAcross), box(kPartitionAcross), n, side_walls)
                              : clear_length(box(kLength), box(kSideWallAlong), box(kPartitionAlong), n);
  const int first = across ? kOudanFirst : kJudanFirst;
  ui::Label& clear_label = (across ? lbl_KS2A : lbl_KS2B)(8);
  const auto shares = divide_rooms(clear, n);
  if (!shares) {
    clear_label.set_caption("");
    for (int i = 0; i < n; ++i) txt_KS2(first + i).set_text("");
    return;
  }
  clear_label.set_caption(text::format_fixed(clear, 3));
  for (int i = 0; i < n; ++i) txt_KS2(first + i).show_value((*shares)[static_cast<size_t>(i)], 3);
}

void FrmBlkKsn::subSitsuHaibunOudan() { divide(true); }
void FrmBlkKsn::subSitsuHaibunJudan() { divide(false); }

// Depth from the current height and slab boxes, for both the grid and its label.
void FrmBlkKsn::take_fill_depth() {
  const double depth = fill_depth(blk_no != 0, box(kHeight), box(kSlab));
  infill->depth = depth;
  Lbl_KS3->set_caption(text::format_fixed(depth, 3));
}

void FrmBlkKsn::cmd_fm2_Click(int index) {
  if (index == 2) {
    if (register_block()) close();
    return;
  }
  if (index == 3) {
    close();
    return;
  }
  if (index != 0 && index != 1) return;
  fra_fm2(fra_no).set_visible(false);
  fra_fm2(fra_no).set_enabled(false);
  // Next adds 1, previous adds 2, modulo 3: from page 0 previous goes to 2, from page 2 next goes
  // to 0.
  fra_no = (fra_no + (index == 0 ? 2 : 1)) % 3;
  fra_fm2(fra_no).set_enabled(true);
  fra_fm2(fra_no).set_visible(true);
  // Each page change takes the depth from the sizes, ends any grid edit, keeps the grid's table
  // and rebuilds the grid with that depth, so page 2 follows page 1.
  take_fill_depth();
  infill->layers.end_edit();
  table_ = infill->get(table_);
  infill->init(table_, infill->depth);
  // Marks stay off until a size box gets focus again.
  ks2_no = -1;
  // Shown again, the sizes page paints its schematic for page 0's choices.
  if (fra_no == 1) pic_KS2->paint();
}

// A snapshot of every control, read by the checks and the store.
CaissonInputs FrmBlkKsn::inputs() const {
  CaissonInputs in;
  in.cellular = blk_no != 0;
  in.name = name_box->text();
  // List index back to the stored footing type 1..7.
  in.footing_type = cbo_KS1(0).list_index() + 1;
  in.weight_above = txt_KS1(1).value();
  in.weight_below = txt_KS1(2).value();
  // Counts come from the list text, at least 1.
  in.rooms_across = std::max(1, static_cast<int>(text::leading_integer(cbo_KS1(1).text())));
  in.rooms_along = std::max(1, static_cast<int>(text::leading_integer(cbo_KS1(2).text())));
  in.ref_x = txt_KS1(3).value();
  in.ref_y = txt_KS1(4).value();
  in.label = cbo_KS1(3).list_index();
  in.weight_class = cbo_KS1(4).list_index();
  in.conversion_length = txt_KS1(5).value();
  for (int i = 0; i < kSizeBoxes; ++i) in.sizes[static_cast<size_t>(i)] = txt_KS2(i).value();
  for (int i = 0; i < kMaxRooms; ++i) {
    in.room_across[static_cast<size_t>(i)] = txt_KS2(kOudanFirst + i).value();
    in.room_along[static_cast<size_t>(i)] = txt_KS2(kJudanFirst + i).value();
  }
  in.side_walls = side_walls;
  for (int i = 0; i < 5; ++i) in.rim[static_cast<size_t>(i)] = txt_KSH(i).value();
  in.partitions_lowered = !Option3(0).value();
  for (int i = 0; i < 8; ++i) in.pitches[static_cast<size_t>(i)] = txt_KSRot(i).value();
  return in;
}

// Checks the sizes, then the layers against the fill depth, then the pull-out settings; a failing
// check warns and returns false before anything is written to the slot.
bool FrmBlkKsn::register_block() {
  const CaissonInputs in = inputs();
  const std::string wrong = check_dimensions(in, app::program_state().caisson_sizes_unchecked != 0);
  if (!wrong.empty()) {
    warn(wrong);
    return false;
  }
  // The grid's pending edit and table are taken before the depth and layers are checked.
  infill->layers.end_edit();
  table_ = infill->get(table_);
  take_fill_depth();
  // Layers are checked with the current mode, transverse room count and depth.
  if (!layers_fill(table_, infill->mode, shown_rooms_transverse + 1, infill->depth)) {
    warn("層厚指定に誤りがあります。");
    return false;
  }
  const std::string pullout = check_pullout(table_);
  if (!pullout.empty()) {
    warn(pullout);
    return false;
  }
  data::BlockRecord& block = blocks_.block_table[static_cast<size_t>(slot_)];
  store_caisson(in, table_, infill->mode, shown_rooms_transverse, slit_work, block);
  // A label is written only when one is chosen.
  if (in.label >= 0) blocks_.block_labels[static_cast<size_t>(slot_)] = static_cast<int16_t>(in.label);
  // Only a new block adds to the count.
  if (blk_sw == 0) ++blocks_.block_count;
  // data::subSetBlkPts runs for the slot; subSetBlkLabelPos runs only when label_follows, which is
  // set at load or true for a new block.
  data::subSetBlkPts(blocks_, slot_);
  if (label_follows) data::subSetBlkLabelPos(blocks_, slot_);
  registered = true;
  return true;
}

// ---- the sizes page ----

void FrmBlkKsn::make_parapet_picture(ui::Frame& page) {
  // Drawn once on a hidden picture box; the image is kept in img_parapet and shown as pic_KS2's
  // background while a rim box has focus.
  ui::PictureBox& scratch = part<ui::PictureBox>(page);
  scratch.set_visible(false);
  // The inner area is the picture: one pixel of border on each side.
  scratch.move(0, 0, kParapetWidth + 2 * ui::kTwipsPerPixel, kParapetHeight + 2 * ui::kTwipsPerPixel);
  draw_parapet_picture(scratch);
  img_parapet = scratch.image();
}

// Counts from the list text held to 1..kMaxRooms, the footing by list index, the inner size from
// the picture's scale.
SchematicLayout FrmBlkKsn::schematic_layout(bool cellular) const {
  SchematicLayout s;
  auto rooms = [this](int list) {
    return std::clamp(static_cast<int>(text::leading_integer(cbo_KS1(list).text())), 1, kMaxRooms);
  };
  s.rooms_across = rooms(1);
  s.rooms_along = rooms(2);
  s.footing = cbo_KS1(0).list_index();
  s.cellular = cellular;
  s.inner_width = pic_KS2->scale_width();
  s.inner_height = pic_KS2->scale_height();
  return s;
}

// Does nothing while the parapet picture shows. Otherwise stores both view frames into the
// oudan_/judan_ fields that mark_layout reads, draws the separator and the schematic, and for a
// focused box (ks2_no) draws its marks in yellow (colour 14).
void FrmBlkKsn::pic_KS2_Paint() {
  if (parapet_pic_on == -1) return;
  const SchematicLayout s = schematic_layout(blk_no != 0);
  const ViewFrame across = transverse_frame(s), along = longitudinal_frame(s);
  oudan_x1 = across.x1;
  oudan_y1 = across.y1;
  oudan_x2 = across.x2;
  oudan_y2 = across.y2;
  oudan_pitch = across.pitch;
  judan_x1 = along.x1;
  judan_y1 = along.y1;
  judan_x2 = along.x2;
  judan_y2 = along.y2;
  judan_pitch = along.pitch;
  const SchematicLine sep = separator_line(s);
  pic_KS2->set_line_style(ui::PictureBox::LineStyle::Solid);
  pic_KS2->line(sep.x1, sep.y1, sep.x2, sep.y2, ui::kWhite);
  if (blk_no == 0)
    set_blk_kayson2_pic();
  else
    set_blk_cellular2_pic();
  if (ks2_no == -1) return;
  pic_KS2->set_fore_color(ui::qb_color(14));
  set_blk_lin();
}

void FrmBlkKsn::set_blk_kayson2_pic() { draw_schematic(false); }
void FrmBlkKsn::set_blk_cellular2_pic() { draw_schematic(true); }

// Captions in light green (colour 10), then each stroke in its own pen and line style; leaves the
// picture drawing solid white lines.
void FrmBlkKsn::draw_schematic(bool cellular) {
  ui::PictureBox& pic = *pic_KS2;
  const SchematicLayout s = schematic_layout(cellular);
  pic.set_draw_mode(ui::PictureBox::DrawMode::CopyPen);
  pic.set_fore_color(ui::qb_color(10));
  for (const SchematicCaption& c : schematic_captions(s)) {
    pic.current_x = c.x;
    pic.current_y = c.y;
    pic.print(c.text);
  }
  for (const SchematicLine& l : schematic_lines(s)) {
    pic.set_fore_color(l.pen == Pen::White ? ui::kWhite : ui::kBlack);
    pic.set_line_style(l.dotted ? ui::PictureBox::LineStyle::Dot : ui::PictureBox::LineStyle::Solid);
    if (l.box)
      pic.box(l.x1, l.y1, l.x2, l.y2);
    else
      pic.line(l.x1, l.y1, l.x2, l.y2);
  }
  pic.set_line_style(ui::PictureBox::LineStyle::Solid);
  pic.set_fore_color(ui::kWhite);
}

// Uses the frames stored by the last pic_KS2_Paint, so the marks match the drawn schematic only
// after a paint.
MarkLayout FrmBlkKsn::mark_layout() const {
  MarkLayout m;
  m.oudan = {oudan_x1, oudan_y1, oudan_x2, oudan_y2, oudan_pitch};
  m.judan = {judan_x1, judan_y1, judan_x2, judan_y2, judan_pitch};
  m.rooms_across_index = cbo_KS1(1).list_index();
  m.rooms_along_index = cbo_KS1(2).list_index();
  m.footing = cbo_KS1(0).list_index();
  m.cellular = blk_no != 0;
  m.oudan_first = oudan_first;
  m.judan_first = judan_first;
  return m;
}

// In the picture's current colour: yellow to show, black to take away.
void FrmBlkKsn::set_blk_lin() {
  pic_KS2->set_draw_mode(ui::PictureBox::DrawMode::CopyPen);
  pic_KS2->set_line_style(ui::PictureBox::LineStyle::Solid);
  for (const Segment& s : dimension_marks(ks2_no, mark_layout())) pic_KS2->line(s.x1, s.y1, s.x2, s.y2);
}

// Records the box and its value before editing, then paints again so its marks show.
void FrmBlkKsn::txt_KS2_GotFocus(int index) {
  txt_KS2(index).select_all();
  ks2_no = index;
  ks2_start_value = txt_KS2(index).value();
  pic_KS2_Paint();
}

void FrmBlkKsn::txt_KS2_LostFocus(int index) {
  // Rewritten with three decimals from its leading number.
  txt_KS2(index).reformat(3, ui::NumberPolicy::LeadingNumber);
  // Drawing the same marks in black over the yellow ones erases them; this needs ks2_no still set
  // to this box, so it comes before the reset.
  pic_KS2->set_fore_color(ui::qb_color(0));
  set_blk_lin();
  ks2_no = -1;
  // Only a changed number divides the rooms again: rooms typed by hand stay
  // while the width is merely visited.
  if (txt_KS2(index).value() == ks2_start_value) return;
  // Boxes kWidth..kPartitionAcross divide the rooms across again, kLength..kPartitionAlong the
  // rooms along; other boxes divide nothing.
  if (index >= kWidth && index <= kPartitionAcross) subSitsuHaibunOudan();
  if (index >= kLength && index <= kPartitionAlong) subSitsuHaibunJudan();
}

// Any room box edit refreshes that direction's sum.
void FrmBlkKsn::txt_KS2_Change(int index) {
  if (index >= kOudanFirst && index < kOudanFirst + kMaxRooms) refresh_sum(true);
  if (index >= kJudanFirst && index < kJudanFirst + kMaxRooms) refresh_sum(false);
}

// Stops schematic paints and shows the parapet picture instead.
void FrmBlkKsn::txt_KSH_GotFocus(int index) {
  parapet_pic_on = -1;
  pic_KS2->set_picture(img_parapet);
  txt_KSH(index).select_all();
}

// Drops the parapet background and paints the schematic again.
void FrmBlkKsn::txt_KSH_LostFocus(int index) {
  parapet_pic_on = 0;
  pic_KS2->set_picture({});
  pic_KS2->paint();
  txt_KSH(index).reformat(3, ui::NumberPolicy::LeadingNumber);
}

void FrmBlkKsn::txt_KSRot_Change(int) { refresh_pitch_sum(); }

// Builds, loads and shows the editor modally; when loading fails nothing is shown.
void show_FrmBlkKsn(ui::Form* owner, data::BlocksData& blocks, int slot, bool is_new, bool cellular) {
  FrmBlkKsn window(owner, blocks, slot, is_new, cellular);
  if (!window.Form_Load()) return;
  window.center_on(owner);
  window.show_modal();
}

}  // namespace qdx::blocks
