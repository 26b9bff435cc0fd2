// The explanation texts of the tsunami formula window, one per tab, and the
// tab captions.
#pragma once

#include <string>

namespace qdx::waves {

constexpr int kFormulaTabs = 5;

// "谷本式", "修正谷本式", "静水圧差式", "水工研提案式", "静水圧差式(非越流)".
const char* formula_tab_caption(int tab);
// The lines of the tab joined by CR LF; an empty line is two line breaks in
// a row. Empty outside 0..4.
std::string formula_text(int tab);

}  // namespace qdx::waves
