// The messages of the floating calculations.
#pragma once

namespace qdx::floating {

// The search, or the bounded stabilizer trials, found no stable filling.
inline constexpr const char* kNoAutomaticFilling = "自動計算できませんでした。手動で計算して下さい。";
// The given thicknesses do not make the caisson float level and stable.
inline constexpr const char* kGivenFillingFails = "指定層厚で計算できませんでした。設定を見直して下さい。";
// No water would be displaced, so the metacentric height has no meaning.
inline constexpr const char* kNoDisplacedVolume =
    "ケーソンの幅・長さまたは水の単位体積重量が0のため、浮遊時の計算ができません。";
// More distinct chamber sizes than one layer list can hold.
inline constexpr const char* kTooManyChamberSizes =
    "室の幅・長さの種類が多すぎるため、安定材の計算ができません。";

}  // namespace qdx::floating
