// Everything that waits for a person goes through one seam: message boxes,
// the open and save dialogs and popup menus. The program installs the Qt
// implementation; tests install ScriptedDialogs (scripted_dialogs.h) and
// answer there.
#pragma once

#include <optional>
#include <string>

namespace qdx::ui {

class MenuItem;
class Form;

enum class Buttons { OK, OKCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class Icon { None, Critical, Question, Exclamation, Information };
// VB's answer numbers.
enum class Answer { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct MessageRequest {
  std::string text;   // UTF-8, "\n" or "\r\n" line breaks
  std::string title;
  Buttons buttons = Buttons::OK;
  Icon icon = Icon::None;
  int default_button = 1;  // 1..3, VB's vbDefaultButton1..3
};

struct FileRequest {
  std::string title;
  // VB filter: "Name (*.MJ2)|*.MJ2|Other (*.MJK)|*.MJK".
  std::string filter;
  int filter_index = 1;
  std::string initial_folder;
  std::string file_name;
  bool overwrite_prompt = false;  // save: ask before replacing
  // Save: the extension (without its dot) given to a typed name that has
  // none, before the dialog asks about replacing.
  std::string default_suffix;
  bool file_must_exist = false;   // open
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual Answer message(const MessageRequest& request) = 0;
  // The chosen path, or nothing when the person cancelled.
  virtual std::optional<std::string> open_file(const FileRequest& request) = 0;
  virtual std::optional<std::string> save_file(const FileRequest& request) = 0;
  // Shows the menu's entries at the pointer and runs the chosen one.
  virtual void popup_menu(MenuItem& menu) = 0;
  // Shows a form modally and returns when it was closed or hidden.
  virtual void run_modal(Form& form) = 0;
};

// The dialogs in use (the Qt ones unless a test installed its own).
Dialogs& dialogs();
// Installs `d` (not owned) until the returned guard ends; nullptr restores.
void set_dialogs(Dialogs* d);

// The type the file dialogs name for a file whose name ends in "." +
// `suffix` (matched without regard to case), in place of the desktop's
// guess from the name; an empty name drops it again.
void set_file_type_name(const std::string& suffix, const std::string& name);
// The type registered for the file's suffix, empty when none is.
std::string file_type_name(const std::string& file_name);

// VB MsgBox. The box stays on the screen: a long list scrolls above the
// question and the buttons (message_window.h).
Answer msg_box(const std::string& text, Buttons buttons = Buttons::OK, Icon icon = Icon::None,
               const std::string& title = {}, int default_button = 1);

// The application title used where VB's MsgBox leaves the title empty.
void set_application_title(const std::string& title);
const std::string& application_title();

}  // namespace qdx::ui
