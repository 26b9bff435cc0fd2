// qdxdoc: reads and writes documents as the main program does. A developer
// tool for tests and examples; messages go to standard error.
#include <iostream>
#include <string>
#include <vector>

#include "tools/qdxdoc/qdxdoc_commands.h"

namespace {

class StderrSink : public qdx::data::MessageSink {
 public:
  void show(qdx::data::MessageIcon, const std::string& title, const std::string& text) override {
    std::cerr << title << ": " << text << '\n';
  }
};

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  StderrSink messages;
  return qdx::tools::run_qdxdoc(args, messages);
}
