// The wave length of linear wave theory from a period and a water depth,
// L / L0 = tanh(2πh / L), solved by Newton's method from the deep-water
// length L0 = g·T² / (2π). No window: the calculator shows the result and
// the messages.
#pragma once

namespace qdx::waves {

enum class WaveLengthError { None, Depth, Period };

struct WaveLength {
  double length = 0;  // m; 0 after an error
  WaveLengthError error = WaveLengthError::None;
};

// The depth is tested first: below 0.0001 (or negative) is a depth error,
// then a period below 0.0001 a period error. Where 2πh/L is so large that
// tanh is 1 to the last digit the result is L0 itself.
WaveLength funCalHacho(double period, double depth, double gravity);

}  // namespace qdx::waves
