#include "engine/checks/dmx_file.h"

#include <cmath>
#include <cstdio>

#include "engine/checks/case_scope.h"
#include "engine/checks/check_numbers.h"
#include "engine/input/data_path.h"
#include "engine/run/end_calc.h"
#include "engine/run/messages.h"
#include "platform/text/c_text.h"

namespace qdx::engine {
namespace {

using text::text_printf;

// The first number of a force line.
constexpr int kHorizontalWave = 1;
constexpr int kUplift = 2;
constexpr int kDynamicWater = 3;
constexpr int kVerticalWave = 4;

// |F| and the lever arm M / F; a force below 0.0001 has no arm.
void force_line(std::FILE* f, int kind, const CaseKey& key, double force, double moment) {
  const double arm = std::fabs(force) < 0.0001 ? 0.0 : moment / force;
  text_printf(f, "%d,%d,%d,%1.4f,%1.4f\n", kind, key.slot, key.pattern, std::fabs(force), arm);
}

void force_lines(std::FILE* f, const Run& run, const CheckResults& results, int base) {
  for (int c = 0; c < kLoadCases; ++c) {
    const CaseKey key = case_key(c);
    if (key.situation == kTsunamiSituation || !case_studied(run, c)) continue;
    const ForceTotals& t = results.cases[c].totals[base];
    if (key.situation == 0) {
      force_line(f, kHorizontalWave, key, t.ph[0], t.ph_moment[0]);
      force_line(f, kVerticalWave, key, t.pv[0], t.pv_moment[0]);
      force_line(f, kUplift, key, t.uplift[0], t.uplift_moment[0]);
    } else {
      force_line(f, kDynamicWater, key, t.dynamic[0], t.dynamic_moment[0]);
    }
  }
}

// γa' of the foundation: the first ground section's, 0 without one.
double foundation_gamma_sub(const Run& run) {
  return section_count(run) > 0 ? run.design.ground[0].gamma_a_sub : 0.0;
}

// One line per wave and earthquake case, studied or not. Without a check
// point in use there is no wall base, and every line is zeros.
void base_lines(std::FILE* f, const Run& run, const CheckResults& results, int base) {
  for (int c = 0; c < kLoadCases; ++c) {
    const CaseKey key = case_key(c);
    if (key.situation == kTsunamiSituation) continue;
    if (base < 0 || !case_studied(run, c)) {
      text_printf(f, "0.0000,0.0000,0.0000,0.0000,0.0000,0.0000\n");
      continue;
    }
    const BaseReaction& r = results.bearing[c].base;
    text_printf(f, "%1.4f,%1.4f,%1.4f,%1.4f,%1.4f,%1.4f\n", reference_x(run, base, key.side),
                reference_y(run, base, key.side), r.b, r.theta_deg, r.p1, foundation_gamma_sub(run));
  }
}

}  // namespace

void write_dmx_file(const Run& run, const CheckResults& results) {
  const DataPath path = read_data_path(run, "データパスファイル[DT_PATH]がオープンできません。");
  const std::string name = path.base + ".DMX";
  text::CFile out = text::CFile::output(std::fopen(name.c_str(), "wb"), name);
  if (!out) {
    show_message("error", "Sorbeth用ファイル[" + name + "]がオープンできません。");
    end_calc(-1);
  }
  std::FILE* f = out.get();
  const int base = point_count(run) - 1;
  text_printf(f, "#1\n");
  if (base >= 0) force_lines(f, run, results, base);
  base_lines(f, run, results, base);
}

}  // namespace qdx::engine
