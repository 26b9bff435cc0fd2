#include "engine/pressure/pressure_fault.h"

#include <cstdio>
#include <string>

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
    case PressureFaultKind::GroundDepthNotPositive:
      return "水深 hb が 0 以下のため波圧を計算できません。\n潮位と hb の位置の海底面の高さを確認してください。";
    case PressureFaultKind::TooManySegments:
      return "波圧分布の区間数が上限を超えたため計算できません。";
    case PressureFaultKind::NotFinite:
      return "波圧の計算値が有限の数値になりません。\n入力値を確認してください。";
  }
  return "波圧を計算できません。";
}

PressureFault::PressureFault(PressureFaultKind kind)
    : std::runtime_error(pressure_fault_message(kind)), kind_(kind) {}

namespace {
std::string with_value(PressureFaultKind kind, double value) {
  char number[64];
  std::snprintf(number, sizeof number, "%.3f", value);
  return std::string(pressure_fault_message(kind)) + "\n(値 " + number + ")";
}
}  // namespace

PressureFault::PressureFault(PressureFaultKind kind, double value)
    : std::runtime_error(with_value(kind, value)), kind_(kind) {}

PressureFault::PressureFault(PressureFaultKind kind, const std::string& quantity)
    : std::runtime_error(std::string(pressure_fault_message(kind)) + "\n(" + quantity + ")"), kind_(kind) {}

}  // namespace qdx::engine
