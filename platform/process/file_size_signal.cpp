/*
 * Sets SIGXFSZ to ignored, so an oversized write fails with EFBIG.
 */
#include "platform/process/file_size_signal.h"

#include <csignal>

namespace qdx::process {

void ignore_file_size_signal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace qdx::process
