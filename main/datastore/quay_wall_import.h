// The wall composition of a design made with the quay-wall product: its
// block file (".rb2", older ".rbk") and the version in the conditions file
// beside it (".RJ2"; an ".RJK" carries none and means version 1000).
#pragma once

#include <string>

#include "main/datastore/design_data.h"
#include "main/datastore/message_sink.h"

namespace qdx::data {

// Reads the block table, label numbers, counts and shape catalogue of
// `path` into `data`, which the caller has reset with subInitData. The file
// is read into a copy first: when the companion is missing, or the block
// file is malformed, ends early or holds a count beyond its table, false is
// returned without a message and `data` is as it was. A block of a kind
// this program does not have leaves its slot empty; one notice names those
// slots.
bool subImportQuayBlk(DesignData& data, const std::string& path, MessageSink& messages);

}  // namespace qdx::data
