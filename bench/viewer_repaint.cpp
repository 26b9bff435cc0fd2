// Times the report viewer's window painting its pages offscreen, as a user
// paging through a report folder sees it: each report of FOLDER (or those
// named), its pages shown one after another (at most about 1,000 of them,
// evenly spread, the first and the last among them), each painted once as
// it is first shown; then the three pages whose first painting took
// longest are painted again REPAINTS times each (5 unless set), fitted to
// the window's width and at 300 %, the largest zoom the window offers. At
// 300 % the view shows a part of the page: what the window paints is what
// it exposes, and each part of the page is timed as the view shows it. The
// window is 1200 x 900 with the page fitted to its width, as it opens.
// Prints for each report its pages and the longest first painting, and the
// median and longest painting again of those pages at each zoom, in
// seconds. With --page-through it pages instead, as a user reading every
// page at 300 % does: each report (or those named) chosen in turn, and its
// pages shown one after another with "次頁", each painted as the window
// paints it; then it prints the pages shown, how long that took, the
// resident memory before and after and its peak, and the fonts the
// painting keeps. Run by hand on a Release build, through
// scripts/bench-viewer.sh (QDX_HOME the program folder, for the installed
// forms); tests and CI never do.
//   viewer_repaint [--repaints N] FOLDER [REPORT …]
//   viewer_repaint --page-through FOLDER [REPORT …]
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPixmap>
#include <QScrollBar>
#include <QWidget>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "viewer/page_view.h"
#include "viewer/text_painter.h"
#include "viewer/viewer_window.h"

namespace {

// What the view exposes of its page, painted as the window paints it.
double painting_seconds(QWidget* surface, const QRect& exposed) {
  const auto start = std::chrono::steady_clock::now();
  const QPixmap painted = surface->grab(exposed);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  return painted.isNull() ? -1 : took.count();
}

// The part of the page the view shows now.
QRect exposed(qdx::view::PageView* view) {
  QWidget* surface = view->widget();
  return QRect(surface->mapFrom(view->viewport(), QPoint(0, 0)), view->viewport()->size()).intersected(surface->rect());
}

// Each part of the page as the view shows it, scrolled from the top left
// a view's width and height at a time: the longest painting.
double longest_part(qdx::view::PageView* view) {
  QScrollBar* across = view->horizontalScrollBar();
  QScrollBar* down = view->verticalScrollBar();
  double longest = 0;
  for (int y = down->minimum();; y = std::min(down->maximum(), y + down->pageStep())) {
    down->setValue(y);
    for (int x = across->minimum();; x = std::min(across->maximum(), x + across->pageStep())) {
      across->setValue(x);
      longest = std::max(longest, painting_seconds(view->widget(), exposed(view)));
      if (x == across->maximum()) break;
    }
    if (y == down->maximum()) break;
  }
  across->setValue(across->minimum());
  down->setValue(down->minimum());
  return longest;
}

void print_again(const char* zoom, std::vector<double>& again) {
  std::sort(again.begin(), again.end());
  std::printf("; %s median %.3f s, longest %.3f s", zoom, again[again.size() / 2], again.back());
}

// The resident memory of this process now, and its peak, in MB.
double resident_mb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024;
  return -1;
}
double peak_resident_mb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

// Each report chosen, at the largest zoom, and its pages shown one after
// another with "次頁", as the window paints them.
int page_through(qdx::view::ViewerWindow& window, const std::vector<std::string>& named) {
  QComboBox* zoom = window.findChild<QComboBox*>();
  zoom->setCurrentIndex(zoom->count() - 1);
  QAction* next = nullptr;
  for (QAction* action : window.findChildren<QAction*>())
    if (action->text().startsWith(QStringLiteral("次頁"))) next = action;
  if (!next) {
    std::fprintf(stderr, "viewer_repaint: the window has no 次頁\n");
    return 1;
  }
  QApplication::processEvents();
  const double before = resident_mb();
  const auto start = std::chrono::steady_clock::now();
  int shown = 0;
  for (int row = 0; row < static_cast<int>(window.reports().size()); ++row) {
    const std::string& name = window.reports()[static_cast<std::size_t>(row)].name;
    if (!named.empty() && std::find(named.begin(), named.end(), name) == named.end()) continue;
    window.choose_report(row);
    QApplication::processEvents();
    ++shown;
    while (next->isEnabled()) {
      next->trigger();
      QApplication::processEvents();
      ++shown;
    }
  }
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  std::printf("  %d pages shown at %s with 次頁 in %.1f s; resident memory %.0f MB before, %.0f MB after, peak %.0f MB; "
              "%zu fonts kept, %zu made\n",
              shown, qPrintable(zoom->currentText()), took.count(), before, resident_mb(), peak_resident_mb(),
              qdx::view::grid_fonts_kept(), qdx::view::grid_fonts_made());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Offscreen, unless another platform is asked for (xcb, to measure a
  // desktop's screen under Xvfb).
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  std::vector<std::string> args(argv + 1, argv + argc);
  int repaints = 5;
  bool paging = false;
  if (args.size() >= 2 && args[0] == "--repaints") {
    repaints = std::max(1, std::atoi(args[1].c_str()));
    args.erase(args.begin(), args.begin() + 2);
  } else if (!args.empty() && args[0] == "--page-through") {
    paging = true;
    args.erase(args.begin());
  }
  if (args.empty()) {
    std::fprintf(stderr, "usage: viewer_repaint [--repaints N] FOLDER [REPORT ...]\n"
                         "       viewer_repaint --page-through FOLDER [REPORT ...]\n");
    return 2;
  }
  const std::string folder = args[0];
  const std::vector<std::string> named(args.begin() + 1, args.end());
  qdx::view::ViewerWindow window(folder);
  window.resize(1200, 900);
  // Shown, and its page fitted to its width, without going back to the
  // event loop, which would paint the page shown before it is timed.
  window.show();
  if (paging) return page_through(window, named);
  qdx::view::PageView* view = window.page_view();
  QComboBox* zoom = window.findChild<QComboBox*>();
  const int fitted = zoom->currentIndex(), largest = zoom->count() - 1;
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
      first.emplace_back(painting_seconds(view->widget(), exposed(view)), page);
    }
    if (first.back().second != pages - 1) {
      window.show_page(pages - 1);
      first.emplace_back(painting_seconds(view->widget(), exposed(view)), pages - 1);
    }
    std::sort(first.begin(), first.end(), std::greater<>());
    const std::size_t longest = std::min<std::size_t>(3, first.size());
    std::printf("  %s: %d pages, %zu painted; first painting longest %.3f s (page %d); again (pages", name.c_str(),
                pages, first.size(), first[0].first, first[0].second + 1);
    for (std::size_t k = 0; k < longest; ++k) std::printf(" %d", first[k].second + 1);
    std::printf(")");
    std::vector<double> fit, large;
    for (std::size_t k = 0; k < longest; ++k) {
      window.show_page(first[k].second);
      for (int i = 0; i < repaints; ++i) fit.push_back(painting_seconds(view->widget(), exposed(view)));
      zoom->setCurrentIndex(largest);
      for (int i = 0; i < repaints; ++i) large.push_back(longest_part(view));
      zoom->setCurrentIndex(fitted);
    }
    print_again("fitted", fit);
    print_again(qPrintable(zoom->itemText(largest)), large);
    std::printf("\n");
    std::fflush(stdout);
  }
  return 0;
}
