// The installed files the engine reads: the anchor catalogue
// "TIBULANK.DAT" (read_tibulank), the switch files (read_switch_files) and
// the report numbering "PDT_NO.DAT" (read_report_numbers). The first byte
// chooses the file, the rest is its content.
#include "engine/input/point_readers.h"
#include "engine/input/switch_files.h"
#include "fuzz/engine_reader.h"
#include "shared/codes.h"
#include "shared/report_numbers.h"

namespace {

const char* const kSwitchFiles[] = {"KESON", "URAGOMEZ.DAT", "SETURAV.DAT", "MARUME.DAT"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using qdx::engine::Run;
  if (size == 0) return 0;
  const int which = data[0] % 6;
  ++data, --size;
  if (which == 0) {
    qdx::fuzz::run_engine_reader("TIBULANK.DAT", data, size, [](Run& run) { qdx::engine::read_tibulank(run); });
  } else if (which == 1) {
    qdx::fuzz::run_engine_reader("PDT_NO.DAT", data, size, [](Run& run) {
      run.report_numbers = qdx::read_report_numbers(run.path("PDT_NO.DAT"), qdx::kReportNumbers,
                                                    qdx::ReportNumberParse::Leading);
    });
  } else {
    qdx::fuzz::run_engine_reader(kSwitchFiles[which - 2], data, size,
                                 [](Run& run) { qdx::engine::read_switch_files(run); });
  }
  return 0;
}
