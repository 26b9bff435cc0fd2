#include "platform/ui/tab_container.h"

#include <QResizeEvent>
#include <QTabBar>
#include <QWidget>

#include "platform/ui/qt_bridge.h"

namespace qdx::ui {

namespace {

class Page : public Container {
 public:
  explicit Page(QWidget* parent_widget) : Container(new QWidget(parent_widget)) {}
};

class TabWidget : public QWidget {
 public:
  std::function<void()> resized;
 protected:
  void resizeEvent(QResizeEvent* e) override {
    QWidget::resizeEvent(e);
    if (resized) resized();
  }
};

}  // namespace

struct TabContainer::State {
  QTabBar* bar = nullptr;
  std::vector<std::unique_ptr<Page>> pages;
  int current = 0;
  int tab_height_px = 0;
  bool switching = false;
};

TabContainer::TabContainer(Container& parent, int tabs)
    : Container(new TabWidget, parent), t_(std::make_unique<State>()) {
  auto* w = static_cast<TabWidget*>(widget());
  t_->bar = new QTabBar(w);
  t_->bar->setExpanding(false);
  t_->bar->setUsesScrollButtons(true);
  t_->tab_height_px = to_pixels(300);
  for (int i = 0; i < std::max(1, tabs); ++i) {
    t_->bar->addTab(QString());
    auto page = std::make_unique<Page>(w);
    page->widget()->setVisible(i == 0);
    t_->pages.push_back(std::move(page));
  }
  t_->bar->setCurrentIndex(0);
  w->resized = [this] {
    auto* self = widget();
    int h = std::max(t_->tab_height_px, t_->bar->sizeHint().height());
    t_->bar->setGeometry(0, 0, self->width(), h);
    for (auto& p : t_->pages) p->widget()->setGeometry(0, 0, self->width(), self->height());
    t_->bar->raise();
  };
  // The user's choice; code goes through set_tab, which blocks the signal.
  QObject::connect(t_->bar, &QTabBar::currentChanged, [this](int now) {
    if (now >= 0) set_tab(now);
  });
}

TabContainer::~TabContainer() { t_->pages.clear(); }

int TabContainer::tabs() const { return static_cast<int>(t_->pages.size()); }
void TabContainer::set_tab_caption(int i, const std::string& text) {
  t_->bar->setTabText(i, qs(text));
  static_cast<TabWidget*>(widget())->resized();  // a caption may need a taller row
}
std::string TabContainer::tab_caption(int i) const { return ss(t_->bar->tabText(i)); }
// Disabling or hiding the open sub-tab does not move to another one: the
// screens decide which sub-tab opens next.
namespace {
template <class F>
void keep_current(QTabBar* bar, int current, F change) {
  bar->blockSignals(true);
  change();
  if (bar->currentIndex() != current) bar->setCurrentIndex(current);
  bar->blockSignals(false);
}
}  // namespace
void TabContainer::set_tab_visible(int i, bool on) {
  keep_current(t_->bar, t_->current, [&] { t_->bar->setTabVisible(i, on); });
}
bool TabContainer::tab_visible(int i) const { return t_->bar->isTabVisible(i); }
void TabContainer::set_tab_enabled(int i, bool on) {
  keep_current(t_->bar, t_->current, [&] { t_->bar->setTabEnabled(i, on); });
}
bool TabContainer::tab_enabled(int i) const { return t_->bar->isTabEnabled(i); }
void TabContainer::set_tab(int i) {
  if (i < 0 || i >= tabs()) return;
  int before = t_->current;
  keep_current(t_->bar, i, [] {});
  if (i == before) return;
  t_->current = i;
  for (size_t k = 0; k < t_->pages.size(); ++k) t_->pages[k]->widget()->setVisible(static_cast<int>(k) == i);
  t_->bar->raise();
  if (on_click) on_click(before);
}
int TabContainer::tab() const { return t_->current; }
void TabContainer::set_tab_height(double twips) {
  t_->tab_height_px = to_pixels(twips);
  static_cast<TabWidget*>(widget())->resized();
}
double TabContainer::tab_height() const { return to_twips(t_->bar->height()); }
Container& TabContainer::page(int i) { return *t_->pages.at(static_cast<size_t>(i)); }
QWidget* TabContainer::inner() const {
  return t_ && !t_->pages.empty() ? t_->pages[static_cast<size_t>(t_->current)]->widget() : widget();
}

}  // namespace qdx::ui
