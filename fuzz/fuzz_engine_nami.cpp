// The impulse-chart file "NAMI" through read_nami, drawn into the chart
// "B_SH00.PZK" as every harbour-standard case with impulsive breaking draws
// it. A file the reader refuses, or a chart whose numbers the writer refuses
// (no "inf" or "nan" is ever written), ends the run; both are passes.
#include "engine/pressure/impulse_chart.h"
#include "fuzz/engine_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const auto table = [] {
    auto t = std::make_unique<qdx::engine::PressureTable>();
    t->setup.bm_ratio = 0.1;
    t->setup.depth_ratio = 0.6;
    t->setup.alpha_i1 = 0.5;
    return t;
  }();
  qdx::fuzz::run_engine_reader("NAMI", data, size,
                               [](qdx::engine::Run& run) { qdx::engine::draw_impulse_chart(run, 0, *table); });
  return 0;
}
