#include "main/waves/formula_texts.h"

#include <vector>

namespace qdx::waves {

namespace {

const char* const kCaptions[kFormulaTabs] = {"谷本式", "修正谷本式", "静水圧差式", "水工研提案式", "静水圧差式(非越流)"};

// The lines the two Tanimoto tabs share after their own p1 line.
const std::vector<const char*> kTanimotoTail = {" pu = p1",
          "",
          "背面水位が下がる場合",
          " p2 = ρo･g･ηB",
          " pL = p2",
          "",
          " η*：静水面上の波圧作用高さ(m)",
          "  ai：入射津波の静水面上の高さ(振幅)(m)",
          "  p1：静水面上における波圧強度(kN/m2)",
          "  pu：直立壁前面下端における揚圧力(kN/m2)",
          " ηB：直立壁背面で静水面から下がった水位(m)",
          "  p2：直立壁背面における負圧(kN/m2)",
          "  pL：直立壁背面下端における揚圧力(kN/m2)",
          "",
          " ※背面水位は下がる場合のみ考慮可能"};

std::string join(const std::vector<const char*>& head, const std::vector<const char*>& tail = {}) {
  std::string out;
  bool first = true;
  for (auto* part : {&head, &tail})
    for (const char* line : *part) {
      if (!first) out += "\r\n";
      out += line;
      first = false;
    }
  return out;
}

}  // namespace

const char* formula_tab_caption(int tab) { return tab >= 0 && tab < kFormulaTabs ? kCaptions[tab] : ""; }

std::string formula_text(int tab) {
  switch (tab) {
    case 0: return join({"η* = 3.0･ai", " p1 = 2.2･ρo･g･ai"}, kTanimotoTail);
    case 1: return join({"η* = 3.0･ai", " p1 = 3.0･ρo･g･ai"}, kTanimotoTail);
    case 2:
      return join({"p1 = αf･ρo･g(ηf + h')", "p3 = αr･ρo･g(ηr + h')", "", "浮力　　堤体全体", "揚圧力　考慮しない", "",
                   "  p1：直立壁前面の底面における波圧強度(kN/m2)", "  p2：直立壁前面の天端面における波圧強度(kN/m2)",
                   "  p3：直立壁背面の底面における波圧強度(kN/m2)", " ηf：直立壁前面の静水面からの津波高さ(m)",
                   " ηr：直立壁背面の静水面からの津波高さ(m)", " αf：直立壁前面の静水圧補正係数(1.05)",
                   " αr：直立壁背面の静水圧補正係数(0.9)"});
    case 3:
      return join({"p1 = ρo･g(h' + η)αI", "p3 = ρo･g(h' + ηB)αIB", "", "浮力　考慮しない", "",
                   " η  ：堤体前面の静水面上の水位(m)", " ηB ：堤体背面の静水面上の水位(m)", " αI ：前面波圧の係数(1.1)",
                   " αIB：背後波圧の係数(0.9)", "  p1 ：堤体下端部における前面波圧強度(kN/m2)",
                   "  p2 ：堤体上端部における前面波圧強度(kN/m2)", "  p3 ：堤体下端部における背後波圧強度(kN/m2)",
                   "  p4 ：堤体上端部における背後波圧強度(kN/m2)", "",
                   "※矩形断面を前提に考えられています。上部斜面堤などの", "  適用には注意して下さい。",
                   "※越流する場合、天端に作用する水圧の作用幅は検討面の", "  揚圧力作用幅を使用します。",
                   "※矩形断面でない場合、水ブロックなどで調整して下さい。"});
    case 4:
      return join({"p1 = αf･ρo･g(ηf + h')", "p3 = αr･ρo･g(ηr + h')", "", "浮力　　前面水位以下", "揚圧力　考慮しない", "",
                   "  p1：直立壁前面の底面における波圧強度(kN/m2)", "  p3：直立壁背面の底面における波圧強度(kN/m2)",
                   " ηf：直立壁前面の静水面からの津波高さ(m)", " ηr：直立壁背面の静水面からの津波高さ(m)",
                   " αf：直立壁前面の静水圧補正係数", " αr：直立壁背面の静水圧補正係数"});
    default: return {};
  }
}

}  // namespace qdx::waves
