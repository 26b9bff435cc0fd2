// The screen switch, the sub-tab switch and the layout of the main window.
#include "main/app/form1.h"
#include "main/app/program_state.h"
#include "main/app/screen_services.h"
#include "main/datastore/design_data.h"

namespace qdx::app {

// Callers disable everything first and then enable only the open page. The soil page is disabled
// here too because it is shared by all ground sections.
void Form1::disable_all_pages() {
  for (auto& pages : pages_)
    for (auto& p : pages) p->set_enabled(false);
  soil_page.set_enabled(false);
}

// On screen 1, sub-tab 0 is its own page, while every other sub-tab shows the one soil_page. Other
// screens enable the page of the current sub-tab only when that index is in range.
void Form1::enable_open_page(int screen) {
  int sub = tab_gm(screen).tab();
  if (screen == 1) {
    if (sub == 0)
      page(1, 0).set_enabled(true);
    else
      soil_page.set_enabled(true);
    return;
  }
  if (sub >= 0 && sub < page_count(screen)) page(screen, sub).set_enabled(true);
}

// The single soil_page is moved into the chosen tab of screen 1, so every ground section reuses
// the same controls.
void Form1::place_soil_page(int sub) {
  soil_page.set_container(tab_gm(1).page(sub));
  soil_page.move(120, 360);
  soil_page.set_visible(true);
}

// Screen 1 first collects the soil page into section ground_tab-1 when a section tab is open, then
// collects the section types. Screens 3 and 5 have no collect hook; leaving them only resets their
// mode to -1.
void Form1::subGetGamen(int screen) {
  switch (screen) {
    case 0: ScreenServices::call(sv().subGetSekkei); break;
    case 1:
      if (ground_tab >= 1) ScreenServices::call(sv().subGetJiban, ground_tab - 1);
      ScreenServices::call(sv().subGetDanmen);
      break;
    case 2: ScreenServices::call(sv().subGetGairyoku); break;
    case 3: ed_mode = -1; break;
    case 4: ScreenServices::call(sv().subGetKentou); break;
    case 5: sn_mode = -1; break;
    case 6: ScreenServices::call(sv().subGetNami); break;
    case 7: ScreenServices::call(sv().subGetTrial); break;
    case -1:
      // -1 collects every screen that has a collect hook, then resets both section-view modes.
      for (int s : {0, 1, 2, 4, 6, 7}) subGetGamen(s);
      ed_mode = -1;
      sn_mode = -1;
      break;
    default: break;
  }
}

void Form1::show_all_screens() {
  ScreenServices::call(sv().subDispSekkei);
  ScreenServices::call(sv().subDispDanmen);
  ScreenServices::call(sv().subDispGairyoku);
  ScreenServices::call(sv().subDispKentou);
  ScreenServices::call(sv().subDispNami);
  ScreenServices::call(sv().subDispTrial);
}

// Indexes outside the screens are ignored. The screen being left is collected only when visible,
// then hidden and disabled. The new screen's data is shown before it becomes visible and tab_no is
// updated.
void Form1::opt_menu_Click(int index) {
  if (index < 0 || index >= kScreens) return;
  if (tab_gm(tab_no).visible()) {
    subGetGamen(tab_no);
    stv_gm.set_panel_text(1, "");
  }
  tab_gm(tab_no).set_visible(false);
  tab_gm(tab_no).set_enabled(false);
  disable_all_pages();
  tab_gm(index).set_enabled(true);
  auto picture = [this](bool on) {
    pic_gm.set_visible(on);
    vsb_gm.set_visible(on);
    hsb_gm.set_visible(on);
  };
  switch (index) {
    case 0:
      ScreenServices::call(sv().subDispSekkei);
      enable_open_page(0);
      picture(false);
      break;
    case 1:
      ScreenServices::call(sv().subDispDanmen);
      tab_gm(1).set_tab(0);
      ground_tab = 0;
      enable_open_page(1);
      stv_gm.set_panel_text(1, "各検討断面のタイプを指定します");
      picture(false);
      break;
    case 2: {
      const auto& names = data::design_data().conditions.tide_name;
      // Each of the four tides gets three situation tabs at 3t+s and six case frames at 6t+p. For
      // example, tide 1 in the tsunami situation is tab 5, and tide 1 on the harbour-inner side is
      // frame 9.
      for (int t = 0; t < 4; ++t) {
        std::string name = names[static_cast<size_t>(t)];
        const char* situations[] = {"波圧時", "地震時", "津波時"};
        for (int s = 0; s < 3; ++s) tab_gm(2).set_tab_caption(3 * t + s, std::string(situations[s]) + "\n" + name);
        const char* cases[] = {" 波圧作用時－波の山", " 波圧作用時－波の谷", " 地震時－港外側",
                               " 地震時－港内側",     " 津波作用時－押し波", " 津波作用時－引き波"};
        for (int p = 0; p < 6; ++p) fra_gm9(6 * t + p).set_caption(name + cases[p]);
      }
      int first = -1;
      // Tab k is enabled when either box 2k or 2k+1 is set; for k 4 that is boxes 8 and 9. The
      // first enabled tab is opened, and when there is none no page is enabled.
      for (int k = 0; k < 12; ++k) {
        bool on = chk_gm1(2 * k).value() == 1 || chk_gm1(2 * k + 1).value() == 1;
        tab_gm(2).set_tab_enabled(k, on);
        if (on && first < 0) first = k;
      }
      ScreenServices::call(sv().subDispGairyoku);
      if (first >= 0) {
        tab_gm(2).set_tab(first);
        disable_all_pages();
        page(2, first).set_enabled(true);
      }
      picture(false);
      break;
    }
    case 3:
      // Block editing gets mode 0 while the check and section modes are set to -1.
      ed_mode = 0;
      kt_mode = -1;
      sn_mode = -1;
      opt_mgm12(0).set_value(true);
      stv_gm.set_panel_text(1, "登録するブロックタイプを指定して詳細設定ボタンを押してください。");
      picture(true);
      ScreenServices::call(sv().subSetPicRange);
      ScreenServices::call(sv().pic_gm_Paint);
      ScreenServices::call(sv().subBlkModeChk);
      page(3, 0).set_enabled(true);  // a screen without sub-tabs has one page
      break;
    case 4:
      picture(true);
      tab_gm(4).set_tab(0);
      // The sub-tab stays hidden when the wave hook is not installed or the formula is 0.
      tab_gm(4).set_tab_visible(2, sv().upper_slope_formula && sv().upper_slope_formula() != 0);
      ScreenServices::call(sv().subDispKentou);
      disable_all_pages();
      enable_open_page(4);
      ScreenServices::call(sv().subSetPicRange);
      ScreenServices::call(sv().pic_gm_Paint);
      break;
    case 5:
      ed_mode = -1;
      kt_mode = -1;
      sn_mode = 0;
      picture(true);
      // The section option already chosen is passed again through its got-focus hook.
      for (int k : {0, 1})
        if (opt_SP(k).value()) ScreenServices::call(sv().opt_SP_GotFocus, k);
      ScreenServices::call(sv().subSetPicRange);
      ScreenServices::call(sv().pic_gm_Paint);
      page(5, 0).set_enabled(true);
      break;
    case 6:
      ScreenServices::call(sv().subDispNami);
      enable_open_page(6);
      picture(false);
      break;
    case 7:
      ScreenServices::call(sv().subDispTrial);
      enable_open_page(7);
      picture(false);
      break;
  }
  tab_gm(index).set_visible(true);
  tab_no = index;
}

void Form1::tab_gm_Click(int index, int previous) {
  disable_all_pages();
  stv_gm.set_panel_text(1, "");
  tab_gm(index).set_enabled(true);
  switch (index) {
    case 0:
    case 2:
    case 6: enable_open_page(index); break;
    case 1: {
      // The page holds the section last shown (ground_tab), which the show of
      // a new document has already forgotten.
      if (ground_tab >= 1) ScreenServices::call(sv().subGetJiban, ground_tab - 1);
      // Sub-tab 0 is the section-type page and sub-tab s shows ground section s-1. Moving from tab
      // 2 to tab 3 collects section 1, then shows section 2 in the reused soil page.
      int s = tab_gm(1).tab();
      ground_tab = s;
      if (s >= 1) {
        place_soil_page(s);
        soil_page.set_enabled(true);
        stv_gm.set_panel_text(1, "");
        ScreenServices::call(sv().subDispJiban, s - 1);
      } else {
        page(1, 0).set_enabled(true);
        stv_gm.set_panel_text(1, "各検討断面のタイプを指定します。");
      }
      ScreenServices::call(sv().subJibanFrame, s);
      break;
    }
    case 4:
      enable_open_page(4);
      ScreenServices::call(sv().subKentouTab, tab_gm(4).tab());
      break;
    default: break;
  }
}

void Form1::inp_menu_Click(int index) {
  // Menu item 1 opens the wave screen 6, and items 2 to 6 open screens 1 to 5. It works by setting
  // the option button of that screen.
  static const int kScreenOf[] = {0, 6, 1, 2, 3, 4, 5};
  if (index < 0 || index > 6) return;
  opt_menu(kScreenOf[index]).set_value(true);
}

// Button numbers not listed do nothing, and empty command hooks do nothing either.
void Form1::Toolbar1_ButtonClick(int button) {
  auto run = [](const std::function<void()>& f) { ScreenServices::call(f); };
  switch (button) {
    case 1: subFileNew(0); break;
    case 2: subFileOpen({}, false); break;
    case 3: run(commands.save_Click); break;
    case 5: run(commands.sakusei_Click); break;
    case 6: run(commands.mnuCalWTrial_Click); break;
    case 8: run(commands.printout_Click); break;
    case 10: run(sv().zentai_Click); break;
    case 11: run(sv().kakudai1_Click); break;
    case 12: run(sv().syukusyou1_Click); break;
    case 14: help_Click(); break;
    default: break;
  }
}

// The layout is in twips, derived from the window size. With W 12000 and H 9225, the picture is
// 6855 by 6435, giving the canvas 6795 by 6375. Screens 3 to 5 then start at x 7500.
void Form1::Form_Resize() {
  double W = width(), H = height();
  // Screens and the picture need room; a smaller (or minimised) window
  // keeps the last layout.
  if (!(H > 2800 && W > 5200)) return;
  double top_pic = 1260, top_bar = 1020;
  vsb_gm.move(300, top_bar, W - 4665 - 480, H - 2310);
  hsb_gm.move(60, top_pic, W - 4665, H - 2310 - 480);
  pic_gm.move(300, top_pic, W - 4665 - 480, H - 2310 - 480);
  // The right-hand screens keep a fixed width of 4335, placed 165 from the right edge.
  for (int s : {3, 4, 5}) tab_gm(s).move(W - 4335 - 165, 1060, 4335, H - 2310 - 60);
  ProgramState& st = program_state();
  st.section_canvas_width = static_cast<int>(pic_gm.width() - 60);
  st.section_canvas_height = static_cast<int>(pic_gm.height() - 60);
  for (int s : {0, 1, 2, 6, 7}) tab_gm(s).move(60, 1020, W - 225, H - 2310);
  // The room beyond the opening size: screens 3 to 5 keep their width.
  const double room_w = W - kOpeningWidth, room_h = H - kOpeningHeight;
  for (int s = 0; s < kScreens; ++s) {
    // A page fills its tab less 120 across, and less the tab strip and 90 down.
    double pw = tab_gm(s).width() - 120, ph = tab_gm(s).height() - tab_gm(s).tab_height() - 90;
    const double rw = s >= 3 && s <= 5 ? 0 : room_w;
    for (int t = 0; t < page_count(s); ++t) {
      page(s, t).resize(pw, ph);
      page(s, t).set_room(rw, room_h);
    }
    if (s == 1) {
      soil_page.resize(pw, ph);
      soil_page.set_room(rw, room_h);
    }
  }
  // The range and picture are redone only while the picture is shown, which is on screens 3 to 5.
  if (pic_gm.visible()) {
    ScreenServices::call(sv().subSetPicRange);
    ScreenServices::call(sv().pic_gm_Paint);
    pic_gm.refresh();
  }
}

// Repaints the section picture whenever the window is activated, provided the picture is showing.
void Form1::Form_Activate() {
  if (pic_gm.visible()) ScreenServices::call(sv().pic_gm_Paint);
}

}  // namespace qdx::app
