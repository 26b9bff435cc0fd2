// What the ground tests share: the caption of a section whose ground is not
// chosen yet.
#pragma once

namespace qdx::conditions {

inline constexpr const char* kUnset = "未設定";

}  // namespace qdx::conditions
