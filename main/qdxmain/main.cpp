// The main program. Every GUI subsystem of main/ is a library with an
// install header, main/<name>/install.h:
//
//   namespace qdx::<name> {
//   void install(app::Form1& form);
//   }
//
// Its install builds the subsystem's controls on the pages the main window
// gives (Form1::page), keeps its objects with Form1::own, and sets its
// ScreenServices hooks and its Form1::commands entries. A subsystem calls an
// earlier one directly and a later one only through a hook.
//
// A new subsystem adds its install call below, in layer order, and its
// library to target_link_libraries(qdxmain ...).
#include "main/app/form1.h"
#include "main/app/program_start.h"
#include "main/results/install.h"
#include "main/section/install.h"
#include "main/conditions/install.h"
#include "main/waves/install.h"
#include "main/blocks/install.h"
#include "main/loads/install.h"
#include "main/trial/install.h"
#include "main/sliding/install.h"
#include "main/eccentric/install.h"
#include "main/summary/install.h"
#include "main/floating/install.h"

namespace {

void install_subsystems(qdx::app::Form1& form) {
  qdx::results::install(form);
  qdx::section::install(form);
  qdx::conditions::DesignConditionsScreen& design = qdx::conditions::install(form);
  qdx::waves::install(form);
  qdx::blocks::install(form);
  qdx::loads::install(form);
  qdx::loads::use_design_screen(form, design);
  qdx::trial::install(form);
  qdx::sliding::install(form);
  qdx::eccentric::install(form);
  qdx::summary::install(form);
  qdx::floating::install(form);
}

}  // namespace

int main(int argc, char** argv) { return qdx::app::qdx_main(argc, argv, install_subsystems); }
