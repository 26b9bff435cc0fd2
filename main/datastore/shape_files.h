// Shape files of vertical wave-absorbing blocks and the document's catalogue
// of the shapes its blocks use.
#pragma once

#include <cstdint>
#include <string>

#include "main/datastore/blocks.h"

namespace qdx::data {

// Reads the shape file `shape_folder` + `file_name` + ".CSV" (the name found
// without regard to case) into `shape`, which is emptied first. False when
// the file is missing, its header is not "#直立消波ブロック", a line or item is
// missing, or a count or point number is out of its table; the shape is then
// not to be used.
bool funReadShbCsv(AbsorberShape& shape, const std::string& shape_folder, const std::string& file_name);

// Two shapes stand for the same block: names and kinds equal, every real
// within 0.0001, counts and segment ends equal. Line styles and the spare
// value are not compared.
bool same_absorber_shape(const AbsorberShape& a, const AbsorberShape& b);

// Reads the file into the working record and returns the index of the
// catalogue entry holding an equal shape, appending it when there is none.
// -1 when the file cannot be read or the catalogue is full (unchanged then).
int16_t funAddShbCatalog(BlocksData& blocks, const std::string& shape_folder, const std::string& file_name);

// The shape folder remembered in "SHDTPATH" of the program folder: its first
// line, a line ending in "\" with every "\" turned into "/". Missing,
// unreadable or empty: the program folder followed by "/".
std::string read_shape_folder(const std::string& program_folder);
// Writes the folder as the only line of "SHDTPATH"; false when it cannot.
bool write_shape_folder(const std::string& program_folder, const std::string& shape_folder);

}  // namespace qdx::data
