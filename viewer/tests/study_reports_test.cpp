// A study's report as the main program writes it, through the viewer: the
// trial report places the water-level graph's picture with a "B" record of
// a "45" drawing and ends without "$E".
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "main/trial/trial_report.h"
#include "platform/fs/tests/temp_folder.h"
#include "platform/ui/qt_test_environment.h"
#include "viewer/tests/viewer_run.h"

namespace qdx::view::testing {
namespace {

TEST(ViewerStudyReports, TheTrialReportShowsItsGraphPicture) {
  qdx::testing::TempFolder dir;
  trial::TrialResults results;
  results.version = 1;
  results.point_count = 1;
  results.list(0, 0, 0).count = 1;
  results.list(0, 0, 0).entries[0].value = 1.234;
  results.list(0, 0, 0).entries[0].time = 25;
  data::TimeHistory history;
  history.history_title = "津波A.csv";
  trial::TrialReportInputs in;
  in.results = &results;
  in.history = &history;
  in.graph_file = "TSUWTL.BMP";
  in.graph_width_px = 320;
  in.graph_height_px = 160;
  in.settings.trial_time_to = 3600;
  in.title = "港湾";
  trial::TrialReport report = trial::make_trial_report(in);
  ASSERT_TRUE(report.has_bundle);
  ASSERT_TRUE(report.document.save(dir.file("24TRIAL.PDT")));
  ASSERT_TRUE(report.bundle.save(dir.file("24TRIAL.PZA")));
  QImage graph(320, 160, QImage::Format_RGB32);
  graph.fill(Qt::darkBlue);
  ASSERT_TRUE(graph.save(QString::fromStdString(dir.file("TSUWTL.BMP")), "BMP"));

  ProgramRun r = run_program(qdxview_path(), {"--pdf", "out.pdf"}, dir.path());
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.err.find("TRIAL.PZK"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("TSUWTL"), std::string::npos) << r.err;
  const std::string text = pdf_text(dir.file("out.pdf"));
  for (const char* shown : {"水位トライアル結果", "津波A.csv", "1.234", "港湾"})
    EXPECT_NE(text.find(shown), std::string::npos) << shown;
  // The picture itself is in the PDF, at its own pixel size.
  const std::string tool = poppler_tool("pdfimages");
  ASSERT_FALSE(tool.empty()) << "pdfimages is missing (poppler-utils, installed by scripts/setup.sh)";
  ProgramRun images = run_program(tool, {"-png", "out.pdf", "image"}, dir.path());
  ASSERT_EQ(images.exit_code, 0) << images.err;
  QImage drawn(QString::fromStdString(dir.file("image-000.png")));
  ASSERT_FALSE(drawn.isNull());
  EXPECT_EQ(drawn.size(), QSize(320, 160));
  const QColor centre(drawn.pixel(160, 80));  // dark blue, give or take the PDF's compression
  EXPECT_LT(centre.red() + centre.green(), 8);
  EXPECT_NEAR(centre.blue(), 128, 4);
  EXPECT_FALSE(dir.exists("image-001.png"));
}

}  // namespace
}  // namespace qdx::view::testing
