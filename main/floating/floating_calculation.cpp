#include "main/floating/floating_calculation.h"

namespace qdx::floating {

void start_calculation(FloatingCalculation& c) {
  subClearBuzai(c.BodyList);
  subClearBuzai(c.Stabilizer1List);
  subClearBuzai(c.Stabilizer2List);
  subClearBuzai(c.BallastList);
  subClearBuzai(c.MatList);
  subInitFuyuCtl(c.Control);
  c.Centres = ChamberCentres{};
}

}  // namespace qdx::floating
