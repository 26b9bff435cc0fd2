#include "main/conditions/ground_commit.h"

#include "main/conditions/collect_rules.h"

namespace qdx::conditions {

int ground_type_code(const std::string& label) {
  std::string t = trim_spaces(label);
  for (int code = 0; code < 6; ++code)
    if (t == kGroundTypeCaptions[code]) return code;
  return -1;
}

void commit_ground_sections(data::GroundData& ground, int count, const std::array<std::string, 5>& labels) {
  data::GroundSections& s = ground.sections;
  s = ground.ground_edit_copy;
  ground.ground_section_count = static_cast<int16_t>(count);
  for (size_t k = 0; k < s.size(); ++k) {
    int code = ground_type_code(labels[k]);
    if (code >= 0) s[k].ground_type = static_cast<int16_t>(code);
  }
  size_t typed = 0;
  for (size_t k = 0; k < s.size(); ++k) {
    if (s[k].ground_type == 0) continue;
    if (k != typed) s[typed] = s[k];
    ++typed;
  }
  for (size_t k = typed; k < s.size(); ++k) s[k].ground_type = 0;
  if (ground.ground_section_count > static_cast<int16_t>(typed)) ground.ground_section_count = static_cast<int16_t>(typed);
}

}  // namespace qdx::conditions
