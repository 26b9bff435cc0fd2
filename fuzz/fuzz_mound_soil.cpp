// A mound and soil file ".SBB" through read_mound_soil_file.
#include "fuzz/fuzz_folder.h"
#include "main/eccentric/mound_soil_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = qdx::fuzz::write_input("doc.SBB", data, size);
  qdx::eccentric::MoundSoilData values = qdx::eccentric::mound_soil_defaults(-10.0);
  qdx::eccentric::read_mound_soil_file(path, values);
  return 0;
}
