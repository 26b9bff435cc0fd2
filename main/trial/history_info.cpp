/*
 * Formats the texts of the time-history window from a TimeHistory: the extremes panel, and the
 * push and pull lists of the largest differences, with fixed-width numbers from funStrNum. Sample
 * indices stored in the history are looked up through at, so an index outside the vectors shows a
 * time and levels of 0 instead of reading past the end.
 */
#include "main/trial/history_info.h"

#include <array>
#include <cstdint>
#include <vector>

#include "main/datastore/fixed_width_text.h"

namespace qdx::trial {
namespace {

constexpr const char* kCrLf = "\r\n";
constexpr int kListedPeaks = 10;

// Any index below 0 or past the end gives 0.0.
double at(const std::vector<double>& v, int32_t i) {
  return i >= 0 && static_cast<size_t>(i) < v.size() ? v[static_cast<size_t>(i)] : 0.0;
}

std::string level_line(const char* name, double level, double time) {
  return std::string(name) + data::funStrNum(level, 7, 3, 1, 0) + " (" + data::funStrNum(time, 5, 0, 0, 0) + ")";
}

std::string peak_list(const data::TimeHistory& h, const char* heading,
                      const std::array<double, data::kPeakEntries>& peaks,
                      const std::array<int32_t, data::kPeakEntries>& samples) {
  // Without samples the list is empty, heading included.
  if (h.sample_count <= 0) return {};
  std::string s = std::string(heading) + kCrLf + " 水位差   時刻    前面    背面 ";
  // Always ten rows, one per peak slot in order: the difference, then its sample's time and both
  // levels.
  for (int k = 0; k < kListedPeaks; ++k) {
    const int32_t i = samples[k];
    s += kCrLf;
    s += data::funStrNum(peaks[k], 7, 3, 0, 0) + data::funStrNum(at(h.sample_time, i), 7, 0, 0, 0) +
         data::funStrNum(at(h.front_level, i), 8, 3, 1, 0) + data::funStrNum(at(h.back_level, i), 8, 3, 1, 0);
  }
  return s;
}

}  // namespace

std::string extremes_panel(const data::TimeHistory& h) {
  if (h.sample_count <= 0) return {};
  const std::string blanks22(22, ' ');
  const std::vector<std::string> lines = {
      "前面" + blanks22,
      level_line(" 最高水位  ", h.front_max, at(h.sample_time, h.front_max_sample)),
      level_line(" 最低水位  ", h.front_min, at(h.sample_time, h.front_min_sample)),
      std::string(26, ' '),
      "背面" + blanks22,
      level_line(" 最高水位  ", h.back_max, at(h.sample_time, h.back_max_sample)),
      level_line(" 最低水位  ", h.back_min, at(h.sample_time, h.back_min_sample)),
  };
  std::string s;
  // Lines are joined by CR LF with none after the last, so the panel is exactly seven lines.
  for (size_t k = 0; k < lines.size(); ++k) s += (k ? kCrLf : "") + lines[k];
  return s;
}

std::string push_list(const data::TimeHistory& h) {
  return peak_list(h, "押し波時", h.push_peaks, h.push_peak_samples);
}

std::string pull_list(const data::TimeHistory& h) {
  return peak_list(h, "引き波時", h.pull_peaks, h.pull_peak_samples);
}

}  // namespace qdx::trial
