// The side files of the floating-stability window: ".KFD" byte for byte
// both ways, its older shorter forms, damaged files, and ".KFU".
#include "main/floating/floating_side_files.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/fs/tests/temp_folder.h"
#include "platform/text/cp932.h"

namespace qdx::floating {
namespace {

// A file made by hand: every field differs from its default.
const char* const kHandMade =
    "0.35\r\n23.5\r\n鉄鉱石\r\n0.2\r\n17.5\r\n砂利\r\n0.001\r\n0.005\r\n0.3\r\n12.25\r\n1\r\n"
    "0.1\r\n23\r\n捨てｺﾝ\r\n1.2\r\n0.8\r\n-12.5\r\n重機, \"A\"\r\n150\r\n8.25\r\n-1E-05\r\n";

// Builds the inputs that kHandMade spells out, one assignment per line of the file and in the same
// order. The round-trip test and the damaged-file test compare against it field by field, so a new
// field needs a line here and in kHandMade.
FloatingInput hand_made_input() {
  FloatingInput in;
  in.BallastThickness = 0.35;
  in.BallastUnitWeight = 23.5;
  in.BallastName = "鉄鉱石";
  in.Stabilizer1Thickness = 0.2;
  in.Stabilizer1UnitWeight = 17.5;
  in.Stabilizer1Name = "砂利";
  in.Tolerance = 0.001;
  in.Pitch = 0.005;
  in.MatThickness = 0.3;
  in.MatUnitWeight = 12.25;
  in.MatOption = 1;
  in.Stabilizer2Thickness = 0.1;
  in.Stabilizer2UnitWeight = 23;
  in.Stabilizer2Name = "捨てｺﾝ";
  in.FreeboardAllowance = 1.2;
  in.InstallationAllowance = 0.8;
  in.MoundDepth = -12.5;
  in.LoadName = "重機, \"A\"";  // a whole line: commas and quotes are kept
  in.LoadWeight = 150;
  in.LoadX = 8.25;
  in.LoadY = -0.00001;
  return in;
}

// Compares all 21 fields with exact equality, doubles included. A number whose text form does not
// read back to the same double fails here.
void expect_same(const FloatingInput& a, const FloatingInput& b) {
  EXPECT_EQ(a.BallastThickness, b.BallastThickness);
  EXPECT_EQ(a.BallastUnitWeight, b.BallastUnitWeight);
  EXPECT_EQ(a.BallastName, b.BallastName);
  EXPECT_EQ(a.Stabilizer1Thickness, b.Stabilizer1Thickness);
  EXPECT_EQ(a.Stabilizer1UnitWeight, b.Stabilizer1UnitWeight);
  EXPECT_EQ(a.Stabilizer1Name, b.Stabilizer1Name);
  EXPECT_EQ(a.Tolerance, b.Tolerance);
  EXPECT_EQ(a.Pitch, b.Pitch);
  EXPECT_EQ(a.MatThickness, b.MatThickness);
  EXPECT_EQ(a.MatUnitWeight, b.MatUnitWeight);
  EXPECT_EQ(a.MatOption, b.MatOption);
  EXPECT_EQ(a.Stabilizer2Thickness, b.Stabilizer2Thickness);
  EXPECT_EQ(a.Stabilizer2UnitWeight, b.Stabilizer2UnitWeight);
  EXPECT_EQ(a.Stabilizer2Name, b.Stabilizer2Name);
  EXPECT_EQ(a.FreeboardAllowance, b.FreeboardAllowance);
  EXPECT_EQ(a.InstallationAllowance, b.InstallationAllowance);
  EXPECT_EQ(a.MoundDepth, b.MoundDepth);
  EXPECT_EQ(a.LoadName, b.LoadName);
  EXPECT_EQ(a.LoadWeight, b.LoadWeight);
  EXPECT_EQ(a.LoadX, b.LoadX);
  EXPECT_EQ(a.LoadY, b.LoadY);
}

// The first n lines of the hand-made file.
std::string first_lines(int n) {
  // Each step moves `end` just past the next '\n', so the kept lines keep their "\r\n". For
  // example, n = 1 gives "0.35\r\n" and n = 0 gives an empty string.
  const std::string all = kHandMade;
  size_t end = 0;
  for (int i = 0; i < n; ++i) end = all.find('\n', end) + 1;
  return all.substr(0, end);
}

// Each test gets its own temporary folder. `put` converts UTF-8 text to CP932 before writing
// A.KFD, because the names in the file are Japanese and the reader expects that encoding.
class KfdTest : public ::testing::Test {
 protected:
  std::string put(const std::string& utf8) {
    folder.write("A.KFD", text::to_cp932(utf8));
    return folder.file("A.KFD");
  }
  qdx::testing::TempFolder folder;
};

TEST_F(KfdTest, WritesTheHandMadeFileByteForByteAndReadsItBack) {
  const std::string path = folder.file("A.KFD");
  ASSERT_TRUE(write_kfd(path, hand_made_input()));
  // Bytes are compared after CP932 conversion, so line order, "\r\n" endings and each number's
  // text must all match the hand-made file.
  EXPECT_EQ(folder.read("A.KFD"), text::to_cp932(kHandMade));
  FloatingInput back;
  EXPECT_EQ(read_kfd(path, back), KfdStatus::Read);
  expect_same(back, hand_made_input());
}

TEST_F(KfdTest, TheDefaultsAreWrittenInTheDataFilesNumberForm) {
  ASSERT_TRUE(write_kfd(folder.file("A.KFD"), FloatingInput{}));
  // Numbers are written in their shortest form ("0", "22.6"), not with the window's fixed
  // decimals. Field 18, the empty load name, still takes a line of its own.
  EXPECT_EQ(folder.read("A.KFD"),
            text::to_cp932("0\r\n22.6\r\nコンクリート\r\n0\r\n18\r\n砂\r\n0.005\r\n0.01\r\n0\r\n0\r\n0\r\n"
                           "0\r\n22.6\r\n押さえｺﾝｸﾘｰﾄ\r\n1\r\n1\r\n0\r\n\r\n0\r\n0\r\n0\r\n"));
}

TEST_F(KfdTest, OlderShorterFilesKeepTheDefaultsOfTheMissingGroups) {
  for (int lines : {11, 15, 17}) {
    SCOPED_TRACE(lines);
    FloatingInput in;
    EXPECT_EQ(read_kfd(put(first_lines(lines)), in), KfdStatus::Read);
    FloatingInput expected = hand_made_input();
    const FloatingInput d;
    if (lines < 15) {
      expected.Stabilizer2Thickness = d.Stabilizer2Thickness;
      expected.Stabilizer2UnitWeight = d.Stabilizer2UnitWeight;
      expected.Stabilizer2Name = d.Stabilizer2Name;
      expected.FreeboardAllowance = d.FreeboardAllowance;
    }
    if (lines < 17) {
      expected.InstallationAllowance = d.InstallationAllowance;
      expected.MoundDepth = d.MoundDepth;
    }
    expected.LoadName = d.LoadName;
    expected.LoadWeight = d.LoadWeight;
    expected.LoadX = d.LoadX;
    expected.LoadY = d.LoadY;
    expect_same(in, expected);
  }
}

TEST_F(KfdTest, ADamagedFileKeepsWhatWasReadAndDefaultsTheRest) {
  struct Case {
    const char* what;
    std::string content;
    int fields_read;
  };
  std::string text_for_number = first_lines(21);
  text_for_number.replace(text_for_number.find("0.005\r\n"), 5, "abc");  // field 8, the pitch
  const Case cases[] = {
      {"ends inside the first group", first_lines(5), 5},
      {"ends inside the second group", first_lines(13), 13},
      {"ends inside the last group", first_lines(19), 19},
      {"a text where the pitch stands", text_for_number, 7},
      {"empty", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FloatingInput in;
    EXPECT_EQ(read_kfd(put(c.content), in), KfdStatus::Damaged);
    // Field by field: the hand-made values up to the damage, the defaults
    // after it.
    const std::vector<std::string> got = kfd_lines(in);
    const std::vector<std::string> hand = kfd_lines(hand_made_input());
    const std::vector<std::string> defaults = kfd_lines(FloatingInput{});
    for (int i = 0; i < 21; ++i) EXPECT_EQ(got[i], i < c.fields_read ? hand[i] : defaults[i]) << "field " << i + 1;
  }
}

// Unlike a damaged file, a missing one leaves the inputs as they were; nothing is reset to
// defaults.
TEST_F(KfdTest, AMissingFileLeavesTheInputsAsTheyWere) {
  FloatingInput in = hand_made_input();
  EXPECT_EQ(read_kfd(folder.file("NONE.KFD"), in), KfdStatus::Missing);
  expect_same(in, hand_made_input());
}

TEST_F(KfdTest, KfuHoldsOneTheDraughtToThreeDecimalsAndTheMat) {
  // The draught 3.39149 is written rounded to 3.391, after a first line "1". The mat thickness and
  // unit weight keep their shortest forms.
  ASSERT_TRUE(write_kfu(folder.file("A.KFU"), 3.39149, 0.3, 12.25));
  EXPECT_EQ(folder.read("A.KFU"), "1\r\n3.391\r\n0.3\r\n12.25\r\n");
}

TEST_F(KfdTest, AFileThatCannotBeWrittenIsReportedAndNothingIsLeft) {
  // The parent folder does not exist, so both writers return false. The final check shows that
  // neither writer creates the folder.
  const std::string path = folder.file("NO_SUCH_FOLDER/A.KFD");
  EXPECT_FALSE(write_kfd(path, FloatingInput{}));
  EXPECT_FALSE(write_kfu(folder.file("NO_SUCH_FOLDER/A.KFU"), 1, 0, 0));
  EXPECT_FALSE(folder.exists("NO_SUCH_FOLDER"));
}

}  // namespace
}  // namespace qdx::floating
