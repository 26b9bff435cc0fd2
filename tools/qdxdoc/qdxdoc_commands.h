// The commands of qdxdoc, a developer tool that reads and writes documents
// exactly as the main program does, for tests and examples.
#pragma once

#include <string>
#include <vector>

#include "main/datastore/message_sink.h"

namespace qdx::tools {

// `qdxdoc new DIR`: the "EDT" set of a new document into DIR.
bool write_new_document(const std::string& folder, data::MessageSink& messages);
// `qdxdoc roundtrip DOC.MJ2 OUTBASE`: reads the document, writes it as OUTBASE.MJ2 and so on.
bool roundtrip_document(const std::string& conditions_path, const std::string& out_base,
                        data::MessageSink& messages);
// `qdxdoc exchange DOC.MJ2 DIR`: reads the document, writes the "CAL" set into DIR.
bool write_exchange_set(const std::string& conditions_path, const std::string& folder,
                        data::MessageSink& messages);

// `qdxdoc import FILE.rb2 OUTBASE`: a new document holding the wall
// composition of the quay-wall product's block file (".rb2" or ".rbk"),
// written as OUTBASE.MJ2 and so on.
bool import_quay_wall(const std::string& block_path, const std::string& out_base, data::MessageSink& messages);

// The command line without the program name; the exit code.
int run_qdxdoc(const std::vector<std::string>& args, data::MessageSink& messages);

}  // namespace qdx::tools
