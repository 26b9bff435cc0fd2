#include "platform/process/process_group.h"

#include <dirent.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace qdx::process {
namespace {

// Reads the state letter and the group of one process from its
// "/proc/PID/stat" line: "PID (NAME) STATE PPID PGRP ...", where NAME may
// hold blanks and parentheses, so the fields are counted from the last ')'.
bool read_stat(const char* pid, char& state, long& pgrp) {
  const std::string path = std::string("/proc/") + pid + "/stat";
  std::FILE* f = std::fopen(path.c_str(), "r");
  if (!f) return false;  // ended meanwhile
  char line[1024];
  const bool got = std::fgets(line, sizeof line, f) != nullptr;
  std::fclose(f);
  if (!got) return false;
  const char* close = std::strrchr(line, ')');
  long ppid = 0;
  return close && std::sscanf(close + 1, " %c %ld %ld", &state, &ppid, &pgrp) == 3;
}

bool is_pid(const char* name) {
  if (*name == '\0') return false;
  for (; *name; ++name)
    if (*name < '0' || *name > '9') return false;
  return true;
}

}  // namespace

bool group_has_running_member(pid_t pgid) {
  DIR* proc = ::opendir("/proc");
  if (!proc) return false;
  bool running = false;
  while (dirent* e = ::readdir(proc)) {
    if (!is_pid(e->d_name)) continue;
    char state = 0;
    long pgrp = 0;
    if (!read_stat(e->d_name, state, pgrp) || pgrp != pgid) continue;
    if (state != 'Z' && state != 'X') {
      running = true;
      break;
    }
  }
  ::closedir(proc);
  return running;
}

}  // namespace qdx::process
