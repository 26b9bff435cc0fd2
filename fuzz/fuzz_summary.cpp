// The results summary load through load_summary: the input holds
// "QBTRES.DAT", "QBTHSK.DAT", "QBTSBL.DAT" and "QBTMTM.DAT" separated by NUL
// bytes; a file the input does not reach is missing.
#include <array>
#include <cstdio>
#include <memory>

#include "fuzz/fuzz_folder.h"
#include "main/summary/summary_load.h"

namespace {

class Silent : public qdx::data::MessageSink {
 public:
  void show(qdx::data::MessageIcon, const std::string&, const std::string&) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace qdx;
  static const std::array<const char*, 4> names = {"QBTRES.DAT", "QBTHSK.DAT", "QBTSBL.DAT", "QBTMTM.DAT"};
  const auto parts = fuzz::input_parts(data, size, names.size());
  for (size_t i = 0; i < names.size(); ++i) {
    if (i < parts.size())
      fuzz::write_input(names[i], reinterpret_cast<const uint8_t*>(parts[i].data()), parts[i].size());
    else
      std::remove((fuzz::fuzz_folder() + "/" + names[i]).c_str());
  }
  Silent sink;
  // One table for the whole process, as the window keeps it: the load
  // empties it first, and a fresh one each run costs more than the readers.
  static const auto table = std::make_unique<summary::Summary>();
  summary::load_summary(*table, fuzz::fuzz_folder(), sink);
  return 0;
}
