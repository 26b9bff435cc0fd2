// The floating-stability window opened from "検討(&K)" → "浮遊時検討": the
// caisson list and its marks, the inputs and side files, the states with
// their judgements through both calculations, and the files it writes.
#include "main/floating/frm_fu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "main/app/tests/app_fixture.h"
#include "main/datastore/block_outline.h"
#include "main/floating/floating_side_files.h"
#include "main/floating/install.h"
#include "main/app/tests/tab_walk.h"
#include "main/floating/tests/caisson_fixture.h"
#include "platform/text/cp932.h"
#include "platform/text/fields.h"
#include "platform/text/number_text.h"
#include "platform/ui/tests/inside_window.h"

namespace qdx::floating {
namespace {

namespace sfs = std::filesystem;

// The box caisson of the report (stable as built, d 3.391, GM 4.789).
data::CaissonBlockData named_box(const std::string& name, int footing_type = 5) {
  // Footing type 5 means no footing, so tf and f are 0; any other type gets a 1 m footing. The
  // inner width 15.2 is B − 2·0.4.
  data::CaissonBlockData k = testing::caisson(
      {.footing_type = footing_type, .B = 16, .L = 20, .H = 10, .F = 0.6, .tf = footing_type == 5 ? 0.0 : 1.0,
       .f = footing_type == 5 ? 0.0 : 1.0, .s = 0.4, .e = 0.4, .widths = {15.2}});
  k.name = name;
  return k;
}

class FrmFUTest : public app::testing::AppTest {
 protected:
  // Water at 10.1 gives the same box figures as the report test: d 3.391, GM 4.789.
  void SetUp() override {
    load(install);
    app::program_state().study_title = app::kUntitled;
    data::design_data().conditions.water_unit_weight = 10.1;
  }
  // Block type 2 marks the slot as a caisson. subSetBlkPts recomputes the block's points after the
  // caisson is replaced, so the calculation sees the new shape.
  void put(int slot, const data::CaissonBlockData& k) {
    data::BlocksData& b = data::design_data().blocks;
    b.block_table[static_cast<size_t>(slot)].block_type = 2;
    b.block_table[static_cast<size_t>(slot)].caisson = k;
    data::subSetBlkPts(b, slot);
  }
  // The window is modal, so `act` runs inside on_modal while click() is still on the stack;
  // capturing `act` by reference is therefore enough. Exactly one modal form, FrmFU, must open.
  void open(const std::function<void(FrmFU&)>& act) {
    dialogs.modal_forms.clear();
    dialogs.on_modal = [&act](ui::Form& f) { act(dynamic_cast<FrmFU&>(f)); };
    form->menu_bar().find("MnuFuyuji")->click();
    ASSERT_EQ(dialogs.modal_forms, std::vector<std::string>{"FrmFU"});
  }
  // With a title, the side files are named after the study base path (SAMPLE.KFD, SAMPLE.KFU)
  // instead of UNTITLED.
  void titled() {
    app::program_state().study_title = "SAMPLE";
    app::program_state().study_base_path = folder.file("SAMPLE");
  }
  static std::vector<std::string> row(ui::ControlArray<ui::Label>& labels, int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back(labels(i).caption());
    return out;
  }
};

TEST_F(FrmFUTest, TabReadsTheBallastColumnThenTheRightColumn) {
  put(0, named_box("函体1"));
  put(2, named_box("函体2"));  // two caissons: the arrows show
  open([](FrmFU& w) {
    // Maps each input-box index to a name. The expected order below is not index order: boxes
    // 10–12 come after 5, boxes 13–15 come before the arrows, and the mat boxes 8–9 come after the
    // arrows.
    const std::pair<int, const char*> boxes[] = {
        {0, "バラスト厚"}, {1, "バラスト単重"}, {2, "バラスト名"}, {3, "安定材1厚"}, {4, "安定材1単重"},
        {5, "安定材1名"},  {10, "安定材2厚"},   {11, "安定材2単重"}, {12, "安定材2名"}, {6, "許容幅"},
        {7, "ピッチ"},     {13, "乾舷"},        {14, "据付余裕高"},  {15, "マウンド水深"}, {8, "マット厚"},
        {9, "マット単重"}, {16, "荷重名"},      {17, "荷重重量"},    {18, "荷重X"},      {19, "荷重Y"}};
    // The arrows only take part because two caissons are listed; with one caisson they are hidden
    // (see the next test).
    std::vector<app::testing::TabStop> stops{{"<", &w.cmdFU(0)},       {">", &w.cmdFU(1)},
                                             {"考慮しない", &w.Opt_Mat(0)}, {"考慮する", &w.Opt_Mat(1)},
                                             {"計算", &w.Command1},     {"戻る", &w.Command2}};
    for (const auto& [box, name] : boxes) stops.push_back({name, &w.Txt_Inp(box)});
    EXPECT_EQ(app::testing::tab_walk(w, w.Txt_Inp(0), stops),
              (std::vector<std::string>{"バラスト厚", "バラスト単重", "バラスト名", "安定材1厚", "安定材1単重",
                                        "安定材1名", "安定材2厚", "安定材2単重", "安定材2名", "許容幅", "ピッチ", "乾舷",
                                        "据付余裕高", "マウンド水深", "<", ">", "マット厚", "マット単重", "考慮しない",
                                        "考慮する", "荷重名", "荷重重量", "荷重X", "荷重Y", "計算", "戻る"}));
  });
}

TEST_F(FrmFUTest, OneCaissonStableAsBuilt) {
  put(0, named_box("函体1"));
  open([this](FrmFU& w) {
    EXPECT_EQ(w.caption(), "ケーソン浮遊時安定計算");
    EXPECT_FALSE(w.cmdFU(0).visible());
    EXPECT_FALSE(w.cmdFU(1).visible());
    EXPECT_EQ(w.Label1.caption(), " A ");
    EXPECT_EQ(w.Label2.caption(), "函体1");
    // qb_color(9) is the name colour of a symmetric caisson; the asymmetric ones further down show
    // qb_color(12).
    EXPECT_EQ(w.Label2.fore_color(), ui::qb_color(9));
    EXPECT_EQ(w.Label3.caption(), " 1/1 ");
    EXPECT_EQ(w.Txt_Inp(1).text(), "22.600");
    EXPECT_EQ(w.Txt_Inp(6).text(), "0.0050");
    EXPECT_EQ(w.Txt_Inp(12).text(), "押さえｺﾝｸﾘｰﾄ");
    EXPECT_TRUE(w.Opt_Mat(0).value());
    EXPECT_EQ(w.Lbl_KekOrg(0).caption(), "");
    w.Txt_Inp(15).set_text("8");  // mound depth: 8 − 3.391 = 4.609 ≧ 1
    w.Command1.click();
    // Shows GM 4.789, required GM 0.170, draught 3.391, the weight centre (8, 3.198), the buoyancy
    // centre (8, 1.696), three zeros, freeboard 6.609 and installation margin 8 − 3.391 = 4.609.
    EXPECT_EQ(row(w.Lbl_KekOrg, 12),
              (std::vector<std::string>{"4.789", "0.170", "3.391", "8.000", "3.198", "8.000", "1.696", "0.000",
                                        "0.000", "0.000", "6.609", "4.609"}));
    EXPECT_EQ(row(w.Lbl_HanOrg, 3), (std::vector<std::string>{"OK", "OK", "OK"}));
    EXPECT_EQ(w.Lbl_HanOrg(0).fore_color(), ui::qb_color(9));
    EXPECT_FALSE(w.Lbl_KekOrg(7).visible());
    // The filled-state row stays "----" because the caisson is stable as built and nothing is
    // added.
    EXPECT_EQ(row(w.Lbl_Kek, 12), std::vector<std::string>(12, "----"));
    EXPECT_EQ(row(w.Lbl_Han, 3), std::vector<std::string>(3, "----"));
    screenshot(w, "frm_fu_stable");
    EXPECT_EQ(ui::testing::controls_outside(w), std::vector<std::string>{}) << "frm_fu_stable";
  });
  // −1 marks the study as done; a failed report write leaves it at 0, as the unwritable-report
  // test shows.
  EXPECT_EQ(data::design_data().memory.floating_study_done, -1);
  const std::string report = text::from_cp932(folder.read("22FYJ00.PDT"));
  EXPECT_EQ(report.rfind("浮遊時安定計算\r\n  ", 0), 0u);
  EXPECT_NE(report.find("$0                  M_FU000.PZK\r\n"), std::string::npos);
  EXPECT_EQ(report.find("$E"), std::string::npos);
  EXPECT_EQ(folder.read("M_FU000.PZK").rfind("M_FU000.PZK\r\n46  26\r\n", 0), 0u);
  // The mat is not considered (Opt_Mat(0)), so the mat thickness and unit weight lines are 0.
  EXPECT_EQ(folder.read("UNTITLED.KFU"), "1\r\n3.391\r\n0\r\n0\r\n");
  EXPECT_TRUE(folder.exists("UNTITLED.KFD"));
  // An untitled document writes UNTITLED.KFD and leaves SAMPLE.KFD absent.
  EXPECT_FALSE(sfs::exists(folder.file("SAMPLE.KFD")));
}

TEST_F(FrmFUTest, CaissonsInSlots2_5And9) {
  put(2, named_box("C函"));
  put(5, named_box("F函", 3));  // a footing on the sea side only: asymmetric
  put(9, named_box("J函"));
  open([this](FrmFU& w) {
    // Three caissons make the arrows visible. cmdFU(0) steps back and wraps from the first caisson
    // to the last (C → J); cmdFU(1) steps forward and wraps from J to C.
    EXPECT_TRUE(w.cmdFU(0).visible());
    EXPECT_EQ(w.Label1.caption(), " C ");
    EXPECT_EQ(w.Label3.caption(), " 1/3 ");
    w.cmdFU(0).click();
    EXPECT_EQ(w.Label1.caption(), " J ");
    w.cmdFU(1).click();
    EXPECT_EQ(w.Label1.caption(), " C ");
    w.cmdFU(1).click();
    EXPECT_EQ(w.Label1.caption(), " F ");
    EXPECT_EQ(w.Label3.caption(), " 2/3 ");
    EXPECT_EQ(w.Label2.fore_color(), ui::qb_color(12));
    w.Command1.click();
    // The asymmetric search: only the final state, below.
    EXPECT_EQ(row(w.Lbl_KekOrg, 12), std::vector<std::string>(12, "----"));
    EXPECT_EQ(row(w.Lbl_HanOrg, 3), std::vector<std::string>(3, "----"));
    EXPECT_NE(w.Lbl_Kek(2).caption(), "----");
    // No mound depth: no installation judgement.
    EXPECT_EQ(w.Lbl_Han(2).caption(), "----");
    EXPECT_EQ(w.Lbl_Han(2).fore_color(), ui::qb_color(0));
    EXPECT_EQ(w.Lbl_Kek(11).caption(), "----");
    screenshot(w, "frm_fu_searched");
    EXPECT_EQ(ui::testing::controls_outside(w), std::vector<std::string>{}) << "frm_fu_searched";
    const std::string kfu = folder.read("UNTITLED.KFU");
    // The draught written to the .KFU is the shown final draught rounded to three decimals.
    EXPECT_EQ(kfu, "1\r\n" + text::format_real(std::round(std::stod(w.Lbl_Kek(2).caption()) * 1000) / 1000) +
                       "\r\n0\r\n0\r\n");
    w.cmdFU(1).click();
    EXPECT_EQ(w.Label1.caption(), " J ");
  });
  // The report name uses the caisson's position in the list (F is position 1), while the figure
  // M_FU051 uses slot 5 followed by figure index 1.
  EXPECT_TRUE(folder.exists("22FYJ01.PDT"));  // the position in the list, not the slot
  EXPECT_FALSE(folder.exists("22FYJ00.PDT"));
  EXPECT_TRUE(folder.exists("M_FU051.PZK"));
}

TEST_F(FrmFUTest, AnOffCentreLoadMakesTheCaissonAsymmetricForTheWindowsLife) {
  put(0, named_box("函体1"));
  put(1, named_box("函体2"));
  open([](FrmFU& w) {
    w.Txt_Inp(17).set_text("0.00005");  // no load to speak of
    w.Txt_Inp(18).set_text("3");
    w.Command1.click();
    EXPECT_FALSE(w.asymmetric(0));
    w.Txt_Inp(17).set_text("10");
    w.Txt_Inp(18).set_text("8.00005");  // on the centre line 8 within 0.0001
    w.Command1.click();
    EXPECT_FALSE(w.asymmetric(0));
    w.Txt_Inp(18).set_text("8.0002");
    w.Command1.click();
    EXPECT_TRUE(w.asymmetric(0));
    // The name colour only changes when the caisson is shown again, here by stepping away and back
    // with the arrows.
    EXPECT_EQ(w.Label2.fore_color(), ui::qb_color(9));  // red the next time it is shown
    w.cmdFU(1).click();
    w.cmdFU(0).click();
    EXPECT_EQ(w.Label2.fore_color(), ui::qb_color(12));
    w.Txt_Inp(17).set_text("0");
    w.Command1.click();
    EXPECT_TRUE(w.asymmetric(0));
    EXPECT_EQ(w.Lbl_KekOrg(0).caption(), "----");
  });
}

// The untitled inputs are written to UNTITLED.KFD, yet the next opening shows the defaults again
// rather than reading that file back.
TEST_F(FrmFUTest, AnUntitledDocumentShowsTheDefaultsEveryTime) {
  put(0, named_box("函体1"));
  open([](FrmFU& w) {
    w.Txt_Inp(0).set_text("0.5");
    w.Txt_Inp(2).set_text("5");
    w.Txt_Inp(2).on_lost_focus();
    // On losing focus, a number typed into a name box is formatted like a number (3 decimals),
    // while a text stays as typed. The tolerance box takes 4 decimals.
    EXPECT_EQ(w.Txt_Inp(2).text(), "5.000");  // a name box holding a number is one
    w.Txt_Inp(5).set_text("砂");
    w.Txt_Inp(5).on_lost_focus();
    EXPECT_EQ(w.Txt_Inp(5).text(), "砂");
    w.Txt_Inp(6).set_text("0.01");
    w.Txt_Inp(6).on_lost_focus();
    EXPECT_EQ(w.Txt_Inp(6).text(), "0.0100");
    w.Command1.click();
  });
  std::vector<std::string> lines;
  ASSERT_TRUE(text::read_lines(folder.file("UNTITLED.KFD"), lines));
  EXPECT_EQ(lines[0], "0.5");
  EXPECT_EQ(lines[2], "5.000");
  open([](FrmFU& w) {
    EXPECT_EQ(w.Txt_Inp(0).text(), "0.000");
    EXPECT_EQ(w.Txt_Inp(2).text(), "コンクリート");
  });
}

TEST_F(FrmFUTest, AnElevenLineKfdShowsTheDefaultsOfTheMissingGroups) {
  put(0, named_box("函体1"));
  titled();
  folder.write("SAMPLE.KFD", text::to_cp932("0.1\r\n23\r\n鉄\r\n0.2\r\n17\r\n砂利\r\n0.001\r\n0.02\r\n0.3\r\n12\r\n1\r\n"));
  // An eleven-line file is an older layout, not damage, so no message appears. MatOption 1 selects
  // Opt_Mat(1), and boxes 10–19 show their defaults.
  open([this](FrmFU& w) {
    EXPECT_TRUE(dialogs.messages.empty());
    const char* expected[kInputBoxes] = {"0.100", "23.000", "鉄",    "0.200", "17.000", "砂利",  "0.0010",
                                         "0.020", "0.300",  "12.000", "0.000", "22.600", "押さえｺﾝｸﾘｰﾄ",
                                         "1.000", "1.000",  "0.000", "",      "0.000",  "0.000", "0.000"};
    for (int i = 0; i < kInputBoxes; ++i) EXPECT_EQ(w.Txt_Inp(i).text(), expected[i]) << i;
    EXPECT_TRUE(w.Opt_Mat(1).value());
    w.Command1.click();
  });
  // The mat goes into ".KFU"; ".KFD" is written whole.
  std::vector<std::string> kfu, kfd;
  // Because the mat is considered, its thickness and unit weight from the inputs go into the .KFU.
  ASSERT_TRUE(text::read_lines(folder.file("SAMPLE.KFU"), kfu));
  EXPECT_EQ(kfu[0], "1");
  EXPECT_EQ(kfu[2], "0.3");
  EXPECT_EQ(kfu[3], "12");
  ASSERT_TRUE(text::read_lines(folder.file("SAMPLE.KFD"), kfd));
  // After a calculation, the short file is rewritten with all 21 lines.
  EXPECT_EQ(kfd.size(), 21u);
}

TEST_F(FrmFUTest, ADamagedKfdIsNamedAndKeepsWhatWasRead) {
  put(0, named_box("函体1"));
  titled();
  // Reading stops at "abc", so the first field keeps 0.1 and the second falls back to 22.6. The
  // full path of the file is named in the message.
  folder.write("SAMPLE.KFD", "0.1\r\nabc\r\n");
  open([this](FrmFU& w) {
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "入力ファイル[" + folder.file("SAMPLE.KFD") + "]が読み込めません");
    EXPECT_EQ(w.Txt_Inp(0).text(), "0.100");
    EXPECT_EQ(w.Txt_Inp(1).text(), "22.600");
  });
}

TEST_F(FrmFUTest, AReportThatCannotBeWrittenIsNamedAndNotOffered) {
  put(0, named_box("函体1"));
  // A folder in the report's place makes the report write fail. The results are still shown, the
  // study stays not done (0), and the .KFD is still written.
  sfs::create_directory(folder.file("22FYJ00.PDT"));  // a folder in the report's place
  open([this](FrmFU& w) {
    w.Command1.click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "ファイル[" + folder.file("22FYJ00.PDT") + "]に書き込めません");
    EXPECT_EQ(w.Lbl_KekOrg(0).caption(), "4.789");
  });
  EXPECT_EQ(data::design_data().memory.floating_study_done, 0);
  EXPECT_TRUE(folder.exists("UNTITLED.KFD"));
}

