#include "main/section/section_hooks.h"

namespace qdx::section {

SectionHooks& section_hooks() {
  static SectionHooks hooks;
  return hooks;
}

}  // namespace qdx::section
