#include "main/app/write_failure_box.h"

#include "platform/ui/dialogs.h"

namespace qdx::app {

void show_write_failure(const std::string& path, const std::string& title) {
  ui::msg_box("ファイル[" + path + "]に書き込めません", ui::Buttons::OK, ui::Icon::Exclamation, title);
}

}  // namespace qdx::app
