// What a drawing may be written over. The job names its target freely, so a
// mistaken job must not destroy the files it was made from: the target is
// never the plot file or the control file (the same file by identity, or
// the same name in the same folder without regard to case), and never
// anything but a regular file.
#pragma once

#include <string>

namespace qdx::dxfconv {

// Empty when `target` may be written (it does not exist yet, or is another
// regular file); else why not (UTF-8). The plot and the control file are
// given by the paths they were read from.
std::string target_refusal(const std::string& target, const std::string& plot, const std::string& control);

}  // namespace qdx::dxfconv
