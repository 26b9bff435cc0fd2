// The check-list sections of the waves, the tsunami, the limit states, the
// other forces, the dimension-line points and the input intensities are not
// written yet: these printers add nothing, so that the list has no section
// of them.
#include "engine/run/check_list_sections.h"

namespace qdx::engine {

void put_chk_gairyoku(const Run& /*run*/, std::FILE* /*f*/) {}
void put_chk_sunpou_ten(const Run& /*run*/, std::FILE* /*f*/) {}
void put_chk_kyodo(const Run& /*run*/, std::FILE* /*f*/) {}
void put_chk_kyodo_tsunami(const Run& /*run*/, std::FILE* /*f*/) {}

}  // namespace qdx::engine
