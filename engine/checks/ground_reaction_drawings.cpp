// For now each drawing is its frame only (name, height line, end mark), so
// that the report and its bundle stay in step; the records come with the
// diagram layouts.
#include "engine/checks/ground_reaction_drawings.h"

#include "platform/text/c_text.h"
#include "shared/report_lines.h"

namespace qdx::engine {

using text::text_printf;

int write_jib_pzk(std::FILE* bundle, int load_case, int /*side*/, int section, const BaseReaction& /*base*/,
                  const GroundLevels& /*levels*/, const MoundBottomReaction& /*mound*/,
                  const LoadSpread& /*first*/, const LoadSpread& /*second*/) {
  text_printf(bundle, "JIB%02d%c.PZK\n46 5\n", load_case, 'A' + section);
  report::put_report_line(bundle, report::end_line());
  return 0;
}

int write_jibf_pzk(std::FILE* report, const GroundSection& /*ground*/, int load_case, int section,
                   std::FILE* bundle) {
  text_printf(bundle, "JIBF%02d%c.PZK\n46 20\n", load_case, 'A' + section);
  report::put_report_line(bundle, report::end_line());
  text_printf(report, "$0                  JIBF%02d%c.PZK\n", load_case, 'A' + section);
  return 0;
}

}  // namespace qdx::engine
