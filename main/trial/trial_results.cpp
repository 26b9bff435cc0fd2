#include "main/trial/trial_results.h"

#include <memory>

#include "platform/fs/names.h"
#include "platform/text/fields.h"
#include "platform/text/number_text.h"

namespace qdx::trial {

namespace {

// A count read from the file, refused beyond what the tables hold.
int16_t checked_count(text::FieldReader& in, int limit) {
  long long n = in.integer();
  if (n < 0 || n > limit) throw text::ReadFailure("count out of range");
  return static_cast<int16_t>(n);
}

void read_tail(text::FieldReader& in, TrialEntry& e) {
  e.overflow = in.int16();
  e.formula = in.int16();
  e.ai = in.real();
  e.eta_f = in.real();
  e.eta_r = in.real();
  e.alpha_f = in.real();
  e.alpha_r = in.real();
}

void read_rank_list(text::FieldReader& in, int version, TrialRankList& list) {
  list.count = checked_count(in, kRankEntries);
  for (int i = 0; i < list.count; ++i) {
    TrialEntry& e = list.entries[static_cast<size_t>(i)];
    e.value = in.real();
    e.backfill_value = in.real();
    e.time = in.real();
    e.front_level = in.real();
    e.back_level = in.real();
    if (version >= 2) read_tail(in, e);
  }
}

// The engine's marks of a toe pressure without bound.
constexpr const char* kUnbounded = "∞";
constexpr const char* kUnboundedOut = "∞ OUT";

// p1: a number, or the mark of a step that no ground reaction carries. Its
// value stays 0; it never reads as a pressure of 0.
void read_toe_pressure(text::FieldReader& in, TrialEntry& e) {
  const size_t at = in.position();
  try {
    e.value = in.real();
    return;
  } catch (const text::ReadFailure&) {
    in.seek(at);
  }
  const std::string mark = in.text();
  if (mark != kUnbounded && mark != kUnboundedOut) throw text::ReadFailure("not a toe pressure: " + mark);
  e.value = 0;
  e.unbounded = true;
  e.toe_out = mark == kUnboundedOut;
}

void read_reaction_list(text::FieldReader& in, TrialRankList& list) {
  list.count = checked_count(in, kReactionEntries);
  for (int i = 0; i < list.count; ++i) {
    TrialEntry& e = list.entries[static_cast<size_t>(i)];
    read_toe_pressure(in, e);
    e.backfill_value = in.real();
    e.b = in.real();
    e.time = in.real();
    e.front_level = in.real();
    e.back_level = in.real();
    read_tail(in, e);
  }
}

int tag_version(const std::string& line) {
  if (line == "#0001") return 1;
  if (line == "#0002") return 2;
  if (line == "#0003") return 3;
  return 0;
}

void read_body(text::FieldReader& in, TrialResults& r) {
  std::string first = in.line();
  int version = tag_version(first);
  long long points = 0;
  if (version > 0) {
    for (int16_t& v : r.run_stamp) v = in.int16();
    points = in.integer();
  } else {
    points = text::leading_integer(first);
  }
  if (points < 0 || points > kTrialPoints) throw text::ReadFailure("point count out of range");
  r.point_count = static_cast<int16_t>(points);
  for (int side = 0; side < 2; ++side)
    for (int check = 0; check < 2; ++check)
      for (int p = 0; p < r.point_count; ++p) read_rank_list(in, version, r.list(side, p, check));
  if (version == 3)
    for (TrialRankList& list : r.reactions) read_reaction_list(in, list);
  r.version = static_cast<int16_t>(version);
}

}  // namespace

std::string unbounded_toe_pressure(const TrialEntry& e) {
  if (!e.unbounded) return {};
  return e.toe_out ? kUnboundedOut : kUnbounded;
}

std::string trial_file_path(const std::string& run_base, const char* suffix) { return run_base + suffix; }

TrialReadStatus subReadTuRes(const std::string& path, TrialResults& results) {
  results = TrialResults{};
  if (!fs::is_file(path)) return TrialReadStatus::Missing;
  text::FieldReader in;
  if (!in.open(path)) return TrialReadStatus::Bad;
  auto read = std::make_unique<TrialResults>();
  try {
    read_body(in, *read);
  } catch (const text::ReadFailure&) {
    return TrialReadStatus::Bad;
  }
  results = *read;
  return TrialReadStatus::Read;
}

}  // namespace qdx::trial
