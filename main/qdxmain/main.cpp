// The main program: the main window with every GUI subsystem of main/ put
// in (main/qdxmain/subsystems.h).
#include "main/app/program_start.h"
#include "main/qdxmain/subsystems.h"

int main(int argc, char** argv) { return qdx::app::qdx_main(argc, argv, qdx::program::install_subsystems); }
