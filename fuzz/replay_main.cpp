// Replays the regression corpus of one fuzz target among the tests: every
// file of the folder, in name order, through the target's entry, which the
// normal build compiles with gcc and the sanitizers under the name
// <target>_one_input. A crash, a sanitizer report or a broken oracle (a
// trap) fails the test; the file being replayed is named first.
//   fuzz_replay TARGET FOLDER
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/replay_targets.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: fuzz_replay TARGET FOLDER\n");
    return 2;
  }
  const qdx::fuzz::ReplayTarget* target = nullptr;
  for (size_t i = 0; i < qdx::fuzz::kReplayTargetCount; ++i)
    if (std::strcmp(qdx::fuzz::kReplayTargets[i].name, argv[1]) == 0) target = &qdx::fuzz::kReplayTargets[i];
  if (!target) {
    std::fprintf(stderr, "fuzz_replay: no target %s\n", argv[1]);
    return 2;
  }
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(argv[2], ec))
    if (entry.is_regular_file()) files.push_back(entry.path());
  // An empty or missing corpus replays nothing and would pass unnoticed.
  if (ec || files.empty()) {
    std::fprintf(stderr, "fuzz_replay: no corpus files in %s\n", argv[2]);
    return 1;
  }
  std::sort(files.begin(), files.end());
  for (const auto& path : files) {
    std::fprintf(stderr, "%s\n", path.filename().c_str());
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    target->one_input(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  }
  std::fprintf(stderr, "%zu inputs of %s replayed\n", files.size(), argv[1]);
  return 0;
}
