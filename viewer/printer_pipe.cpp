#include "viewer/printer_pipe.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <string_view>
#include <system_error>

#include "platform/fs/safe_replace.h"

namespace qdx::view {

PrinterPipe::PrinterPipe(fs::ReplacementFile& file) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) {
    error_ = errno;
    return;
  }
  try {
    thread_ = std::thread([this, &file, read_end = ends[0]] { take(file, read_end); });
  } catch (const std::system_error& e) {
    // No thread to be had (a process at its limit of them).
    error_ = e.code().value();
    ::close(ends[0]);
    ::close(ends[1]);
    return;
  }
  read_end_ = ends[0];
  write_end_ = ends[1];
  name_ = QStringLiteral("/proc/self/fd/%1").arg(write_end_);
}

int PrinterPipe::why_unopened() const {
  if (name_.isEmpty()) return error_;
  // Not waiting: the pipe has its reader.
  const int fd = ::open(name_.toLatin1().constData(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return errno;
  ::close(fd);
  return 0;
}

PrinterPipe::~PrinterPipe() { finish(); }

void PrinterPipe::printer_opened() {
  if (write_end_ >= 0) ::close(write_end_);
  write_end_ = -1;
}

bool PrinterPipe::finish() {
  printer_opened();
  if (thread_.joinable()) thread_.join();
  if (read_end_ >= 0) ::close(read_end_);
  read_end_ = -1;
  return !name_.isEmpty() && read_whole_;
}

void PrinterPipe::take(fs::ReplacementFile& file, int read_end) {
  // As large as a pipe holds by default: one read takes what the printer
  // could write before waiting.
  static constexpr std::size_t kChunk = 64 * 1024;
  auto chunk = std::make_unique<char[]>(kChunk);
  for (;;) {
    const ssize_t n = ::read(read_end, chunk.get(), kChunk);
    if (n < 0 && errno == EINTR) continue;
    // Reading a pipe fails only on a fault of the program's own (a
    // descriptor gone): what was painted is then not all in the file.
    if (n < 0) {
      read_whole_ = false;
      failed_.store(true);
      return;
    }
    if (n == 0) return;
    if (file.failed()) continue;
    file.append(std::string_view(chunk.get(), static_cast<std::size_t>(n)));
    if (file.failed()) failed_.store(true);
  }
}

}  // namespace qdx::view
