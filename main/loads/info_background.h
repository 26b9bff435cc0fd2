// The pale yellow behind the notes and message boxes of the force and
// intensity editors.
#pragma once

#include "platform/ui/basics.h"

namespace qdx::loads {

constexpr ui::Color kInfoBackground = ui::rgb(255, 255, 225);

}  // namespace qdx::loads
