// The chart check windows and the report button of the chart-method window,
// opened from the main window's menu on hand-made charts of two vertical
// curves (x 20 and x 40, labels at their x and 40) whose N at |ε| 0.30,
// tanθ 0.30 is 10 (φ 30), 16 (35), 30 (40) and 37 (45).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "main/app/tests/app_fixture.h"
#include "main/eccentric/chart_check_windows.h"
#include "main/eccentric/fishing_port_window.h"
#include "main/eccentric/install.h"
#include "platform/text/cp932.h"
#include "platform/ui/tests/inside_window.h"

namespace qdx::eccentric {
namespace {

namespace sfs = std::filesystem;

// Builds a chart file of two curves, each a line "N,points,labelX,labelY" followed by its points
// "ε%,tan%". Both curves are vertical, at ε 20 and 40. At |ε| 0.30 the reading lies halfway
// between them: chart(12, 8) gives 10.
std::string chart(double n0, double n1) {
  return "2\r\n" + std::to_string(n0) + ",2,20,40\r\n20,80\r\n20,0\r\n" + std::to_string(n1) +
         ",2,40,40\r\n40,80\r\n40,0\r\n";
}

// V 100, H 30, B 10, e 1.5: tanθ 0.300, |ε| 0.300 (tanθ 30/V for another V).
std::string phi_record(int slot, int pattern, double phi, double v = 100) {
  // Only slot, pattern, V and φ vary. φ is field 17, and V alters tanθ = 30/V.
  return std::to_string(slot) + "," + std::to_string(pattern) + ",0,1.500," + std::to_string(v) +
         ",30.000,10.000,9.000,3.5000,1.500,10.000,5.000,1.200,0.000,0.000,0.000," +
         std::to_string(phi) + ",0.300,10.000,30.000,7.000,0,0.000,0.000\r\n";
}

class ChartCheckTest : public app::testing::AppTest {
 protected:
  void SetUp() override {
    // One chart per file name, in kChartFileNames order; h 0–3 stands for φ 30, 35, 40 and 45.
    const std::string charts[] = {chart(12, 8), chart(18, 14), chart(32, 28), chart(39, 35)};
    for (int h = 0; h < 4; ++h) folder.write(kChartFileNames[h], charts[h]);
    load([](app::Form1& f) { install(f); });
    // The report test's F of 80 depends on this unit weight of 10.
    data::design_data().ground.sections[0].rubble_unit_weight[1] = 10;
    // Row 0 has φ on a chart, row 1 lies between charts, row 2 has φ 0 (refused), and row 3 is
    // slot 3 at φ 40.
    write_cases({phi_record(0, 0, 35), phi_record(1, 3, 37.5), phi_record(3, 5, 0), phi_record(3, 5, 40)});
  }
  void write_cases(const std::vector<std::string>& records) {
    std::string s = "潮位No,ﾊﾟﾀｰﾝ,断面No,潮位,V,H,B,b',x,e,p1,p2,許容F,結果F-Bishop,N,結果F漁港,φ,i,q,H,2b'\r\n";
    s += "   0,   " + std::to_string(records.size()) + ",   1,  26,  12,  14,   2,  11,  50,\"a.DAT\"\r\n";
    for (const std::string& r : records) s += r;
    folder.write("QBTHSK.DAT", text::to_cp932(s));
  }
  // Opens the chart-method window and runs `inside` while it is shown;
  // `graph` runs while a chart check window is shown.
  void open(const std::function<void(FishingPortWindow&)>& inside,
            const std::function<void(ChartCheckWindow&)>& graph = {}) {
    // Both the chart-method window and the chart windows it opens are shown modally. Each is
    // dispatched by its name, and open returns only after all of them have run.
    dialogs.on_modal = [&](ui::Form& f) {
      if (f.name == "frmFishingPort") return inside(static_cast<FishingPortWindow&>(f));
      if (graph) graph(static_cast<ChartCheckWindow&>(f));
    };
    form->menu("henshin_OLD").click();
  }
  // Focuses row r's φ box and leaves it unchanged, then asks for the check.
  static void check_row(FishingPortWindow& w, int r) {
    // Entering and leaving the box makes r the row that cmdG checks; the refusal test also sets
    // SelectedRow directly.
    w.txtFai_GotFocus(r);
    w.txtFai_LostFocus(r);
    w.cmdG.click();
  }
  std::vector<std::string> message_texts() const {
    std::vector<std::string> t;
    for (const auto& m : dialogs.messages) t.push_back(m.text);
    return t;
  }
};

// Counts pixels of colour c inside a rectangle given in chart units. Pixel y grows downward, so
// the row loop runs from the pixel of y2 to that of y1.
int count_colour(const ui::PictureBox& p, double x1, double x2, double y1, double y2, ui::Color c) {
  int n = 0;
  for (int px = static_cast<int>(p.to_pixel_x(x1)); px <= static_cast<int>(p.to_pixel_x(x2)); ++px)
    for (int py = static_cast<int>(p.to_pixel_y(y2)); py <= static_cast<int>(p.to_pixel_y(y1)); ++py)
      n += p.pixel(px, py) == c;
  return n;
}

constexpr ui::Color kYellow = ui::rgb(255, 255, 0);
constexpr ui::Color kRed = ui::rgb(255, 0, 0);

TEST_F(ChartCheckTest, OneChartWindowDrawsGridCurvesGuidesAndLabels) {
  open([&](FishingPortWindow& w) { check_row(w, 0); },
       [&](ChartCheckWindow& g) {
         // Row 0 has φ 35, exactly one chart, so the one-chart window opens.
         ASSERT_EQ(g.name, "frmGraph1");
         auto& w = static_cast<FrmGraph1&>(g);
         EXPECT_EQ(w.caption(), "偏心傾斜荷重の検討  グラフチェック１");
         EXPECT_EQ(w.lblTitle1.caption(), "H.W.L.");
         EXPECT_EQ(w.lblTitle2.caption(), "波圧時－波の山");
         // φ, |ε|, tanθ and N: the φ 35 chart, built from chart(18, 14), reads 16 at ε 30.
         EXPECT_EQ(w.lblValue(0).caption(), "35.0");
         EXPECT_EQ(w.lblValue(1).caption(), "0.300");
         EXPECT_EQ(w.lblValue(2).caption(), "0.300");
         EXPECT_EQ(w.lblValue(3).caption(), "16.00");
         // Points are in chart units: ε% 0–100 across, tan% 0–80 up.
         EXPECT_EQ(w.pic1.point(55, 10), ui::kWhite);  // grid
         EXPECT_EQ(w.pic1.point(65, 75), ui::kBlack);
         EXPECT_EQ(w.pic1.point(20, 65), kYellow);     // curve over the grid
         EXPECT_EQ(w.pic1.point(15, 30), kRed);        // horizontal guide
         EXPECT_EQ(w.pic1.point(30, 15), kRed);        // vertical guide
         EXPECT_EQ(w.pic1.point(45, 30), ui::kWhite);  // the guide stops at the point
         // The label "18" of the first curve, below and right of (20, 40).
         EXPECT_GT(count_colour(w.pic1, 21, 27, 33, 39.5, ui::kWhite), 0);
         // The grid line tanθ 0.4 along the label's top is left out above
         // the text, not beside it.
         EXPECT_EQ(w.pic1.point(22, 40), ui::kBlack);
         EXPECT_EQ(w.pic1.point(15, 40), ui::kWhite);
         EXPECT_EQ(w.pic1.point(30, 40), ui::kWhite);
         app::testing::AppTest::screenshot(w, "frmGraph1");
         EXPECT_EQ(ui::testing::controls_outside(w), std::vector<std::string>{}) << "frmGraph1";
       });
  EXPECT_EQ(dialogs.modal_forms, (std::vector<std::string>{"frmFishingPort", "frmGraph1"}));
}

TEST_F(ChartCheckTest, TwoChartWindowForPhiBetweenCharts) {
  open([&](FishingPortWindow& w) { check_row(w, 1); },
       [&](ChartCheckWindow& g) {
         ASSERT_EQ(g.name, "frmGraph2");
         auto& w = static_cast<FrmGraph2&>(g);
         EXPECT_EQ(w.caption(), "偏心傾斜荷重の検討  グラフチェック２");
         EXPECT_EQ(w.lblTitle1.caption(), "L.W.L.");
         EXPECT_EQ(w.lblTitle2.caption(), "地震時－港内側");
         // Both readings (16 at φ 35, 30 at φ 40) and the interpolated 23 at φ 37.5 are shown.
         const std::vector<std::string> values = {"35.0", "0.300", "0.300", "16.00", "37.5", "23.00",
                                                  "40.0", "0.300", "0.300", "30.00"};
         for (int i = 0; i < 10; ++i) EXPECT_EQ(w.lblValue(i).caption(), values[static_cast<size_t>(i)]) << i;
         for (int i = 0; i < 2; ++i) {
           EXPECT_EQ(w.pic1(i).point(20, 65), kYellow) << i;
           EXPECT_EQ(w.pic1(i).point(15, 30), kRed) << i;
         }
         app::testing::AppTest::screenshot(w, "frmGraph2");
         EXPECT_EQ(ui::testing::controls_outside(w), std::vector<std::string>{}) << "frmGraph2";
       });
  EXPECT_EQ(dialogs.modal_forms, (std::vector<std::string>{"frmFishingPort", "frmGraph2"}));
}

TEST_F(ChartCheckTest, LabelsLeftOffAndPointsOffTheChart) {
  open(
      [&](FishingPortWindow& w) {
        // φ 40: the third curve's label is left off.
        BearingChart& c = mdl_hensin().charts[2];
        // Adds a third curve to the φ 40 chart at ε 60, with its label at x 60. The test expects
        // that label to be left off while the curve itself is drawn.
        c.ChartCurveCount = 3;
        c.curves[2] = c.curves[1];
        c.curves[2].EpsPct = {60, 60};
        c.curves[2].LabelX = 60;
        // |ε| 1.25 lies beyond the chart's 100%.
        mdl_hensin().results[3].AbsEps = 1.25;
        check_row(w, 3);
      },
      [&](ChartCheckWindow& g) {
        auto& w = static_cast<FrmGraph1&>(g);
        EXPECT_EQ(w.lblTitle1.caption(), "");  // slot 3 without a name
        EXPECT_EQ(w.lblTitle2.caption(), "津波時－引き波");
        EXPECT_GT(count_colour(w.pic1, 41, 47, 33, 39.5, ui::kWhite), 0);
        EXPECT_EQ(count_colour(w.pic1, 61, 67, 33, 39.5, ui::kWhite), 0);
        EXPECT_EQ(w.pic1.point(60, 65), kYellow);
        // |ε| 1.25: the horizontal guide runs across, the vertical one is outside.
        EXPECT_EQ(w.pic1.point(95, 30), kRed);
        EXPECT_EQ(count_colour(w.pic1, 0, 100, 0, 29, kRed), 0);
      });
}

TEST_F(ChartCheckTest, ChartWithoutCurvesOrWithEmptyCurvesShowsGridAndGuides) {
  open(
      [&](FishingPortWindow& w) {
        // The first check uses a chart with no curves, the second a chart whose curves have 0 and
        // 1 points.
        mdl_hensin().charts[1].ChartCurveCount = 0;
        check_row(w, 0);
        // Curves of no and of one point draw nothing.
        BearingChart& c = mdl_hensin().charts[1];
        c.ChartCurveCount = 2;
        c.curves[0].PointCount = 0;
        c.curves[1].PointCount = 1;
        check_row(w, 0);
      },
      [&](ChartCheckWindow& g) {
        auto& w = static_cast<FrmGraph1&>(g);
        EXPECT_EQ(count_colour(w.pic1, 0, 100, 0, 80, kYellow), 0);
        EXPECT_EQ(w.pic1.point(55, 10), ui::kWhite);
        EXPECT_EQ(w.pic1.point(15, 30), kRed);
      });
  // The chart-method window plus one chart window per check.
  EXPECT_EQ(dialogs.modal_forms.size(), 3u);
}

// Whether two pictures hold the same pixels.
bool same_image(const ui::PictureBox& a, const ui::PictureBox& b) {
  for (int x = 0; x < a.pixel_width(); ++x)
    for (int y = 0; y < a.pixel_height(); ++y)
      if (a.pixel(x, y) != b.pixel(x, y)) return false;
  return true;
}

TEST_F(ChartCheckTest, LabelPositionsRoundedHalvesToEven) {
  ui::Form owner;
  // Draws a single labelled curve of N 8 at label_x on an otherwise empty chart, so only the
  // label's position can differ.
  auto drawn = [&](double label_x) {
    auto pic = std::make_unique<ui::PictureBox>(owner);
    pic->move(0, 0, 5000, 4000);
    pic->set_back_color(ui::kBlack);
    BearingCharts charts{};
    charts[0].ChartCurveCount = 1;
    charts[0].curves[0].NValue = 8;
    charts[0].curves[0].LabelX = label_x;
    charts[0].curves[0].LabelY = 40;
    draw_chart_picture(*pic, charts, 0, FishingPortResult{});
    return pic;
  };
  // 12.5 rounds to 12 and 13.5 to 14, so halves go to the even neighbour.
  EXPECT_TRUE(same_image(*drawn(12.5), *drawn(12)));
  EXPECT_TRUE(same_image(*drawn(13.5), *drawn(14)));
  EXPECT_FALSE(same_image(*drawn(12.5), *drawn(13)));
}

TEST_F(ChartCheckTest, RefusedRowsOpenNoWindow) {
  open([&](FishingPortWindow& w) {
    check_row(w, 2);  // φ 0
    // Row 5 carries φ 35 but lies beyond the four cases read, so it is refused with the same
    // message as φ 0.
    mdl_hensin().SelectedRow = 5;  // beyond this run's four cases
    mdl_hensin().results[5].Phi = 35;
    w.cmdG.click();
  });
  EXPECT_EQ(message_texts(),
            std::vector<std::string>(2, "φ = 0 時のグラフチェックは無効です"));
  EXPECT_EQ(dialogs.modal_forms, std::vector<std::string>{"frmFishingPort"});
}

TEST_F(ChartCheckTest, EachWindowCentredFirstThenWhereItWasLeft) {
  std::vector<std::pair<double, double>> placed;
  int step = 0;
  open(
      [&](FishingPortWindow& w) {
        // Three one-chart checks of row 0, then one two-chart check of row 1.
        for (int r : {0, 0, 0, 1}) check_row(w, r);
      },
      [&](ChartCheckWindow& g) {
        // Records where each window appears before it is moved.
        placed.push_back({g.left(), g.top()});
        switch (step++) {
          case 0:  // moved, closed by 終了
            g.move(1500, 1200);
            g.cmnClose.click();
            break;
          case 1:  // moved again, closed by the close box
            g.move(3000, 2400);
            g.close();
            break;
          default:
            break;
        }
      });
  ASSERT_EQ(placed.size(), 4u);
  // The first opening is centred on the screen. Later openings reuse the place the window was
  // left, whether it was closed by 終了 or by the close box. The two-chart window has a place of its
  // own and is centred the first time.
  EXPECT_NEAR(placed[0].first, (ui::Form::screen_width() - 7710) / 2, 15);
  EXPECT_EQ(placed[1], (std::pair<double, double>{1500, 1200}));
  EXPECT_EQ(placed[2], (std::pair<double, double>{3000, 2400}));
  EXPECT_NEAR(placed[3].first, (ui::Form::screen_width() - 9480) / 2, 15);
  EXPECT_NEAR(placed[3].second, (ui::Form::screen_height() - 6075) / 2, 15);
}

TEST_F(ChartCheckTest, RowOffTheChartsShowsNoChartValuesOfAnEarlierReading) {
  // tanθ 30/40 = 0.750: on the charts at φ 37.5 (N 16 and 30 read), off them
  // at φ 32.5 (the limit is 0.7 up to φ 35).
  write_cases({phi_record(0, 0, 37.5, 40)});
  open(
      [&](FishingPortWindow& w) {
        // The φ 40 reading of 30 is stored for this row when the window opens.
        ASSERT_NEAR(mdl_hensin().results[0].ChartN[1], 30, 1e-9);
        w.txtFai_GotFocus(0);
        // Moving φ to 32.5 puts tanθ 0.750 past the limit of both neighbouring charts, so N
        // becomes 0.00.
        w.txtFai(0).set_text("32.5");
        w.txtFai_LostFocus(0);
        EXPECT_EQ(w.txtN(0).text(), "0.00");
        w.cmdG.click();
        w.cmnMakePDT.click();
      },
      [&](ChartCheckWindow& g) {
        ASSERT_EQ(g.name, "frmGraph2");
        // Both charts read 0.00: the stored 30 from φ 37.5 must not show.
        const std::vector<std::string> values = {"30.0", "0.750", "0.300", "0.00", "32.5", "0.00",
                                                 "35.0", "0.750", "0.300", "0.00"};
        for (int i = 0; i < 10; ++i) EXPECT_EQ(g.lblValue(i).caption(), values[static_cast<size_t>(i)]) << i;
      });
  const std::string doc = text::from_cp932(folder.read("20HSKKJ.PDT"));
  // The report writes the two chart readings as 0.00 as well.
  EXPECT_NE(doc.find("$0  MHM_HKG3.PFM\r\n00    0.00\r\n01    0.00\r\n"), std::string::npos) << doc;
  EXPECT_NE(doc.find("06    0.00\r\n"), std::string::npos);
}

// Below 30 and above 45 degrees N is extrapolated from the two nearest
// charts, and taken as 0 where that falls below 0: the line under the two
// charts and the report say which. At |ε| 0.30, tanθ 0.30 the charts read
// 10 (φ 30), 16 (35), 30 (40) and 37 (45).
TEST_F(ChartCheckTest, TwoChartWindowAndReportSayHowNCameFromTheCharts) {
  const std::string between = "φ の前後の図表の値から直線補間";
  const std::string beyond = "φ に近い二つの図表の値から直線外挿";
  const std::string floored = beyond + "、外挿値が0を下回るため N = 0 とする";
  const struct {
    double phi;
    const char* n;
    std::string says;
  } rows[] = {
      {37.5, "23.00", between},  // 16 + 0.5·14
      {27.5, "7.00", beyond},    // 10 − 0.5·6
      {20.0, "0.00", floored},   // 10 − 2·6 = −2
      {50.0, "44.00", beyond},   // 30 + 2·7
  };
  std::vector<std::string> records;
  // All four rows use slot 0, with patterns 0–3 and one φ each from the table above.
  for (int r = 0; r < 4; ++r) records.push_back(phi_record(0, r, rows[r].phi));
  write_cases(records);
  int shown = 0;
  open(
      [&](FishingPortWindow& w) {
        for (int r = 0; r < 4; ++r) check_row(w, r);
        w.cmnMakePDT.click();
      },
      [&](ChartCheckWindow& g) {
        ASSERT_EQ(g.name, "frmGraph2");
        auto& w = static_cast<FrmGraph2&>(g);
        const auto& row = rows[shown++];
        // Label 5 holds the N taken from the charts, and lblReading says how it was obtained.
        EXPECT_EQ(w.lblValue(5).caption(), row.n) << row.phi;
        EXPECT_EQ(w.lblReading.caption(), "Ｎ : " + row.says) << row.phi;
        if (row.phi == 20.0) {
          app::testing::AppTest::screenshot(w, "frmGraph2_extrapolated_floored");
          EXPECT_EQ(ui::testing::controls_outside(w), std::vector<std::string>{}) << "frmGraph2_extrapolated_floored";
        }
      });
  EXPECT_EQ(shown, 4);
  const std::string doc = text::from_cp932(folder.read("20HSKKJ.PDT"));
  for (const auto& row : rows) {
    // The N line pads the value to six characters after "06  ".
    EXPECT_NE(doc.find("06  " + std::string(6 - std::string(row.n).size(), ' ') + row.n + "\r\n"), std::string::npos)
        << row.phi;
    EXPECT_NE(doc.find("\r\n12  (" + row.says + ")\r\n"), std::string::npos) << row.phi;
  }
  // φ 20: N 0.00 beside the readings 10 and 16 it is not between.
  EXPECT_NE(doc.find("12  (" + floored + ")\r\n$0                  B_HSK02A.PZK\r\n$0  MHM_HKG3.PFM\r\n"
                     "00   10.00\r\n01   16.00\r\n"),
            std::string::npos)
      << doc;
}

TEST_F(ChartCheckTest, ReportButtonWritesTheFilesOrNamesTheOneItCannot) {
  open([&](FishingPortWindow& w) {
    EXPECT_TRUE(w.cmnMakePDT.enabled());
    w.cmnMakePDT.click();
  });
  // A successful report gives exactly one message.
  EXPECT_EQ(message_texts(), std::vector<std::string>{"帳票作成終了"});
  EXPECT_TRUE(folder.exists("20HSKKJ.PDT"));
  EXPECT_TRUE(folder.exists("20HSKKJ.PZA"));
  const std::string doc = text::from_cp932(folder.read("20HSKKJ.PDT"));
  EXPECT_NE(doc.find("$0  MHM_HKG1.PFM    B_HSK00A.PZK\r\n"), std::string::npos);
  EXPECT_NE(doc.find("$0                  B_HSK13A.PZK\r\n"), std::string::npos);
  EXPECT_NE(doc.find("$M1 H.W.L. +1.500m 波圧作用時－波の山が作用する場合\r\n"), std::string::npos);
  // Under the partial-factor method the heading names the design situation.
  data::design_data().conditions.partial_factor_method = 1;
  open([&](FishingPortWindow& w) { w.cmnMakePDT.click(); });
  EXPECT_NE(text::from_cp932(folder.read("20HSKKJ.PDT"))
                .find("$M1 L.W.L. +1.500m Lv1地震動に関する変動状態－港内側から作用する場合\r\n"),
            std::string::npos);
  // Reset so that later runs in this test use the safety-factor method again.
  data::design_data().conditions.partial_factor_method = 0;
  // The chart method's factors went into the case file: F of row 0 is
  // q·B/V = (10·10·16/2)·10/100 = 80.
  EXPECT_NE(text::from_cp932(folder.read("QBTHSK.DAT")).find(",80,"), std::string::npos);

  const struct {
    const char* blocked;
    bool case_file;
  } blocked[] = {{"20HSKKJ.PZA", false}, {"20HSKKJ.PDT", false}, {"QBTHSK.DAT", true}};
  for (const auto& b : blocked) {
    sfs::remove_all(folder.file("20HSKKJ.PDT"));
    sfs::remove_all(folder.file("20HSKKJ.PZA"));
    dialogs.messages.clear();
    open([&](FishingPortWindow& w) {
      // Removed and replaced while the window is open, so the earlier reading at opening is
      // unaffected.
      sfs::remove(folder.file(b.blocked));
      sfs::create_directory(folder.file(b.blocked));
      w.cmnMakePDT.click();
    });
    const std::string expected = b.case_file ? "--- ERROR ---\n\n計算結果ファイル[QBTHSK.DAT]に書き込めません!"
                                             : "--- ERROR ---\n\nファイル[" + folder.file(b.blocked) + "]に書き込めません!";
    EXPECT_EQ(message_texts(), std::vector<std::string>{expected}) << b.blocked;
    // In every failing case no report file is left behind.
    EXPECT_FALSE(sfs::is_regular_file(folder.file("20HSKKJ.PDT"))) << b.blocked;
    // The case file may itself have been replaced by the folder, so the cases are written again
    // for the next pass.
    sfs::remove_all(folder.file(b.blocked));
    write_cases({phi_record(0, 0, 35), phi_record(1, 3, 37.5), phi_record(3, 5, 0), phi_record(3, 5, 40)});
  }
}

}  // namespace
}  // namespace qdx::eccentric
