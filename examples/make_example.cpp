// make_example: writes the bundled example document.
//   make_example BASE    writes BASE.MJ2, BASE.MB2, BASE.MK2, BASE.MH2, BASE.MV2
// Run it after a change of the example and review the difference; the test
// of the example fails while the committed files and this program disagree.
#include <iostream>

#include "examples/example_document.h"

namespace {

class PrintingSink : public qdx::data::MessageSink {
 public:
  void show(qdx::data::MessageIcon, const std::string& title, const std::string& text) override {
    std::cerr << title << ": " << text << '\n';
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_example BASE\n";
    return 2;
  }
  PrintingSink sink;
  return qdx::examples::write_caisson_breakwater(argv[1], sink) ? 0 : 1;
}
