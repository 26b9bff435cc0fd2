// A message sink for the example's tests: every message the data store shows,
// as "title: text" lines, kept for the failure output.
#pragma once

#include <string>

#include "main/datastore/message_sink.h"

namespace qdx::examples::testing {

struct Sink : data::MessageSink {
  std::string all;
  void show(data::MessageIcon, const std::string& title, const std::string& text) override {
    all += title + ": " + text + "\n";
  }
};

}  // namespace qdx::examples::testing
