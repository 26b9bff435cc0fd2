// Inputs for which a wave-pressure formula has no finite value. The kernels
// throw instead of storing an infinite or undefined pressure; the stage shows
// the message and ends the run with status -1.
#pragma once

#include <stdexcept>
#include <string>

namespace qdx::engine {

enum class PressureFaultKind {
  ZeroWaveLength,       // L = 0: period or depth 0 with the computed length, or an entered 0
  ZeroDepth,            // h = 0 at the wall: the formulas divide by the depth
  ZeroSubmergedDepth,   // h' = 0 in the Tanimoto–Kojima uplift length
  ZeroTsunamiAmplitude, // aI = 0 under the Tanimoto formulas (η* = 3 aI = 0)
  GroundDepthNotPositive, // hb <= 0: Goda's α2 divides by 3 hb
  TooManySegments,      // a distribution or a resultant outgrew its table
  NotFinite,            // a computed value overflowed or is undefined
};

class PressureFault : public std::runtime_error {
 public:
  explicit PressureFault(PressureFaultKind kind);
  // A fault of a value given by the data: the message names the value.
  PressureFault(PressureFaultKind kind, double value);
  // A fault of a computed value: the message names the quantity (UTF-8).
  PressureFault(PressureFaultKind kind, const std::string& quantity);
  PressureFaultKind kind() const { return kind_; }

 private:
  PressureFaultKind kind_;
};

// The message for the user (UTF-8), also what() of the fault.
const char* pressure_fault_message(PressureFaultKind kind);

}  // namespace qdx::engine
