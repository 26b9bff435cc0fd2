// The caisson and cellular block editor: installs it into the screen
// services' block-editor hook for block types 2 and 3.
#pragma once

namespace qdx::app {
class Form1;
}

namespace qdx::blocks {

void install(app::Form1& form);

}  // namespace qdx::blocks
