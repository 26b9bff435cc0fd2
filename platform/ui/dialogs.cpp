/*
 * Routes message boxes, file choosers, popup menus and modal forms through one Dialogs object.
 * dialogs() returns the object given to set_dialogs when there is one, else a single Qt
 * implementation that shows real windows. msg_box fills in the application title when the caller
 * gives none. ScriptedDialogs records every request and answers from queues filled beforehand,
 * falling back to a default answer or none when a queue runs out, so screens can run without
 * showing windows.
 */
#include "platform/ui/dialogs.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>

#include "platform/ui/file_dialog.h"
#include "platform/ui/form.h"
#include "platform/ui/message_window.h"
#include "platform/ui/qt_bridge.h"
#include "platform/ui/scripted_dialogs.h"

namespace qdx::ui {

namespace {

// Title msg_box uses when the caller passes an empty one; set_application_title replaces it.
std::string g_title = "Molvane";

class QtDialogs : public Dialogs {
 public:
  Answer message(const MessageRequest& r) override {
    // The active window becomes the parent; with no active window this is null.
    QWidget* parent = QApplication::activeWindow();
    MessageWindow box(r, screen_area_for(parent), parent);
    box.exec();
    return box.answer();
  }
  std::optional<std::string> open_file(const FileRequest& r) override { return file(r, false); }
  std::optional<std::string> save_file(const FileRequest& r) override { return file(r, true); }
  void popup_menu(MenuItem& menu) override {
    // Shows only when the item's action has a submenu, at the cursor, blocking until it closes.
    if (QAction* a = menu.action())
      if (QMenu* m = a->menu()) m->exec(QCursor::pos());
  }
  void run_modal(Form& form) override { form.exec_modal(); }

 private:
  std::optional<std::string> file(const FileRequest& r, bool save) {
    FileTypeProvider types;
    auto dlg = make_file_dialog(r, save, types, QApplication::activeWindow());
    // Cancel or an empty selection gives nullopt; otherwise only the first chosen file is
    // returned.
    if (dlg->exec() != QDialog::Accepted || dlg->selectedFiles().isEmpty()) return std::nullopt;
    return ss(dlg->selectedFiles().front());
  }
};

Dialogs* g_override = nullptr;

}  // namespace

Dialogs& dialogs() {
  static QtDialogs qt;
  // The override is read on every call, so set_dialogs takes effect at once and
  // set_dialogs(nullptr) returns to the Qt dialogs.
  return g_override ? *g_override : qt;
}
void set_dialogs(Dialogs* d) { g_override = d; }

Answer msg_box(const std::string& text, Buttons buttons, Icon icon, const std::string& title, int default_button) {
  return dialogs().message({text, title.empty() ? g_title : title, buttons, icon, default_button});
}

void set_application_title(const std::string& title) { g_title = title; }
const std::string& application_title() { return g_title; }

// ---- ScriptedDialogs ----
Answer ScriptedDialogs::default_answer(const MessageRequest& r) {
  const std::vector<Answer> answers = answers_of(r.buttons);
  // Clamps the 1-based default into range; e.g. with three buttons, 0 becomes 1 and 5 becomes 3.
  int d = std::clamp(r.default_button, 1, static_cast<int>(answers.size()));
  return answers[static_cast<size_t>(d - 1)];
}
Answer ScriptedDialogs::message(const MessageRequest& r) {
  messages.push_back(r);
  // With no scripted answer left, the answer is the default button's, as if Enter were pressed.
  if (answers.empty()) return default_answer(r);
  Answer a = answers.front();
  answers.pop_front();
  return a;
}
std::optional<std::string> ScriptedDialogs::open_file(const FileRequest& r) {
  open_requests.push_back(r);
  // An empty queue answers like a cancelled dialog.
  if (files.empty()) return std::nullopt;
  auto f = files.front();
  files.pop_front();
  return f;
}
std::optional<std::string> ScriptedDialogs::save_file(const FileRequest& r) {
  save_requests.push_back(r);
  if (files.empty()) return std::nullopt;
  auto f = files.front();
  files.pop_front();
  return f;
}
void ScriptedDialogs::run_modal(Form& form) {
  modal_forms.push_back(form.name);
  if (on_modal) on_modal(form);
  // Hides the form once on_modal returns, as a modal form closes when its run ends.
  form.hide();
}
void ScriptedDialogs::popup_menu(MenuItem& menu) {
  if (menu_choices.empty()) return;
  std::string name = menu_choices.front();
  menu_choices.pop_front();
  // A name with no matching item clicks nothing, though the choice is still used up.
  if (MenuItem* m = menu.find(name)) m->click();
}

}  // namespace qdx::ui
