// A quay-wall block file through subImportQuayBlk: the first byte chooses
// the current (".rb2" with ".RJ2") or the older layout (".rbk" with
// ".RJK"), the rest holds the block file and its companion separated by a
// NUL byte.
#include <cstdio>
#include <memory>

#include "fuzz/fuzz_folder.h"
#include "main/datastore/design_data.h"
#include "main/datastore/quay_wall_import.h"

namespace {

class Silent : public qdx::data::MessageSink {
 public:
  void show(qdx::data::MessageIcon, const std::string&, const std::string&) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace qdx;
  if (size == 0) return 0;
  const bool older = data[0] % 2 == 1;
  const auto parts = fuzz::input_parts(data + 1, size - 1, 2);
  const std::string block = older ? "wall.rbk" : "wall.rb2", companion = older ? "wall.RJK" : "wall.RJ2";
  std::remove((fuzz::fuzz_folder() + "/wall.RJ2").c_str());
  std::remove((fuzz::fuzz_folder() + "/wall.RJK").c_str());
  const std::string path =
      fuzz::write_input(block, reinterpret_cast<const uint8_t*>(parts[0].data()), parts[0].size());
  if (parts.size() > 1)
    fuzz::write_input(companion, reinterpret_cast<const uint8_t*>(parts[1].data()), parts[1].size());
  Silent sink;
  auto d = std::make_unique<data::DesignData>();
  data::subInitData(*d);
  data::subImportQuayBlk(*d, path, sink);
  return 0;
}
