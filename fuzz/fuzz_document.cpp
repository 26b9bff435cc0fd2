// A document through subReadDataFiles, in the current layout (".MJ2" and
// its four companions) or the predecessor's (".MJK", ".MBK", ".MKT"): the
// first byte chooses the layout, the rest holds the files separated by NUL
// bytes. A document that reads must also save, reopen and save again to the
// same files (the data store never writes what it cannot read back, and an
// older layout is stable under save): anything else aborts as a finding.
#include <cstdlib>
#include <cstdio>
#include <memory>

#include "fuzz/fuzz_folder.h"
#include "main/datastore/data_set_files.h"
#include "main/datastore/design_data.h"
#include "platform/text/fields.h"

namespace {

class Silent : public qdx::data::MessageSink {
 public:
  void show(qdx::data::MessageIcon, const std::string&, const std::string&) override {}
};

const char* const kCurrent[] = {".MJ2", ".MB2", ".MK2", ".MH2", ".MV2"};
const char* const kPredecessor[] = {".MJK", ".MBK", ".MKT"};

std::string whole_set(const std::string& base) {
  std::string all;
  for (const char* ext : kCurrent) {
    std::string bytes;
    qdx::text::read_file_bytes(base + ext, bytes);
    all += bytes + '\0';
  }
  return all;
}

bool reopen(const std::string& base, qdx::data::DesignData& into, Silent& sink) {
  qdx::data::subInitData(into);
  return qdx::data::subReadDataFiles(into, base + ".MJ2", base, sink);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace qdx;
  if (size == 0) return 0;
  const bool predecessor = data[0] % 2 == 1;
  const auto parts = fuzz::input_parts(data + 1, size - 1, predecessor ? 3 : 5);
  const std::string base = fuzz::fuzz_folder() + "/doc";
  for (const char* ext : kCurrent) std::remove((base + ext).c_str());
  for (const char* ext : kPredecessor) std::remove((base + ext).c_str());
  for (size_t i = 0; i < parts.size(); ++i) {
    const std::string name = std::string("doc") + (predecessor ? kPredecessor[i] : kCurrent[i]);
    fuzz::write_input(name, reinterpret_cast<const uint8_t*>(parts[i].data()), parts[i].size());
  }
  Silent sink;
  auto d = std::make_unique<data::DesignData>();
  data::subInitData(*d);
  if (!data::subReadDataFiles(*d, base + (predecessor ? ".MJK" : ".MJ2"), base, sink)) return 0;
  const std::string once = fuzz::fuzz_folder() + "/once", twice = fuzz::fuzz_folder() + "/twice";
  if (!data::subWriteDataFiles(*d, once, 0, fuzz::fuzz_folder(), sink)) return 0;  // a count beyond its table
  auto back = std::make_unique<data::DesignData>();
  if (!reopen(once, *back, sink)) std::abort();  // saved, but cannot be reopened
  if (!data::subWriteDataFiles(*back, twice, 0, fuzz::fuzz_folder(), sink)) std::abort();
  if (whole_set(once) != whole_set(twice)) std::abort();  // not stable under save
  return 0;
}
