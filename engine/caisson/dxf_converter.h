// The outside converter that turns the plot file "寸法図.PLT" into a DXF
// drawing, as "DXF_CONV.TMP" in the program folder tells it. It is not part
// of this system: the engine looks for "Vectrel.exe" in the program folder
// (without regard to case), starts it there by absolute path with no
// arguments and waits for it with a time-out. Tests replace it.
#pragma once

#include <string>
#include <vector>

namespace qdx::engine {

enum class Conversion {
  Done,     // ended by itself with exit code 0
  Missing,  // no converter in the program folder
  Failed,   // could not start, crashed, ended with another code or timed out
};

class DxfConverter {
 public:
  virtual ~DxfConverter() = default;
  // Runs the converter once in `folder`, where it finds its control file.
  virtual Conversion convert(const std::string& folder) = 0;
};

// The longest wait for one block's conversion; a converter still running
// then is ended, with every program it started, and counted as failed.
constexpr int kConverterTimeoutMs = 60000;

constexpr const char* kConverterName = "Vectrel.exe";

class VectrelConverter : public DxfConverter {
 public:
  explicit VectrelConverter(int timeout_ms = kConverterTimeoutMs) : timeout_ms_(timeout_ms) {}
  Conversion convert(const std::string& folder) override;

 private:
  int timeout_ms_;
};

// One start of `program` (an absolute path) with `args` in `folder`, waited
// for at most `timeout_ms`.
Conversion run_converter(const std::string& program, const std::vector<std::string>& args,
                         const std::string& folder, int timeout_ms);

}  // namespace qdx::engine
