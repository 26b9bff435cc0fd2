// Writes the report documents that make far more than their size (a form,
// a drawing or pictures placed again and again, a title or a heading of
// megabytes, a line of many slots of a long field, icons larger than their
// entries say, folders of reports each at the budgets, one report named
// many times, a header form over many pages, thousands of empty chapters),
// each into a folder of its own under FOLDER, for the viewer's benchmark
// (scripts/bench-viewer.sh), which times `qdxview --pdf` on each. Prints one
// line per document: its folder, what it is, and the reports to name (none:
// every report of the folder), separated by tabs.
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
    std::string names;
    for (const std::string& name : d.write(folder.string())) {
      if (!names.empty()) names += ' ';
      names += name;
    }
    std::printf("%s\t%s\t%s\n", folder.c_str(), d.label, names.c_str());
  }
  return 0;
}
