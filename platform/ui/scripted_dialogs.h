// Dialogs for tests: every request is recorded; answers come from queues
// filled by the test. With an empty queue a message box gets its default
// button, a file dialog is cancelled and a popup menu chooses nothing.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/dialogs.h"

namespace qdx::ui {

class ScriptedDialogs : public Dialogs {
 public:
  ScriptedDialogs() { set_dialogs(this); }
  ~ScriptedDialogs() override { set_dialogs(nullptr); }

  std::deque<Answer> answers;
  std::deque<std::optional<std::string>> files;
  std::deque<std::string> menu_choices;  // entry names
  // Called with every form shown modally (instead of waiting for a person);
  // the form counts as closed when it returns.
  std::function<void(Form&)> on_modal;
  std::vector<std::string> modal_forms;  // their names, in order

  std::vector<MessageRequest> messages;
  std::vector<FileRequest> open_requests;
  std::vector<FileRequest> save_requests;

  Answer message(const MessageRequest& r) override;
  std::optional<std::string> open_file(const FileRequest& r) override;
  std::optional<std::string> save_file(const FileRequest& r) override;
  void popup_menu(MenuItem& menu) override;
  void run_modal(Form& form) override;

  // The default answer of a message box with these buttons.
  static Answer default_answer(const MessageRequest& r);
};

}  // namespace qdx::ui
