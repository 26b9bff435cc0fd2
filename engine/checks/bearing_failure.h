// The ways the bearing calculation of a ground section ends the run: the
// clay practical formula used outside its range, and a divisor of zero that
// leaves the section's capacity without a finite value.
#pragma once

namespace qdx::engine {

// "実用式の範囲外のため処理を中止します", then the end of the run with -1.
[[noreturn]] void stop_clay_out_of_range();

// "支持力を計算できません。" naming the ground section (A, B, ...) and the
// quantity that is zero, then the end of the run with -1.
[[noreturn]] void stop_bearing_not_computable(int section, const char* zero_quantity);

// Ends the run when `divisor` lies within 0.0001 of zero.
void require_nonzero(double divisor, int section, const char* quantity);

}  // namespace qdx::engine
