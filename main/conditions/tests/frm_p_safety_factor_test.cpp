// The partial-factor editor opened by "部分係数設定" of the design-conditions
// screen: the boxes it shows, "終  了" with its check, the reformatting of a
// box left, import and export of ".psf" files with their messages, and
// "取  消" and the close box, which return DesignData to its state at
// opening.
#include "main/conditions/frm_p_safety_factor.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "main/app/tests/app_fixture.h"
#include "main/conditions/design_conditions_screen.h"
#include "main/conditions/install.h"
#include "platform/ui/tests/inside_window.h"

namespace qdx::conditions {
namespace {

// Expected text of the message shown when the check before storing or exporting finds a factor box
// that reads zero. The end test shows that empty and non-numeric boxes get it too.
const char* const kStoreMessage = "係数が0.0となっている項目があります。入力値を確認して下さい。";

// Each test loads the application with the design-conditions screen installed and clicks option 1
// of Opt_AGm before anything else, so open() can assert that the editor's button is usable.
class PsfEditorTest : public app::testing::AppTest {
 protected:
  void SetUp() override {
    load([this](app::Form1& f) { screen = &install(f); });
    screen->Opt_AGm(1).click();
  }
  data::PartialFactorTable& factors() { return data::design_data().conditions.partial_factors; }
  // Presses "部分係数設定" and runs `act` while the editor is shown.
  void open(const std::function<void(FrmPSafetyFactor&)>& act) {
    // `act` is captured by reference. It is only called while the click below runs, inside this
    // call of open().
    dialogs.on_modal = [&act](ui::Form& f) { act(dynamic_cast<FrmPSafetyFactor&>(f)); };
    ASSERT_TRUE(screen->Cmd_AGm->usable());
    screen->Cmd_AGm->click();
    // modal_forms records the name of each form shown modally, so back() is the editor this click
    // opened.
    ASSERT_EQ(dialogs.modal_forms.back(), "FrmPSafetyFactor");
  }
  // Joins each message's title and text with ':', so one vector comparison checks both the title
  // and the order of messages.
  std::vector<std::string> messages() const {
    std::vector<std::string> out;
    for (const auto& m : dialogs.messages) out.push_back(m.title + ":" + m.text);
    return out;
  }
  // Runs the lost-focus handler, which reformats the box to its number of decimals.
  static void leave(ui::TextBox& b) { b.on_lost_focus(); }
  DesignConditionsScreen* screen = nullptr;
};

TEST_F(PsfEditorTest, OpensAtTheMainWindowWithTheDefaults) {
  // The editor is expected to open at the main window's position, here 900,600, in the narrow
  // 10725 width.
  form->move(900, 600);
  open([this](FrmPSafetyFactor& w) {
    EXPECT_EQ(w.caption(), "部分係数設定");
    EXPECT_NEAR(w.left(), 900, 15);
    EXPECT_NEAR(w.top(), 600, 15);
    EXPECT_NEAR(w.width(), 10725, 15);
    EXPECT_NEAR(w.height(), 11400, 15);
    EXPECT_EQ(w.Txt_Psf(0).text(), "0.79");
    EXPECT_EQ(w.Txt_Psf(14).text(), "0.740");
    EXPECT_EQ(w.Txt_Psf(172).text(), "1.20");
    EXPECT_EQ(w.Txt_Psf(173).text(), "1.10");
    EXPECT_EQ(w.Txt_PsfZ(1).text(), "1.20");
    EXPECT_EQ(w.Txt_PsfZ(3).text(), "0.40");
    EXPECT_EQ(w.Txt_PsfZ(6).text(), "0.66");
    EXPECT_TRUE(w.Txt_Psf(0).enabled());
    EXPECT_FALSE(w.Txt_Psf(1).enabled());
    EXPECT_EQ(w.SSTab1->tabs(), 7);
    EXPECT_EQ(w.SSTab1->tab_caption(6), "消波ブロック被覆上部斜面堤");
    // Narrow, the tab panel starts past the right edge; Command1 widens the window to 17610, swaps
    // ">>" for "<<" and brings the panel inside.
    EXPECT_GE(w.SSTab1->left(), w.width());  // outside the narrow window
    screenshot(w, "frm_p_safety_factor");
    w.Command1->click();
    EXPECT_NEAR(w.width(), 17610, 15);
    EXPECT_EQ(w.Command1->caption(), "係数一覧 <<");
    EXPECT_LE(w.SSTab1->left() + w.SSTab1->width(), w.width());
    screenshot(w, "frm_p_safety_factor_wide");
    w.Command1->click();
    EXPECT_NEAR(w.width(), 10725, 15);
    EXPECT_NEAR(w.height(), 11400, 15);
    EXPECT_EQ(w.Command1->caption(), "係数一覧 >>");
    w.Cmd_End(1).click();
  });
}

// Narrow, the reference panel lies past the window's right edge: it is
// hidden there, so that nothing shows past the edge and Tab never takes the
// focus into its tab row.
TEST_F(PsfEditorTest, TheReferencePanelShowsOnlyInTheWideWindowAndNothingPassesTheEdge) {
  open([](FrmPSafetyFactor& w) {
    for (bool wide : {false, true, false}) {
      // Clicks only when the caption disagrees with the wanted width, so the pass false, true,
      // false ends narrow again and checks that narrowing hides the panel.
      if (wide != (w.Command1->caption() == "係数一覧 <<")) w.Command1->click();
      EXPECT_EQ(w.SSTab1->visible(), wide);
      EXPECT_EQ(ui::testing::controls_outside(w), std::vector<std::string>{}) << wide;
    }
    w.hide();
  });
}

TEST_F(PsfEditorTest, EndRefusesABoxOfZeroAndChangesNothing) {
  const data::PartialFactorTable before = factors();
  open([&](FrmPSafetyFactor& w) {
    // Each of "0", "0.00", "", "abc" refuses the store with one message, four in all. Txt_Psf(1)
    // is disabled but still checked.
    for (const char* bad : {"0", "0.00", "", "abc"}) {
      w.Txt_Psf(1).set_text(bad);  // a disabled box counts as well
      w.Cmd_End(0).click();
      EXPECT_EQ(factors(), before) << bad;
      w.Txt_Psf(1).set_text("1.00");
    }
    // 0.00004 shows as "0.00" once the box is left, and is refused as zero. That is the fifth
    // message.
    w.Txt_PsfZ(8).set_text("0.00004");
    leave(w.Txt_PsfZ(8));
    EXPECT_EQ(w.Txt_PsfZ(8).text(), "0.00");
    w.Cmd_End(0).click();
    EXPECT_EQ(factors(), before);
    EXPECT_EQ(dialogs.messages.size(), 5u);
    for (const auto& m : dialogs.messages) {
      EXPECT_EQ(m.text, kStoreMessage);
      EXPECT_EQ(m.title, app::kApplicationTitle);
    }
    // -0.5 is not zero, so the check lets it through. Only a box that reads zero is refused.
    w.Txt_PsfZ(8).set_text("-0.5");
    w.Txt_Psf(0).set_text("1.234");
    leave(w.Txt_Psf(0));
    EXPECT_EQ(w.Txt_Psf(0).text(), "1.23");
    // Box 26 keeps three decimals, so 0.7456 is shown as 0.746, where box 0 rounds 1.234 to 1.23.
    w.Txt_Psf(26).set_text("0.7456");
    leave(w.Txt_Psf(26));
    EXPECT_EQ(w.Txt_Psf(26).text(), "0.746");
    w.Txt_PsfS(0).set_text("x1");
    leave(w.Txt_PsfS(0));
    EXPECT_EQ(w.Txt_PsfS(0).text(), "x1");  // not a number: left as typed
    w.Txt_PsfS(0).set_text("0.9");
    w.Cmd_End(0).click();
  });
  EXPECT_EQ(dialogs.messages.size(), 5u);
  // Txt_Psf(12·r + c) stores into slot c + 1 of row r: box 0 goes to pf_friction[1], box 26 (row
  // 2, column 2) to pf_wave_vertical[3].
  EXPECT_EQ(factors().pf_friction[1], 1.23);
  EXPECT_EQ(factors().pf_wave_vertical[3], 0.746);
  EXPECT_EQ(factors().pf_bearing_clay[2], -0.5);
  EXPECT_EQ(factors().pf_slip_surcharge[0], 0.9);
}

TEST_F(PsfEditorTest, EndWithoutAnEditStoresTheShownValuesAndTheDerivedCells) {
  // End stores what the boxes show, not what the table held. 1.2345 comes back as 1.23, and
  // pf_dynamic_pressure[5] takes the seismic value. Slots 3 of pf_dynamic_pressure and 0 of
  // pf_uplift are set to 1.0, while slot 11 keeps its 9.
  factors().pf_seismic[5] = 1.2345;
  factors().pf_uplift[0] = 3;
  factors().pf_dynamic_pressure[3] = 9;
  factors().pf_dynamic_pressure[11] = 9;
  open([](FrmPSafetyFactor& w) { w.Cmd_End(0).click(); });
  EXPECT_EQ(factors().pf_seismic[5], 1.23);
  EXPECT_EQ(factors().pf_uplift[0], 1.0);
  EXPECT_EQ(factors().pf_dynamic_pressure[3], 1.0);
  EXPECT_EQ(factors().pf_dynamic_pressure[5], 1.23);
  EXPECT_EQ(factors().pf_dynamic_pressure[11], 9);
}

TEST_F(PsfEditorTest, ImportThenCancelOrCloseRestoresEverything) {
  data::PartialFactorTable other;
  other.pf_friction[1] = 0.55;
  other.pf_bearing_sand[2] = 0.35;
  ASSERT_TRUE(folder.path().size());
  {
    // A second editor, loaded from `other`, writes other.psf, and the table is then put back, so
    // the opened editor starts from the original values.
    FrmPSafetyFactor writer;  // a file written by the editor itself
    data::PartialFactorTable kept = factors();
    factors() = other;
    writer.Form_Load(0, 0);
    dialogs.files.push_back(folder.file("other.psf"));
    writer.subExportPsf();
    factors() = kept;
  }
  const data::PartialFactorTable before = factors();
  for (bool close_box : {false, true}) {
    open([&](FrmPSafetyFactor& w) {
      dialogs.files.push_back(folder.file("other.psf"));
      w.Cmd_OpenFile->click();
      EXPECT_EQ(w.Txt_Psf(0).text(), "0.55");
      EXPECT_EQ(w.Txt_PsfZ(5).text(), "0.35");
      // Import writes into DesignData at once, so the cancel button and the close box must restore
      // the snapshot taken at opening.
      EXPECT_EQ(factors().pf_friction[1], 0.55);
      w.Txt_Psf(4).set_text("2");
      if (close_box)
        EXPECT_TRUE(w.close());
      else
        w.Cmd_End(1).click();
    });
    EXPECT_EQ(factors(), before) << close_box;
  }
  const ui::FileRequest& r = dialogs.open_requests.back();
  EXPECT_EQ(r.filter, "部分係数ファイル (*.psf)|*.psf");
  EXPECT_EQ(r.initial_folder, folder.path());
  EXPECT_TRUE(r.file_must_exist);
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(PsfEditorTest, ImportFailures) {
  // A lower-case header is refused and leaves the table at its default values. short.psf has a
  // second row with only two values.
  folder.write("lower.psf", "\"qdx0002\"\r\n1,2,3\r\n");
  folder.write("short.psf", "\"QDX0002\"\r\n1,0.5,1,1,1,1,1,1,1,1,1,1,1\r\n1,0.6\r\n");
  open([this](FrmPSafetyFactor& w) {
    dialogs.files.push_back(folder.file("lower.psf"));
    w.Cmd_OpenFile->click();
    EXPECT_EQ(factors(), data::PartialFactorTable{});
    dialogs.files.push_back(folder.file("short.psf"));
    w.Cmd_OpenFile->click();
    // The values before the gap are taken; the boxes show what they showed.
    EXPECT_EQ(factors().pf_friction[1], 0.5);
    EXPECT_EQ(factors().pf_wave_horizontal[1], 0.6);
    EXPECT_EQ(w.Txt_Psf(0).text(), "0.79");
    // A cancelled file dialog reads nothing and shows no message.
    dialogs.files.push_back(std::nullopt);  // cancelled: nothing more
    w.Cmd_OpenFile->click();
    w.Cmd_End(0).click();  // stores the boxes again
  });
  EXPECT_EQ(messages(), (std::vector<std::string>{"インポートエラー:Molvaneの形式ではありません。\nファイルを選択し直して下さい。",
                                                  std::string(app::kApplicationTitle) + ":係数が正しく読めない！"}));
  EXPECT_EQ(factors().pf_friction[1], 0.79);
  EXPECT_EQ(factors().pf_wave_horizontal[1], 1.04);
}

TEST_F(PsfEditorTest, ExportWritesWhatTheBoxesShow) {
  open([this](FrmPSafetyFactor& w) {
    w.Txt_Psf(12 * 12 + 5).set_text("1.15");  // seismic, earthquake overturning
    dialogs.files.push_back(folder.file("out.psf"));
    w.Cmd_WriteFile->click();
    ASSERT_TRUE(folder.exists("out.psf"));
    const std::string bytes = folder.read("out.psf");
    EXPECT_EQ(bytes.substr(0, 11), "\"QDX0002\"\r\n");
    // The typed 1.15 is the seventh value on two identical lines next to each other, so the
    // derived row is written too.
    EXPECT_NE(bytes.find("\r\n1,1,1,1,1,1,1.15,1,1,1,1,1,1\r\n1,1,1,1,1,1,1.15,1,1,1,1,1,1\r\n"), std::string::npos);
    EXPECT_TRUE(dialogs.save_requests.back().overwrite_prompt);
    EXPECT_EQ(dialogs.save_requests.back().initial_folder, folder.path());

    // Exported, then imported: nothing shown changes.
    std::vector<std::string> shown;
    for (int i = 0; i < 180; ++i) shown.push_back(w.Txt_Psf(i).text());
    dialogs.files.push_back(folder.file("out.psf"));
    w.Cmd_OpenFile->click();
    for (int i = 0; i < 180; ++i) EXPECT_EQ(w.Txt_Psf(i).text(), shown[static_cast<size_t>(i)]) << i;

    // A box that fails the check: refused, nothing written.
    w.Txt_PsfS(3).set_text("0");
    dialogs.files.push_back(folder.file("refused.psf"));
    w.Cmd_WriteFile->click();
    EXPECT_FALSE(folder.exists("refused.psf"));
    // The queued path was never taken: the failed check comes before the save dialog is asked for.
    EXPECT_EQ(dialogs.files.size(), 1u);  // not even asked
    dialogs.files.clear();
    w.Txt_PsfS(3).set_text("1");
    // A file that cannot be written.
    std::filesystem::create_directory(folder.file("dir.psf"));
    dialogs.files.push_back(folder.file("dir.psf"));
    w.Cmd_WriteFile->click();
    w.Cmd_End(1).click();
  });
  EXPECT_EQ(messages(), (std::vector<std::string>{std::string(app::kApplicationTitle) + ":" + kStoreMessage,
                                                  std::string(app::kApplicationTitle) + ":係数を正しく書き込めない！"}));
  EXPECT_EQ(factors(), data::PartialFactorTable{});
}

}  // namespace
}  // namespace qdx::conditions
