/*
 * Runs the modal partial-factor dialog, which edits the design data's partial-factor table in
 * place through three sets of text boxes. box() lays one flat index over the table, bearing and
 * further boxes, so psf_box_texts and store_psf_boxes move all texts as one array. Form_Load
 * snapshots the table before showing it; "終  了" stores the boxes and sets ended_, and any other
 * close puts the snapshot back on unload. Import and export pass the table through psf files, and
 * a toggle widens the window for a reference tab panel.
 */
#include "main/conditions/frm_p_safety_factor.h"

#include "main/app/program_state.h"
#include "main/conditions/partial_factor_boxes.h"
#include "main/conditions/psf_file.h"
#include "main/conditions/typed_number.h"
#include "main/datastore/design_data.h"
#include "platform/text/number_text.h"
#include "platform/ui/dialogs.h"

namespace qdx::conditions {

namespace {

constexpr double kNarrow = 10725, kWide = 17610, kHeight = 11400;
// The factor table: a column of labels, then three groups of four columns.
constexpr double kFirstColumn = 1680, kColumnPitch = 705, kGroupPitch = 2880, kBoxWidth = 675;
constexpr double kFirstRow = 1200, kRowPitch = 330, kBoxHeight = 300;
// The bearing rows start 120 below the last factor row; the frame's height then takes five bearing
// rows and another 120.
constexpr double kBearingTop = kFirstRow + kPsfRows * kRowPitch + 120;
constexpr double kTableHeight = kBearingTop + 5 * kRowPitch + 120;
constexpr double kFramesTop = 120 + kTableHeight + 120;
constexpr double kFramesHeight = 2280;
constexpr double kButtonsLeft = 9180, kButtonWidth = 1380, kButtonHeight = 420;
constexpr double kBottomRow = kFramesTop + kFramesHeight + 180;

constexpr ui::Color kNoteColor = ui::kBlue;
const char* const kStoreMessage = "係数が0.0となっている項目があります。入力値を確認して下さい。";
const char* const kFilter = "部分係数ファイル (*.psf)|*.psf";

const char* const kRowLabels[kPsfRows] = {"摩擦係数  f", "水平波力 PH", "鉛直波力 PV", "揚圧力 Pu", "HWL",
                                          "LWL",         "HHWL",        "任意潮位",    "RC",        "NC",
                                          "Sand",        "予備",        "照査用震度",  "滑動抵抗力 R", "構造解析係数"};
const char* const kGroups[3] = {"波浪に関する変動状態", "レベル１地震動に関する変動状態", "津波に関する偶発状態"};
const char* const kColumnHeads[4] = {"滑動", "転倒", "平均値の偏り", "支持力"};
const char* const kBearingLabels[5] = {"上載荷重 q", "分割片重量 w'", "tanφ'", "粘着力 c'", "構造解析係数 a"};
const char* const kTabs[7] = {"混成堤",       "消波ブロック被覆堤", "直立消波ブロック堤",      "消波型ケーソン堤",
                              "斜面型ケーソン堤", "傾斜堤上部工",       "消波ブロック被覆上部斜面堤"};

// Columns 0 to 11 form three groups of four; for example c = 5 is group 1, column 1: 1680 + 2880 +
// 705 = 5265.
double column_left(int c) { return kFirstColumn + (c / 4) * kGroupPitch + (c % 4) * kColumnPitch; }

// Each read and write of the dialog goes to the live design data, not a copy; only snapshot_ lets
// a cancel undo it.
data::PartialFactorTable& factors() { return data::design_data().conditions.partial_factors; }

void message(const std::string& text, const std::string& title = app::kApplicationTitle) {
  ui::msg_box(text, ui::Buttons::OK, ui::Icon::None, title);
}

}  // namespace

FrmPSafetyFactor::FrmPSafetyFactor() : ui::Form(nullptr) {
  name = "FrmPSafetyFactor";
  set_caption("部分係数設定");
  set_fixed_dialog(true);
  build_table();
  build_further_frames();
  build_buttons();
  bind_events();
}

// fixed_ owns the plain labels so they live as long as the dialog; the returned reference stays
// valid because only the unique_ptr is moved into the vector.
ui::Label& FrmPSafetyFactor::label(ui::Container& parent, const std::string& caption, double l, double t, double w,
                                   double h) {
  auto owned = std::make_unique<ui::Label>(parent, caption);
  ui::Label& made = *owned;
  made.move(l, t, w, h);
  fixed_.push_back(std::move(owned));
  return made;
}

void FrmPSafetyFactor::build_table() {
  Fra_Psf = std::make_unique<ui::Frame>(*this);
  Fra_Psf->set_caption("部分係数γk（滑動・転倒・支持力） 、 平均値の偏り μ/Xk");
  Fra_Psf->move(120, 120, 10440, kTableHeight);
  for (int g = 0; g < 3; ++g) {
    ui::Label& head = label(*Fra_Psf, kGroups[g], column_left(4 * g), 270, 4 * kColumnPitch - 30, 300);
    head.set_alignment(ui::Align::Center);
    head.set_border(true);
    for (int k = 0; k < 4; ++k) {
      // Two lines for "平均値の偏り".
      ui::Label& l = label(*Fra_Psf, kColumnHeads[k], column_left(4 * g + k), 600, kBoxWidth, 540);
      l.set_alignment(ui::Align::Center);
      l.set_word_wrap(true);
    }
  }
  for (int r = 0; r < kPsfRows; ++r) {
    const double top = kFirstRow + r * kRowPitch;
    // Rows 4 to 7 sit under the side caption 潮位 and rows 8 to 11 under 単重, so their labels are
    // indented and narrower.
    const bool grouped = r >= 4 && r <= 11;
    label(*Fra_Psf, kRowLabels[r], grouped ? 660 : 120, top + 30, grouped ? 960 : 1500, 240);
    for (int c = 0; c < kPsfColumns; ++c) {
      // Box indices run row by row: row 2, column 3 is 2·kPsfColumns + 3.
      ui::TextBox& b = Txt_Psf.add(kPsfColumns * r + c, *Fra_Psf);
      b.move(column_left(c), top, kBoxWidth, kBoxHeight);
      b.set_alignment(ui::Align::Right);
      // Boxes the table does not use keep their place in the index order but are disabled and
      // grey.
      if (!psf_table_box_editable(r, c)) {
        b.set_enabled(false);
        b.set_back_color(ui::kButtonFace);
      }
    }
  }
  label(*Fra_Psf, "潮位", 120, kFirstRow + 4 * kRowPitch + 30, 480, 240);
  label(*Fra_Psf, "単重", 120, kFirstRow + 8 * kRowPitch + 30, 480, 240);
  for (int g = 0; g < 5; ++g) {
    const double top = kBearingTop + g * kRowPitch;
    ui::Label& l = label(*Fra_Psf, kBearingLabels[g], 120, top + 30, column_left(3) - 240, 240);
    l.set_alignment(ui::Align::Right);
    for (int s = 0; s < 3; ++s) {
      // Bearing boxes stand only in each group's last column, 支持力; row g, situation s is index 3·g
      // + s.
      ui::TextBox& b = Txt_PsfS.add(3 * g + s, *Fra_Psf);
      b.move(column_left(4 * s + 3), top, kBoxWidth, kBoxHeight);
      b.set_alignment(ui::Align::Right);
    }
  }
}

void FrmPSafetyFactor::build_further_frames() {
  auto note = [this](ui::Frame& f, const char* text, double top, double height) {
    ui::Label& l = label(f, text, 120, top, 2760, height);
    l.set_word_wrap(true);
    l.set_font(ui::Font{"ＭＳ Ｐゴシック", 9, true});
    l.set_fore_color(kNoteColor);
  };
  auto further_box = [this](ui::Frame& f, int i, double l, double t) {
    ui::TextBox& b = Txt_PsfZ.add(i, f);
    b.move(l, t, kBoxWidth, kBoxHeight);
    b.set_alignment(ui::Align::Right);
  };
  ui::Frame& backfill = further_frames.add(0, *this, "裏込抵抗時（波浪に関する）");
  backfill.move(120, kFramesTop, 3000, kFramesHeight);
  label(backfill, "滑動抵抗力 γr", 120, 390, 1500, 240);
  further_box(backfill, 0, 1800, 360);
  label(backfill, "構造解析係数 γa", 120, 750, 1500, 240);
  further_box(backfill, 1, 1800, 720);
  note(backfill, "※その他の部分係数は1.0を使用します", 1140, 480);
  note(backfill, "※津波時は上記表内の係数をを使用します", 1680, 480);

  ui::Frame& cellular = further_frames.add(1, *this, "セルラー抜け出し");
  cellular.move(3180, kFramesTop, 3000, kFramesHeight);
  label(cellular, "構造解析係数 γa", 120, 390, 1500, 240);
  further_box(cellular, 2, 1800, 360);
  note(cellular, "※その他の部分係数は転倒時の値を使用します", 780, 480);
  note(cellular, "※レベル1地震動、津波時は上記表内の構造解析係数を使用します", 1320, 720);

  ui::Frame& shallow = further_frames.add(2, *this, "浅い基礎の支持力");
  shallow.move(6240, kFramesTop, 2820, kFramesHeight);
  const char* situations[3] = {"波浪", "地震", "津波"};
  for (int s = 0; s < 3; ++s)
    label(shallow, situations[s], 1140 + s * 540, 330, 510, 240).set_alignment(ui::Align::Center);
  const char* soils[2] = {"砂質土 γR", "粘性土 γR"};
  for (int k = 0; k < 2; ++k) {
    label(shallow, soils[k], 120, 690 + k * 360, 1000, 240);
    for (int s = 0; s < 3; ++s) {
      // Indices 0 to 2 are the single boxes above; this grid takes 3 to 5 for sand and 6 to 8 for
      // clay, each in 波浪, 地震, 津波 order.
      ui::TextBox& b = Txt_PsfZ.add(3 + 3 * k + s, shallow);
      b.move(1140 + s * 540, 660 + k * 360, 510, kBoxHeight);
      b.set_alignment(ui::Align::Right);
    }
  }
}

void FrmPSafetyFactor::build_buttons() {
  Command1 = std::make_unique<ui::CommandButton>(*this, "係数一覧 >>");
  Command1->move(kButtonsLeft, kFramesTop + 120, kButtonWidth, kButtonHeight);
  Cmd_End.add(1, *this, "取  消").move(kButtonsLeft, kFramesTop + 720, kButtonWidth, kButtonHeight);
  Cmd_OpenFile = std::make_unique<ui::CommandButton>(*this, "インポート");
  Cmd_OpenFile->move(120, kBottomRow, kButtonWidth, kButtonHeight);
  Cmd_WriteFile = std::make_unique<ui::CommandButton>(*this, "エクスポート");
  Cmd_WriteFile->move(120 + kButtonWidth + 120, kBottomRow, kButtonWidth, kButtonHeight);
  Cmd_End.add(0, *this, "終  了").move(kButtonsLeft, kBottomRow, kButtonWidth, kButtonHeight);

  // The reference panel, right of the narrow window: its tabs stay empty
  // (the standard's factor tables are not reproduced).
  SSTab1 = std::make_unique<ui::TabContainer>(*this, 7);
  SSTab1->move(kNarrow + 60, 120, kWide - kNarrow - 240, kBottomRow + kButtonHeight - 120);
  for (int i = 0; i < 7; ++i) SSTab1->set_tab_caption(i, kTabs[i]);
  SSTab1->set_tabs_per_row(7);  // one row of seven, the long captions on several lines
}

void FrmPSafetyFactor::bind_events() {
  Command1->on_click = [this] { Command1_Click(); };
  Cmd_OpenFile->on_click = [this] { subImportPsf(); };
  Cmd_WriteFile->on_click = [this] { subExportPsf(); };
  Cmd_End.on(&ui::CommandButton::on_click, [this](int i) { Cmd_End_Click(i); });
  for (int i = 0; i < kPsfBoxes; ++i) {
    ui::TextBox& b = box(i);
    // Table boxes take their decimals from psf_table_box_decimals; bearing and further boxes use
    // 2.
    const int decimals = i < kPsfTableBoxes ? psf_table_box_decimals(i) : 2;
    b.on_got_focus = [&b] { b.select_all(); };
    b.on_lost_focus = [&b, decimals] { reformat(b, decimals); };
  }
  // The close box is "取  消": nothing done in the dialog stays.
  on_unload = [this] {
    // on_unload runs on every close, "終  了" included; ended_ is what keeps the stored values then.
    if (!ended_) factors() = snapshot_;
  };
}

ui::TextBox& FrmPSafetyFactor::box(int i) {
  // Table boxes come first, then bearing boxes, then further boxes; this order fixes each box's
  // slot in the texts array.
  if (i < kPsfTableBoxes) return Txt_Psf(i);
  if (i < kPsfTableBoxes + kPsfBearingBoxes) return Txt_PsfS(i - kPsfTableBoxes);
  return Txt_PsfZ(i - kPsfTableBoxes - kPsfBearingBoxes);
}

void FrmPSafetyFactor::Form_Load(double main_left, double main_top) {
  resize(kNarrow, kHeight);
  SSTab1->set_visible(false);
  move(main_left, main_top);
  Command1->set_caption("係数一覧 >>");
  // The snapshot is taken before any box is filled or edited, so it holds the table as it stood on
  // entry.
  snapshot_ = factors();
  subDispPsf();
}

void FrmPSafetyFactor::subDispPsf() {
  const PsfTexts texts = psf_box_texts(factors());
  for (int i = 0; i < kPsfBoxes; ++i) box(i).set_text(texts[static_cast<size_t>(i)]);
}

int FrmPSafetyFactor::funGetPsf() {
  PsfTexts texts;
  for (int i = 0; i < kPsfBoxes; ++i) texts[static_cast<size_t>(i)] = box(i).text();
  // 0 when store_psf_boxes accepts the texts, 1 when it does not.
  return store_psf_boxes(texts, factors()) ? 0 : 1;
}

void FrmPSafetyFactor::Cmd_End_Click(int index) {
  if (index == 0) {
    // After a failed store the dialog stays open and ended_ stays false, so a later close still
    // restores the snapshot.
    if (funGetPsf() == 1) {
      message(kStoreMessage);
      return;
    }
    ended_ = true;
  }
  close();
}

void FrmPSafetyFactor::Command1_Click() {
  // The caption is the toggle's only state: its text decides whether to widen or narrow.
  const bool widen = Command1->caption() == "係数一覧 >>";
  resize(widen ? kWide : kNarrow, kHeight);
  // Past the narrow window's edge the panel is hidden, so that Tab never
  // takes the focus into a tab row nobody can see.
  SSTab1->set_visible(widen);
  Command1->set_caption(widen ? "係数一覧 <<" : "係数一覧 >>");
}

void FrmPSafetyFactor::subImportPsf() {
  ui::FileRequest r;
  r.filter = kFilter;
  r.initial_folder = app::program_state().document.program_folder;
  r.file_must_exist = true;
  const auto path = ui::dialogs().open_file(r);
  if (!path) return;
  // read_psf writes straight into the live table; only a complete read refreshes the boxes.
  switch (read_psf(*path, factors())) {
    case PsfRead::NotPsf:
      message("Molvaneの形式ではありません。\nファイルを選択し直して下さい。", "インポートエラー");
      return;
    case PsfRead::Unreadable:
      // The values before the failure are taken; the boxes keep what they
      // showed.
      message("係数が正しく読めない！");
      return;
    case PsfRead::Read:
      subDispPsf();
      return;
  }
}

void FrmPSafetyFactor::subExportPsf() {
  // A box that fails the check would leave the table behind the boxes: the
  // file would not hold what is shown, so nothing is written.
  if (funGetPsf() == 1) {
    message(kStoreMessage);
    return;
  }
  ui::FileRequest r;
  r.filter = kFilter;
  r.initial_folder = app::program_state().document.program_folder;
  r.overwrite_prompt = true;
  const auto path = ui::dialogs().save_file(r);
  if (!path) return;
  // The file is written from the table the boxes were just stored into.
  if (!write_psf(*path, factors())) message("係数を正しく書き込めない！");
}

void show_FrmPSafetyFactor(double main_left, double main_top) {
  // The window has no owner; Form_Load places it at the given corner.
  FrmPSafetyFactor window;
  window.Form_Load(main_left, main_top);
  window.show_modal();
}

}  // namespace qdx::conditions
