// The section picture of the screens 3 "壁体構成", 4 "検討点" and
// 5 "寸法線": sets the picture's looks and events, the scroll bars and the
// section view's services of the main window, and the block editing of
// screen 3.
#pragma once

namespace qdx::app {
class Form1;
}

namespace qdx::section {

void install(app::Form1& form);

}  // namespace qdx::section
