// The eccentric inclined load checks: installs frmHarbors, the Bishop
// results screen (opened from the main window's study menu and from the
// water-level trial), and frmFishingPort, the chart method of the old
// fishing-port standard.
#pragma once

namespace qdx::app {
class Form1;
}

namespace qdx::eccentric {

struct MdlHensin;

void install(app::Form1& form);

// The shared data of the eccentric-load windows (for the windows that come
// later and for tests): the one of the last install.
MdlHensin& mdl_hensin();

}  // namespace qdx::eccentric
