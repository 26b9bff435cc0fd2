// Every GUI subsystem of main/ is a library with an install header,
// main/<name>/install.h:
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
// install_subsystems puts in every one of them, in layer order: the
// program's start and the tests of the whole program call it. A new
// subsystem adds its install call there and its library to
// target_link_libraries(qdx_subsystems ...).
#pragma once

namespace qdx::app {
class Form1;
}

namespace qdx::program {

void install_subsystems(app::Form1& form);

}  // namespace qdx::program
