// A fresh program folder, settings store and main window for one test, with
// dialogs, shell and outside programs answered by the test.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "main/app/form1.h"
#include "main/app/program_start.h"
#include "main/app/program_state.h"
#include "main/app/screen_services.h"
#include "main/datastore/design_data.h"
#include "platform/fs/tests/temp_folder.h"
#include "platform/ui/program_runner.h"
#include "platform/ui/qt_test_environment.h"
#include "platform/ui/scripted_dialogs.h"
#include "platform/ui/settings.h"
#include "platform/ui/shell.h"

namespace qdx::app::testing {

class AppTest : public ::testing::Test {
 protected:
  AppTest() {
    program_state() = ProgramState{};
    screen_services() = ScreenServices{};
    data::subInitData(data::design_data());
    data::design_data().memory.rounding_digits = 0;  // New keeps the program folder's switch
    folder.write("SYSVER.DAT", "\"1.0.0\"\r\n");
  }

  // The main window after its load steps, with the subsystems `install`
  // puts in before them (as the program's start does).
  Form1& load(const std::function<void(Form1&)>& install = {}) {
    form = std::make_unique<Form1>(folder.path(), settings);
    form->end_program = [this](int code) { ended.push_back(code); };
    start_main_window(*form, install);
    return *form;
  }

  // Writes <name>.png of the window into $QDX_SCREENSHOT_DIR when that is
  // set, for a person to look at; nothing otherwise.
  static void screenshot(ui::Form& window, const std::string& name) {
    const char* dir = std::getenv("QDX_SCREENSHOT_DIR");
    if (!dir || !*dir) return;
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(window.save_image(std::string(dir) + "/" + name + ".png")) << name;
  }

  // Records the show and collect calls of the screens in order.
  void record_screen_calls() {
    ScreenServices& s = screen_services();
    auto rec = [this](const char* n) { return [this, n] { calls.push_back(n); }; };
    auto rec_i = [this](const char* n) {
      return [this, n](int i) { calls.push_back(std::string(n) + "(" + std::to_string(i) + ")"); };
    };
    s.subDispSekkei = rec("subDispSekkei");
    s.subGetSekkei = rec("subGetSekkei");
    s.subDispDanmen = rec("subDispDanmen");
    s.subGetDanmen = rec("subGetDanmen");
    s.subDispJiban = rec_i("subDispJiban");
    s.subGetJiban = rec_i("subGetJiban");
    s.subJibanFrame = rec_i("subJibanFrame");
    s.subDispGairyoku = rec("subDispGairyoku");
    s.subGetGairyoku = rec("subGetGairyoku");
    s.subDispKentou = rec("subDispKentou");
    s.subGetKentou = rec("subGetKentou");
    s.subKentouTab = rec_i("subKentouTab");
    s.subSetPicRange = rec("subSetPicRange");
    s.pic_gm_Paint = rec("pic_gm_Paint");
    s.subBlkModeChk = rec("subBlkModeChk");
    s.subDispNami = rec("subDispNami");
    s.subGetNami = rec("subGetNami");
    s.subDispTrial = rec("subDispTrial");
    s.subGetTrial = rec("subGetTrial");
  }

  qdx::testing::TempFolder folder;
  qdx::testing::TempFolder config;
  ui::SettingsStore settings{config.path()};
  ui::ScriptedDialogs dialogs;
  ui::RecordingShell shell;
  ui::ScriptedRunner runner;
  std::unique_ptr<Form1> form;
  std::vector<int> ended;
  std::vector<std::string> calls;
};

}  // namespace qdx::app::testing
