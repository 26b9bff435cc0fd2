#include "engine/run/run_control.h"
#include "engine/run/stages.h"

namespace qdx::engine {

void reset_all(Run& run) {
  clear_haatsu_results(run);
  clear_weight_results(run);
  clear_dousui_results(run);
  clear_gairyoku_results(run);
  reset_antei(run);
  reset_shiji(run);
  reset_uragome(run);
  reset_nakazume(run);
}

}  // namespace qdx::engine
