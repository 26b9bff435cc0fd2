// Times the report viewer's window painting its pages offscreen, as a user
// paging through a report folder sees it: each report of FOLDER (or those
// named), its pages shown one after another (at most about 1,000 of them,
// evenly spread, the first and the last among them), each painted once as
// it is first shown; then the three pages whose first painting took
// longest are painted again REPAINTS times each (5 unless set). The window
// is 1200 x 900 with the page fitted to its width, as it opens. Prints for
// each report its pages and the longest first painting, and the median
// and longest painting again of those pages, in seconds. Run by hand on a
// Release build, through scripts/bench-viewer.sh (QDX_HOME the program
// folder, for the installed forms); tests and CI never do.
//   viewer_repaint [--repaints N] FOLDER [REPORT …]
#include <QApplication>
#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "viewer/page_view.h"
#include "viewer/viewer_window.h"

namespace {

double painting_seconds(QWidget* surface) {
  const auto start = std::chrono::steady_clock::now();
  const QPixmap painted = surface->grab();
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  return painted.isNull() ? -1 : took.count();
}

}  // namespace

int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  std::vector<std::string> args(argv + 1, argv + argc);
  int repaints = 5;
  if (args.size() >= 2 && args[0] == "--repaints") {
    repaints = std::max(1, std::atoi(args[1].c_str()));
    args.erase(args.begin(), args.begin() + 2);
  }
  if (args.empty()) {
    std::fprintf(stderr, "usage: viewer_repaint [--repaints N] FOLDER [REPORT ...]\n");
    return 2;
  }
  const std::string folder = args[0];
  const std::vector<std::string> named(args.begin() + 1, args.end());
  qdx::view::ViewerWindow window(folder);
  window.resize(1200, 900);
  // Shown, and its page fitted to its width, without going back to the
  // event loop, which would paint the page shown before it is timed.
  window.show();
  QWidget* surface = window.page_view()->widget();
  for (int row = 0; row < static_cast<int>(window.reports().size()); ++row) {
    const std::string& name = window.reports()[static_cast<std::size_t>(row)].name;
    if (!named.empty() && std::find(named.begin(), named.end(), name) == named.end()) continue;
    window.choose_report(row);
    const int pages = window.page_count();
    if (pages == 0) {
      std::printf("  %s: no pages\n", name.c_str());
      continue;
    }
    const int stride = std::max(1, pages / 1000);
    std::vector<std::pair<double, int>> first;  // seconds, page
    for (int page = 0; page < pages; page += stride) {
      window.show_page(page);
      first.emplace_back(painting_seconds(surface), page);
    }
    if (first.back().second != pages - 1) {
      window.show_page(pages - 1);
      first.emplace_back(painting_seconds(surface), pages - 1);
    }
    std::sort(first.begin(), first.end(), std::greater<>());
    std::vector<double> again;
    for (std::size_t k = 0; k < std::min<std::size_t>(3, first.size()); ++k) {
      window.show_page(first[k].second);
      for (int i = 0; i < repaints; ++i) again.push_back(painting_seconds(surface));
    }
    std::sort(again.begin(), again.end());
    std::printf("  %s: %d pages, %zu painted; first painting longest %.3f s (page %d); again (pages", name.c_str(),
                pages, first.size(), first[0].first, first[0].second + 1);
    for (std::size_t k = 0; k < std::min<std::size_t>(3, first.size()); ++k) std::printf(" %d", first[k].second + 1);
    std::printf(") median %.3f s, longest %.3f s\n", again[again.size() / 2], again.back());
    std::fflush(stdout);
  }
  return 0;
}
