// The report viewer's reading of a drawing or drawing bundle (".PZK",
// ".PZA"), and the markup of every text it holds.
#include <cstdint>
#include <string_view>

#include "viewer/reader/drawing_file.h"
#include "viewer/reader/markup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const qdx::view::DrawingFile file =
      qdx::view::parse_drawing_file(std::string_view(reinterpret_cast<const char*>(data), size));
  for (const qdx::view::Drawing& d : file.drawings) {
    for (const qdx::view::DrawingRecord& r : d.records)
      if (r.kind == qdx::view::RecordKind::Text) qdx::view::wrap_columns(qdx::view::parse_drawing_markup(r.text), 7);
    (void)qdx::view::find_drawing(file, d.name);
  }
  return 0;
}
