// One sheet of the result list's figure form: the drawing of one case, laid
// out with line and text records on a fixed grid (text size 75, eleven
// columns), from the conditions above the table down to the bearing of the
// ground sections.
#pragma once

#include <cstdio>
#include <string>

#include "engine/result_lists/result_list_values.h"
#include "engine/run/run.h"

namespace qdx::engine {

// "KEKKA%d%d.PZK": the LoadCase and the method.
std::string kekka_drawing_name(int load_case, int method);

// The drawing of `load_case`: its name line, "46  65", the records, "$E".
void draw_kekka_sheet(std::FILE* f, const Run& run, const ResultListInputs& in, int load_case, int method);

}  // namespace qdx::engine
