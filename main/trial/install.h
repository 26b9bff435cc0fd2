// Screen 7 "トライアル" of the main window, the time-history window
// FrmTuWtl and its axis dialog.
#pragma once

namespace qdx::app {
class Form1;
}

namespace qdx::trial {

void install(app::Form1& form);

}  // namespace qdx::trial
