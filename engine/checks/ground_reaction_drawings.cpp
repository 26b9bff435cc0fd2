// The writer of every ground-reaction diagram picks its layout by the
// outcome of the limit shoulder-width check.
#include "engine/checks/ground_reaction_drawings.h"

#include "engine/checks/case_scope.h"
#include "engine/checks/jib_boundary.h"
#include "engine/checks/jib_mound_bottom.h"
#include "engine/checks/jib_standard.h"
#include "engine/drawings/drawing_records.h"
#include "platform/text/c_text.h"
#include "shared/report_lines.h"

namespace qdx::engine {

using text::sj_format;
using text::text_printf;

// Layout choice: limit_case 2 or 3 gives the boundary layout and 1 gives the mound-bottom layout,
// both reading the ground section. Anything else, including a section index outside
// 0..kGroundSections−1, gets the standard layout, which needs no section. Every path writes the
// name line, "46 rows", the records and the end line, and returns 0.
int write_jib_pzk(const Run& run, std::FILE* bundle, int load_case, int side, int section, const BaseReaction& base,
                  const GroundLevels& levels, const MoundBottomReaction& mound, const LoadSpread& first,
                  const LoadSpread& second) {
  text_printf(bundle, "JIB%02d%c.PZK\n", load_case, 'A' + section);
  // The base level is taken at the last point whatever point the case used.
  const double yb = reference_y(run, last_point(run), side);
  const bool known_section = section >= 0 && section < kGroundSections;
  if (known_section && (levels.limit_case == 2 || levels.limit_case == 3)) {
    const JibBoundaryInputs in{side, yb, run.wave_crest_level, base, levels, first, run.design.ground[section]};
    JibPointTable t = set_jib_points_kyokai(in);
    // The row count is the drawing height in hundreds plus margin; example: height 2500 gives 25 +
    // 7 = 32.
    text_printf(bundle, "46 %d\n", t.height() / 100 + 7);
    draw_jib_kyokai(bundle, in, t);
    report::put_report_line(bundle, report::end_line());
    return 0;
  }
  if (known_section && levels.limit_case == 1) {
    const JibMoundBottomInputs in{side, yb, run.wave_crest_level, base, levels, mound, run.design.ground[section]};
    JibPointTable t = set_jib_points_teimen(in);
    // One more row when there is an excavation (DS2 > 0.0001).
    text_printf(bundle, "46 %d\n", t.height() / 100 + (levels.ds2 > 0.0001 ? 16 : 15));
    draw_jib_teimen(bundle, in, t);
    report::put_report_line(bundle, report::end_line());
    return 0;
  }
  const JibInputs in{side, yb, base, levels, first, second};
  JibPointTable t = set_jib_points(in);
  text_printf(bundle, "46 %d\n", t.height() / 100 + 5);
  draw_jib(bundle, in, t);
  report::put_report_line(bundle, report::end_line());
  return 0;
}

}  // namespace qdx::engine
