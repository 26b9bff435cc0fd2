// A document holding one caisson, and a report that keeps every body the
// drivers write with the state each one sees, for the tests of the
// floating calculations.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "main/datastore/design_data.h"
#include "main/datastore/tests/recording_sink.h"
#include "main/floating/report_bodies.h"

namespace qdx::floating::testing {

constexpr int16_t kSlot = 3;

inline std::unique_ptr<data::DesignData> document_with(const data::CaissonBlockData& caisson) {
  auto d = std::make_unique<data::DesignData>();
  d->blocks.block_table[kSlot].block_type = 2;
  d->blocks.block_table[kSlot].caisson = caisson;
  d->conditions.water_unit_weight = 10.1;
  return d;
}

struct ReportCall {
  std::string writer;
  int16_t block = -1;
  int16_t flag = -1;  // subFuyuPDT only
  FloatingCalculation calculation;
  FloatingTotals totals;
  SolidList displaced;
  FloatingSummary summary;
  std::string stabilizer1_name;
  size_t messages_before = 0;  // messages shown before this body was written
};

class RecordingReport : public FloatingReportBodies {
 public:
  explicit RecordingReport(const data::testing::RecordingSink& sink) : sink_(sink) {}

  void subFuyuPDT(int16_t block, const FloatingCalculation& calculation, const FloatingTotals& totals,
                  const SolidList& displaced, const FloatingSummary& summary, const FloatingInput& input,
                  int16_t flag) override {
    calls.push_back({"subFuyuPDT", block, flag, calculation, totals, displaced, summary, input.Stabilizer1Name,
                     sink_.messages.size()});
  }
  void subFuyuPDT2(int16_t block, const FloatingCalculation& calculation, const FloatingTotals& totals,
                   const SolidList& displaced, const FloatingSummary& summary, const FloatingInput& input) override {
    calls.push_back({"subFuyuPDT2", block, -1, calculation, totals, displaced, summary, input.Stabilizer1Name,
                     sink_.messages.size()});
  }

  std::vector<ReportCall> calls;

 private:
  const data::testing::RecordingSink& sink_;
};

}  // namespace qdx::floating::testing