// Calls the row display directly. GM equal to its requirement is OK, freeboard 0.999 against 1 is
// OUT in qb_color(12), and a last argument of 0 turns judgement 2 and value 11 into "----".
TEST(FrmFURow, TheJudgementsOfOneRow) {
  // Outside a window: the labels of one row on a bare form.
  ui::Form f(nullptr);
  ui::ControlArray<ui::Label> values{"v"}, judgements{"j"};
  for (int i = 0; i < kResultValues; ++i) values.add(i, f);
  for (int i = 0; i < kJudgements; ++i) judgements.add(i, f);
  FloatingResult r;
  r.GM = 0.15;
  r.RequiredGM = 0.15;  // equal: OK
  r.Freeboard = 0.999;
  r.InstallationMargin = 1;
  subDispFuyuKekka(r, values, judgements, r.RequiredGM, 1, 1, 5);
  EXPECT_EQ(judgements(0).caption(), "OK");
  EXPECT_EQ(judgements(1).caption(), "OUT");
  EXPECT_EQ(judgements(1).fore_color(), ui::qb_color(12));
  EXPECT_EQ(judgements(2).caption(), "OK");
  EXPECT_EQ(values(11).caption(), "1.000");
  subDispFuyuKekka(r, values, judgements, r.RequiredGM, 1, 1, 0);  // no mound depth
  EXPECT_EQ(judgements(2).caption(), "----");
  EXPECT_EQ(values(11).caption(), "----");
}

}  // namespace
}  // namespace qdx::floating

