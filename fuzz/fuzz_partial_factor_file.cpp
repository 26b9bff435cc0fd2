// A partial-factor file ".psf" through read_psf. A file read whole is
// written back by write_psf, whose numbers (15 significant digits, as the
// file always had them) read back to a table that writes the same file.
#include <fstream>
#include <iterator>
#include <memory>

#include "fuzz/fuzz_folder.h"
#include "main/conditions/psf_file.h"

namespace {

std::string bytes_of(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace qdx::conditions;
  const std::string path = qdx::fuzz::write_input("doc.psf", data, size);
  auto table = std::make_unique<qdx::data::PartialFactorTable>();
  if (read_psf(path, *table) != PsfRead::Read) return 0;
  const std::string first = qdx::fuzz::fuzz_folder() + "/first.psf";
  const std::string second = qdx::fuzz::fuzz_folder() + "/second.psf";
  if (!write_psf(first, *table)) __builtin_trap();
  auto back = std::make_unique<qdx::data::PartialFactorTable>();
  if (read_psf(first, *back) != PsfRead::Read || !write_psf(second, *back)) __builtin_trap();
  if (bytes_of(first) != bytes_of(second)) __builtin_trap();
  return 0;
}
