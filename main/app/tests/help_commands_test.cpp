/*
 * Exercises the help commands and the small windows: the revision-history address taken from the
 * updater's info file, the manuals, the updater run, the start-up version check and the version,
 * options and splash windows. The shell, dialog, runner and settings fakes of AppTest record what
 * the form asked for, so the tests check those records instead of real side effects.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "main/app/about_window.h"
#include "main/app/custom_window.h"
#include "main/app/help_files.h"
#include "main/app/splash_window.h"
#include "main/app/tests/app_fixture.h"
#include "platform/ui/tests/inside_window.h"

namespace qdx::app {
namespace {

class HelpTest : public testing::AppTest {
 protected:
  void renovo_inf(const std::string& line7) {
    folder.write("Renovo.inf", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n" + line7 + "\r\n");
  }
  // A shell script marked executable, so the updater is found and can be started.
  void put_updater() {
    folder.write("Renovo.exe", "#!/bin/sh\n");
    ::chmod(folder.file("Renovo.exe").c_str(), 0755);
  }
};

TEST_F(HelpTest, RevisionHistoryOpensOnlyWebAddresses) {
  load();
  renovo_inf("https://example.com/history.html");
  form->menu("mnuHelpRevrec").click();
  ASSERT_EQ(shell.addresses.size(), 1u);
  // The opened address is the stored one with "?" and a fixed-length stamp appended.
  EXPECT_EQ(shell.addresses[0].rfind("https://example.com/history.html?", 0), 0u);
  EXPECT_EQ(shell.addresses[0].size(), std::string("https://example.com/history.html?20260102-030405").size());
  // A local path, a file address, a Windows path and an ftp address are each skipped without a
  // message.
  for (const char* bad : {"/bin/sh", "file:///etc/passwd", "C:\\Windows\\system32\\calc.exe", "ftp://x/y"}) {
    renovo_inf(bad);
    form->menu("mnuHelpRevrec").click();
  }
  EXPECT_EQ(shell.addresses.size(), 1u);
  EXPECT_TRUE(shell.documents.empty());
  EXPECT_TRUE(dialogs.messages.empty());  // silent, as a missing file
}

TEST_F(HelpTest, ManualsAreFoundWithoutRegardToCaseOrReported) {
  load();
  folder.write("MOLVETTE操作説明.PDF", "%PDF");
  form->Toolbar1.click(14);
  ASSERT_EQ(shell.documents.size(), 1u);
  EXPECT_EQ(shell.documents[0], folder.file("MOLVETTE操作説明.PDF"));
  // Only one manual file exists, so this command finds none and warns.
  form->menu("helpB").click();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "pdfファイルに関連づけられたアプリケーションが見つかりません");
  EXPECT_EQ(dialogs.messages[0].title, "Molvane");
  EXPECT_EQ(dialogs.messages[0].icon, ui::Icon::Exclamation);
}

TEST_F(HelpTest, UpdateRunsTheUpdaterWithItsArgumentAndExitCodeThreeEnds) {
  put_updater();
  load();
  // Queued results answer the runner's requests in order; exit code 1 leaves the program running.
  runner.results.push_back({process::ChildState::Exited, 1, {}});
  form->menu("mnuHelpUpdate").click();
  ASSERT_EQ(runner.requests.size(), 1u);
  EXPECT_EQ(runner.requests[0].program, folder.file("Renovo.exe"));
  EXPECT_EQ(runner.requests[0].args, (std::vector<std::string>{"/update"}));
  // The form is passed to be disabled while the updater runs.
  EXPECT_EQ(runner.requests[0].disable, form.get());
  EXPECT_TRUE(ended.empty());
  runner.results.push_back({process::ChildState::Exited, 3, {}});
  form->menu("mnuHelpUpdate").click();
  // Exit code 3 ends the program with code 0.
  EXPECT_EQ(ended, (std::vector<int>{0}));
}

TEST_F(HelpTest, CancelInTheSaveCheckStartsNoUpdater) {
  put_updater();
  load();
  // Any edit marks the document changed, so the save check asks before the updater would start.
  data::design_data().conditions.tide_name[0] = "変更";  // the document changed
  dialogs.answers.push_back(ui::Answer::Cancel);
  form->menu("mnuHelpUpdate").click();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, "保存確認");
  EXPECT_TRUE(runner.requests.empty());
}

TEST_F(HelpTest, AMissingUpdaterIsReported) {
  load();
  // No updater file: nothing is started and one message is shown.
  form->menu("mnuHelpUpdate").click();
  EXPECT_TRUE(runner.requests.empty());
  EXPECT_EQ(dialogs.messages.size(), 1u);
}

TEST_F(HelpTest, TheStartUpCheckIsStoredWhenTheWindowCloses) {
  load();
  form->menu("mnuHelpNewver").click();
  EXPECT_TRUE(form->menu("mnuHelpNewver").checked());
  form->menu("mnuHelpNewver").click();
  EXPECT_FALSE(form->menu("mnuHelpNewver").checked());
  form->show();
  EXPECT_TRUE(form->close());
  // Two clicks turn the check on then off; only closing the window stores the result.
  EXPECT_EQ(settings.get("Qbt_win5", "Settings", "VerCheckFlag"), "False");
}

// The version window, the output settings and the start-up window keep
// every control inside and show their captions whole.
TEST_F(HelpTest, TheSmallWindowsShowEverythingWhole) {
  AboutWindow about(nullptr, "1.0.0");
  // controls_outside names each control lying beyond the window's bounds; an empty list means all
  // fit.
  EXPECT_EQ(ui::testing::controls_outside(about), std::vector<std::string>{});
  screenshot(about, "about_window");
  CustomWindow custom(nullptr, folder.path());
  custom.Form_Load();
  EXPECT_EQ(ui::testing::controls_outside(custom), std::vector<std::string>{});
  screenshot(custom, "custom_window");
  SplashWindow splash("1.0.0");
  EXPECT_EQ(ui::testing::controls_outside(splash), std::vector<std::string>{});
  screenshot(splash, "splash_window");
}

TEST_F(HelpTest, VersionWindowShowsTheVersionUnchanged) {
  AboutWindow about(nullptr, "1.0.0");
  EXPECT_EQ(about.lblVersion.caption(), "ﾊﾞｰｼﾞｮﾝ 1.0.0");
  EXPECT_EQ(about.caption(), "Molvaneのﾊﾞｰｼﾞｮﾝ情報");
  about.Text5_Click();
  ASSERT_EQ(shell.addresses.size(), 1u);
  EXPECT_EQ(shell.addresses[0].rfind(kMakerWebPage, 0), 0u);
}

TEST_F(HelpTest, OptionsWindowKeepsTheTitleSide) {
  // A valid file with option 1 selected; OK must write it back byte for byte.
  folder.write("ZUMEN.DAT", "1       0\x81\x46\x83\x5e\x83\x43\x83\x67\x83\x8b\x8d\xb6   1\x81\x46\x83\x5e\x83\x43\x83\x67\x83\x8b\x89\x45\r\n");
  std::string before = folder.read("ZUMEN.DAT");
  {
    CustomWindow custom(nullptr, folder.path());
    custom.Form_Load();
    EXPECT_TRUE(custom.opt_f(1).value());
    custom.cmd_Click(0);
  }
  EXPECT_EQ(folder.read("ZUMEN.DAT"), before);
  // An unreadable file falls back to option 0.
  folder.write("ZUMEN.DAT", "junk");
  CustomWindow custom(nullptr, folder.path());
  custom.Form_Load();
  EXPECT_TRUE(custom.opt_f(0).value());
  custom.cmd_Click(1);  // cancel writes nothing
  EXPECT_EQ(folder.read("ZUMEN.DAT"), "junk");
}


TEST_F(HelpTest, VersionAndOptionsWindowsAreModalOverTheMainWindow) {
  load();
  // Clicks OK in the options window so its modal run ends.
  dialogs.on_modal = [](ui::Form& f) {
    if (f.name == "Custom1") static_cast<CustomWindow&>(f).cmd(0).click();
  };
  form->menu("ver").click();
  form->menu("mnuOpt").click();  // hidden: nothing opens
  form->mnuOpt_Click();
  EXPECT_EQ(dialogs.modal_forms, (std::vector<std::string>{"frmAbout", "Custom1"}));
  // The OK click wrote ZUMEN.DAT, which reads back as 0.
  EXPECT_EQ(subReadZumenDat(folder.path()), 0);
  EXPECT_TRUE(folder.exists("ZUMEN.DAT"));
}

}  // namespace
}  // namespace qdx::app
