// The document commands: the new untitled document, opening (from the
// dialog or the recent-file list), saving, the quay-wall import and the
// save check that guards every command that would drop unsaved data.
#include <unistd.h>

#include <memory>

#include "main/app/companion_files.h"
#include "main/app/dialog_message_sink.h"
#include "main/app/form1.h"
#include "main/app/program_state.h"
#include "main/app/result_files.h"
#include "main/app/screen_services.h"
#include "main/datastore/block_outline.h"
#include "main/datastore/data_set_files.h"
#include "main/datastore/design_data.h"
#include "main/datastore/quay_wall_import.h"
#include "platform/fs/names.h"
#include "platform/fs/program_folder.h"
#include "platform/text/cp932.h"
#include "platform/ui/dialogs.h"

namespace qdx::app {

namespace {

constexpr size_t kPathLimit = 255;  // Shift-JIS bytes of a path refused

void set_document_path(const std::string& path) {
  ProgramState& st = program_state();
  data::subSetFileName(st.document, path);
  st.study_base_path = st.document.base_path;
  st.study_title = st.document.title;
}

void set_untitled() {
  ProgramState& st = program_state();
  st.document.title = kUntitled;
  st.study_title = kUntitled;
}

bool write_set(const char* set) {
  DialogMessageSink sink;
  return data::subWriteDataFiles(data::design_data(), set, 1, program_state().document.program_folder, sink);
}

std::string lines(std::initializer_list<const char*> parts) {
  std::string out;
  for (const char* p : parts) {
    if (!out.empty()) out += "\r\n";
    out += p;
  }
  return out;
}

// The conditions file a save writes for the name the dialog returned: the
// document's files are the base path plus their extensions, so a name
// without ".MJ2" gets it (a name like "caisson.v2" included), and the file
// is named as the data store writes or finds it.
std::string conditions_file_of(const std::string& chosen) {
  const std::string base = data::base_path_of(chosen);
  const size_t slash = base.find_last_of('/');
  if (slash == std::string::npos) return base + ".MJ2";
  return fs::resolve(slash == 0 ? "/" : base.substr(0, slash), base.substr(slash + 1) + ".MJ2");
}

void delete_results() {
  const std::string& folder = program_state().document.program_folder;
  if (::chdir(folder.c_str()) != 0) { /* deletion below goes by full path */ }
  subKekkaKill(folder);
}

// Writes the document's own files; "ORG" follows only a complete write, so
// that a failed save keeps the document counted as changed.
bool save_document() {
  ProgramState& st = program_state();
  DialogMessageSink sink;
  data::design_data().conditions.saved_title = st.title_at_last_save;
  if (!data::subWriteDataFiles(data::design_data(), st.document.base_path, 0, st.document.program_folder, sink))
    return false;
  write_set("ORG");
  return true;
}

}  // namespace

void Form1::subFileNew(int mode) {
  if (mode == 0 && funSaveKakunin() == 2) return;
  ProgramState& st = program_state();
  set_untitled();
  data::DesignData& data = data::design_data();
  data::subInitData(data);
  st.title_at_last_save.clear();
  const std::string& folder = st.document.program_folder;
  bool templates = true;
  for (const char* t : {"初期値.MJ2", "初期値.MH2", "初期値.MB2", "初期値.MK2"})
    templates = templates && fs::exists_in(folder, t);
  if (templates) {
    st.document.base_path = fs::join(folder, "初期値");
    DialogMessageSink sink;
    // Templates that cannot be read leave the defaults, not half of them.
    if (data::subReadDataFiles(data, fs::resolve(folder, "初期値.MJ2"), st.document.base_path, sink)) {
      st.title_at_last_save = data.conditions.saved_title;
    } else {
      data::subInitData(data);
    }
  }
  data::set_wave_top_from_wall(data.conditions, data.blocks);
  write_set("ORG");
  set_caption_title(kUntitled);
  show_all_screens();
  opt_menu(0).set_value(true);
  delete_results();
}

void Form1::subFileOpen(const std::string& given, bool from_list) {
  if (funSaveKakunin() == 2) return;
  ProgramState& st = program_state();
  std::string path = given;
  if (!from_list) {
    ui::FileRequest r;
    r.filter = "Molvane or Quorbel (*.MJ2)|*.MJ2|Trevasse (*.MJK)|*.MJK";
    r.file_must_exist = true;
    r.initial_folder = st.document.data_folder;
    auto chosen = ui::dialogs().open_file(r);
    if (!chosen) return;
    path = *chosen;
  }
  if (text::to_cp932(path).size() >= kPathLimit) {
    ui::msg_box(lines({"ファイル名(フォルダ名含む)が255文字を超えます。", "フォルダ階層が深いことが原因として考えられます。", "",
                       "ファイルをフォルダ階層の浅い場所に移動させ、再度試して下さい。", "処理を中止します"}),
                ui::Buttons::OK, ui::Icon::None, "開く エラー");
    return;
  }
  data::DesignData& data = data::design_data();
  // A document that cannot be read leaves the open one as it was.
  auto before = std::make_unique<data::DesignData>(data);
  ProgramState saved = st;
  data::subInitData(data);
  set_document_path(path);
  DialogMessageSink sink;
  if (!data::subReadDataFiles(data, path, st.document.base_path, sink)) {
    data = std::move(*before);
    st = saved;
    return;
  }
  st.title_at_last_save = data.conditions.saved_title;
  data::set_wave_top_from_wall(data.conditions, data.blocks);
  write_set("ORG");
  write_set("CAL");
  set_caption_title(st.document.title);
  // The section view resets its scroll memory, the bars and zoom mode with
  // its fit; without it only the bars and the mode can be reset.
  if (screen_services().zentai_Click) {
    screen_services().zentai_Click();
  } else {
    hsb_gm.set_value(0);
    vsb_gm.set_value(0);
    bs_mode = 0;
  }
  // Files before these two levels were stored take them from the wall;
  // after "ORG", so that the save check sees the change.
  if (data.memory.levels_from_walls == 1) {
    data::WallExtents w = data::wall_extents(data.blocks);
    data.conditions.dynamic_ground_level_sea = w.wall_base;
    data.conditions.wave_top_level = w.wall_crest;
  }
  show_all_screens();
  opt_menu(3).set_value(true);
  recent().UpdateFileMenu(path);
  delete_results();
}

int Form1::funSaveKakunin() {
  ProgramState& st = program_state();
  subGetGamen(-1);
  write_set("EDT");
  if (!data::funQbtFilesDiffer(st.document.program_folder, "EDT", "ORG")) return 1;
  ui::Answer a = ui::msg_box("現在開いているデータが保存されていません。保存しますか？", ui::Buttons::YesNoCancel,
                             ui::Icon::Information, "保存確認", 2);
  if (a == ui::Answer::Cancel) return 2;
  if (a != ui::Answer::Yes) return 1;
  if (st.document.title == kUntitled) {
    std::string path = funSaveAsDlg();
    if (path.empty()) return 2;
    set_document_path(path);
    recent().UpdateFileMenu(path);
    st.title_at_last_save = st.document.title;
    set_caption_title(st.document.title);
  }
  // A save that failed must not let the calling command drop the data.
  return save_document() ? 1 : 2;
}

void Form1::subFileSave(int mode) {
  ProgramState& st = program_state();
  subGetGamen(-1);
  std::string old_base = mode == -1 && st.document.title != kUntitled ? st.document.base_path : std::string();
  std::string path;
  if (mode == -1 || st.document.title == kUntitled) {
    path = funSaveAsDlg();
    if (path.empty()) return;
    set_document_path(path);
    st.title_at_last_save = st.document.title;
  }
  bool saved = save_document();
  if (saved && !old_base.empty() && old_base != st.document.base_path)
    copy_companion_files(old_base, st.document.base_path);
  set_caption_title(st.document.title);
  if (mode == -1 && saved) recent().UpdateFileMenu(path);
}

void Form1::mnuFileOpenMHMBLK_Click() {
  if (ui::msg_box("重力式係船岸の壁体構成データを読み込みます\r\nこの操作を行うと現在のデータは初期化されます。よろしいですか？",
                  ui::Buttons::YesNo, ui::Icon::Exclamation, "確認") != ui::Answer::Yes)
    return;
  if (funSaveKakunin() == 2) return;
  ProgramState& st = program_state();
  ui::FileRequest r;
  r.filter = "Dalvorn or Quorbel (*.rb2)|*.rb2|Kestrove (*.rbk)|*.rbk";
  r.file_must_exist = true;
  r.initial_folder = st.document.data_folder;
  auto chosen = ui::dialogs().open_file(r);
  if (!chosen) return;
  // Read into a fresh data set first: a failed import leaves the open
  // document, its screens and its snapshot as they were.
  auto imported = std::make_unique<data::DesignData>();
  data::subInitData(*imported);
  // Its notice (blocks of a kind this program lacks, left empty) reaches
  // the user as a message box.
  const auto& import = screen_services().subImportQuayBlk;
  DialogMessageSink sink;
  bool read = import ? import(*imported, *chosen, sink) : data::subImportQuayBlk(*imported, *chosen, sink);
  if (!read) {
    ui::msg_box("壁体構成データが読み込めませんでした。\r\n現在のデータはそのままです。", ui::Buttons::OK,
                ui::Icon::Exclamation, "重力式係船岸の壁体構成インポート");
    return;
  }
  data::design_data() = std::move(*imported);
  data::set_wave_top_from_wall(data::design_data().conditions, data::design_data().blocks);
  set_untitled();
  st.title_at_last_save.clear();
  write_set("ORG");
  set_caption_title(kUntitled);
  show_all_screens();
  opt_menu(0).set_value(true);
  delete_results();
}

std::string Form1::funSaveAsDlg() {
  ProgramState& st = program_state();
  ui::FileRequest r;
  r.filter = "Molvane or Quorbel (*.MJ2)|*.MJ2";
  r.overwrite_prompt = true;
  r.default_suffix = "MJ2";
  r.initial_folder = st.document.data_folder;
  r.file_name = st.document.title;
  auto chosen = ui::dialogs().save_file(r);
  if (!chosen) return {};
  const std::string path = conditions_file_of(*chosen);
  if (text::to_cp932(path).size() >= kPathLimit) {
    ui::msg_box(lines({"ファイル名(フォルダ名含む)が255文字を超えます。", "フォルダ階層が深いことが原因として考えられます。", "",
                       "フォルダ階層、ファイル名を確認して下さい。", "処理を中止します"}),
                ui::Buttons::OK, ui::Icon::None, "名前を付けて保存");
    return {};
  }
  // The dialog asked about the name it returned; a file the completed name
  // would replace is asked about here.
  if (path != *chosen && fs::is_file(path) &&
      ui::msg_box(path.substr(path.find_last_of('/') + 1) + " は既に存在します。\n置き換えますか？", ui::Buttons::YesNo,
                  ui::Icon::Exclamation, "名前を付けて保存", 2) != ui::Answer::Yes)
    return {};
  return path;
}

}  // namespace qdx::app
