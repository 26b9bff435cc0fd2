/*
 * Builds the one stop message of the backfill stage from readable case and point names, and judges
 * the stage's factors. case_name splits a load case index into a tide slot and a load pattern
 * name. point_name labels a point by letter or by prefix and number. judge_backfill and
 * backfill_factor share the 0.0001 tolerance.
 */
#include "engine/checks/backfill_failure.h"

#include <cmath>
#include <string>

#include "engine/checks/check_tables.h"
#include "engine/run/end_calc.h"
#include "engine/run/messages.h"
#include "platform/text/cp932.h"

namespace qdx::engine {
namespace {

constexpr double kJudgeTolerance = 0.0001;

// The one message of the stage: %1 the case, %2 the check point.
constexpr const char* kNotComputableHead = "裏込抵抗の計算ができません。\n";
constexpr const char* kNotComputableTail = "\n裏込めの形状と土質定数を確認して下さい。";

const char* const kPatternNames[kLoadPatterns] = {"波の山", "波の谷", "港外側", "港内側", "押し波", "引き波"};

std::string case_name(const Run& run, int load_case) {
  const int slot = load_case / kLoadPatterns;
  std::string tide = text::from_cp932(run.design.tide_name[slot]);
  // An empty tide name falls back to a numbered name counted from 1.
  if (tide.empty()) tide = "水位" + std::to_string(slot + 1);
  return tide + "、" + kPatternNames[load_case % kLoadPatterns];
}

std::string point_name(const Run& run, int point) {
  // With style 0, points are lettered from 'a', so point 2 is "c"; otherwise they take the run's
  // prefix and a number counted from 1.
  if (run.design.point_label_style == 0) return std::string(1, static_cast<char>('a' + point)) + "点";
  return text::from_cp932(run.point_label_prefix) + std::to_string(point + 1);
}

}  // namespace

void stop_backfill_not_computable(const Run& run, int load_case, int point, const std::string& quantity) {
  // The quantity adds its line only when given.
  const std::string what = quantity.empty() ? "" : "\n(" + quantity + " が有限の数値になりません)";
  show_message("error", kNotComputableHead + case_name(run, load_case) + " " + point_name(run, point) + what +
                            kNotComputableTail);
  end_calc(-1);
}

int judge_backfill(double value, double required) {
  // A value within 0.0001 below the requirement still passes.
  return (std::fabs(value - required) < kJudgeTolerance || value > required) ? kJudgeOk : kJudgeNg;
}

void backfill_factor(const Run& run, double resist, double divisor, double required, double& factor, int& judgement) {
  // A vanishing divisor gives factor 0, judged as not computed rather than failed.
  if (std::fabs(divisor) < kBackfillDivisor) {
    factor = 0;
    judgement = kJudgeNotComputed;
    return;
  }
  // The judgement uses the rounded factor, so it matches the value that is printed.
  factor = run.marume(resist / divisor, 0.001, 1);
  judgement = judge_backfill(factor, required);
}

}  // namespace qdx::engine
