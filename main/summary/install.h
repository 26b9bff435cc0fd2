// The results summary in the main program: the menu entry "結果のまとめ"
// opens its window over the main window.
#pragma once

namespace qdx::app {
class Form1;
}

namespace qdx::summary {

void install(app::Form1& form);

}  // namespace qdx::summary
