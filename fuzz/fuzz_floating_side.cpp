// A floating side file ".KFD" through read_kfd.
#include "fuzz/fuzz_folder.h"
#include "main/floating/floating_side_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = qdx::fuzz::write_input("doc.KFD", data, size);
  qdx::floating::FloatingInput input;
  qdx::floating::read_kfd(path, input);
  return 0;
}
