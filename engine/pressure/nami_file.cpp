#include "engine/pressure/nami_file.h"

#include <cstdint>
#include <cstring>

#include "engine/run/end_calc.h"
#include "engine/run/messages.h"
#include "engine/run/run_files.h"

namespace qdx::engine {

const char* const kNamiMissingMessage =
    "衝撃砕波圧係数図ファイル (NAMI) が見つかりません。\nインストールが正常に行われていない可能性があります。";
const char* const kNamiDamagedMessage = "衝撃砕波圧係数図ファイル (NAMI) の内容が正しくありません。";

namespace {

[[noreturn]] void damaged() {
  show_message("error", kNamiDamagedMessage);
  end_calc(-1);
}

// The next `n` bytes as an unsigned little-endian number.
std::uint64_t read_le(std::FILE* f, int n) {
  unsigned char b[8] = {};
  if (std::fread(b, 1, n, f) != static_cast<std::size_t>(n)) damaged();
  std::uint64_t x = 0;
  for (int i = n - 1; i >= 0; --i) x = (x << 8) | b[i];
  return x;
}

double read_real(std::FILE* f) {
  const std::uint64_t bits = read_le(f, 8);
  double d = 0;
  std::memcpy(&d, &bits, sizeof d);
  return d;
}

}  // namespace

NamiCurveSet read_nami(const Run& run) {
  text::CFile in = open_input(run, kNamiFileName, kNamiMissingMessage);
  NamiCurveSet set;
  for (NamiCurve& c : set.curve) {
    const int n = static_cast<std::int32_t>(static_cast<std::uint32_t>(read_le(in.get(), 4)));
    check_count(n, kNamiCurvePoints, kNamiFileName, "曲線の点数");
    c.v.resize(n);
    c.u.resize(n);
    for (int j = 0; j < n; ++j) {
      c.v[j] = read_real(in.get());
      c.u[j] = read_real(in.get());
    }
  }
  return set;
}

}  // namespace qdx::engine
