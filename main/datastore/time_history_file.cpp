/*
 * Writes and reads the time-history file: a bare title line, the sample count, then one row of
 * time, front level and back level per sample. The reader refuses bad counts and fills all five
 * arrays row by row, so they stay equal in length. After a full read or a failed row, it pads each
 * array with one zero so it holds count + 1 elements.
 */
#include "main/datastore/time_history_file.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <vector>

#include "main/datastore/record_io.h"

namespace qdx::data {
namespace {

// The arrays grow as rows arrive, so a count that promises more rows than
// the file holds never allocates for them; this only sizes the first step.
constexpr int32_t kInitialReserve = 1 << 16;

std::array<std::vector<double>*, 5> arrays(TimeHistory& h) {
  return {&h.sample_time, &h.front_level, &h.back_level, &h.front_minus_back, &h.back_minus_front};
}

// The arrays hold one element more than there are samples.
void add_unfilled_entry(TimeHistory& h) {
  // Every array holds exactly count elements here, so this appends one 0.
  for (std::vector<double>* a : arrays(h)) a->resize(static_cast<size_t>(h.sample_count) + 1, 0.0);
}

}  // namespace

void write_time_history_file(text::FieldWriter& w, const DesignData& data) {
  const TimeHistory& h = data.time_history;
  w.bare_line(h.history_title);
  w.integer(h.sample_count).end_line();
  const auto held = static_cast<int32_t>(std::min({h.sample_time.size(), h.front_level.size(), h.back_level.size()}));
  // A count that is negative or beyond the shortest array throws TableOverflow.
  if (h.sample_count < 0 || h.sample_count > held) throw TableOverflow("sample count beyond the samples held");
  for (int32_t i = 0; i < h.sample_count; ++i)
    w.real(h.sample_time[i]).real(h.front_level[i]).real(h.back_level[i]).end_line();
}

void read_time_history_file(text::FieldReader& r, DesignData& data, int version) {
  // An older version leaves the history untouched.
  if (version < kFirstVersionWithTimeHistory) return;
  TimeHistory& h = data.time_history;
  h.history_title = r.line();
  const int32_t promised = r.int32();
  if (promised < 0 || promised == std::numeric_limits<int32_t>::max())
    throw text::ReadFailure("sample count " + std::to_string(promised));
  h.sample_count = 0;
  for (std::vector<double>* a : arrays(h)) {
    a->clear();
    // The reserve is capped: promised 40000 reserves 40001, and promised 3 reserves 4.
    a->reserve(static_cast<size_t>(std::min(promised, kInitialReserve)) + 1);
  }
  try {
    for (int32_t i = 0; i < promised; ++i) {
      // All three numbers are read before any push, so a failing row adds nothing and the arrays
      // stay equal in length.
      double t = r.real(), front = r.real(), back = r.real();
      h.sample_time.push_back(t);
      h.front_level.push_back(front);
      h.back_level.push_back(back);
      h.front_minus_back.push_back(front - back);
      h.back_minus_front.push_back(back - front);
      h.sample_count = i + 1;
    }
  } catch (const text::ReadFailure&) {
    add_unfilled_entry(h);
    throw;
  }
  add_unfilled_entry(h);
}

}  // namespace qdx::data
