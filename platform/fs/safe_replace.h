// Replacing a file so that it is never left half-written: the content goes
// to a temporary file beside it, which is then renamed over the old one.
#pragma once

#include <signal.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qdx::fs {

// A file written bit by bit beside `path` and put in its place by commit():
// until then, and whenever anything fails, `path` stays as it was, and the
// temporary file is removed when the object goes. The first failure is kept
// (its errno in error()) and nothing more is written after it, so that a
// writer that cannot stop at once (a PDF being painted) stops touching the
// disk and reports the first reason. A file whose permissions deny writing
// (EACCES), or anything but a regular file (EISDIR for a folder, else
// EINVAL), at `path` is not replaced: such a `path` fails at once. Every
// name the folder takes may be replaced: the temporary name is cut to the
// longest name allowed.
class ReplacementFile {
 public:
  explicit ReplacementFile(std::string path);
  ~ReplacementFile();
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;

  // Adds bytes at the end, through a buffer of its own.
  void append(std::string_view bytes);
  // Bytes appended so far.
  std::uint64_t size() const { return size_; }
  // Up to `count` of the bytes appended, from `offset` (fewer at the end;
  // none after a failure).
  std::string read(std::uint64_t offset, std::size_t count);
  // Writes bytes over some already appended, never past the end.
  void overwrite(std::uint64_t offset, std::string_view bytes);

  bool failed() const { return error_ != 0; }
  int error() const { return error_; }

  // The temporary file made complete: written out, given the mode of the
  // file it replaces (or the usual one) and closed. False on failure, with
  // errno saying why.
  bool finish();
  // Finishes the file and renames it over `path`. False on failure, with
  // errno saying why; the temporary file is then gone.
  bool commit();

 private:
  void fail(int error_number);
  bool flush();
  bool write_out(std::string_view bytes);
  void discard();

  std::string path_;
  std::string temporary_;
  int slot_ = -1;  // where the signal handler finds the temporary name
  int fd_ = -1;
  int error_ = 0;
  bool committed_ = false;
  std::string buffer_;
  std::uint64_t size_ = 0;
};

// On SIGINT, SIGTERM and SIGHUP (those not ignored when it is called), the
// temporary files of the replacements under way are removed, and the other
// names held for it (RemovedOnSignals: files, then the folders that held
// them), and the program ends as the signal ends it by default, so that an
// interrupted program leaves the files it was replacing as they were and
// nothing beside them or in the temporary folder. The handler only removes
// names kept ready beforehand (at most eight at once, each of a path
// shorter than PATH_MAX): nothing it does allocates or takes a lock. It
// works in the thread that calls this, which must be the one that makes and
// holds the names and live as long as the program: a signal taken by any
// other thread is handed on to it, so that it waits there while a name is
// being made and held (EndingSignalsBlocked).
// SIGKILL cannot be caught: a program killed so leaves its temporary file
// (the file's name with ".tmp" and six characters) beside the file it was
// replacing.
void remove_temporary_files_on_signals();

// A file or folder made on the way, which the ending signals remove while
// the object holds its name (remove_temporary_files_on_signals): a file
// from before it is made, so that no signal comes between, a folder once
// it is empty (its files held as well). The object removes nothing itself.
// A name that cannot be held (no slot free, a path too long) is not:
// held() says so.
class RemovedOnSignals {
 public:
  enum class Kind { File, Folder };
  RemovedOnSignals(const std::string& path, Kind kind);
  ~RemovedOnSignals();
  RemovedOnSignals(const RemovedOnSignals&) = delete;
  RemovedOnSignals& operator=(const RemovedOnSignals&) = delete;
  bool held() const { return slot_ >= 0; }

 private:
  int slot_ = -1;
};

// The ending signals blocked in this thread while the object lives, so
// that a file or folder made in that time has its name held before a
// signal can remove it.
class EndingSignalsBlocked {
 public:
  EndingSignalsBlocked();
  ~EndingSignalsBlocked();
  EndingSignalsBlocked(const EndingSignalsBlocked&) = delete;
  EndingSignalsBlocked& operator=(const EndingSignalsBlocked&) = delete;

 private:
  sigset_t before_;
};

// Writes `content` to `path` through a temporary file and a rename. On any
// failure the old file (if any) is left as it was, no temporary file is
// left, false is returned and errno says why (as ReplacementFile).
bool replace_file(const std::string& path, std::string_view content);

struct Replacement {
  std::string path;
  std::string content;
};

// Replaces several files that belong together: every content is written to
// its temporary file first, and the files are renamed into place only when
// all are complete, so that a failure leaves the old set as it was (and no
// temporary file). Returns the index of the file that failed, or -1 when
// all are in place; errno says why, as above.
int replace_files(const std::vector<Replacement>& files);

}  // namespace qdx::fs
