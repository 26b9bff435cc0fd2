// Pieces the calculation sheet and the report of the pull-out check print
// alike: lists of terms that wrap after a number of terms, the check-point
// name, and the judgement against a required value.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "engine/checks/check_tables.h"
#include "engine/run/run.h"

namespace qdx::engine {

// Writes the terms (CP932) separated by " + "; after every `per_line`-th
// term that is followed by more, `wrap` (UTF-8, with its line end) starts
// the next line. A term after " + " (the first too when the text before it
// ends in an operator) that starts with a negative number shows that number
// in parentheses.
void put_terms(std::FILE* f, const std::vector<std::string>& terms, int per_line, const char* wrap_utf8,
               bool after_operator = false);

// The surcharge entries "%6.3f × %6.3f" (thickness, unit weight).
std::vector<std::string> surcharge_terms(const CellularPointResult& r);
// The sub-layer terms "1/2×(p[j-1] + p[j]) × t[j]" of the levels block b owns.
std::vector<std::string> force_terms(const CellularPointResult& r, int b);
// The lever arms "%1.3f" of block b's faces.
std::vector<std::string> arm_terms(const BlockFriction& b);
// The blocks' friction moments "%1.3f".
std::vector<std::string> moment_terms(const CellularPointResult& r);

// A value is OK when it reaches its requirement within 0.0001.
bool reaches(double value, double required);

// The label letter of a block slot.
char block_letter(const Run& run, int slot);

}  // namespace qdx::engine
