// A message sink that keeps every message, for tests.
#pragma once

#include <string>
#include <vector>

#include "main/datastore/message_sink.h"

namespace qdx::data::testing {

struct Message {
  MessageIcon icon;
  std::string title;
  std::string text;
};

class RecordingSink : public MessageSink {
 public:
  void show(MessageIcon icon, const std::string& title, const std::string& text) override {
    messages.push_back({icon, title, text});
  }
  std::vector<Message> messages;
};

}  // namespace qdx::data::testing
