#include "engine/run/stop_signal.h"

#include <csignal>

#include "engine/run/end_calc.h"

namespace qdx::engine {
namespace {

volatile std::sig_atomic_t g_stop = 0;

extern "C" void on_stop_signal(int) { g_stop = 1; }

}  // namespace

void install_stop_handlers() {
  std::signal(SIGINT, on_stop_signal);
  std::signal(SIGTERM, on_stop_signal);
}

bool stop_requested() { return g_stop != 0; }
void clear_stop_request() { g_stop = 0; }
void request_stop() { g_stop = 1; }

void check_stop_button() {
  if (stop_requested()) end_calc(1);
}

}  // namespace qdx::engine
