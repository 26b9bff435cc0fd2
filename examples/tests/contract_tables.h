// What the engine must read back of what the data store writes: one row per
// stored item (or per line of items), the data store's value beside the
// engine's. Values are compared as the text of the files carries them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/run/run.h"
#include "main/datastore/design_data.h"

namespace qdx::examples::testing {

struct NumberRow {
  std::string name;
  std::function<std::vector<double>(const data::DesignData&)> written;
  std::function<std::vector<double>(const engine::Run&)> read;
};

// Texts: the data store's in UTF-8, the engine's in CP932 bytes cut to `limit`.
struct TextRow {
  std::string name;
  int limit;
  std::function<std::vector<std::string>(const data::DesignData&)> written;
  std::function<std::vector<std::string>(const engine::Run&)> read;
};

std::vector<NumberRow> condition_rows();
std::vector<TextRow> condition_texts();
std::vector<NumberRow> check_point_rows();
std::vector<NumberRow> intensity_rows();
std::vector<NumberRow> block_rows();
std::vector<TextRow> block_texts();

}  // namespace qdx::examples::testing
