#include "viewer/viewer_window.h"

#include <cstdio>

namespace qdx::view {

// The window comes next; until then "/PDTOPEN" says so and ends.
int run_viewer_window(const std::string& folder) {
  std::fprintf(stderr, "qdxview: 画面はまだありません（%s の帳票は qdxview --pdf で PDF にできます）\n", folder.c_str());
  return 1;
}

}  // namespace qdx::view
