#include "main/summary/install.h"

#include <memory>

#include "main/app/form1.h"
#include "main/app/program_state.h"
#include "main/app/screen_services.h"
#include "main/summary/settle_window.h"

namespace qdx::summary {

void install(app::Form1& form) {
  // The table lives as long as the program; every opening fills it afresh.
  Summary& summary = form.own(std::make_unique<Summary>());
  app::screen_services().frmSettle = [&form, &summary] {
    const app::ProgramState& st = app::program_state();
    show_frmSettle(form, st.document.program_folder, summary, st.report_numbers);
  };
}

}  // namespace qdx::summary
