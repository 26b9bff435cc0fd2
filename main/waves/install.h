// The wave-conditions screen 6 "波条件": builds its controls on the main
// window's pages and sets the screen's show and collect procedures, the
// upper-slope formula the check-point screen asks for, and the wave screen's
// part of the design-standard switch.
#pragma once

namespace qdx::app {
class Form1;
}

namespace qdx::waves {

void install(app::Form1& form);

}  // namespace qdx::waves
