// Runs one of the engine's readers on a fuzzed file in the fuzz folder. A
// run that the reader ends (end_calc, a refused input) is a pass, and so is
// a number an output refuses to print (the run ends with -1 then); a crash,
// a sanitizer report, any other exception or a hang is a finding.
#pragma once

#include <memory>

#include "engine/run/end_calc.h"
#include "engine/run/messages.h"
#include "engine/run/run.h"
#include "fuzz/fuzz_folder.h"
#include "platform/text/c_text.h"

namespace qdx::fuzz {

template <typename Read>
void run_engine_reader(const char* name, const uint8_t* data, size_t size, Read read) {
  static const bool quiet = [] {
    engine::set_message_sink([](const std::string&, const std::string&, const std::string&) {});
    return true;
  }();
  (void)quiet;
  write_input(name, data, size);
  auto run = std::make_unique<engine::Run>();
  run->folder = fuzz_folder();
  try {
    read(*run);
  } catch (const engine::EndOfRun&) {
  } catch (const text::NonFiniteNumber&) {
  }
}

}  // namespace qdx::fuzz
