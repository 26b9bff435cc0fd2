#include "main/qdxmain/subsystems.h"

#include "main/app/form1.h"
#include "main/blocks/install.h"
#include "main/conditions/install.h"
#include "main/eccentric/install.h"
#include "main/floating/install.h"
#include "main/loads/install.h"
#include "main/results/install.h"
#include "main/section/install.h"
#include "main/sliding/install.h"
#include "main/summary/install.h"
#include "main/trial/install.h"
#include "main/waves/install.h"

namespace qdx::program {

void install_subsystems(app::Form1& form) {
  results::install(form);
  section::install(form);
  conditions::DesignConditionsScreen& design = conditions::install(form);
  waves::install(form);
  blocks::install(form);
  loads::install(form);
  loads::use_design_screen(form, design);
  trial::install(form);
  sliding::install(form);
  eccentric::install(form);
  summary::install(form);
  floating::install(form);
}

}  // namespace qdx::program
