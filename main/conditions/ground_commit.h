// The commit of the ground screen's working copy: the types the labels
// show become codes, the typed sections move to the front in their order,
// and the count never exceeds the typed sections. No widgets.
#pragma once

#include <array>
#include <string>

#include "main/datastore/ground.h"

namespace qdx::conditions {

// "未設定" and the captions of the five ground types, by type code.
inline constexpr const char* kGroundTypeCaptions[6] = {"未設定",     "砂質土地盤", "砂質土地盤＋粘性土地盤",
                                                       "粘性土地盤", "砂質土地盤＋ＳＣＰ改良地盤", "ＳＣＰ改良地盤"};

// The type code of a label text (blanks around it ignored): 0 to 5, or -1
// for any other text.
int ground_type_code(const std::string& label);

// Commits the working copy with the count chosen and the type label of each
// section A..E: the codes are taken from the labels (another text keeps the
// code copied), typed sections are moved whole to slots 0..n-1, the types of
// slots n..4 become 0 (the rest of those records stays) and the count is
// lowered to n when above it.
void commit_ground_sections(data::GroundData& ground, int count, const std::array<std::string, 5>& labels);

}  // namespace qdx::conditions
