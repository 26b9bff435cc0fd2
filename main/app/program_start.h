// The program's entry steps before the main window: the single-instance
// guard and the optional update check through the outside updater.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/settings.h"

namespace qdx::app {

class Form1;

// The updater may download for a while; a hung one must not hold the
// window for ever.
constexpr int kUpdaterTimeoutMs = 30 * 60 * 1000;

// Fills the main window with the GUI subsystems: their pages, their
// ScreenServices hooks and their commands.
using InstallSubsystems = std::function<void(Form1&)>;

// VB's CBool of a stored text: "True" (any case) or a non-zero number is
// true; anything else false.
bool setting_is_true(const std::string& text);

// Runs the steps of Main up to the showing of the main window; false when
// the program must end instead (another instance, or the updater's exit
// code 3). Sets VerCheckFlag in the program state.
bool main_prelude(const std::string& program_folder, ui::SettingsStore& settings, bool another_instance);

// Installs the subsystems into the main window, then runs its load steps,
// so that the first document is shown by every installed screen.
void start_main_window(Form1& form, const InstallSubsystems& install);

// The whole program: guard, updater, main window, event loop.
int qdx_main(int argc, char** argv, const InstallSubsystems& install);

}  // namespace qdx::app
