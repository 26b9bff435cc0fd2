/*
 * Maps the data store's message icons to dialog icons and shows the text in an OK box with the
 * given title.
 */
#include "main/app/dialog_message_sink.h"

#include "platform/ui/dialogs.h"

namespace qdx::app {

void DialogMessageSink::show(data::MessageIcon icon, const std::string& title, const std::string& text) {
  // Any icon not matched below shows as an exclamation.
  ui::Icon i = ui::Icon::Exclamation;
  switch (icon) {
    case data::MessageIcon::Information: i = ui::Icon::Information; break;
    case data::MessageIcon::Critical: i = ui::Icon::Critical; break;
    case data::MessageIcon::Question: i = ui::Icon::Question; break;
    default: break;
  }
  ui::msg_box(text, ui::Buttons::OK, i, title);
}

}  // namespace qdx::app
