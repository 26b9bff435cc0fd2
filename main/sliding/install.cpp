#include "main/sliding/install.h"

#include "main/app/form1.h"
#include "main/app/program_state.h"
#include "main/app/screen_services.h"
#include "main/sliding/frm_suberi.h"

namespace qdx::sliding {

void install(app::Form1& form) {
  app::screen_services().frmSuberi = [&form] { show_frmSuberi(&form, app::program_state().document.program_folder); };
}

}  // namespace qdx::sliding
