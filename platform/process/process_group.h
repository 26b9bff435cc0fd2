// The processes of one process group, as the system lists them: a child
// started in a group of its own takes along whatever it starts, and ending
// the group must go on until none of them still runs.
#pragma once

#include <sys/types.h>

namespace qdx::process {

// True while a process of the group `pgid` has not yet ended. A process that
// has ended but is not yet collected by its parent (a zombie) holds no file
// and counts as ended.
bool group_has_running_member(pid_t pgid);

}  // namespace qdx::process
