// The bearing report "%02dSHIJI.PDT" with its bundle "%02dSHIJI.PZA": case
// by case (wave, then seismic, then tsunami) the reaction under the wall
// base against the allowable toe pressure and, per ground section, its
// spread through the mound and the allowable bearing capacity with the
// judgement "OK" or "OUT".
#pragma once

#include <cstdio>

#include "engine/checks/stability_report.h"

namespace qdx::engine {

constexpr int kShijiReportEntry = 18;

int write_shiji_pdt(const Run& run, const CheckReportInputs& in);

// The case heading and the wall-base part.
int put_shiji_case(std::FILE* f, const Run& run, const CheckReportInputs& in, int slot, int situation, int side,
                   const BaseReaction& base, int first_case);
// The ground-section part of one case.
int put_shiji_jiban(std::FILE* f, std::FILE* bundle, const Run& run, const CheckResults& checks, int slot,
                    int situation, int side, int first_ground);
// The forms of the formulas the document's sections use, once per report.
int put_shiji_siki(std::FILE* f, const Run& run);

}  // namespace qdx::engine
