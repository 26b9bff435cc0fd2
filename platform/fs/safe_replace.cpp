#include "platform/fs/safe_replace.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>

#include "platform/fs/write_fault.h"

namespace qdx::fs {
namespace {

// What stands at the name may be replaced: nothing, or a regular file whose
// permissions allow writing (as the documents' users expect, a read-only
// file is kept; the mode bits are asked as well, since the owner of every
// file passes the access check).
bool may_replace(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return errno == ENOENT;
  if (!S_ISREG(st.st_mode)) {
    errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    return false;
  }
  if ((st.st_mode & 0222) != 0 && ::access(path.c_str(), W_OK) == 0) return true;
  errno = EACCES;
  return false;
}

// The temporary name beside `path`: its name with ".tmpXXXXXX" added, the
// name cut (at the start of a UTF-8 character) where it would otherwise
// pass the longest name a folder takes.
std::string temporary_template(const std::string& path) {
  constexpr std::string_view kSuffix = ".tmpXXXXXX";
  const size_t slash = path.rfind('/');
  const size_t name_at = slash == std::string::npos ? 0 : slash + 1;
  size_t keep = path.size() - name_at;
  if (keep + kSuffix.size() > NAME_MAX) {
    keep = NAME_MAX - kSuffix.size();
    while (keep > 0 && (static_cast<unsigned char>(path[name_at + keep]) & 0xC0) == 0x80) --keep;
  }
  return path.substr(0, name_at + keep) + std::string(kSuffix);
}

// mkstemp creates the file readable by the owner only: the replacement
// keeps the mode of the file it replaces, or gets the usual one.
void give_mode(int fd, const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) == 0) {
    ::fchmod(fd, st.st_mode & 07777);
    return;
  }
  mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);
}

// Large enough that a file of many megabytes takes few system calls, small
// beside what the writers hold anyway.
constexpr std::size_t kBufferSize = std::size_t{1} << 20;

// The temporary files of the replacements under way and the other names
// held for the signals, by absolute path, in storage made before any signal
// comes: a signal handler may read it, as it may neither allocate nor lock.
// A slot is free, being filled, or holds a name.
constexpr std::size_t kTemporarySlots = 8;
enum : int { kFree, kFilling, kHeld };
struct TemporarySlot {
  std::atomic<int> state{kFree};
  bool folder = false;
  char path[PATH_MAX];
};
static_assert(std::atomic<int>::is_always_lock_free);
TemporarySlot temporary_slots[kTemporarySlots];

// The signals that end a program the user interrupts: the terminal's
// Ctrl-C and hang-up, and an ordinary kill.
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The thread that makes and holds the names (the one that installed the
// handler), where the handler does its work.
pthread_t names_thread;

// Keeps `path` (made absolute) where the handler finds it; the slot, or -1
// when none is free or the path is too long.
int hold_temporary(const std::string& path, bool folder = false) {
  std::string absolute = path;
  if (absolute.empty() || absolute[0] != '/') {
    char here[PATH_MAX];
    if (!::getcwd(here, sizeof here)) return -1;
    absolute = std::string(here) + "/" + path;
  }
  if (absolute.size() >= PATH_MAX) return -1;
  for (std::size_t i = 0; i < kTemporarySlots; ++i) {
    int free = kFree;
    if (!temporary_slots[i].state.compare_exchange_strong(free, kFilling)) continue;
    std::memcpy(temporary_slots[i].path, absolute.c_str(), absolute.size() + 1);
    temporary_slots[i].folder = folder;
    temporary_slots[i].state.store(kHeld);
    return static_cast<int>(i);
  }
  return -1;
}

void let_go(int slot) {
  if (slot >= 0) temporary_slots[slot].state.store(kFree);
}

void remove_temporaries_and_end(int signal_number) {
  // A signal the kernel gave another thread (the window's threads of X
  // events, D-Bus or Qt's pool, the reader of a print's pipe) is handed on
  // to the thread that makes the names: there it waits while a name is
  // made and held, where here it would remove the names held so far and
  // end the program before the new one was held.
  if (!::pthread_equal(::pthread_self(), names_thread)) {
    ::pthread_kill(names_thread, signal_number);
    return;
  }
  for (TemporarySlot& slot : temporary_slots)
    if (slot.state.load() == kHeld && !slot.folder) ::unlink(slot.path);
  // A folder once the files in it are gone.
  for (TemporarySlot& slot : temporary_slots)
    if (slot.state.load() == kHeld && slot.folder) ::rmdir(slot.path);
  // Ends as the signal would have ended the program, once the handler
  // returns and the signal is no longer blocked.
  ::signal(signal_number, SIG_DFL);
  ::raise(signal_number);
}

}  // namespace

EndingSignalsBlocked::EndingSignalsBlocked() {
  sigset_t ending;
  ::sigemptyset(&ending);
  for (int s : kEndingSignals) ::sigaddset(&ending, s);
  ::pthread_sigmask(SIG_BLOCK, &ending, &before_);
}

