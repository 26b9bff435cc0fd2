// The ".SBB" file of the mound and soil values: defaults, the older
// 24-value files, damaged files and the exact lines written.
#include <gtest/gtest.h>

#include "main/eccentric/mound_soil_file.h"
#include "platform/fs/tests/temp_folder.h"

namespace qdx::eccentric {
namespace {

using qdx::testing::TempFolder;

// The argument is placed in three slots (indices 4, 15 and 17) and every other value is fixed, so
// -10.5 shows exactly where the wall base is copied.
TEST(MoundSoilFile, DefaultsTakeTheWallBaseForTheBaseAndBothMoundTops) {
  const MoundSoilData expected = {0,  2,  0,  2, -10.5, 35, 20, 18, 20, 0,  45,   20, 18,
                                  0,  0, -10.5, 0, -10.5, 0,  0,  0,  0,  0, 22.6, 10, 10};
  EXPECT_EQ(mound_soil_defaults(-10.5), expected);
}

// The whole file is compared byte for byte. Each value sits on its own line ending in CR LF and is
// written in its shortest form (0, -10.5, 22.6), so any change to the number format or the line
// end breaks this test.
TEST(MoundSoilFile, WritesOneNumberALineWithoutTrailingZeros) {
  TempFolder folder;
  ASSERT_TRUE(write_mound_soil_file(folder.file("A.SBB"), mound_soil_defaults(-10.5)));
  EXPECT_EQ(folder.read("A.SBB"),
            "0\r\n2\r\n0\r\n2\r\n-10.5\r\n35\r\n20\r\n18\r\n20\r\n0\r\n45\r\n20\r\n18\r\n0\r\n0\r\n-10.5\r\n0\r\n"
            "-10.5\r\n0\r\n0\r\n0\r\n0\r\n0\r\n22.6\r\n10\r\n10\r\n");
}

TEST(MoundSoilFile, TwentySixValuesRoundTrip) {
  TempFolder folder;
  MoundSoilData v{};
  // Each value has the form odd integer plus 0, 1/8 or 1/4 (k 0 -> -7, k 1 -> -4.875, k 2 ->
  // -2.75). These are exact in binary, so the exact comparison checks that no digits are lost.
  // Because none of them is 0, a slot the reader skipped would show up.
  for (int k = 0; k < kMoundSoilValues; ++k) v[static_cast<size_t>(k)] = 2 * k + 0.125 * (k % 3) - 7;
  ASSERT_TRUE(write_mound_soil_file(folder.file("A.SBB"), v));
  MoundSoilData back = mound_soil_defaults(0);
  ASSERT_TRUE(read_mound_soil_file(folder.file("A.SBB"), back));
  EXPECT_EQ(back, v);
}

// A read that stops early still returns true. The values read up to the stop are kept and the
// remaining slots keep what the array held before, here the defaults for -3. Commas and blanks
// both separate values, and values past the 26th are ignored.
TEST(MoundSoilFile, ShortOrDamagedFilesKeepWhatWasReadBefore) {
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<double> read;  // the leading values that come from the file
  };
  std::string older;
  // An older file: 24 lines holding 1 to 24, so slots 24 and 25 must keep their prior values.
  for (int k = 0; k < 24; ++k) older += std::to_string(k + 1) + "\r\n";
  std::vector<double> one_to_24;
  for (int k = 0; k < 24; ++k) one_to_24.push_back(k + 1);
  const Case cases[] = {
      {"24 values of an older version", older, one_to_24},
      {"commas and blanks", " 1.5 , 2\r\n3,4\r\n", {1.5, 2, 3, 4}},
      {"a text where a number is due", "1\r\n2\r\nabc\r\n4\r\n", {1, 2}},
      {"empty", "", {}},
      {"more than 26", older + "5\r\n6\r\n7\r\n8\r\n", [&] {
         std::vector<double> v = one_to_24;
         v.push_back(5);
         v.push_back(6);
         return v;
       }()},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    folder.write("A.SBB", c.bytes);
    MoundSoilData v = mound_soil_defaults(-3);
    ASSERT_TRUE(read_mound_soil_file(folder.file("A.SBB"), v)) << c.what;
    MoundSoilData expected = mound_soil_defaults(-3);
    // The expected array is the same defaults with the leading slots overwritten by what the file
    // supplies.
    for (size_t k = 0; k < c.read.size(); ++k) expected[k] = c.read[k];
    EXPECT_EQ(v, expected) << c.what;
  }
}

// A file that cannot be opened makes the read return false and leaves every slot as it was.
TEST(MoundSoilFile, MissingFileChangesNothing) {
  TempFolder folder;
  MoundSoilData v = mound_soil_defaults(4);
  EXPECT_FALSE(read_mound_soil_file(folder.file("A.SBB"), v));
  EXPECT_EQ(v, mound_soil_defaults(4));
}

TEST(MoundSoilFile, WriteThatFailsLeavesNoFile) {
  TempFolder folder;
  // The parent folder does not exist, so the write cannot open its file and must report false.
  EXPECT_FALSE(write_mound_soil_file(folder.file("no-such-folder/A.SBB"), mound_soil_defaults(0)));
}

}  // namespace
}  // namespace qdx::eccentric
