// The five files of a document and their copies in the program folder:
// the exchange set "CAL" that the engine reads and the snapshot sets "ORG"
// and "EDT" that tell whether the document changed.
#pragma once

#include <cstdint>
#include <string>

#include "main/datastore/design_data.h"
#include "main/datastore/message_sink.h"

namespace qdx::data {

// Writes the five files in the order conditions, wall blocks, check points,
// intensities, time history. Mode 0: `name` is the document's base path and
// the files are name + ".MJ2" and so on. Any other mode: `name` is the set
// ("CAL", "ORG" or "EDT") and the files are "QBTJKN." + name and so on in the
// program folder. Every file goes through a temporary file and a rename, so
// a failure never truncates the old one. On a failure (the file cannot be
// written, or a count in memory is beyond its table) the file's message is
// shown, the later files are not written, and false is returned.
bool subWriteDataFiles(DesignData& data, const std::string& name, int16_t mode, const std::string& program_folder,
                       MessageSink& messages);

// Reads a document into `data`, which the caller has reset with
// subInitData. `path` is the conditions file (".MJ2", or the predecessor's
// ".MJK"); `base_path` is that path without its last four characters. The
// first file that cannot be opened or read shows its message and ends the
// reading with false: the caller must keep the previous document then.
bool subReadDataFiles(DesignData& data, const std::string& path, const std::string& base_path,
                      MessageSink& messages);

// Reads the set `set_name` of the program folder ("QBTJKN." + set_name and
// so on, names matched without regard to case) into `data`, which the caller
// has reset with subInitData: the same files, order and conversions as a
// document, the version taken from the conditions file. Used for the "CAL"
// set, the settings of the last calculation run. A failure shows the file's
// message with its path and returns false; the caller then discards `data`.
// The memory-only values stay as subInitData left them.
bool read_data_set(DesignData& data, const std::string& program_folder, const std::string& set_name,
                   MessageSink& messages);

// True when the sets `name1` and `name2` in the program folder differ: a
// line differs, one file has a line more, or a file of either set is
// missing. Stops at the first differing pair.
bool funQbtFilesDiffer(const std::string& program_folder, const std::string& name1, const std::string& name2);

// Name of a file of a set in the program folder ("QBTKNT.EDT"), index 0..4
// in the order of the files.
std::string set_file_name(int file_index, const std::string& set_name);
constexpr int kDataSetFiles = 5;

}  // namespace qdx::data
