// The floating stability of a caisson.
#pragma once

namespace qdx::app {
class Form1;
}

namespace qdx::floating {

// Sets ScreenServices::FrmFU: the floating-stability window, modal over the
// main window.
void install(app::Form1& form);

}  // namespace qdx::floating
