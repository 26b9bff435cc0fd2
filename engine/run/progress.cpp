#include <string>

#include "engine/run/messages.h"
#include "engine/run/run_control.h"
#include "platform/text/c_text.h"
#include "platform/text/cp932.h"

namespace qdx::engine {
namespace {

void header_lines(const Run& run) {
  const DesignConditions& dc = run.design;
  show_progress(text::from_cp932(text::sj_format("処理FILE [%-8s]", dc.data_file_name.c_str())));
  show_progress(text::from_cp932(text::sj_format("業務名称 [%-64s]", dc.project_name.c_str())));
}

}  // namespace

void disp_progress(const Run& run, int stage) {
  static const char* const kStages[9] = {
      "", "波圧・揚圧力の算定        ", "壁体重量の算定            ", "浮力の算定                ",
      "動水圧の算定              ", "他外力の算定              ", "安定検討                  ",
      "支持力の検討              ", "帳票作成                  "};
  if (stage == 0) {
    header_lines(run);
    return;
  }
  if (stage < 0 || stage > 8) return;
  show_progress(kStages[stage]);
}

void disp_trial_progress(const Run& run, double t_from, double t_to, double t_now, double front_level,
                         double rear_level, int show_now) {
  header_lines(run);
  show_progress(text::from_cp932(text::sj_format("水位トライアル  計算範囲 [%1.2f]～[%1.2f]", t_from, t_to)));
  if (show_now != 1) return;
  show_progress(text::from_cp932(text::sj_format(
      "  計算時刻 [%7.2f]   前面水位 [%+7.3f]   背面水位 [%+7.3f]    ", t_now, front_level, rear_level)));
}

}  // namespace qdx::engine
