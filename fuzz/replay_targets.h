// The fuzz targets the replay knows, listed by the build (see
// fuzz/CMakeLists.txt).
#pragma once

#include <cstddef>
#include <cstdint>

namespace qdx::fuzz {

struct ReplayTarget {
  const char* name;
  int (*one_input)(const uint8_t* data, size_t size);
};

extern const ReplayTarget kReplayTargets[];
extern const size_t kReplayTargetCount;

}  // namespace qdx::fuzz
