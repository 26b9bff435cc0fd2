// A write past the file size limit (`ulimit -f`) ends the process by
// SIGXFSZ, before the writer learns of it: no message, and a temporary file
// left behind. With the signal ignored the write fails with EFBIG instead,
// and the writer reports it like any other failed write.
#pragma once

namespace qdx::process {

// Called once at the start of the engine, the report viewer and the DXF
// converter, whose writes a file size limit may stop.
void ignore_file_size_signal();

}  // namespace qdx::process
