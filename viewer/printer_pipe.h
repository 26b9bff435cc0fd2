// Qt's PDF printer writes into a file it opens by its name, and drops a
// write that fails there (a full disk, a file size limit) without a word:
// the PDF comes out cut and the printer says it was made. So it is given the
// writing end of a pipe instead, by its name under /proc/self/fd, and a
// thread of the viewer's takes what comes out of the pipe into the file
// being made, whose every write is checked (fs::ReplacementFile). After a
// failed write the rest is read and dropped, so that the printer never waits
// on a pipe nobody reads; the painter may stop early once failed() says so.
#pragma once

#include <QString>
#include <atomic>
#include <thread>

namespace qdx::fs {
class ReplacementFile;
}

namespace qdx::view {

class PrinterPipe {
 public:
  // The file is written only by the pipe's thread until finish() returns.
  explicit PrinterPipe(fs::ReplacementFile& file);
  // finish(), if not yet done.
  ~PrinterPipe();
  PrinterPipe(const PrinterPipe&) = delete;
  PrinterPipe& operator=(const PrinterPipe&) = delete;

  // The name the printer opens to write into the pipe; empty when no pipe
  // could be made, error() saying why (the system's error number).
  const QString& name() const { return name_; }
  int error() const { return error_; }
  // Why the printer could not open the pipe by its name, which Qt does not
  // say: the system's error number of opening it so once more, 0 when that
  // works. Only before printer_opened().
  int why_unopened() const;
  // Once the printer has opened the pipe by its name (its painter begun)
  // or failed to: the pipe ends when the printer's own end is closed.
  void printer_opened();
  // A write into the file failed: painting more is in vain.
  bool failed() const { return failed_.load(); }
  // Waits until the printer's end is closed and what it wrote is in the
  // file (or dropped after a failure). False when the pipe could not be
  // made or read: the file then does not hold what was painted.
  bool finish();

 private:
  void take(fs::ReplacementFile& file, int read_end);

  QString name_;
  int read_end_ = -1;
  int write_end_ = -1;
  int error_ = 0;
  std::atomic<bool> failed_{false};
  bool read_whole_ = true;  // of the thread, read once it is joined
  std::thread thread_;
};

}  // namespace qdx::view
