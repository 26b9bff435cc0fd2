#include "platform/ui/tab_container.h"

#include <QFontMetrics>
#include <QResizeEvent>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <QWidget>

#include <cmath>
#include <vector>

#include "platform/ui/qt_bridge.h"
#include "platform/ui/text_layout.h"

namespace qdx::ui {

namespace {

// Breaks a caption into lines no wider than `width` pixels, character by
// character (the captions are Japanese, without spaces to break at).
QString wrapped(const QString& text, const QFontMetrics& fm, int width) {
  QString out, line;
  for (QChar c : text) {
    if (c == QLatin1Char('\n')) {
      out += line + c;
      line.clear();
      continue;
    }
    if (!line.isEmpty() && fm.horizontalAdvance(line + c) > width) {
      out += line + QLatin1Char('\n');
      line.clear();
    }
    line += c;
  }
  return out + line;
}

}  // namespace

struct TabContainer::State {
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

  // A tab row whose tabs can share the row's width equally.
  class TabRow : public QTabBar {
   public:
    using QTabBar::QTabBar;
    int fixed_width = 0;  // pixels per tab; 0: sized to the caption
   protected:
    QSize tabSizeHint(int index) const override {
      QSize s = QTabBar::tabSizeHint(index);
      if (fixed_width <= 0) return s;
      s.setWidth(fixed_width);
      // The style sizes a tab for one line; make room for every line.
      const int lines = static_cast<int>(tabText(index).count(QLatin1Char('\n'))) + 1;
      const int extra = (lines - 1) * static_cast<int>(std::ceil(line_box(font()).height));
      s.setHeight(s.height() + extra);
      return s;
    }
  };

  TabRow* bar = nullptr;
  std::vector<QString> captions;  // as set; the bar may show them wrapped
  int per_row = 0;
  std::vector<std::unique_ptr<Page>> pages;
  int current = 0;
  int tab_height_px = 0;
  bool switching = false;
};

TabContainer::TabContainer(Container& parent, int tabs)
    : Container(new State::TabWidget, parent), t_(std::make_unique<State>()) {
  auto* w = static_cast<State::TabWidget*>(widget());
  t_->bar = new State::TabRow(w);
  t_->bar->setExpanding(false);
  t_->bar->setUsesScrollButtons(true);
  // The row's scroll arrows (shown while the captions pass its width) only
  // move the row: Tab goes from the row to the page's controls, never onto
  // an arrow.
  for (auto* arrow : t_->bar->findChildren<QToolButton*>()) arrow->setFocusPolicy(Qt::NoFocus);
  t_->tab_height_px = to_pixels(300);
  for (int i = 0; i < std::max(1, tabs); ++i) {
    t_->bar->addTab(QString());
    t_->captions.emplace_back();
    auto page = std::make_unique<State::Page>(w);
    page->widget()->setVisible(i == 0);
    t_->pages.push_back(std::move(page));
  }
  t_->bar->setCurrentIndex(0);
  w->resized = [this] {
    auto* self = widget();
    rewrap();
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
  if (i < 0 || i >= tabs()) return;
  t_->captions[static_cast<size_t>(i)] = qs(text);
  static_cast<State::TabWidget*>(widget())->resized();  // a caption may need a taller row
}
std::string TabContainer::tab_caption(int i) const {
  return i < 0 || i >= tabs() ? std::string() : ss(t_->captions[static_cast<size_t>(i)]);
}
void TabContainer::set_tabs_per_row(int n) {
  t_->per_row = std::max(0, n);
  static_cast<State::TabWidget*>(widget())->resized();
}
void TabContainer::rewrap() {
  State::TabRow* bar = t_->bar;
  bar->fixed_width = t_->per_row > 0 ? widget()->width() / t_->per_row : 0;
  // The caption's room: the tab less the style's margins around its text
  // and the overlap of neighbouring tabs.
  const int room = bar->fixed_width - bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar) - 8;
  const QFontMetrics fm(bar->font());
  for (int i = 0; i < tabs(); ++i) {
    const QString& c = t_->captions[static_cast<size_t>(i)];
    const QString shown = bar->fixed_width > 0 && room > 0 ? wrapped(c, fm, room) : c;
    if (bar->tabText(i) != shown) bar->setTabText(i, shown);
  }
}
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
  static_cast<State::TabWidget*>(widget())->resized();
}
double TabContainer::tab_height() const { return to_twips(t_->bar->height()); }
Container& TabContainer::page(int i) { return *t_->pages.at(static_cast<size_t>(i)); }
QWidget* TabContainer::inner() const {
  return t_ && !t_->pages.empty() ? t_->pages[static_cast<size_t>(t_->current)]->widget() : widget();
}

}  // namespace qdx::ui
