// The water-level trial run (menu "水位トライアル計算", toolbar button 6 and
// the trial screen) with its backups and restore, and the display of the
// last trial's results.
#pragma once

namespace qdx::app {
class Form1;
}

namespace qdx::trial {

void mnuCalWTrial_Click(app::Form1& form);
void mnuCalWTrialDisp_Click(app::Form1& form);

}  // namespace qdx::trial
