// The partial-factor file ".psf": written in layout "QDX0002" (24 lines),
// read in layouts "QDX0002" and "QDX0001" (23 lines, no tsunami values and
// no sliding-resistance row). The reader takes the values field by field,
// wherever the lines break, straight into the table.
#pragma once

#include <string>

#include "main/datastore/conditions.h"

namespace qdx::conditions {

enum class PsfRead {
  Read,
  NotPsf,      // the header does not begin with "QDX": nothing changed
  Unreadable,  // cannot be opened, or a value is missing or not a finite
               // number: the values before it are already in the table
};

PsfRead read_psf(const std::string& path, data::PartialFactorTable& t);

// Layout "QDX0002" through a temporary file: false when it cannot be
// written, the old file then left whole.
bool write_psf(const std::string& path, const data::PartialFactorTable& t);

}  // namespace qdx::conditions
