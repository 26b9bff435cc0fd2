// The printers of the input check list. Each appends the lines of its
// sections to the open text (the sections of "CHKLIST.TMP", each opened by
// its marker line) or, for the wall composition, to the open report, and
// reads only the run's input tables and the load-case activity flags.
#pragma once

#include <cstdio>

#include "engine/run/run.h"

namespace qdx::engine {

// Design conditions: eight sections.
void put_chk_sekkei(const Run& run, std::FILE* f);
// Waves and tsunami.
void put_chk_nami_kowan(const Run& run, std::FILE* f);
void put_chk_nami_gyoko(const Run& run, std::FILE* f);
void put_chk_tsunami(const Run& run, std::FILE* f);
// Limit-state waves, fatigue waves, limit-state other forces.
void put_chk_genkai_nami(const Run& run, std::FILE* f);
void put_chk_hirou_nami(const Run& run, std::FILE* f);
void put_chk_genkai_gairyoku(const Run& run, std::FILE* f);
// Ground sections (one section each) and check points (three sections, four
// with the points of the upper sloped part).
void put_chk_jiban(const Run& run, std::FILE* f);
void put_chk_kentoten(const Run& run, std::FILE* f);
// Other external forces, dimension-line points, input intensities.
void put_chk_gairyoku(const Run& run, std::FILE* f);
void put_chk_sunpou_ten(const Run& run, std::FILE* f);
void put_chk_kyodo(const Run& run, std::FILE* f);
void put_chk_kyodo_tsunami(const Run& run, std::FILE* f);

// The wall composition and the absorber shapes the blocks use, written into
// the report in the form-and-field style.
void put_chk_hekitai(const Run& run, std::FILE* f);

}  // namespace qdx::engine
