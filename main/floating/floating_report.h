// The floating-stability report: the body of each computed state (the
// weight tables of the components, the totals, the draught, freeboard and
// installation checks, the displaced volume, the moment balance of the
// search, the waterplane and the metacentric height) and, last, its figure.
#pragma once

#include <cstdint>
#include <vector>

#include "main/datastore/design_data.h"
#include "main/floating/floating_figure.h"
#include "main/floating/floating_input.h"
#include "main/floating/report_bodies.h"
#include "shared/report_file.h"

namespace qdx::floating {

// The weight-and-centre table of one list; kind 0 caisson body, 1 ballast,
// 2 stabilizer 1, 3 displaced volume, 4 stabilizer 2. An empty list writes
// nothing. The mat list decides the note under the displaced volume.
void subFuyuJuryoTbl(report::ReportFile& doc, const SolidList& list, int kind, const FloatingControl& control,
                     const FloatingInput& names, const SolidList& mat);
// The table of the friction-increasing mat: every part with its names.
void subMatJuryoTbl(report::ReportFile& doc, const SolidList& mat);
// The total weight and centre of the six components.
void subFuyuZentaiTbl(report::ReportFile& doc, const FloatingTotals& totals);

// Writes the bodies into an open report document (whose head lines the
// window wrote) and keeps the figure of each body for the window to save.
class FloatingReport : public FloatingReportBodies {
 public:
  FloatingReport(const data::DesignData& data, report::ReportFile& document) : data_(data), doc_(document) {}

  void subFuyuPDT(int16_t block, const FloatingCalculation& calculation, const FloatingTotals& totals,
                  const SolidList& displaced, const FloatingSummary& summary, const FloatingInput& input,
                  int16_t flag) override;
  void subFuyuPDT2(int16_t block, const FloatingCalculation& calculation, const FloatingTotals& totals,
                   const SolidList& displaced, const FloatingSummary& summary, const FloatingInput& input) override;

  // The figures of the bodies written, in order.
  const std::vector<FloatingFigure>& figures() const { return figures_; }

 private:
  enum class Body { Before, After, Searched };
  void write_body(Body body, int16_t block, const FloatingCalculation& calculation, const FloatingTotals& totals,
                  const SolidList& displaced, const FloatingSummary& summary, const FloatingInput& input);

  const data::DesignData& data_;
  report::ReportFile& doc_;
  std::vector<FloatingFigure> figures_;
};

}  // namespace qdx::floating
