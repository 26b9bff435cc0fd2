#include "shared/report_file.h"

#include <gtest/gtest.h>

#include "platform/fs/names.h"
#include "platform/fs/tests/temp_folder.h"
#include "shared/report_lines.h"
#include "shared/report_stamp.h"

namespace qdx::report {
namespace {

// "水位トライアル結果" in CP932.
const std::string kTitle = "\x90\x85\x88\xca\x83\x67\x83\x89\x83\x43\x83\x41\x83\x8b\x8c\x8b\x89\xca";

ReportFile short_report() {
  ReportFile f;
  f.line_utf8("水位トライアル結果");
  f.line(stamp_line({2009, 3, 5, 14, 7, 9}, "SAMPLE"));
  f.line(heading(0, kTitle));
  f.line(end_line());
  return f;
}

TEST(ReportFile, LinesAreCp932EndedByCrLf) {
  EXPECT_EQ(short_report().bytes(),
            kTitle + "\r\n   9   3   5  14   7   9        SAMPLE\r\n$M0 " + kTitle + "\r\n$E\r\n");
}

TEST(ReportFile, SaveReplacesAnOldFileWhole) {
  testing::TempFolder dir;
  dir.write("24TRIAL.PDT", std::string(500, 'x') + "\r\n");
  ReportFile f = short_report();
  ASSERT_TRUE(f.save(dir.file("24TRIAL.PDT")));
  EXPECT_EQ(dir.read("24TRIAL.PDT"), f.bytes());
  EXPECT_EQ(fs::list_files(dir.path()), std::vector<std::string>{"24TRIAL.PDT"});
}

TEST(ReportFile, SaveIntoAMissingFolderFailsAndLeavesNothing) {
  testing::TempFolder dir;
  EXPECT_FALSE(short_report().save(dir.file("gone/24TRIAL.PDT")));
  EXPECT_FALSE(dir.exists("gone"));
  EXPECT_TRUE(fs::list_files(dir.path()).empty());
}

}  // namespace
}  // namespace qdx::report
