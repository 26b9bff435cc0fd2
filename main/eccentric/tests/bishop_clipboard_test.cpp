// The clipboard text of the Bishop screen under both methods.
#include <gtest/gtest.h>

#include "main/eccentric/bishop_clipboard.h"

namespace qdx::eccentric {
namespace {

// Covers slot 0 and slot 3, whose name is empty, and a different pattern under each method,
// filling the fields each method copies.
std::vector<BishopCase> two_cases() {
  BishopCase a;
  a.TideSlot = 0, a.Pattern = 1;
  // H and HMean differ from Hd, so the output shows which one each method uses: the safety-factor
  // method copies Hd into its H column.
  a.V = 1000, a.H = 300.5, a.VMean = 950, a.HMean = 280.25, a.LoadIncline = 0.3;
  a.Hd = 310.125, a.Qd = 111.111, a.TwoBPrimeD = 9;
  BishopCase b;
  b.TideSlot = 3, b.Pattern = 4;
  // VMean and HMean are left unset and show as 0 in the partial-factor text.
  b.V = 12.5, b.H = 0, b.LoadIncline = 0.099, b.Hd = -3.125, b.Qd = 0, b.TwoBPrimeD = 10.5;
  return {a, b};
}

// Slot 3 has an empty name, which the text replaces with a fixed label.
const std::array<std::string, 4> kTides = {"H.W.L.", "L.W.L.", "H.H.W.L.", ""};

TEST(BishopClipboard, SafetyFactorMethod) {
  EXPECT_EQ(bishop_clipboard_text(two_cases(), bishop_names(kTides, false), false),
            "安全率法\r\n"
            "検討パターン\t\tV\tH\ti\tq\t2b'\r\n"
            "H.W.L.\t波圧時-波の谷\t1000\t310.125\t0.3\t111.111\t9\r\n"
            "任意潮位\t津波時-押し波\t12.5\t-3.125\t0.099\t0\t10.5\r\n");
}

TEST(BishopClipboard, PartialFactorMethod) {
  EXPECT_EQ(bishop_clipboard_text(two_cases(), bishop_names(kTides, true), true),
            "部分係数法\r\n"
            "検討パターン\t\tV(特性値)\tH(特性値)\tV(平均値)\tH(平均値)\ti(平均値)\tHd(設計用値)\tqd(設計用値)\t"
            "2b'd(設計用値)\r\n"
            "H.W.L.\t変動波浪-波の谷\t1000\t300.5\t950\t280.25\t0.3\t310.125\t111.111\t9\r\n"
            "任意潮位\t偶発津波-押し波\t12.5\t0\t0\t0\t0.099\t-3.125\t0\t10.5\r\n");
}

// With no cases, only the method title and the column-title line are written.
TEST(BishopClipboard, NoCasesGivesTheTwoTitleLines) {
  EXPECT_EQ(bishop_clipboard_text({}, bishop_names(kTides, false), false),
            "安全率法\r\n検討パターン\t\tV\tH\ti\tq\t2b'\r\n");
}

// A slot-3 name is kept when it is not empty.
TEST(BishopNames, NamedSlotThreeKeepsItsName) {
  EXPECT_EQ(bishop_names({"a", "b", "c", "d"}, false).tide[3], "d");
  EXPECT_EQ(bishop_names({"a", "b", "c", ""}, true).case_label[3], "変動L1地震-港内側");
}

}  // namespace
}  // namespace qdx::eccentric
