// A mutator for the exchange sets of the whole-run targets: random bytes
// mostly break the line layout, which the strict readers then refuse before
// any stage runs (their own targets fuzz that). This one mostly replaces one
// to three numbers, each by a value the readers take but chosen to stress
// the calculation, and leaves a tenth to libFuzzer's own mutation. The
// corpus stays plain exchange sets.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t max_size);

namespace qdx::fuzz {

// The numbers of the set: runs of digits, signs, points and exponents that
// start a line or follow a comma.
inline std::vector<std::pair<size_t, size_t>> number_tokens(const uint8_t* data, size_t size) {
  auto numeric = [](uint8_t c) { return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'; };
  std::vector<std::pair<size_t, size_t>> tokens;
  for (size_t i = 0; i < size;) {
    const bool starts = i == 0 || data[i - 1] == ',' || data[i - 1] == '\n' || data[i - 1] == 0;
    if (!starts || !numeric(data[i])) {
      ++i;
      continue;
    }
    size_t end = i;
    while (end < size && numeric(data[end])) ++end;
    tokens.emplace_back(i, end);
    i = end;
  }
  return tokens;
}

// A value the readers take for the token (an integer for an integer, a
// finite real for a real), so that the run reaches the stages: zero, signs,
// the ends of the double range, table sizes, or the old value scaled or
// stepped.
inline std::string stress_value(std::minstd_rand& rng, const std::string& old) {
  static const char* const kIntegers[] = {"0", "-1", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12",
                                          "14", "15", "16", "19", "20", "21", "24", "50", "51", "99", "100", "118",
                                          "147", "148", "999", "1000", "2147483647", "-2147483647"};
  static const char* const kReals[] = {"0", "-0", "1", "-1", "0.0001", "-0.0001", "1e-308", "1e308", "-1e308",
                                       "1e15", "-1e15", "100000", "-100000", "0.5", "90", "45"};
  const bool integer = old.find_first_of(".eE") == std::string::npos;
  char buf[64];
  const double v = std::strtod(old.c_str(), nullptr);
  switch (rng() % 4) {
    case 0:
    case 1:
      if (integer) return kIntegers[rng() % (sizeof kIntegers / sizeof kIntegers[0])];
      return kReals[rng() % (sizeof kReals / sizeof kReals[0])];
    case 2:
      if (!integer) {
        static const double kFactors[] = {-1.0, 10.0, 0.1, 1000.0, 0.001, 1.0001, 0.9999, 1e6, 1e-6};
        std::snprintf(buf, sizeof buf, "%.17g", v * kFactors[rng() % (sizeof kFactors / sizeof kFactors[0])]);
        return buf;
      }
      [[fallthrough]];
    default: {
      const long long offsets[] = {-2, -1, 1, 2};
      const double whole = std::isfinite(v) && std::fabs(v) < 1e15 ? v : 0.0;
      std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(whole) + offsets[rng() % 4]);
      return buf;
    }
  }
}

inline size_t mutate_exchange_set(uint8_t* data, size_t size, size_t max_size, unsigned int seed) {
  std::minstd_rand rng(seed);
  const auto tokens = number_tokens(data, size);
  if (tokens.empty() || rng() % 10 == 0) return LLVMFuzzerMutate(data, size, max_size);
  std::string out(reinterpret_cast<const char*>(data), size);
  const int edits = 1 + static_cast<int>(rng() % 3);
  // Edits from the back, so that the positions of the earlier ones hold.
  std::vector<size_t> picks;
  for (int k = 0; k < edits; ++k) picks.push_back(rng() % tokens.size());
  std::sort(picks.begin(), picks.end());
  for (auto it = picks.rbegin(); it != picks.rend(); ++it) {
    const auto [begin, end] = tokens[*it];
    out.replace(begin, end - begin, stress_value(rng, out.substr(begin, end - begin)));
  }
  if (out.size() > max_size) return LLVMFuzzerMutate(data, size, max_size);
  std::memcpy(data, out.data(), out.size());
  return out.size();
}

}  // namespace qdx::fuzz
