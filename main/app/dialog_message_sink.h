// The data store's messages shown as message boxes.
#pragma once

#include "main/datastore/message_sink.h"

namespace qdx::app {

class DialogMessageSink : public data::MessageSink {
 public:
  void show(data::MessageIcon icon, const std::string& title, const std::string& text) override;
};

}  // namespace qdx::app
