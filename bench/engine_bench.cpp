// Benchmarks of the engine on the bundled example, in one process:
// - a whole design run (reading the exchange set, every stage, every output)
//   into a temporary program folder, as qdxcal does it;
// - one step of the size of a water-level trial step: reset_all and the
//   calculation chain, without outputs, on inputs read once;
// - reset_all alone, after a step has filled the tables;
// - a whole water-level trial over a history of 3600 samples (one hour at
//   one second), its three result files included.
// Run by hand on a Release build (scripts/bench.sh); figures of a sanitizer
// or debug build mean nothing.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/run/end_calc.h"
#include "engine/run/messages.h"
#include "engine/run/run.h"
#include "engine/run/run_control.h"
#include "engine/run/stages.h"
#include "main/datastore/message_sink.h"
#include "platform/text/cp932.h"
#include "tools/qdxdoc/qdxdoc_commands.h"

namespace {

namespace fs = std::filesystem;
using qdx::engine::Run;

struct PrintedSink : qdx::data::MessageSink {
  void show(qdx::data::MessageIcon, const std::string& title, const std::string& text) override {
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
  }
};

// A program folder under the temporary folder: the installed data files and
// the example's exchange set. Removed at the end of the process.
class ExampleFolder {
 public:
  ExampleFolder() {
    std::string pattern = (fs::temp_directory_path() / "qdxbenchXXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
    const char* env = std::getenv("QDX_DATA_DIR");
    const fs::path data = env ? fs::path(env) : fs::path(QDX_SOURCE_DATA_DIR);
    for (const auto& e : fs::directory_iterator(data))
      if (e.is_regular_file() && e.path().filename() != "CMakeLists.txt")
        fs::copy_file(e.path(), fs::path(path_) / e.path().filename());
    PrintedSink sink;
    if (!qdx::tools::write_exchange_set(QDX_EXAMPLE_DOCUMENT, path_, sink))
      throw std::runtime_error("cannot write the example's exchange set");
    // The document's base path, as the main program writes it before a run.
    std::ofstream(fs::path(path_) / "DT_PATH", std::ios::binary)
        << qdx::text::to_cp932(path_ + "/caisson_breakwater") << "\r\n";
  }
  ~ExampleFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

const std::string& example_folder() {
  static ExampleFolder folder;
  return folder.path();
}

// Messages and progress lines of the engine would only disturb the figures.
void silence_engine() {
  qdx::engine::set_message_sink([](const std::string&, const std::string&, const std::string&) {});
}

void whole_run(void* context) { qdx::engine::calc_main(*static_cast<Run*>(context)); }

void read_inputs(void* context) {
  Run& run = *static_cast<Run*>(context);
  qdx::engine::ensure_results(run);
  qdx::engine::start_up(run);
  qdx::engine::set_case_flags(run);
}

// The calculation chain of a design run, from the clear of every table to
// the bearing check.
void trial_step(Run& run) {
  using namespace qdx::engine;
  run.limit_pass_stage = 0;
  run.negative_reaction_flag = 0;
  reset_all(run);
  calc_haatsu(run);
  calc_jijyu(run);
  calc_furyoku(run);
  calc_dousui(run);
  calc_gairyoku(run);
  sum_gairyoku(run);
  calc_antei(run);
  calc_uragome(run);
  calc_shiji_kihon(run);
  calc_shiji(run);
}

std::unique_ptr<Run> run_with_inputs(benchmark::State& state) {
  auto run = std::make_unique<Run>();
  run->folder = example_folder();
  if (qdx::engine::run_to_end(run->folder, &read_inputs, run.get()) != 0) {
    state.SkipWithError("the example's inputs could not be read");
    return nullptr;
  }
  return run;
}

void BM_DesignRun(benchmark::State& state) {
  silence_engine();
  const std::string& folder = example_folder();
  for (auto _ : state) {
    auto run = std::make_unique<Run>();
    run->folder = folder;
    if (qdx::engine::run_to_end(folder, &whole_run, run.get()) != 0) {
      state.SkipWithError("the design run of the example failed");
      break;
    }
  }
}
BENCHMARK(BM_DesignRun)->Unit(benchmark::kMillisecond);

void BM_TrialStep(benchmark::State& state) {
  silence_engine();
  auto run = run_with_inputs(state);
  if (!run) return;
  for (auto _ : state) {
    try {
      trial_step(*run);
    } catch (const qdx::engine::EndOfRun&) {
      state.SkipWithError("the calculation chain of the example stopped");
      break;
    }
  }
  state.counters["steps/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TrialStep)->Unit(benchmark::kMicrosecond);

void BM_ResetAll(benchmark::State& state) {
  silence_engine();
  auto run = run_with_inputs(state);
  if (!run) return;
  for (auto _ : state) {
    state.PauseTiming();
    trial_step(*run);
    state.ResumeTiming();
    qdx::engine::reset_all(*run);
  }
}
BENCHMARK(BM_ResetAll)->Unit(benchmark::kMicrosecond);

constexpr int kTrialSamples = 3600;

// "QBTTSU.CAL": levels rising and falling over ten minutes, the rear level a
// minute behind the front, so that push and pull steps alternate and some
// overflow the crest.
void write_trial_history(const std::string& folder) {
  const double pi = 3.141592653589793;
  std::ofstream out(fs::path(folder) / "QBTTSU.CAL", std::ios::binary);
  out << "bench\r\n" << kTrialSamples << "\r\n";
  char line[96];
  for (int i = 0; i < kTrialSamples; ++i) {
    const double front = 1.0 + 6.0 * std::sin(2 * pi * i / 600.0);
    const double rear = 1.0 + 4.0 * std::sin(2 * pi * (i - 60) / 600.0);
    std::snprintf(line, sizeof line, "%d,%.3f,%.3f\r\n", i, front, rear);
    out << line;
  }
}

void whole_trial(void* context) {
  Run& run = *static_cast<Run*>(context);
  qdx::engine::ensure_results(run);
  qdx::engine::start_up(run);
  run.design.trial.time_from = 0;
  run.design.trial.time_to = kTrialSamples;
  qdx::engine::suii_trial(run);
}

void BM_WholeTrial(benchmark::State& state) {
  silence_engine();
  const std::string& folder = example_folder();
  write_trial_history(folder);
  for (auto _ : state) {
    auto run = std::make_unique<Run>();
    run->folder = folder;
    run->trial_mode = 1;
    if (qdx::engine::run_to_end(folder, &whole_trial, run.get()) != 0) {
      state.SkipWithError("the trial of the example failed");
      break;
    }
  }
  state.counters["steps/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * kTrialSamples,
                                                 benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeTrial)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
