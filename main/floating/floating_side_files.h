// The two side files of the floating-stability window beside the document:
// ".KFD" holds the 21 inputs, one per line, and ".KFU" the draught shown
// last with the mat, for other programs.
#pragma once

#include <string>
#include <vector>

#include "main/floating/floating_input.h"

namespace qdx::floating {

enum class KfdStatus {
  Read,     // a whole file of 11, 15, 17 or 21 lines
  Missing,  // no file: the inputs stay as they were
  Damaged,  // the file ends inside a group or holds a text where a number
            // stands: the fields before that point are read, the rest keep
            // their defaults
};

// Reads ".KFD" into `input`, which starts from the window's defaults. The
// older files end after field 11, 15 or 17; the fields they lack keep the
// defaults.
KfdStatus read_kfd(const std::string& path, FloatingInput& input);

// The 21 lines of ".KFD" (UTF-8): numbers in the data files' form, the mat
// option as 0 or 1, names as typed.
std::vector<std::string> kfd_lines(const FloatingInput& input);
// Writes them through a temporary file; false when it cannot.
bool write_kfd(const std::string& path, const FloatingInput& input);

// ".KFU": 1, the draught to three decimals, the mat thickness and unit
// weight; through a temporary file, false when it cannot.
bool write_kfu(const std::string& path, double draught, double mat_thickness, double mat_unit_weight);

}  // namespace qdx::floating
