// Start of the Qt side of the program: the application object, the font
// mapping of the specified Japanese faces to the installed CJK fonts, and
// the default font of every control.
#pragma once

#include <memory>
#include <string>

class QApplication;

namespace qdx::ui {

class Application {
 public:
  Application(int& argc, char** argv);
  ~Application();
  // Runs the event loop until the last window closed; the exit code.
  int run();
  static void quit(int code = 0);
  QApplication* qt() const;

 private:
  std::unique_ptr<QApplication> app_;
};

// The text clipboard.
void set_clipboard_text(const std::string& text);
std::string clipboard_text();

// Moves the focus to the next control in tab order, as a Tab key stroke
// would (screens that let Enter move on).
void focus_next_control();

// Loads Qt's Japanese translation ("qtbase_ja" from Qt's translations
// folder) into the running application, whatever the user's locale, so that
// Qt's own dialogs and standard buttons speak Japanese like the program.
// False when it is not installed (the dialogs stay in English then).
// Application does this.
bool install_qt_translation();

// Maps "ＭＳ ゴシック", "ＭＳ Ｐゴシック", "ＭＳ 明朝", "ＭＳ Ｐ明朝" to the
// installed fonts and places every text in the line boxes the layouts were
// made for (text_layout.h) (Application does this; tests with their own
// QApplication call it).
void install_font_mapping();

}  // namespace qdx::ui
