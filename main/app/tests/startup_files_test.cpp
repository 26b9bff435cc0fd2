#include "main/app/startup_files.h"

#include <gtest/gtest.h>

#include "main/app/result_files.h"
#include "platform/fs/tests/temp_folder.h"

namespace qdx::app {
namespace {

using qdx::testing::TempFolder;

TEST(SysVer, FirstCommaSeparatedFieldWithoutQuotes) {
  struct Case {
    const char* content;
    const char* version;
  } cases[] = {
      {"\"1.0.0\"\r\n", "1.0.0"},
      {"5.2.1,2026/01/01\r\n", "5.2.1"},
      {"\"4.0, beta\",x\r\n", "4.0, beta"},
      {"", ""},
  };
  for (auto& c : cases) {
    TempFolder dir;
    dir.write("SYSVER.DAT", c.content);
    EXPECT_EQ(subGetSysVer(dir.path()), c.version) << c.content;
  }
  TempFolder empty;
  EXPECT_EQ(subGetSysVer(empty.path()), "");
}

TEST(Marume, SecondLineFirstEightCharactersRounded) {
  struct Case {
    const char* content;
    int digits;
  } cases[] = {
      {"丸め設定\r\n1        小数第2位で丸める\r\n", 1},
      {"x\r\n 0\r\n", 0},
      {"x\r\n2.5\r\n", 2},       // half to even, as CInt
      {"x\r\n1 2\r\n", 12},      // Val ignores blanks
      {"x\r\n123456789\r\n", 0}, // eight characters: 12345678, beyond an Integer
      {"x\r\nabc\r\n", 0},
      {"only one line\r\n", 0},
  };
  for (auto& c : cases) {
    TempFolder dir;
    dir.write("MARUME.DAT", c.content);
    EXPECT_EQ(read_rounding_digits(dir.path()), c.digits) << c.content;
  }
  TempFolder none;
  EXPECT_EQ(read_rounding_digits(none.path()), 0);
}

TEST(FlagFiles, PresenceOnlyWithoutRegardToCase) {
  TempFolder dir;
  dir.write("ecohslit.dat", "");
  dir.write("SETKSNZR.DAT", "0");
  FlagFiles f = read_flag_files(dir.path());
  EXPECT_TRUE(f.cellular_side_wall_choice);
  EXPECT_FALSE(f.caisson_rim_band_input);
  EXPECT_EQ(f.caisson_sizes_unchecked, 1);
  EXPECT_FALSE(f.trial_exports);
}

TEST(Leftovers, AllFifteenExchangeAndSnapshotFilesGoAndNothingElse) {
  TempFolder dir;
  dir.write("QBTJKN.EDT", "x");
  dir.write("qbttsu.cal", "x");
  dir.write("QBTKNT.ORG", "x");
  dir.write("QBTJKN.MJ2", "x");
  dir.write("PDT_NO.DAT", "x");
  EXPECT_EQ(delete_leftover_exchange_files(dir.path()), 3);
  EXPECT_FALSE(dir.exists("QBTJKN.EDT"));
  EXPECT_FALSE(dir.exists("qbttsu.cal"));
  EXPECT_TRUE(dir.exists("QBTJKN.MJ2"));
  EXPECT_TRUE(dir.exists("PDT_NO.DAT"));
}

TEST(ResultFiles, TheRunsOutputsGoAndTheDocumentsFilesStay) {
  TempFolder dir;
  for (const char* f : {"01HAATSU.PDT", "qbtres.dat", "QBTMTM.DAT", "05SHIJI.PZA", "B_01.PZK", "CHKLST1.pfm",
                        "地盤反力図構成点01A.CSV", "裏込抵抗計算結果01A.CSV"})
    dir.write(f, "x");
  for (const char* f : {"QBTJKN.CAL", "各ケースの外力.CSV", "A_TURES.CSV", "TIBULANK.DAT", "01HAATSU.PZK"})
    dir.write(f, "x");
  EXPECT_EQ(subKekkaKill(dir.path()), 8);
  EXPECT_FALSE(dir.exists("qbtres.dat"));
  EXPECT_FALSE(dir.exists("地盤反力図構成点01A.CSV"));
  EXPECT_TRUE(dir.exists("各ケースの外力.CSV"));
  EXPECT_TRUE(dir.exists("01HAATSU.PZK"));
  EXPECT_TRUE(dir.exists("QBTJKN.CAL"));
}

}  // namespace
}  // namespace qdx::app
