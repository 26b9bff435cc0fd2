#include "main/trial/time_history_import.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/text/number_text.h"

namespace qdx::trial {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_line_end(char c) { return c == '\r' || c == '\n'; }

// Reads the fields one by one: a field ends at a comma, a blank or a line
// end; blanks around a comma belong to it, and an empty field reads as 0.
class FieldTokens {
 public:
  explicit FieldTokens(std::string_view bytes) : s_(bytes) {}

  std::optional<double> next_real() {
    std::optional<std::string_view> field = next_field();
    if (!field) return std::nullopt;
    if (field->empty()) return 0.0;
    std::optional<double> v = text::parse_real(*field);
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return v;
  }

 private:
  std::optional<std::string_view> next_field() {
    while (pos_ < s_.size() && (is_blank(s_[pos_]) || is_line_end(s_[pos_]))) ++pos_;
    if (pos_ >= s_.size()) return std::nullopt;
    size_t start = pos_;
    while (pos_ < s_.size() && s_[pos_] != ',' && !is_blank(s_[pos_]) && !is_line_end(s_[pos_])) ++pos_;
    std::string_view field = s_.substr(start, pos_ - start);
    while (pos_ < s_.size() && is_blank(s_[pos_])) ++pos_;
    if (pos_ < s_.size() && s_[pos_] == ',') ++pos_;
    return field;
  }

  std::string_view s_;
  size_t pos_ = 0;
};

// The count as a whole number from 1 up to the largest 32-bit count whose
// arrays (count + 1 elements) can still be indexed.
std::optional<int32_t> sample_count(std::optional<double> v) {
  if (!v || *v != std::floor(*v)) return std::nullopt;
  if (*v < 1 || *v >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::nullopt;
  return static_cast<int32_t>(*v);
}

}  // namespace

std::optional<data::TimeHistory> read_time_history_import(std::string_view bytes, const std::string& title,
                                                          const data::RoundingSettings& rounding) {
  FieldTokens fields(bytes);
  std::optional<int32_t> n = sample_count(fields.next_real());
  std::optional<double> dt = fields.next_real();
  if (!n || !dt) return std::nullopt;

  data::TimeHistory h;
  h.history_title = title;
  h.time_step = *dt;
  h.sample_time.clear();
  h.front_level.clear();
  h.back_level.clear();
  // The arrays grow as pairs arrive: a count the file does not back with
  // pairs never allocates for them.
  double t = 0;
  for (int32_t i = 0; i < *n; ++i) {
    std::optional<double> front = fields.next_real();
    std::optional<double> back = fields.next_real();
    if (!front || !back) return std::nullopt;
    h.sample_time.push_back(t);
    h.front_level.push_back(data::funMarume(rounding, *front, 0.001, 0));
    h.back_level.push_back(data::funMarume(rounding, *back, 0.001, 0));
    t += *dt;
  }
  h.sample_count = *n;
  // One element more than there are samples, as the document keeps them.
  h.sample_time.push_back(0);
  h.front_level.push_back(0);
  h.back_level.push_back(0);
  data::subTuWtlStat(h);
  return h;
}

}  // namespace qdx::trial
