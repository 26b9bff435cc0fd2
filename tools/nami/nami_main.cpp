// make_nami OUTPUT: writes the chart file "NAMI" of the impulsive breaking
// pressure coefficient (see nami_contours.h). Fails, and with it the build,
// when a level does not trace as one piece of at most 1000 points.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "tools/nami/nami_contours.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_nami OUTPUT\n");
    return 2;
  }
  std::vector<qdx::nami::Contour> contours(qdx::nami::kLevels);
  for (int k = 0; k < qdx::nami::kLevels; ++k) {
    std::string error;
    if (!qdx::nami::trace_contour(k * 0.1, contours[k], error)) {
      std::fprintf(stderr, "make_nami: %s\n", error.c_str());
      return 1;
    }
  }
  const std::string bytes = qdx::nami::nami_bytes(contours);
  const std::string temp = std::string(argv[1]) + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      std::fprintf(stderr, "make_nami: cannot write %s\n", temp.c_str());
      return 1;
    }
  }
  if (std::rename(temp.c_str(), argv[1]) != 0) {
    std::fprintf(stderr, "make_nami: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
