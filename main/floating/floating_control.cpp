#include "main/floating/floating_control.h"

namespace qdx::floating {

void subInitFuyuCtl(FloatingControl& control) { control = FloatingControl{}; }

}  // namespace qdx::floating
