// The working records of one floating calculation, passed by reference: the
// drivers fill them, and the report and figure read them while the
// calculation runs. Nothing reads them once it has ended.
#pragma once

#include "main/floating/caisson_body.h"
#include "main/floating/floating_control.h"
#include "main/floating/solid_list.h"

namespace qdx::floating {

struct FloatingCalculation {
  SolidList BodyList;
  SolidList MatList;
  SolidList BallastList;
  SolidList Stabilizer1List;
  SolidList Stabilizer2List;
  SolidList LoadList;  // rewritten or cleared by subSetNiniKaju, never summed
  FloatingControl Control;
  ChamberCentres Centres;  // left by the body builder for the layers
};

// The start of every calculation: the body, stabilizer, ballast and mat
// lists emptied and the control reset. The load list is left to
// subSetNiniKaju, which always rewrites or clears it.
void start_calculation(FloatingCalculation& calculation);

}  // namespace qdx::floating
