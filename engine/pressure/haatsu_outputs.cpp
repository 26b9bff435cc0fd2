/*
 * Calls the five wave-pressure writers in a fixed order, with the diagram bundle last.
 */
#include "engine/pressure/haatsu_outputs.h"

namespace qdx::engine {

void write_haatsu_outputs(const Run& run, const PressureResults& pressure, const CheckResults& checks) {
  write_haatsu_pdt(run, pressure, checks);
  write_haatsu_csv(run, pressure, checks);
  write_youatsu_pdt(run, pressure, checks);
  write_youatsu_csv(run, pressure, checks);
  write_haatsu_pza(run, pressure);
}

}  // namespace qdx::engine
