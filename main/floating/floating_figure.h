// The figure of the floating caisson for one state: its outline and mat,
// the chambers with their filling, G, M and C with their heights, the
// metacentric height, the horizontal positions of G and C, the draught, the
// mat thickness and the widths along the base. A drawing file of its own,
// referred to by one line of the report.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "main/datastore/blocks.h"
#include "main/floating/floating_control.h"
#include "main/floating/floating_state.h"
#include "main/floating/floating_totals.h"
#include "main/floating/solid_list.h"
#include "shared/report_file.h"

namespace qdx::floating {

struct FloatingFigure {
  std::string name;  // "M_FU" + slot (2 digits) + figure number + ".PZK", in the program folder
  report::ReportFile file;
};

// "M_FU" + slot + k + ".PZK".
std::string figure_name(int16_t slot, int16_t k);

// Writes the reference line into the document and returns the figure. An
// outline without width or height has no scale: then neither the line nor
// the figure is made.
std::optional<FloatingFigure> subMakeFuyuPZK(const data::CaissonBlockData& caisson, int16_t slot,
                                             report::ReportFile& document, const FloatingTotals& totals,
                                             const SolidList& displaced, const FloatingControl& control,
                                             const FloatingSummary& summary, const SolidList& mat, int16_t k);

}  // namespace qdx::floating
