#include "tools/qdxdoc/qdxdoc_commands.h"

#include <memory>

#include "main/datastore/data_set_files.h"
#include "main/datastore/design_data.h"
#include "main/datastore/document_state.h"
#include "main/datastore/quay_wall_import.h"

namespace qdx::tools {
namespace {

constexpr int16_t kDocumentMode = 0;
constexpr int16_t kSetMode = 1;

// A document as Open leaves it: reset, then read; false when reading failed.
bool open_document(const std::string& conditions_path, data::DesignData& design, data::MessageSink& messages) {
  data::subInitData(design);
  data::DocumentState state;
  data::subSetFileName(state, conditions_path);
  return data::subReadDataFiles(design, state.full_path, state.base_path, messages);
}

void usage(data::MessageSink& messages) {
  messages.show(data::MessageIcon::Exclamation, "qdxdoc",
                "usage: qdxdoc new DIR | roundtrip DOC.MJ2 OUTBASE | exchange DOC.MJ2 DIR | import FILE.rb2 OUTBASE");
}

}  // namespace

bool write_new_document(const std::string& folder, data::MessageSink& messages) {
  auto design = std::make_unique<data::DesignData>();
  data::subInitData(*design);
  return data::subWriteDataFiles(*design, "EDT", kSetMode, folder, messages);
}

bool roundtrip_document(const std::string& conditions_path, const std::string& out_base,
                        data::MessageSink& messages) {
  auto design = std::make_unique<data::DesignData>();
  if (!open_document(conditions_path, *design, messages)) return false;
  return data::subWriteDataFiles(*design, out_base, kDocumentMode, "", messages);
}

bool write_exchange_set(const std::string& conditions_path, const std::string& folder,
                        data::MessageSink& messages) {
  auto design = std::make_unique<data::DesignData>();
  if (!open_document(conditions_path, *design, messages)) return false;
  return data::subWriteDataFiles(*design, "CAL", kSetMode, folder, messages);
}

bool import_quay_wall(const std::string& block_path, const std::string& out_base, data::MessageSink& messages) {
  auto design = std::make_unique<data::DesignData>();
  data::subInitData(*design);
  if (!data::subImportQuayBlk(*design, block_path, messages)) {
    // The import itself is silent; the tool says why it wrote nothing.
    messages.show(data::MessageIcon::Exclamation, "qdxdoc", "cannot import " + block_path);
    return false;
  }
  return data::subWriteDataFiles(*design, out_base, kDocumentMode, "", messages);
}

int run_qdxdoc(const std::vector<std::string>& args, data::MessageSink& messages) {
  bool ok = false;
  if (args.size() == 2 && args[0] == "new") {
    ok = write_new_document(args[1], messages);
  } else if (args.size() == 3 && args[0] == "roundtrip") {
    ok = roundtrip_document(args[1], args[2], messages);
  } else if (args.size() == 3 && args[0] == "import") {
    ok = import_quay_wall(args[1], args[2], messages);
  } else if (args.size() == 3 && args[0] == "exchange") {
    ok = write_exchange_set(args[1], args[2], messages);
  } else {
    usage(messages);
    return 2;
  }
  return ok ? 0 : 1;
}

}  // namespace qdx::tools
