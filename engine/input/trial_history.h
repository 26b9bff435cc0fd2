// "QBTTSU.CAL", the exchange copy of the tsunami time history: a title line,
// the sample count, then one line "time,front level,rear level" per sample.
// The trial reads it one sample at a time and stops reading at the first
// sample beyond its end time.
#pragma once

#include "engine/input/line_reader.h"
#include "engine/run/run.h"
#include "platform/text/c_text.h"

namespace qdx::engine {

struct TrialSample {
  double time = 0, front_level = 0, rear_level = 0;
};

class TrialHistory {
 public:
  // Opens the file and reads its count. A missing file, a count line that
  // is missing or not a number, or a negative count shows its message and
  // ends the run with -1.
  explicit TrialHistory(const Run& run);

  int count() const { return count_; }
  // The next sample. A missing line, or one that does not hold three
  // numbers, shows a message naming its line and ends the run with -1:
  // never the previous sample again.
  TrialSample next();
  void close() { file_.close(); }

 private:
  text::CFile file_;
  LineReader in_;
  int count_ = 0;
  int line_ = 2;  // the last line read
};

}  // namespace qdx::engine
