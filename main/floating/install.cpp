#include "main/floating/install.h"

#include "main/app/form1.h"
#include "main/app/program_state.h"
#include "main/app/screen_services.h"
#include "main/floating/frm_fu.h"

namespace qdx::floating {

void install(app::Form1& form) {
  app::screen_services().FrmFU = [&form] { show_FrmFU(&form, app::program_state().document.program_folder); };
}

}  // namespace qdx::floating
