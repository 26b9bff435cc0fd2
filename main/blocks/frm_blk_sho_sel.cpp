/*
 * Lets the person pick a shape file from a folder and returns the file's name through BlkNm.
 * Form_Load points the drive and folder lists at the program's shape folder, falling back to the
 * program folder. Each folder change stores that folder, with a trailing '/', as the program's
 * shape folder and relists its shape files. Clicking a row reads that file and previews it. "選択"
 * puts the row's file name in BlkNm, and show_FrmBlkShoSel returns it after the modal window
 * closes. The file list and the last preview are kept at namespace scope, so they outlive the
 * window.
 */
#include "main/blocks/frm_blk_sho_sel.h"

#include "main/app/program_state.h"
#include "main/blocks/shape_chooser_rules.h"
#include "main/datastore/shape_files.h"
#include "platform/ui/dialogs.h"

namespace qdx::blocks {

// The chooser's result, cleared at each opening and set only by "選択".
std::string BlkNm;

namespace {

// What the chooser keeps between its openings: the listed file names and
// the shape previewed last.
std::vector<std::string> shape_file_names;
// Kept between openings, so a reopened chooser first paints the shape previewed last.
data::AbsorberShape preview_shape;

}  // namespace

FrmBlkShoSel::FrmBlkShoSel(ui::Form* owner) : ui::Form(owner) {
  name = "FrmBlkShoSel";
  set_caption("直立消波ブロック - 形状選択");
  set_fixed_dialog(true);
  resize(11340, 7440);
  Drive1.move(120, 120, 2520, 300);
  Dir1.move(120, 480, 2520, 6240);
  Label1.set_caption(kShapeListHeader);
  Label1.move(2760, 120, 8400, 255);
  List1.move(2760, 400, 8400, 3200);
  // The header and the rows share this font.
  const ui::Font fixed{"ＭＳ ゴシック", 9};
  Label1.set_font(fixed);
  List1.set_font(fixed);
  Picture1.move(2760, 3720, 5400, 3000);
  Picture1.set_back_color(ui::kBlack);
  Frame1.move(8280, 3720, 2880, 900);
  Label3.move(120, 360, 2640, 300);
  const char* captions[] = {"選   択", "取   消"};
  for (int i = 0; i < 2; ++i) Command1.add(i, *this, captions[i]).move(8280 + i * 1500, 6300, 1380, 420);
  Command1.on(&ui::CommandButton::on_click, [this](int i) { Command1_Click(i); });
  Dir1.on_change = [this] { Dir1_Change(); };
  Drive1.on_change = [this] { Drive1_Change(); };
  List1.on_click = [this] { List1_Click(); };
}

void FrmBlkShoSel::Form_Load() {
  // Only the two buttons choose: the close box leaves no choice behind.
  BlkNm.clear();
  Label3.set_caption("");
  const std::string folder = app::program_state().shape_folder;
  const std::string before = Dir1.path();
  // If the shape folder cannot be reached on either list, both lists fall back to the program
  // folder.
  if (!Drive1.set_drive(folder) || !Dir1.set_path(folder)) {
    const std::string home = app::program_state().document.program_folder;
    Drive1.set_drive(home);
    Dir1.set_path(home);
  }
  if (Dir1.path() == before) Dir1_Change();  // no change event: list anyway
  Picture1_Paint();
}

void FrmBlkShoSel::Dir1_Change() {
  std::string folder = Dir1.path();
  // The slash lets file names be appended directly. For example, "/data/shapes" becomes
  // "/data/shapes/".
  if (folder.empty() || folder.back() != '/') folder += "/";
  app::program_state().shape_folder = folder;
  subListShbCsv();
}

void FrmBlkShoSel::Drive1_Change() {
  if (Dir1.set_path(Drive1.drive())) return;
  // The folder list could not move to the chosen drive.
  ui::msg_box("デバイスが準備されていません。", ui::Buttons::OK, ui::Icon::Exclamation, "Error");
}

void FrmBlkShoSel::subListShbCsv() {
  const std::vector<ListedShape> shapes = list_shape_files(app::program_state().shape_folder);
  shape_file_names.clear();
  List1.clear();
  // Rows are added in file order, so a row's number is its file's index.
  for (const ListedShape& s : shapes) {
    shape_file_names.push_back(s.file_name);
    List1.add_item(s.line);
  }
  if (List1.list_count() > 0) List1.set_list_index(0);
}

void FrmBlkShoSel::List1_Click() {
  const int row = List1.list_index();
  if (row < 0) return;
  const long i = row;
  // Guards against a row with no matching file name in the list.
  if (i < 0 || i >= static_cast<long>(shape_file_names.size())) return;
  data::AbsorberShape shape;
  // An unreadable file leaves the previous preview and file label in place.
  if (!data::funReadShbCsv(shape, app::program_state().shape_folder, shape_file_names[static_cast<size_t>(i)]))
    return;
  preview_shape = shape;
  Label3.set_caption(shape_file_names[static_cast<size_t>(i)]);
  Picture1_Paint();
}

void FrmBlkShoSel::Picture1_Paint() {
  Picture1.cls();
  Picture1.set_fore_color(ui::kWhite);
  for (const PreviewLine& l : preview_lines(preview_shape, Picture1.scale_width(), Picture1.scale_height())) {
    Picture1.set_line_style(l.dotted ? ui::PictureBox::LineStyle::Dot : ui::PictureBox::LineStyle::Solid);
    Picture1.line(l.x1, l.y1, l.x2, l.y2);
  }
  // Reset so that later drawing does not inherit a dotted style.
  Picture1.set_line_style(ui::PictureBox::LineStyle::Solid);
}

void FrmBlkShoSel::Command1_Click(int index) {
  // Cleared first, so "取消" or an invalid row returns "".
  BlkNm.clear();
  const int row = List1.list_index();
  if (index == 0) {
    const long i = row;
    if (i >= 0 && i < static_cast<long>(shape_file_names.size())) BlkNm = shape_file_names[static_cast<size_t>(i)];
  }
  close();
}

std::string show_FrmBlkShoSel(ui::Form* owner) {
  FrmBlkShoSel window(owner);
  window.Form_Load();
  window.center_on(owner);
  window.show_modal();
  return BlkNm;
}

}  // namespace qdx::blocks
