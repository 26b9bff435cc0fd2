// The sections of the uplift report: the intensity of a case by its
// standard or tsunami formula with the line counts of its block, and the
// forces and moments per check point. write_youatsu_pdt decides which a case
// gets.
#pragma once

#include <cstdio>

#include "engine/checks/check_tables.h"
#include "engine/pressure/pressure_table.h"
#include "engine/run/run.h"

namespace qdx::engine {

// The check points of a case whose uplift is d·w (depth times unit weight).
bool has_dw_points(const Run& run, const UpliftRecords& uplift);
int dw_point_count(const Run& run, const UpliftRecords& uplift);

int put_tsunami_uplift_intensity(const Run& run, int side, const TsunamiSetup& setup, const UpliftRecords& uplift,
                                 std::FILE* f);
int put_kowan_uplift_intensity(const Run& run, int slot, int side, const WaveSetup& setup,
                               const UpliftRecords& uplift, std::FILE* f);
int put_gyoko_uplift_intensity(const Run& run, int slot, int side, const WaveSetup& setup,
                               const UpliftRecords& uplift, std::FILE* f);

int count_tsunami_uplift_rows(const Run& run, int side, const TsunamiSetup& setup, const UpliftRecords& uplift);
int count_kowan_uplift_rows(const Run& run, int side, const WaveSetup& setup, const UpliftRecords& uplift);
int count_gyoko_uplift_rows(const Run& run, int side, const WaveSetup& setup, const UpliftRecords& uplift);

int put_uplift_moment_table(const Run& run, int side, const UpliftRecords& uplift, std::FILE* f);
// Design values of LoadCase c (partial-factor method only).
int put_uplift_design_table(const Run& run, const CheckResults& checks, std::FILE* f, int c, int slot,
                            int situation, int side);

}  // namespace qdx::engine
