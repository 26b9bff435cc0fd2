/*
 * Shows a message and ends the run with end_calc(-1) when the clay practical formula leaves its
 * range or a ground section's divisor lies within 0.0001 of zero; otherwise require_nonzero
 * returns.
 */
#include "engine/checks/bearing_failure.h"

#include <cmath>
#include <string>

#include "engine/run/end_calc.h"
#include "engine/run/messages.h"

namespace qdx::engine {

void stop_clay_out_of_range() {
  show_message("粘性土許容支持力", "実用式の範囲外のため処理を中止します");
  end_calc(-1);
}

void stop_bearing_not_computable(int section, const char* zero_quantity) {
  // Section 0 is named A, 1 is B.
  const std::string name(1, static_cast<char>('A' + section));
  show_message("error", "支持力を計算できません。\n地盤断面" + name + " : " + zero_quantity +
                            " が 0 です。処理を中止します。");
  end_calc(-1);
}

void require_nonzero(double divisor, int section, const char* quantity) {
  if (std::fabs(divisor) < 0.0001) stop_bearing_not_computable(section, quantity);
}

}  // namespace qdx::engine
