// The sections of the wave-pressure report: each appends its lines to the
// open report. Which section a case gets is decided by write_haatsu_pdt.
#pragma once

#include <cstdio>

#include "engine/checks/check_tables.h"
#include "engine/pressure/pressure_table.h"
#include "engine/run/run.h"

namespace qdx::engine {

// Fishing-port wave types whose explanation form has been written, one bit
// per type (type n is bit 2ⁿ); crest and trough cases keep separate sets.
using ShownTypes = int;

// Wave length and design wave height of slot i.
void put_hachou_hakou(std::FILE* f, const Run& run, int i, const PressureTable& table);

// Intensities by the harbour standard; a crest case with the impulsive
// pressure also writes its chart "B_SH%02d.PZK".
void put_kyodo_kowan(std::FILE* f, const Run& run, int i, int k, const PressureTable& table);

// Intensities by the fishing-port standard, crest and trough side.
void put_kyodo_gyoko_yama(std::FILE* f, const Run& run, int i, const PressureTable& table, ShownTypes& shown);
void put_kyodo_gyoko_tani(std::FILE* f, const Run& run, const PressureTable& table, ShownTypes& shown);

// Intensities of a tsunami case by its formula.
void put_kyodo_tsunami(std::FILE* f, const Run& run, const TsunamiSetup& setup);

// Resultants and moments per check point.
void put_gouryoku_kentoten(std::FILE* f, const Run& run, int k, const PointResultants& points);
// The same for the wave-crest case with an upper sloped part.
void put_gouryoku_shamen(std::FILE* f, const Run& run, int k, const PressureTable& table, double upper_slope_angle);
// Design values of the wave force of LoadCase c (partial-factor method).
void put_gouryoku_sekkei(std::FILE* f, const Run& run, const CheckResults& checks, int c, int i, int s, int k,
                         int vertical);

}  // namespace qdx::engine
