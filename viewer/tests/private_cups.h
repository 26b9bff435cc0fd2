// A CUPS scheduler of a test's own, for the faults that show only with a
// real CUPS queue: Qt's print dialog resets the paper to the queue's default
// whenever it opens on a queue whose PPD names one, and a job is handed to
// CUPS with the options the dialog set.
//
// The object starts /usr/sbin/cupsd on a Unix socket in a fresh temporary
// folder, which holds everything the scheduler reads and writes (no TCP port:
// test processes running side by side never meet), and points libcups, so
// Qt's CUPS printing too, at it while it lives. Its queues are stopped: a job
// sent to them is kept, "pending", with its options and its document, and
// never goes to a device.
//
//   "office"   A4 (the default), A3, Letter; one- or two-sided. The
//              default destination.
//   "letters"  Letter (the default), A4; one- or two-sided. No A3.
//
// Both take PDF as it is (no filter runs). Every paper has a margin of 18 pt
// (a quarter inch) on each side that the printer cannot print on.
//
// libcups keeps the server it talks to per thread: a thread other than the
// one that made the object, if it spoke to CUPS before, keeps talking to the
// server it knew. The kernel kills the scheduler when the thread that made
// the object ends, so that a test process that crashes leaves none behind:
// make the object in the thread that runs the test.
#pragma once

#include <sys/types.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/fs/tests/temp_folder.h"

namespace qdx::view::testing {

// A job as the scheduler holds it.
struct QueuedJob {
  int id = 0;
  std::string printer;  // the queue's name
  std::string title;    // job-name
  // job-state as IPP names it: "pending" while a stopped queue keeps it;
  // "canceled", "completed", "aborted" once it has ended.
  std::string state;
  int documents = 0;  // number-of-documents
  // Every attribute of the job, as text: the options the client sent
  // ("media" "A3", "landscape" "true", "copies" "2", "sides"
  // "two-sided-long-edge"), and those the scheduler adds to every job
  // ("job-priority", "number-up", "job-hold-until" ...). A value of several
  // is written with commas between.
  std::map<std::string, std::string> attributes;
  // The bytes of the job's first document, as the scheduler holds them;
  // nothing when it holds none.
  std::optional<std::string> document;

  // The attribute `name`, or nothing when the job has none of that name.
  std::optional<std::string> attribute(const std::string& name) const;
};

class PrivateCups {
 public:
  // Starts the scheduler and waits, ten seconds at most, until both queues
  // answer. Whether or not it started, libcups in this thread is pointed at
  // its socket (CUPS_SERVER), and the user's own default destination
  // (LPDEST, PRINTER) is set aside: nothing a test prints can reach the
  // machine's own CUPS.
  PrivateCups();
  // Stops the scheduler (SIGTERM, then SIGKILL after two seconds), puts back
  // CUPS_SERVER, LPDEST and PRINTER as they were, has libcups read them
  // again, and removes the folder.
  ~PrivateCups();
  PrivateCups(const PrivateCups&) = delete;
  PrivateCups& operator=(const PrivateCups&) = delete;

  // True once the scheduler answers; else error() says why, with the end of
  // the scheduler's log.
  bool ready() const { return ready_; }
  const std::string& error() const { return error_; }

  // Every job the scheduler knows, ended ones too, oldest first; those made
  // after the job `after` only. Empty, with error() saying why, when the
  // scheduler cannot be asked.
  std::vector<QueuedJob> jobs(int after = 0);

  // The socket the scheduler listens on (CUPS_SERVER while the object
  // lives).
  const std::string& socket() const { return socket_; }

 private:
  // What the scheduler wrote to its log (warnings and errors).
  std::string log() const;
  // An environment variable as it was before the object changed it.
  struct SavedVariable {
    const char* name;
    std::optional<std::string> value;
  };
  void set_variable(const char* name, const char* value);
  bool start();
  bool wait_until_ready();
  void stop();
  bool fail(const std::string& what);

  qdx::testing::TempFolder folder_;
  std::vector<SavedVariable> saved_;
  std::string socket_;
  pid_t pid_ = -1;
  bool ready_ = false;
  std::string error_;
};

}  // namespace qdx::view::testing
