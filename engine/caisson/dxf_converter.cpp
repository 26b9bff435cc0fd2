#include "engine/caisson/dxf_converter.h"

#include <filesystem>

#include "platform/fs/names.h"
#include "platform/process/child_process.h"

namespace qdx::engine {

Conversion run_converter(const std::string& program, const std::vector<std::string>& args,
                         const std::string& folder, int timeout_ms) {
  process::ChildProcess child;
  // Whatever the converter starts ends with it at the time-out, so that
  // nothing keeps running with the engine's standard output and error.
  child.own_process_group(true);
  if (!child.start(program, args, folder)) return Conversion::Failed;
  child.wait(timeout_ms);
  return child.succeeded() ? Conversion::Done : Conversion::Failed;
}

Conversion VectrelConverter::convert(const std::string& folder) {
  if (!fs::exists_in(folder, kConverterName)) return Conversion::Missing;
  std::error_code ec;
  const std::filesystem::path program = std::filesystem::absolute(fs::resolve(folder, kConverterName), ec);
  const std::filesystem::path working = std::filesystem::absolute(folder, ec);
  if (ec) return Conversion::Failed;
  return run_converter(program.lexically_normal().string(), {}, working.lexically_normal().string(), timeout_ms_);
}

}  // namespace qdx::engine
