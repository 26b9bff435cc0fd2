// The inputs of one floating calculation, in the order of the ".KFD" side
// file, with the values the window shows when it has no such file.
#pragma once

#include <cstdint>
#include <string>

namespace qdx::floating {

struct FloatingInput {
  double BallastThickness = 0;  // exactly 0: not given, searched
  double BallastUnitWeight = 22.6;
  std::string BallastName = "コンクリート";
  double Stabilizer1Thickness = 0;  // exactly 0: not given, searched
  double Stabilizer1UnitWeight = 18.0;
  std::string Stabilizer1Name = "砂";
  double Tolerance = 0.005;  // allowed distance between Gx and Cx
  double Pitch = 0.01;       // step of the searches
  double MatThickness = 0;
  double MatUnitWeight = 0;
  int16_t MatOption = 0;  // 1: the mat under the footing counts in draught and buoyancy
  double Stabilizer2Thickness = 0;
  double Stabilizer2UnitWeight = 22.6;
  std::string Stabilizer2Name = "押さえｺﾝｸﾘｰﾄ";
  double FreeboardAllowance = 1.0;
  double InstallationAllowance = 1.0;
  double MoundDepth = 0;
  std::string LoadName;
  double LoadWeight = 0;
  double LoadX = 0;
  double LoadY = 0;
};

}  // namespace qdx::floating
