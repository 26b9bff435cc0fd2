// Writes the report documents that make far more than their size (a form,
// a drawing or pictures placed again and again, a title or a heading of
// megabytes), each into a folder of its own under FOLDER, for the viewer's
// benchmark (scripts/bench-viewer.sh), which times `qdxview --pdf` on each.
// Prints one line per document: its folder, its file name and what it is.
//   viewer_documents FOLDER
#include <cstdio>
#include <filesystem>
#include <string>

#include "viewer/tests/expanding_documents.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: viewer_documents FOLDER\n");
    return 2;
  }
  int n = 0;
  for (const qdx::view::testing::ExpandingDocument& d : qdx::view::testing::expanding_documents()) {
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / std::to_string(++n);
    std::filesystem::create_directories(folder);
    const std::string name = d.write(folder.string());
    std::printf("%s\t%s\t%s\n", folder.c_str(), name.c_str(), d.label);
  }
  return 0;
}
