#include "engine/pressure/pressure_fault.h"

namespace qdx::engine {

const char* pressure_fault_message(PressureFaultKind kind) {
  switch (kind) {
    case PressureFaultKind::ZeroWaveLength:
      return "波長が 0 のため波圧を計算できません。\n周期・水深または波長の入力を確認してください。";
    case PressureFaultKind::ZeroDepth:
      return "水深 h が 0 のため波圧を計算できません。\n潮位と海底面の高さを確認してください。";
    case PressureFaultKind::ZeroSubmergedDepth:
      return "直立部下端の水深 h' が 0 のため谷本・小島式の揚圧力作用幅を計算できません。";
    case PressureFaultKind::ZeroTsunamiAmplitude:
      return "入射津波の振幅 aI が 0 のため谷本式の津波波力を計算できません。";
    case PressureFaultKind::TooManySegments:
      return "波圧分布の区間数が上限を超えたため計算できません。";
  }
  return "波圧を計算できません。";
}

PressureFault::PressureFault(PressureFaultKind kind)
    : std::runtime_error(pressure_fault_message(kind)), kind_(kind) {}

}  // namespace qdx::engine
