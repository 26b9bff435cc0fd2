#include "main/conditions/sand_factors.h"

#include <cmath>
#include <fstream>
#include <iterator>

#include "platform/fs/names.h"
#include "platform/text/number_text.h"

namespace qdx::conditions {

namespace {

constexpr double kPi = 3.14159265358979;
constexpr size_t kRecordLength = 18;

// A field of a record: its leading number, blanks skipped; empty when that
// is not finite.
std::optional<double> field(const std::string& record, size_t first, size_t length) {
  double v = text::leading_real(std::string_view(record).substr(first, length));
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace

double friction_angle_of_n(int list_index, double mean_n) {
  switch (list_index) {
    case 0: return std::sqrt(12 * mean_n) + 15;
    case 1: return std::sqrt(12 * mean_n) + 20;
    case 2: return std::sqrt(12 * mean_n) + 25;
    case 3: return std::sqrt(20 * mean_n) + 15;
    case 4: return std::sqrt(15 * mean_n) + 15;
    default: return 0;
  }
}

std::optional<BearingFactors> subReadSjKeisu(const std::string& folder, double phi) {
  double key = std::trunc(phi);
  if (key >= 40) return BearingFactors{114, 80};
  std::ifstream in(fs::resolve(folder, kFactorTableName), std::ios::binary);
  if (!in) return std::nullopt;
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  // The header is the first line: up to its CR LF (a lone CR or LF ends it too).
  size_t at = content.find_first_of("\r\n");
  if (at == std::string::npos) return BearingFactors{};
  at += content.compare(at, 2, "\r\n") == 0 ? 2 : 1;
  if ((content.size() - at) % kRecordLength != 0) return std::nullopt;
  std::optional<BearingFactors> found;
  for (; at < content.size(); at += kRecordLength) {
    std::string record = content.substr(at, kRecordLength);
    auto k = field(record, 0, 4), g = field(record, 4, 8), q = field(record, 12, 6);
    if (!k || !g || !q) return std::nullopt;
    if (!found && std::nearbyint(*k) == key) found = BearingFactors{*g, *q};
  }
  return found ? found : BearingFactors{};
}

std::optional<BearingFactors> subCalcSjKeisu(const data::RoundingSettings& rounding, double phi) {
  double r = phi * kPi / 180;
  double nq = (1 + std::sin(r)) / (1 - std::sin(r)) * std::exp(kPi * std::tan(r));
  double ng = (nq - 1) * std::tan(1.4 * r);
  if (!std::isfinite(nq) || !std::isfinite(ng)) return std::nullopt;
  BearingFactors f{data::funMarume(rounding, ng, 0.01, 0), data::funMarume(rounding, nq, 0.01, 0)};
  if (!std::isfinite(f.n_gamma) || !std::isfinite(f.n_q)) return std::nullopt;
  return f;
}

std::string phi_label_text(double phi) { return text::format_fixed(phi, 1) + "0"; }

}  // namespace qdx::conditions
