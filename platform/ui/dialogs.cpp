#include "platform/ui/dialogs.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

#include "platform/ui/file_dialog.h"
#include "platform/ui/form.h"
#include "platform/ui/qt_bridge.h"
#include "platform/ui/scripted_dialogs.h"

namespace qdx::ui {

namespace {

std::string g_title = "Molvane";

struct ButtonChoice {
  QMessageBox::StandardButton button;
  Answer answer;
};

std::vector<ButtonChoice> buttons_of(Buttons b) {
  switch (b) {
    case Buttons::OKCancel: return {{QMessageBox::Ok, Answer::OK}, {QMessageBox::Cancel, Answer::Cancel}};
    case Buttons::AbortRetryIgnore:
      return {{QMessageBox::Abort, Answer::Abort}, {QMessageBox::Retry, Answer::Retry}, {QMessageBox::Ignore, Answer::Ignore}};
    case Buttons::YesNoCancel:
      return {{QMessageBox::Yes, Answer::Yes}, {QMessageBox::No, Answer::No}, {QMessageBox::Cancel, Answer::Cancel}};
    case Buttons::YesNo: return {{QMessageBox::Yes, Answer::Yes}, {QMessageBox::No, Answer::No}};
    case Buttons::RetryCancel: return {{QMessageBox::Retry, Answer::Retry}, {QMessageBox::Cancel, Answer::Cancel}};
    default: return {{QMessageBox::Ok, Answer::OK}};
  }
}

QString plain_breaks(const std::string& text) {
  QString t = qs(text);
  t.replace("\r\n", "\n");
  return t;
}

class QtDialogs : public Dialogs {
 public:
  Answer message(const MessageRequest& r) override {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(qs(r.title.empty() ? g_title : r.title));
    box.setText(plain_breaks(r.text));
    switch (r.icon) {
      case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
      case Icon::Question: box.setIcon(QMessageBox::Question); break;
      case Icon::Exclamation: box.setIcon(QMessageBox::Warning); break;
      case Icon::Information: box.setIcon(QMessageBox::Information); break;
      default: box.setIcon(QMessageBox::NoIcon); break;
    }
    auto choices = buttons_of(r.buttons);
    std::vector<std::pair<QAbstractButton*, Answer>> made;
    for (auto& s : choices) made.emplace_back(box.addButton(s.button), s.answer);
    int d = std::clamp(r.default_button, 1, static_cast<int>(made.size()));
    box.setDefaultButton(static_cast<QPushButton*>(made[static_cast<size_t>(d - 1)].first));
    box.exec();
    for (auto& [b, a] : made)
      if (box.clickedButton() == b) return a;
    // Closed by its box: the cancel answer where there is one.
    for (auto& s : choices)
      if (s.answer == Answer::Cancel || s.answer == Answer::No) return s.answer;
    return choices.front().answer;
  }
  std::optional<std::string> open_file(const FileRequest& r) override { return file(r, false); }
  std::optional<std::string> save_file(const FileRequest& r) override { return file(r, true); }
  void popup_menu(MenuItem& menu) override {
    if (QAction* a = menu.action())
      if (QMenu* m = a->menu()) m->exec(QCursor::pos());
  }
  void run_modal(Form& form) override { form.exec_modal(); }

 private:
  std::optional<std::string> file(const FileRequest& r, bool save) {
    FileTypeProvider types;
    auto dlg = make_file_dialog(r, save, types, QApplication::activeWindow());
    if (dlg->exec() != QDialog::Accepted || dlg->selectedFiles().isEmpty()) return std::nullopt;
    return ss(dlg->selectedFiles().front());
  }
};

Dialogs* g_override = nullptr;

}  // namespace

Dialogs& dialogs() {
  static QtDialogs qt;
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
  auto choices = buttons_of(r.buttons);
  int d = std::clamp(r.default_button, 1, static_cast<int>(choices.size()));
  return choices[static_cast<size_t>(d - 1)].answer;
}
Answer ScriptedDialogs::message(const MessageRequest& r) {
  messages.push_back(r);
  if (answers.empty()) return default_answer(r);
  Answer a = answers.front();
  answers.pop_front();
  return a;
}
std::optional<std::string> ScriptedDialogs::open_file(const FileRequest& r) {
  open_requests.push_back(r);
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
  form.hide();
}
void ScriptedDialogs::popup_menu(MenuItem& menu) {
  if (menu_choices.empty()) return;
  std::string name = menu_choices.front();
  menu_choices.pop_front();
  if (MenuItem* m = menu.find(name)) m->click();
}

}  // namespace qdx::ui
