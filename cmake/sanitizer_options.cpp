// What every program of the sanitizer builds does besides its own work, for
// the leak check at its exit to be sound.
#include <dirent.h>

#include <cstdlib>
#include <ctime>

// The options it starts with (the variable ASAN_OPTIONS still overrides
// them).
//
// intercept_tls_get_addr=0: the runtime's __tls_get_addr interceptor takes a
// dynamic TLS block that glibc (2.25 and later) allocates with malloc for
// one with glibc 2.19's header whenever the block happens to start 16 bytes
// into a page, and reads the two words before it as the block's place and
// length. The leak check at the end of the program then scans that made-up
// range and its tracer dies of SIGSEGV, after a run that passed, as often as
// the heap happens to lay the block there: a busy machine shifts it. The
// blocks are scanned all the same, as allocations of the dynamic linker,
// which the leak check counts as reachable and reads.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

// The leaks the check at the exit does not report, as they are not ours and
// nothing of ours can free them.
//
// libdbus-1.so.3: with an X display and no session bus in the environment,
// Qt's accessibility bridge asks libdbus for the session bus as the first
// window is built. libdbus then tries to start a bus with dbus-launch and,
// when the child fails (dbus-launch missing, or unable to start one), loses
// the buffer it read the child's error output into: 1,032 bytes, taken by
// realloc from libdbus. The runtime records where an allocation was made
// with its fast unwinder, which stops at the first frame inside libdbus (a
// library built without frame pointers): the library is all a pattern can
// name there. None of our code calls libdbus or is called from it, so a leak
// of ours never has a frame in it and is still reported.
//
// _ppdCacheCreateWithPPD: libcups 2.4.2 copies the names of a PPD's duplex
// choices ("Duplex", "None", "DuplexNoTumble", "DuplexTumble") when it
// builds the PPD's cache, and never frees them when the cache goes (mended
// in later CUPS). Qt builds the cache whenever it opens a printer whose PPD
// offers duplex (its printer device marks the queue's options): 40 bytes
// lost per printer opened, by the print tests' own CUPS queues. Only libcups
// calls that function of its own; a PPD left open by Qt or by us is still
// reported, as the PPD itself is allocated elsewhere (ppdOpen).
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so.3\n"
         "leak:_ppdCacheCreateWithPPD\n";
}

namespace {

// The process's threads besides the one asking.
int other_threads() {
  DIR* tasks = ::opendir("/proc/self/task");
  if (!tasks) return 0;
  int others = -1;
  while (const dirent* task = ::readdir(tasks))
    if (task->d_name[0] != '.') ++others;
  ::closedir(tasks);
  return others;
}

// The leak check stops every thread to read its memory, and its tracer can
// crash when a thread ends meanwhile. Qt's threads are detached: one that
// its pool woke and waited for when the application went may still be
// ending when the program exits, the more slowly the busier the machine.
// The check waits for them, ten seconds at most.
void wait_for_ending_threads() {
  for (int waited = 0; waited < 10000 && other_threads() > 0; ++waited) {
    const timespec millisecond{0, 1000000};
    ::nanosleep(&millisecond, nullptr);
  }
}

// Registered after the runtime registered its leak check, which it does as
// the program starts: run before it.
const int waits_at_exit = std::atexit(wait_for_ending_threads);

}  // namespace