EndingSignalsBlocked::~EndingSignalsBlocked() { ::pthread_sigmask(SIG_SETMASK, &before_, nullptr); }

RemovedOnSignals::RemovedOnSignals(const std::string& path, Kind kind)
    : slot_(hold_temporary(path, kind == Kind::Folder)) {}

RemovedOnSignals::~RemovedOnSignals() { let_go(slot_); }

void remove_temporary_files_on_signals() {
  names_thread = ::pthread_self();
  for (int s : kEndingSignals) {
    struct sigaction now {};
    // A signal ignored when the program started (nohup, a background job)
    // stays ignored.
    if (::sigaction(s, nullptr, &now) != 0 || now.sa_handler == SIG_IGN) continue;
    struct sigaction handler {};
    handler.sa_handler = remove_temporaries_and_end;
    ::sigemptyset(&handler.sa_mask);
    for (int other : kEndingSignals) ::sigaddset(&handler.sa_mask, other);
    ::sigaction(s, &handler, nullptr);
  }
}

ReplacementFile::ReplacementFile(std::string path) : path_(std::move(path)) {
  if (!may_replace(path_)) {
    fail(errno);
    return;
  }
  std::string name = temporary_template(path_);
  const EndingSignalsBlocked blocked;
  fd_ = ::mkstemp(name.data());
  if (fd_ < 0) {
    fail(errno);
    return;
  }
  temporary_ = std::move(name);
  slot_ = hold_temporary(temporary_);
}

ReplacementFile::~ReplacementFile() {
  if (!committed_) discard();
}

// Removes the temporary file without touching errno, which holds the reason
// of the failure that the removal cleans up after.
void ReplacementFile::discard() {
  const int saved = errno;
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  // Removed before its name is let go: a signal in between removes no
  // more than what is gone.
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  let_go(slot_);
  slot_ = -1;
  temporary_.clear();
  std::string().swap(buffer_);
  errno = saved;
}

void ReplacementFile::fail(int error_number) {
  if (error_ == 0) error_ = error_number;
  discard();
}

void ReplacementFile::append(std::string_view bytes) {
  if (failed()) return;
  size_ += bytes.size();
  if (buffer_.size() + bytes.size() > kBufferSize && !flush()) return;
  // A piece larger than the buffer goes straight to the file.
  if (bytes.size() > kBufferSize) write_out(bytes);
  else buffer_.append(bytes);
}

bool ReplacementFile::flush() {
  if (failed() || !write_out(buffer_)) return false;
  buffer_.clear();
  return true;
}

// The write-fault seam stands for a disk that fills up at this write.
bool ReplacementFile::write_out(std::string_view bytes) {
  if (write_fails(path_)) {
    fail(ENOSPC);
    return false;
  }
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      fail(errno);
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

std::string ReplacementFile::read(std::uint64_t offset, std::size_t count) {
  if (!flush() || offset >= size_) return {};
  std::string out(static_cast<std::size_t>(std::min<std::uint64_t>(count, size_ - offset)), '\0');
  std::size_t done = 0;
  while (done < out.size()) {
    const ssize_t n = ::pread(fd_, out.data() + done, out.size() - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      fail(errno);
      return {};
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  out.resize(done);
  return out;
}

void ReplacementFile::overwrite(std::uint64_t offset, std::string_view bytes) {
  if (!flush()) return;
  if (offset > size_ || bytes.size() > size_ - offset) return fail(EINVAL);
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::pwrite(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail(errno);
    done += static_cast<std::size_t>(n);
  }
}

bool ReplacementFile::finish() {
  if (fd_ >= 0 && flush()) {
    give_mode(fd_, path_);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) fail(errno);
  }
  if (!failed()) return true;
  errno = error_;
  return false;
}

bool ReplacementFile::commit() {
  if (!finish()) return false;
  if (::rename(temporary_.c_str(), path_.c_str()) != 0) {
    fail(errno);
    errno = error_;
    return false;
  }
  committed_ = true;
  // Let go after the rename: a signal in between finds the name gone.
  let_go(slot_);
  slot_ = -1;
  temporary_.clear();
  return true;
}

bool replace_file(const std::string& path, std::string_view content) {
  ReplacementFile file(path);
  file.append(content);
  return file.commit();
}

int replace_files(const std::vector<Replacement>& files) {
  // Each temporary file not put in place is removed as its object goes,
  // errno kept.
  std::vector<std::unique_ptr<ReplacementFile>> temporaries;
  for (const Replacement& f : files) {
    auto file = std::make_unique<ReplacementFile>(f.path);
    file->append(f.content);
    if (!file->finish()) return static_cast<int>(temporaries.size());
    temporaries.push_back(std::move(file));
  }
  for (std::size_t i = 0; i < temporaries.size(); ++i)
    if (!temporaries[i]->commit()) return static_cast<int>(i);
  return -1;
}

}  // namespace qdx::fs
