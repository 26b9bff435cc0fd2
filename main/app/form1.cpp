/*
 * Builds the main window and starts its session. The constructor creates every control up front:
 * the menu bar, the toolbar, the bar of eight screen options and, for each screen, a tab container
 * whose sub-tabs carry borderless frame pages, plus the few screen controls the window uses
 * itself. Document commands in the menus go through the MainCommands table, so each can be rebound
 * after install_commands gives it a default. Form_Load runs later and relies on those controls and
 * on recent_: it sizes the window, reads the recent-file list, starts an untitled document and
 * applies the settings files of the program folder.
 */
#include "main/app/form1.h"

#include <unistd.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "main/app/program_state.h"
#include "main/app/screen_services.h"
#include "main/app/splash_window.h"
#include "main/app/startup_files.h"
#include "main/app/tab_order.h"
#include "main/app/toolbar_images.h"
#include "main/datastore/design_data.h"
#include "platform/fs/names.h"
#include "platform/fs/program_folder.h"
#include "shared/report_numbers.h"

namespace qdx::app {

namespace {

// One row per screen, indexed by screen number; bar_left and bar_width go straight to move, and
// the order on the bar follows bar_left, not the index.
struct ScreenRow {
  const char* option;             // caption of opt_menu(i)
  double bar_left, bar_width;     // place on the screen bar
  std::vector<const char*> tabs;  // sub-tab captions
};

// Screen 2 has twelve captions, one per sub-tab, each ending in a line break. Screen 1 lists six
// captions but gets a frame of its own only for the first; its other sub-tabs show soil_page.
const ScreenRow kScreenTable[Form1::kScreens] = {
    {"設計条件", 0, 855, {"基本", "波圧、動水圧", "揚圧力", "支持力", "裏込め抵抗", "セルラー抜出", "アンカー", "その他"}},
    {"地盤条件", 1680, 855, {"地盤条件", "断面－Ａ", "断面－Ｂ", "断面－Ｃ", "断面－Ｄ", "断面－Ｅ"}},
    {"他外力", 2520, 855, {"波圧時\n", "地震時\n", "津波時\n", "波圧時\n", "地震時\n", "津波時\n", "波圧時\n", "地震時\n",
                           "津波時\n", "波圧時\n", "地震時\n", "津波時\n"}},
    {"壁体構成", 3480, 855, {"壁体構成"}},
    {"検討点", 4320, 855, {"検討点", "暫定裏込め", "斜面部"}},
    {"寸法線", 5160, 855, {"寸法線"}},
    {"波条件", 840, 855, {"基本設計波浪条件", "津波諸元", "終局/使用限界時波浪条件", "疲労限界時波浪条件"}},
    {"トライアル", 6240, 975, {"水位トライアル"}},
};


// Screen 2 doubles this to 720 for its two-line captions.
constexpr double kTabRow = 360;  // height of a screen's sub-tab row

// Captions for the option and button arrays on screens 3 and 5, read by index in build_screens;
// each array's length matches its loop count there (7, 6, 10 and 5).
const char* const kBlockModes[] = {"登録", "編集", "移動", "複写", "削除", " No 位置", "天端位置"};
const char* const kBlockTypes[] = {"任意形状ブロック", "矩形形状ブロック", "ケーソン", "セルラー",
                                   "直立消波ブロック", "直立消波ブロック（層別体積）"};
const char* const kDimensionOptions[] = {"上部登録", "上部解除", "下部登録", "下部解除", "  右側内  登録",
                                         "  右側内  解除", "  右側外  登録", "  右側外  解除", "標高登録", "標高解除"};
const char* const kDimensionButtons[] = {"上部全削除", "下部全削除", "   右側内     全解除", "   右側外     全解除",
                                         "標高全削除"};

}  // namespace

// Member controls exist before the body runs, so build_screens can place pages on the tab
// containers and soil_page. The graphic picture and both scroll bars start hidden, with their
// values at 0.
Form1::Form1(const std::string& program_folder, ui::SettingsStore& settings)
    : Toolbar1(*this, 420),
      menu_frame(*this),
      soil_page(*this),
      vsb_gm(*this, ui::ScrollBar::Vertical),
      hsb_gm(*this, ui::ScrollBar::Horizontal),
      pic_gm(*this),
      stv_gm(*this, 2, 360),
      program_folder_(program_folder),
      settings_(settings) {
  name = "Form1";
  // _exit ends the process at once, without running destructors or atexit handlers.
  end_program = [](int code) { ::_exit(code); };
  install_commands();
  build_menus();
  build_toolbar();
  build_screens();
  vsb_gm.set_range(-32768, 32767);
  hsb_gm.set_range(-32767, 32767);
  vsb_gm.set_value(0);
  hsb_gm.set_value(0);
  pic_gm.set_visible(false);
  vsb_gm.set_visible(false);
  hsb_gm.set_visible(false);
  on_resize = [this] { Form_Resize(); };
  on_activate = [this] { Form_Activate(); };
  // A return of 2 from funSaveKakunin cancels the close; any other answer lets unloading go on.
  on_query_unload = [this](bool& cancel) {
    // A program that found another instance at its start has no document
    // worth a question.
    if (!program_state().another_instance_at_start && funSaveKakunin() == 2) cancel = true;
  };
  on_unload = [this] { Form_Unload(); };
}

Form1::~Form1() = default;

// These are defaults only. Menu entries built with run call whatever is stored at the moment of
// the click, so a later assignment takes effect without rebuilding the menus. mnuCalWTrial_Click
// and mnuCalWTrialDisp_Click get no default here.
void Form1::install_commands() {
  commands.save_Click = [this] { subFileSave(0); };
  commands.add_save_Click = [this] { subFileSave(-1); };
  commands.mnuFileOpenMHMBLK_Click = [this] { mnuFileOpenMHMBLK_Click(); };
  commands.mnuFileBlkXY_Click = [this] { mnuFileBlkXY_Click(); };
  commands.printout_Click = [this] { printout_Click(); };
  commands.sakusei_Click = [this] { sakusei_Click(); };
  commands.kekka_Click = [this] { kekka_Click(); };
  commands.mnuDataMov_Click = [this] { mnuDataMov_Click(); };
  commands.MnuFuyuji_Click = [this] { MnuFuyuji_Click(); };
  commands.henshin_Click = [this] { henshin_Click(); };
  commands.henshin_OLD_Click = [this] { henshin_OLD_Click(); };
  commands.mnuSuberi_Click = [this] { mnuSuberi_Click(); };
  commands.matome_Click = [this] { matome_Click(); };
  commands.mnuCalL_Click = [this] { mnuCalL_Click(); };
}

// Looks an entry up by its name and index; an unknown name throws std::out_of_range rather than
// returning null.
ui::MenuItem& Form1::menu(const std::string& n, int index) {
  ui::MenuItem* m = menu_bar().find(n, index);
  if (!m) throw std::out_of_range("Form1: no menu entry " + n);
  return *m;
}

void Form1::build_menus() {
  ui::MenuItem& bar = menu_bar();
  // entry returns a pointer so that it can go straight into the initializer list of the hidden
  // calculation entries.
  auto entry = [](ui::MenuItem& parent, const char* caption, const char* n, std::function<void()> f) {
    ui::MenuItem& m = parent.add(caption, n);
    m.on_click = std::move(f);
    return &m;
  };
  // run stores the member pointer, not the function, and checks the stored command for emptiness
  // on each click, so an unset command makes its entry do nothing.
  auto run = [this](std::function<void()> MainCommands::*c) {
    return [this, c] {
      if (commands.*c) (commands.*c)();
    };
  };

  ui::MenuItem& file = bar.add("ファイル(&F)", "mnuFile");
  entry(file, "新規作成(&N)", "new", [this] { subFileNew(0); });
  entry(file, "開く(&O)", "open", [this] { subFileOpen({}, false); });
  entry(file, "重力式係船岸の壁体構成インポート(&I)", "mnuFileOpenMHMBLK", run(&MainCommands::mnuFileOpenMHMBLK_Click));
  file.add("-");
  entry(file, "上書き保存(&S)", "save", run(&MainCommands::save_Click));
  entry(file, "名前を付けて保存(&A)", "add_save", run(&MainCommands::add_save_Click));
  entry(file, "ブロック構成点の取り出し(&D)", "mnuFileBlkXY", run(&MainCommands::mnuFileBlkXY_Click));
  file.add("-");
  entry(file, "帳票印刷(&P)", "printout", run(&MainCommands::printout_Click));
  // Slot 0 of each array is the separator above its group and the rest are the entries; all of
  // them start hidden and are handed to RecentFiles.
  std::array<ui::MenuItem*, 6> recent_entries{};
  recent_entries[0] = &file.add("-", "mnuRecentFile", 0);
  // Entry i is created with index i, and its click passes that same i to mnuRecentFile_Click.
  for (int i = 1; i <= RecentFiles::kEntries; ++i) {
    recent_entries[static_cast<size_t>(i)] = &file.add("RecentFile" + std::to_string(i), "mnuRecentFile", i);
    recent_entries[static_cast<size_t>(i)]->on_click = [this, i] { mnuRecentFile_Click(i); };
  }
  std::array<ui::MenuItem*, 2> clear_entries{};
  clear_entries[0] = &file.add("-", "mnuFileRecentClear", 0);
  clear_entries[1] = &file.add("最近開いたファイル一覧の消去(&C)", "mnuFileRecentClear", 1);
  clear_entries[1]->on_click = [this] { mnuFileRecentClear_Click(); };
  for (auto* m : recent_entries) m->set_visible(false);
  for (auto* m : clear_entries) m->set_visible(false);
  file.add("-");
  entry(file, "Molvaneの終了(&X)", "end", [this] { close(); });
  // recent_ is created only after its entries exist, since it is given pointers to them.
  recent_ = std::make_unique<RecentFiles>(settings_, recent_entries, clear_entries);

  ui::MenuItem* opt = entry(bar, "オプション(&O)", "mnuOpt", [this] { mnuOpt_Click(); });
  opt->set_visible(false);

  ui::MenuItem& view = bar.add("表示(&D)", "mnuView");
  // sv is held by reference, so each handler is read when the entry is clicked, not when the menu
  // is built.
  auto& sv = screen_services();
  entry(view, "全表示", "zentai", [&sv] { ScreenServices::call(sv.zentai_Click); });
  entry(view, "拡大", "kakudai1", [&sv] { ScreenServices::call(sv.kakudai1_Click); });
  entry(view, "縮小", "syukusyou1", [&sv] { ScreenServices::call(sv.syukusyou1_Click); });

  ui::MenuItem& input = bar.add("データ入力(&I)", "mnuInput");
  const char* inputs[] = {"設計条件", "波条件", "地盤条件", "その他の外力", "壁体構成", "検討点", "寸法線"};
  // Entry i carries index i into inp_menu_Click; this order (設計条件, 波条件, 地盤条件, …) differs from the
  // screen numbers of kScreenTable.
  for (int i = 0; i < 7; ++i) input.add(inputs[i], "inp_menu", i).on_click = [this, i] { inp_menu_Click(i); };
  entry(input, "沈下によるデータ移動...", "mnuDataMov", run(&MainCommands::mnuDataMov_Click));

  ui::MenuItem& calc = bar.add("安定計算(&C)", "mnuCalc");
  entry(calc, "計算・帳票作成", "sakusei", run(&MainCommands::sakusei_Click));
  entry(calc, "結果表示", "kekka", run(&MainCommands::kekka_Click));
  // The separator and the two water-level trial entries are made hidden and disabled; their
  // commands get no default in install_commands.
  for (auto* m : {&calc.add("-", "mnuCalSep"), entry(calc, "水位トライアル計算", "mnuCalWTrial", run(&MainCommands::mnuCalWTrial_Click)),
                  entry(calc, "結果表示（水位トライアル）", "mnuCalWTrialDisp", run(&MainCommands::mnuCalWTrialDisp_Click))}) {
    m->set_visible(false);
    m->set_enabled(false);
  }

  ui::MenuItem& study = bar.add("検討(&K)", "mnuStudy");
  entry(study, "浮遊時検討", "MnuFuyuji", run(&MainCommands::MnuFuyuji_Click));
  study.add("-");
  entry(study, "偏心傾斜荷重-ビショップ結果入力", "henshin", run(&MainCommands::henshin_Click));
  entry(study, "偏心傾斜荷重-片山・内田の方法:旧漁港基準", "henshin_OLD", run(&MainCommands::henshin_OLD_Click));
  study.add("-");
  entry(study, "直線すべり", "mnuSuberi", run(&MainCommands::mnuSuberi_Click));
  study.add("-");
  entry(study, "結果のまとめ", "matome", run(&MainCommands::matome_Click));
  study.add("-");
  entry(study, "波長の計算", "mnuCalL", run(&MainCommands::mnuCalL_Click));

  ui::MenuItem& help = bar.add("ヘルプ(&H)", "mnuHelp");
  entry(help, "操作説明書(&H)", "help", [this] { help_Click(); });
  entry(help, "商品概説書(&G)", "helpB", [this] { helpB_Click(); });
  help.add("-");
  entry(help, "ﾊﾞｰｼﾞｮﾝ情報(&A)", "ver", [this] { ver_Click(); });
  help.add("-");
  entry(help, "更新履歴の確認(&R)", "mnuHelpRevrec", [this] { mnuHelpRevrec_Click(); });
  entry(help, "最新バージョンの確認(&U)", "mnuHelpUpdate", [this] { mnuHelpUpdate_Click(); });
  entry(help, "起動時に最新バージョンをチェック(&V)", "mnuHelpNewver", [this] { mnuHelpNewver_Click(); });

  // The two pop-up menus hang on the bar as hidden entries and are reached through PopEditBlk and
  // PopKnt.
  PopEditBlk = &bar.add("壁体構成", "PopEditBlk");
  PopEditBlk->set_visible(false);
  PopKnt = &bar.add("検討点", "PopKnt");
  PopKnt->set_visible(false);
}

void Form1::build_toolbar() {
  struct Button {
    const char* key;
    const char* tip;
    const char* glyph;
    ui::Color tile;
  };
  // A null key stands for a separator; separators still count in the 1-based index that style
  // reads.
  const Button buttons[] = {
      {"new", "新規", "新", ui::rgb(70, 110, 170)},     {"open", "開く", "開", ui::rgb(70, 110, 170)},
      {"save", "上書き保存", "保", ui::rgb(70, 110, 170)}, {nullptr, nullptr, nullptr, 0},
      {"calc", "計算・帳票作成", "計", ui::rgb(200, 90, 40)}, {"trial", "水位トライアル計算", "ト", ui::rgb(200, 90, 40)},
      {nullptr, nullptr, nullptr, 0},                    {"print", "印刷", "印", ui::rgb(90, 90, 90)},
      {nullptr, nullptr, nullptr, 0},                    {"fit", "全表示", "全", ui::rgb(40, 140, 90)},
      {"zoomin", "拡大", "拡", ui::rgb(40, 140, 90)},      {"zoomout", "縮小", "縮", ui::rgb(40, 140, 90)},
      {nullptr, nullptr, nullptr, 0},                    {"help", "ヘルプ", "?", ui::rgb(120, 80, 160)},
  };
  // "全表示", "拡大" and "縮小" (buttons 10 to 12) press one another out.
  auto style = [](int index) { return index >= 10 && index <= 12 ? ui::Toolbar::Group : ui::Toolbar::Normal; };
  // index counts separators too: new is 1 and the separator after save is 4, so 全表示, 拡大 and 縮小
  // fall on 10, 11 and 12.
  int index = 0;
  for (const Button& b : buttons) {
    ++index;
    if (!b.key)
      Toolbar1.add_separator();
    else
      Toolbar1.add_button(b.key, b.tip, glyph_picture(b.glyph, b.tile), style(index));
  }
  Toolbar1.on_button_click = [this](int i) { Toolbar1_ButtonClick(i); };
}

void Form1::build_screens() {
  menu_frame.name = "menu";
  menu_frame.set_border(false);
  menu_frame.move(0, 420, 9135, 570);
  for (int i = 0; i < kScreens; ++i) {
    // Each option takes its bar position from kScreenTable and is 555 high inside the 570-high
    // frame.
    auto& o = opt_menu.add(i, menu_frame, kScreenTable[i].option, true);
    o.move(kScreenTable[i].bar_left, 0, kScreenTable[i].bar_width, 555);
  }
  opt_menu.on(&ui::OptionButton::on_click, [this](int i) { opt_menu_Click(i); });
  // Tab follows the bar from left to right, not the screen numbers.
  std::vector<ui::Control*> bar;
  for (int i = 0; i < kScreens; ++i) bar.push_back(&opt_menu(i));
  // Example: screen 6 (波条件, left 840) sorts between screen 0 (left 0) and screen 1 (left 1680),
  // giving the chain 0, 6, 1, 2, 3, 4, 5, 7.
  std::sort(bar.begin(), bar.end(), [](ui::Control* a, ui::Control* b) { return a->left() < b->left(); });
  set_tab_chain(bar);

  // pages_[s] owns the frames of screen s, one per sub-tab, except on screen 1.
  pages_.resize(kScreens);
  for (int s = 0; s < kScreens; ++s) {
    auto& tab = tab_gm.add(s, *this, static_cast<int>(kScreenTable[s].tabs.size()));
    // Screen 2's captions take two lines: the situation and the water level.
    double row = s == 2 ? 2 * kTabRow : kTabRow;
    tab.set_tab_height(row);
    for (int t = 0; t < tab.tabs(); ++t) tab.set_tab_caption(t, kScreenTable[s].tabs[static_cast<size_t>(t)]);
    // Screen 1 keeps only the frame of its first sub-tab; for every later sub-tab, page() returns
    // soil_page.
    int page_total = s == 1 ? 1 : tab.tabs();
    for (int t = 0; t < page_total; ++t) {
      auto frame = std::make_unique<ui::Frame>(tab.page(t), std::string());
      frame->set_border(false);
      // Each frame sits 60 from the left and 30 below the tab row: at 390 on most screens and at
      // 750 on screen 2.
      frame->move(60, row + 30);
      pages_[static_cast<size_t>(s)].push_back(std::move(frame));
    }
  }
  tab_gm.on(&ui::TabContainer::on_click, [this](int i, int previous) { tab_gm_Click(i, previous); });
  soil_page.set_border(false);
  soil_page.set_container(tab_gm(1).page(1));
  soil_page.set_visible(true);

  // The controls of screens 0, 2, 3, 5 and 7 that the main window itself
  // reads or sets; their screens' subsystems fill in the rest.
  for (int k = 0; k < 24; ++k) {
    // All 24 check boxes go on page(0, 0) and stay hidden.
    auto& c = chk_gm1.add(k, page(0, 0));
    c.set_visible(false);
  }
  // The two frames of a sub-tab fill its page at the opening size, 60
  // twips from its top and bottom edges and 45 apart.
  for (int k = 0; k < 24; ++k) {
    // k / 2 picks the sub-tab: frames 0 and 1 go on sub-tab 0, and frames 22 and 23 on sub-tab 11,
    // the last of screen 2.
    auto& f = fra_gm9.add(k, page(2, k / 2));
    f.move(60, 60 + (k % 2) * 3015, 11355, 2970);
    // A larger window gives both frames its width and half its height each.
    f.follow_room({0, k % 2 == 0 ? 0.0 : 0.5, 1, 0.5});
  }
  // These frames are made hidden; Form_Load shows fra_uplift and fra_division, while Fra_TblKnt
  // stays hidden there.
  fra_uplift = std::make_unique<ui::Frame>(page(0, 2), "揚圧力の低減 （波圧時）");
  fra_uplift->set_visible(false);
  fra_division = std::make_unique<ui::Frame>(page(0, 7), "任意形状ブロック分割方向");
  fra_division->set_visible(false);
  Fra_TblKnt = std::make_unique<ui::Frame>(page(4, 0), "アンカー張力の考慮");
  Fra_TblKnt->name = "Fra_TblKnt";
  Fra_TblKnt->set_visible(false);

  // The edit-mode frame ends at 60 + 1275 = 1335, so the block-type frame below it starts at 1440
  // on the same page.
  edit_mode_frame = std::make_unique<ui::Frame>(page(3, 0), std::string());
  edit_mode_frame->move(60, 60, 4095, 1275);
  for (int k = 0; k < 7; ++k) {
    // For k = 4, column 1 and row 1 give left 1440 and top 540.
    auto& o = opt_mgm12.add(k, *edit_mode_frame, kBlockModes[k]);
    // Three to a row, so that every caption keeps its room.
    o.move(120 + (k % 3) * 1320, 180 + (k / 3) * 360, 1260, 300);
  }
  block_type_frame = std::make_unique<ui::Frame>(page(3, 0), "ブロックタイプ");
  block_type_frame->name = "fra_gm12";
  block_type_frame->move(60, 1440, 4095, 2160);
  for (int k = 0; k < 6; ++k) {
    auto& o = opt_gm12.add(k, *block_type_frame, kBlockTypes[k]);
    // One option every 300: k = 5 sits at 1800, and its bottom at 2085 stays inside the frame's
    // 2160.
    o.move(180, 300 + k * 300, 3700, 285);
  }
  // Option 0, 任意形状ブロック, starts selected.
  opt_gm12(0).set_value(true);
  cmd_gm12 = std::make_unique<ui::CommandButton>(page(3, 0), "詳細設定");
  cmd_gm12->move(2760, 3720, 1395, 375);

  for (int k = 0; k < 10; ++k) {
    auto& o = opt_SP.add(k, page(5, 0), kDimensionOptions[k]);
    // Two per row, 登録 on the left and 解除 on the right: k = 5 (右側内 解除) gets left 1440 and top 1260.
    o.move(60 + (k % 2) * 1380, 60 + (k / 2) * 600, 1335, 300);
  }
  // Focus on any option passes that option's index to the screen subsystem's handler.
  opt_SP.on(&ui::Control::on_got_focus, [](int k) { ScreenServices::call(screen_services().opt_SP_GotFocus, k); });
  for (int k = 0; k < 5; ++k) {
    auto& b = cmd_SP.add(k, page(5, 0), kDimensionButtons[k]);
    // Button k has top 60 + 600k, the same row as options 2k and 2k + 1, which it clears.
    b.move(2820, 60 + k * 600, 1395, 330);
  }

  Cmd_TuTrlBsp = std::make_unique<ui::CommandButton>(page(7, 0), "斜面安定用出力");
  Cmd_TuTrlBsp->name = "Cmd_TuTrlBsp";
  Cmd_TuTrlBsp->move(120, 120, 1995, 375);
}

// Indexing goes through at(), so an unknown screen or sub-tab throws std::out_of_range; for screen
// 1 only the screen is checked, and any sub-tab from 1 up gets soil_page.
ui::Frame& Form1::page(int screen, int sub) {
  auto& pages = pages_.at(static_cast<size_t>(screen));
  if (screen == 1 && sub >= 1) return soil_page;
  return *pages.at(static_cast<size_t>(sub));
}

// For screen 1 this is 1, since soil_page is not held in pages_.
int Form1::page_count(int screen) const { return static_cast<int>(pages_.at(static_cast<size_t>(screen)).size()); }

// The title follows caption_base, which Form_Load sets to the version text.
void Form1::set_caption_title(const std::string& title) {
  set_caption(program_state().caption_base + " - " + title);
}

void Form1::Form_Load() {
  ProgramState& st = program_state();
  if (::chdir(program_folder_.c_str()) != 0) { /* the files below are addressed by full path */ }
  // The version read here feeds both the splash window and, later on, caption_base.
  st.version = subGetSysVer(program_folder_);
  SplashWindow splash(st.version);
  splash.show_now();
  st.section_canvas_width = 6795;
  st.section_canvas_height = 6375;
  st.document.program_folder = program_folder_;
  resize(kOpeningWidth, kOpeningHeight);
  center_on_screen();
  // The list is read before the document starts because data_folder below is taken from its first
  // entry.
  recent_->GetRecentFiles();
  // Every screen starts hidden and disabled; only screen 0 is shown again below.
  for (int s = 0; s < kScreens; ++s) {
    tab_gm(s).set_visible(false);
    tab_gm(s).set_enabled(false);
  }
  // Lays the controls out for the opening size set just above.
  Form_Resize();
  st.caption_base = std::string("Molvane Ver.") + st.version;
  set_caption(st.caption_base);
  tab_gm(0).set_enabled(true);
  tab_gm(0).set_visible(true);
  tab_no = 0;
  st.title_at_last_save.clear();
  if (::chdir(program_folder_.c_str()) != 0) { /* as above */ }
  // Leftover exchange files are removed before the first document is created.
  delete_leftover_exchange_files(program_folder_);
  // Before the first document: the screens show the switch, and New keeps it.
  data::design_data().memory.rounding_digits = static_cast<int16_t>(read_rounding_digits(program_folder_));
  // subFileNew(-1) starts the blank document; data_folder and title are set after it, so any
  // values it gives them are overwritten.
  subFileNew(-1);
  // With a recent file, the folder is that file's path up to and including the last '/':
  // "dir/a.MJ2" gives "dir/", and a caption with no '/' gives an empty folder. Without one, the
  // DATA subfolder of the program folder is used.
  st.document.data_folder = recent_->funRecentFileExist()
                                ? recent_->caption(1).substr(0, recent_->caption(1).find_last_of('/') + 1)
                                : fs::join(program_folder_, "DATA");
  st.document.title = kUntitled;
  // Opens sub-tab 0 of screen 0 as the first view.
  tab_gm_Click(0, 0);
  // Borders of the page frames were removed when they were made.
  splash.close();
  ScreenServices::call(screen_services().subReadShdtPath);
  // One read of the flag files supplies all the switches applied below.
  FlagFiles flags = read_flag_files(program_folder_);
  st.cellular_side_wall_choice = flags.cellular_side_wall_choice;
  st.caisson_rim_band_input = flags.caisson_rim_band_input;
  st.report_numbers = read_report_numbers(fs::resolve(program_folder_, "PDT_NO.DAT"), 65, ReportNumberParse::Rounded);
  menu("mnuHelpNewver").set_checked(st.ver_check_flag);
  fra_uplift->set_visible(true);
  fra_division->set_visible(true);
  st.form2_open = false;
  // The 斜面安定用出力 button is shown and enabled only when the flag files allow trial exports.
  Cmd_TuTrlBsp->set_visible(flags.trial_exports);
  Cmd_TuTrlBsp->set_enabled(flags.trial_exports);
  st.caisson_sizes_unchecked = flags.caisson_sizes_unchecked;
}

}  // namespace qdx::app