namespace qdx::floating {
namespace {

// Points at the source tree, so the shipped data files and the example document can be copied in.
const sfs::path kSource = sfs::path(QDX_SOURCE_DIR);

// Data files go into the working folder, and the example's five files into a separate folder. The
// report and figure then appear in the working folder, while the .KFD and .KFU appear beside the
// document.
TEST_F(FrmFUTest, TheExampleDocumentsCaissonWithoutADesignCalculation) {
  for (const auto& e : sfs::directory_iterator(kSource / "data"))
    if (e.is_regular_file() && e.path().filename() != "CMakeLists.txt")
      sfs::copy_file(e.path(), folder.file(e.path().filename().string()), sfs::copy_options::overwrite_existing);
  qdx::testing::TempFolder docs;
  for (const char* ext : {".MJ2", ".MB2", ".MK2", ".MH2", ".MV2"})
    sfs::copy_file(kSource / ("examples/caisson_breakwater" + std::string(ext)),
                   docs.file("caisson_breakwater" + std::string(ext)));
  form->subFileOpen(docs.file("caisson_breakwater.MJ2"), true);
  dialogs.messages.clear();
  int slot = -1;
  open([this, &slot](FrmFU& w) {
    ASSERT_FALSE(w.caissons().empty());
    slot = w.caissons()[0];
    w.Command1.click();
    EXPECT_NE(w.Lbl_KekOrg(2).caption(), "");
    EXPECT_NE(w.Lbl_KekOrg(2).caption(), "----");
    screenshot(w, "frm_fu_example");
    EXPECT_EQ(ui::testing::controls_outside(w), std::vector<std::string>{}) << "frm_fu_example";
  });
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_TRUE(folder.exists("22FYJ00.PDT"));
  char figure[16];
  // The figure name takes the slot of the first listed caisson, as two digits followed by figure
  // index 0.
  std::snprintf(figure, sizeof figure, "M_FU%02d0.PZK", slot);
  EXPECT_TRUE(folder.exists(figure)) << figure;
  EXPECT_TRUE(docs.exists("caisson_breakwater.KFD"));
  EXPECT_TRUE(docs.exists("caisson_breakwater.KFU"));
  // Printing goes on to the viewer: no refusal for want of a calculation.
  form->menu_bar().find("printout")->click();
  for (const auto& m : dialogs.messages) EXPECT_NE(m.text, "未計算の為、印刷する帳票はありません。");
  EXPECT_EQ(data::design_data().memory.floating_study_done, -1);
}

}  // namespace
}  // namespace qdx::floating
