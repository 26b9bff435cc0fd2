/*
 * Tests the CP932 conversions. to_cp932 and from_cp932 must turn the sample texts into each
 * other's bytes, in both directions. cp932_length counts bytes as they will be written. The cut
 * functions trim to a byte width without splitting a two-byte character. A byte with no character
 * behind it is replaced and decoding goes on.
 */
#include "platform/text/cp932.h"

#include <gtest/gtest.h>

namespace qdx::text {
namespace {

TEST(Cp932, RoundTripOfTheCharactersTheFilesCarry) {
  struct Case { const char* utf8; std::string cp932; };
  const Case cases[] = {
      {"Ver2.0.0～", std::string("Ver2.0.0\x81\x60")},  // the section marker
      {"－", std::string("\x81\x7C")},
      {"∑", std::string("\x87\x94")},
      {"ｱｲｳ", std::string("\xB1\xB2\xB3")},             // half-width katakana
      {"波圧", std::string("\x94\x67\x88\xB3")},
      {"ABC 1.5", std::string("ABC 1.5")},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(to_cp932(c.utf8), c.cp932) << c.utf8;
    EXPECT_EQ(from_cp932(c.cp932), c.utf8) << c.utf8;
  }
}

TEST(Cp932, LengthCountsDoubleByteCharactersTwice) {
  EXPECT_EQ(cp932_length("波圧ABC"), 7);
  EXPECT_EQ(cp932_length("ｱｲｳ"), 3);
  // No CP932 form: one byte, as it will be written ("?").
  EXPECT_EQ(cp932_length("😀"), 1);
  EXPECT_EQ(to_cp932("a😀b"), "a?b");
}

TEST(Cp932, CutNeverSplitsADoubleByteCharacter) {
  std::string four = to_cp932("波圧波圧");
  EXPECT_EQ(cut_cp932("ABCDEFGH", 5), "ABCDE");
  // Eight bytes cut at 5 would end inside the third character, so it stops after the second, at 4
  // bytes.
  EXPECT_EQ(cut_cp932(four, 5), four.substr(0, 4));
  // "A" plus three characters is 7 bytes. At width 4 the second character would need bytes 4 and
  // 5, so only "A" and the first character stay.
  EXPECT_EQ(cut_cp932("A" + four.substr(0, 6), 4), "A" + four.substr(0, 2));
  EXPECT_EQ(cut_cp932("AB", 5), "AB");
  EXPECT_EQ(cut_utf8_to_cp932_width("波圧ABC", 3), "波");
}

TEST(Cp932, InvalidBytesDoNotStopTheConversion) {
  EXPECT_EQ(from_cp932(std::string("A\xA0" "B")), "A\xEF\xBF\xBD" "B");
}

}  // namespace
}  // namespace qdx::text
