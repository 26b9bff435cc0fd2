// The straight-line sliding check through the mound.
#pragma once

namespace qdx::app {
class Form1;
}

namespace qdx::sliding {

// Sets ScreenServices::frmSuberi: the study window, modal over the main
// window.
void install(app::Form1& form);

}  // namespace qdx::sliding
