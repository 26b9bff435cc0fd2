#include "platform/ui/form.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QActionGroup>
#include <QCloseEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>

#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/qt_bridge.h"
#include "platform/ui/text_layout.h"

namespace qdx::ui {

// ---- MenuItem ----
struct MenuItem::State {
  QPointer<QAction> action;
  QPointer<QMenu> menu;
  QMenuBar* bar = nullptr;  // set for the root
  QWidget* owner = nullptr;
  bool checked = false;
  std::vector<std::unique_ptr<MenuItem>> items;
};

MenuItem::MenuItem() : s_(std::make_unique<State>()) {}
MenuItem::~MenuItem() {
  s_->items.clear();
  if (s_->menu) delete s_->menu.data();
  if (s_->action && !s_->bar) delete s_->action.data();
}

MenuItem& MenuItem::add(const std::string& caption, const std::string& item_name, int item_index) {
  std::unique_ptr<MenuItem> child(new MenuItem);
  child->name = item_name;
  child->index = item_index;
  child->s_->owner = s_->owner;
  QAction* a = nullptr;
  if (s_->bar) {
    a = new QAction(qs(caption), s_->owner);
    s_->bar->addAction(a);
  } else {
    if (!s_->menu) {
      s_->menu = new QMenu(s_->owner);
      s_->action->setMenu(s_->menu.data());
    }
    if (caption == "-") {
      a = s_->menu->addSeparator();
    } else {
      a = new QAction(qs(caption), s_->menu);
      s_->menu->addAction(a);
    }
  }
  child->s_->action = a;
  MenuItem* raw = child.get();
  QObject::connect(a, &QAction::triggered, [raw](bool) {
    // The handler decides the check mark, not the click.
    if (raw->s_->action->isCheckable()) raw->s_->action->setChecked(raw->s_->checked);
    if (raw->on_click) raw->on_click();
  });
  s_->items.push_back(std::move(child));
  return *raw;
}

int MenuItem::count() const { return static_cast<int>(s_->items.size()); }
MenuItem& MenuItem::item(int i) { return *s_->items.at(static_cast<size_t>(i)); }
MenuItem* MenuItem::find(const std::string& n, int i) {
  for (auto& c : s_->items) {
    if (c->name == n && (i < 0 || c->index == i)) return c.get();
    if (MenuItem* deeper = c->find(n, i)) return deeper;
  }
  return nullptr;
}
void MenuItem::set_caption(const std::string& text) {
  if (s_->action) s_->action->setText(qs(text));
}
std::string MenuItem::caption() const { return s_->action ? ss(s_->action->text()) : std::string(); }
void MenuItem::set_checked(bool on) {
  s_->checked = on;
  if (!s_->action) return;
  s_->action->setCheckable(true);
  s_->action->setChecked(on);
}
bool MenuItem::checked() const { return s_->checked; }
void MenuItem::set_enabled(bool on) {
  if (s_->action) s_->action->setEnabled(on);
}
bool MenuItem::enabled() const { return s_->action && s_->action->isEnabled(); }
void MenuItem::set_visible(bool on) {
  if (s_->action) s_->action->setVisible(on);
}
bool MenuItem::visible() const { return s_->action && s_->action->isVisible(); }
void MenuItem::click() {
  if (!s_->action || !s_->action->isEnabled() || !s_->action->isVisible()) return;
  if (on_click) on_click();
}
QAction* MenuItem::action() const { return s_->action.data(); }

// ---- The screen ----
namespace {

ScreenArea g_screen_area;  // empty: the platform's
// The frame the window system last put round a window, for a window that
// has not been shown yet (the frame is known once a window is).
QMargins g_frame;

// Set on the client area of a window that shows less than its layout.
constexpr const char* kScrolledProperty = "qdx_scrolled";

// The frame of a shown window, as the window system drew it round it.
QMargins drawn_frame(const QWidget* window) {
  const QRect f = window->frameGeometry(), g = window->geometry();
  return {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
}

}  // namespace

// A window system that frames a window once it shows it has not yet framed
// one that opens: such a one is taken to get the frame another got.
QMargins window_frame(const QWidget* window) {
  if (window->windowFlags() & Qt::FramelessWindowHint) return {};
  if (window->isVisible()) {
    const QMargins m = drawn_frame(window);
    if (!m.isNull()) return g_frame = m;
  }
  if (g_frame.isNull())
    for (const QWidget* other : QApplication::topLevelWidgets())
      if (other != window && other->isVisible() && !(other->windowFlags() & Qt::FramelessWindowHint))
        if (const QMargins m = drawn_frame(other); !m.isNull()) return g_frame = m;
  return g_frame;
}

void move_frame_inside(QWidget* window, const QRect& area) {
  const QMargins m = window_frame(window);
  const QSize frame(window->width() + m.left() + m.right(), window->height() + m.top() + m.bottom());
  auto inside = [](int at, int size, int start, int length) {
    return std::max(start, std::min(at, start + length - size));
  };
  const QPoint at = window->pos();
  const QPoint to(inside(at.x(), frame.width(), area.left(), area.width()),
                  inside(at.y(), frame.height(), area.top(), area.height()));
  if (to != at) window->move(to);
}

ScreenArea screen_area() {
  if (!g_screen_area.empty()) return g_screen_area;
  const QRect r = screen_area_for(nullptr);
  QScreen* s = QGuiApplication::primaryScreen();
  return {r.x(), r.y(), r.width(), r.height(), s ? s->geometry().width() : r.width(),
          s ? s->geometry().height() : r.height()};
}

void set_screen_area(const ScreenArea& area) {
  g_screen_area = area;
  // A screen of no size given ends where the area does.
  if (g_screen_area.screen_width <= 0) g_screen_area.screen_width = area.left + area.width;
  if (g_screen_area.screen_height <= 0) g_screen_area.screen_height = area.top + area.height;
}

QRect screen_area_for(const QWidget* widget) {
  if (!g_screen_area.empty())
    return {g_screen_area.left, g_screen_area.top, g_screen_area.width, g_screen_area.height};
  QScreen* s = widget && widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
  return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

// ---- Form ----
namespace {

// Whether any part of `w` lies in the visible area of its window: every
// container above it clips it to its own area. The content of a scroll area
// counts as seen where the area is, as the area scrolls to the control that
// takes the focus; so does the layout of a window that scrolls it.
bool in_sight(const QWidget* w) {
  QRect r = w->rect();
  for (const QWidget* p = w; !p->isWindow(); p = p->parentWidget()) {
    const QWidget* holder = p->parentWidget();
    if (!holder) break;
    r.translate(p->pos());
    const QWidget* above = holder->parentWidget();
    const auto* area = above ? qobject_cast<const QAbstractScrollArea*>(above) : nullptr;
    if ((area && area->viewport() == holder) || (holder->isWindow() && p->property(kScrolledProperty).toBool()))
      r = holder->rect();
    else
      r &= holder->rect();
    if (r.isEmpty()) return false;
  }
  return true;
}

// The control a focus proxy hands the focus to in the end.
QWidget* deepest_proxy(QWidget* w) {
  QWidget* proxy = w->focusProxy();
  while (proxy && proxy->focusProxy()) proxy = proxy->focusProxy();
  return proxy;
}

// Whether Tab, coming from `from`, stops at `w` (Qt's own rule), and `w` can
// be seen: a control that the window keeps beyond its edge until it is
// enlarged takes no focus from Tab, so that no key typed goes where nothing
// shows.
bool tab_stop(QWidget* window, QWidget* from, QWidget* w, bool next) {
  QWidget* proxy = deepest_proxy(w);
  QWidget* taker = proxy ? proxy : w;
  if (!taker->isEnabled() || (taker->focusPolicy() & Qt::TabFocus) != Qt::TabFocus) return false;
  // Into and out of a compound control, not round inside it.
  if (proxy && (next ? proxy->isAncestorOf(w) : w->isAncestorOf(proxy))) return false;
  if (from == proxy) return false;
  return w->window() == window && w->isVisibleTo(window) && w->isEnabled() && in_sight(w);
}

// The next (previous) control of the window's Tab order after `from` that
// takes the focus; nullptr when there is none other.
QWidget* tab_target(QWidget* window, QWidget* from, bool next) {
  for (QWidget* w = next ? from->nextInFocusChain() : from->previousInFocusChain(); w && w != from;
       w = next ? w->nextInFocusChain() : w->previousInFocusChain())
    if (tab_stop(window, from, w, next)) return w;
  return nullptr;
}

// The first control of a window's Tab order that takes the focus.
QWidget* first_control(QWidget* window) { return tab_target(window, window, true); }

}  // namespace

class FormWindow : public QDialog {
 public:
  FormWindow(Form* form, QWidget* parent) : QDialog(parent), form_(form) {
    // A control that takes the focus, by a key, a click or the code, is
    // scrolled into view where the window scrolls its layout.
    focus_watch = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
      if (now && now->window() == this) form_->scroll_into_view(now);
    });
  }
  Form* form_;
  QPushButton* cancel = nullptr;
  QMetaObject::Connection focus_watch;

 protected:
  void resizeEvent(QResizeEvent* e) override {
    QDialog::resizeEvent(e);
    form_->layout_client();
    if (form_->on_resize) form_->on_resize();
  }
  // A window opens inside the screen, now that its frame is known, and
  // with the focus on the first control of its Tab order, as Tab would
  // bring it there, unless its code gave the focus to another (or it was
  // shown before and keeps the control it had).
  void showEvent(QShowEvent* e) override {
    QDialog::showEvent(e);
    form_->fit_to_screen(true);
    if (focusWidget()) return;
    if (QWidget* first = first_control(this)) first->setFocus(Qt::TabFocusReason);
  }
  // The wheel over the free area of a window that scrolls its layout
  // scrolls it (the controls that scroll take their own).
  void wheelEvent(QWheelEvent* e) override;
  // A window system that frames a window after it shows moves its client
  // area: the window is fitted again to the frame it has now.
  void moveEvent(QMoveEvent* e) override;
  void closeEvent(QCloseEvent* e) override {
    bool cancel_close = false;
    if (form_->on_query_unload) form_->on_query_unload(cancel_close);
    if (cancel_close) {
      e->ignore();
      return;
    }
    if (form_->on_unload) form_->on_unload();
    e->accept();
    QDialog::done(QDialog::Rejected);  // hides, and ends a modal show
  }
  void keyPressEvent(QKeyEvent* e) override {
    // Escape closes a window only through its cancel button, as in VB.
    if (e->key() == Qt::Key_Escape) {
      QPushButton* b = escape_button();
      if (b && b->isEnabled() && b->isVisibleTo(this)) b->click();
      return;
    }
    QDialog::keyPressEvent(e);
  }
  // The button Escape presses: the one the window's code named, else a
  // button "取消" ("キャンセル", "Cancel") that can be pressed, so that
  // Escape does what 取消 does wherever a window has one.
  QPushButton* escape_button() const {
    if (cancel) return cancel;
    for (QPushButton* b : findChildren<QPushButton*>())
      if (b->window() == this && b->isEnabled() && b->isVisibleTo(this) && cancel_caption(b->text())) return b;
    return nullptr;
  }
  static bool cancel_caption(QString caption) {
    caption.remove(QLatin1Char(' ')).remove(QChar(0x3000)).remove(QLatin1Char('&'));
    return caption == QStringLiteral("取消") || caption == QStringLiteral("キャンセル") ||
           caption.compare(QLatin1String("Cancel"), Qt::CaseInsensitive) == 0;
  }
  // Tab and Shift+Tab go on to the next (previous) control that takes the
  // focus and can be seen.
  bool focusNextPrevChild(bool next) override {
    QWidget* from = focusWidget() ? focusWidget() : this;
    QWidget* to = tab_target(this, from, next);
    if (!to || to == from) return false;
    to->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
  }
  // A double-click on the free area of the window: the controls take their
  // own, the client area passes it up to here.
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    if (!form_->on_dbl_click) {
      QDialog::mouseDoubleClickEvent(e);
      return;
    }
    form_->on_dbl_click();
  }
  bool event(QEvent* e) override {
    if (e->type() == QEvent::WindowActivate && form_->on_activate) form_->on_activate();
    return QDialog::event(e);
  }
  void reject() override { close(); }
};

struct Form::State {
  FormWindow* dlg = nullptr;
  QWidget* client = nullptr;
  QMenuBar* bar = nullptr;
  std::unique_ptr<MenuItem> root;
  std::vector<QPointer<QWidget>> top, bottom;
  bool fixed = false;
  // The size the code gave (pixels; invalid before it gave one), and
  // whether the window shows less of it than its width (height).
  QSize wanted;
  bool less_across = false, less_down = false;
  // The frame the window was last fitted inside the screen with.
  QMargins fitted_frame;
  // The scroll bars of the layout, made when the window first needs them.
  QPointer<QScrollBar> across, down;
  QPointer<QWidget> corner;
  bool laying_out = false;
};

void FormWindow::moveEvent(QMoveEvent* e) {
  QDialog::moveEvent(e);
  if (isVisible() && !(windowFlags() & Qt::FramelessWindowHint) && drawn_frame(this) != form_->f_->fitted_frame)
    form_->fit_to_screen(true);
}

void FormWindow::wheelEvent(QWheelEvent* e) {
  const Form::State& f = *form_->f_;
  QScrollBar* bar = f.down && f.down->isVisible()       ? f.down.data()
                    : f.across && f.across->isVisible() ? f.across.data()
                                                        : nullptr;
  if (!bar) {
    QDialog::wheelEvent(e);
    return;
  }
  QApplication::sendEvent(bar, e);
}

namespace {

// Where a window shows its layout: below the menu bar (`top` high), in
// `view` (window pixels) beside the scroll bars it needs, a layout of
// `content` pixels.
struct ClientPlace {
  int top = 0;
  bool across = false, down = false;
  QRect view;
  QSize content;
};

int scroll_bar_extent(const QWidget* window) {
  return window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
}

FormWindow* make_window(Form* form, Form* owner) {
  return new FormWindow(form, owner ? owner->widget() : nullptr);
}
}  // namespace

Form::Form(Form* owner) : Container(make_window(this, owner)), f_(std::make_unique<State>()) {
  f_->dlg = static_cast<FormWindow*>(widget());
  f_->dlg->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  f_->dlg->setSizeGripEnabled(false);
  f_->bar = new QMenuBar(f_->dlg);
  f_->bar->hide();
  f_->client = new QWidget(f_->dlg);
  f_->root.reset(new MenuItem);
  f_->root->s_->bar = f_->bar;
  f_->root->s_->owner = f_->dlg;
}

Form::~Form() {
  QObject::disconnect(f_->dlg->focus_watch);
  f_->root.reset();
}

namespace {

// The place of the layout in a window of the size it has: all of the
// window below the menu bar, unless the window shows less of its layout
// than the code gave it (`less_across`, `less_down`); then the layout keeps
// that size in the direction it scrolls and the window shows what fits
// beside the scroll bars.
ClientPlace client_place(const QWidget* window, int top, QSize wanted, bool less_across, bool less_down) {
  ClientPlace c;
  c.top = top;
  const QSize area(window->width(), std::max(0, window->height() - top));
  const QSize laid_out(less_across ? wanted.width() : 0, less_down ? std::max(0, wanted.height() - top) : 0);
  const int bar = scroll_bar_extent(window);
  c.across = laid_out.width() > area.width();
  c.down = laid_out.height() > area.height();
  if (c.down && !c.across) c.across = laid_out.width() > area.width() - bar;
  if (c.across && !c.down) c.down = laid_out.height() > area.height() - bar;
  c.view = QRect(0, top, std::max(0, area.width() - (c.down ? bar : 0)),
                 std::max(0, area.height() - (c.across ? bar : 0)));
  c.content = laid_out.expandedTo(c.view.size());
  return c;
}

// Shows `bar` at `place` with the range that scrolls `content` pixels
// through `view` pixels, or hides it.
void set_scroll_bar(QScrollBar* bar, bool shown, const QRect& place, int content, int view) {
  if (!bar) return;
  bar->setVisible(shown);
  if (!shown) {
    bar->setValue(0);
    return;
  }
  bar->setGeometry(place);
  bar->setRange(0, std::max(0, content - view));
  bar->setPageStep(std::max(1, view));
  bar->setSingleStep(20);
  bar->raise();
}

}  // namespace

void Form::layout_client() {
  if (f_->laying_out) return;  // a scroll bar told of the range it was given
  f_->laying_out = true;
  int top = 0;
  if (f_->root->count() > 0) {
    f_->bar->show();
    top = f_->bar->sizeHint().height();
  }
  const ClientPlace c = client_place(f_->dlg, top, f_->wanted, f_->less_across, f_->less_down);
  if (c.across || c.down) {
    auto make = [this](Qt::Orientation o) {
      auto* bar = new QScrollBar(o, f_->dlg);
      bar->setFocusPolicy(Qt::NoFocus);
      QObject::connect(bar, &QScrollBar::valueChanged, f_->dlg, [this](int) { layout_client(); });
      return bar;
    };
    if (!f_->down) f_->down = make(Qt::Vertical);
    if (!f_->across) f_->across = make(Qt::Horizontal);
    if (!f_->corner) {
      f_->corner = new QWidget(f_->dlg);
      f_->corner->setAutoFillBackground(true);
    }
  }
  const int bar = scroll_bar_extent(f_->dlg);
  set_scroll_bar(f_->down, c.down, QRect(c.view.right() + 1, top, bar, c.view.height()), c.content.height(),
                 c.view.height());
  set_scroll_bar(f_->across, c.across, QRect(0, c.view.bottom() + 1, c.view.width(), bar), c.content.width(),
                 c.view.width());
  if (f_->corner) {
    f_->corner->setVisible(c.across && c.down);
    f_->corner->setGeometry(c.view.right() + 1, c.view.bottom() + 1, bar, bar);
    f_->corner->raise();
  }
  const int x = c.across ? f_->across->value() : 0, y = c.down ? f_->down->value() : 0;
  f_->client->setGeometry(-x, top - y, c.content.width(), c.content.height());
  f_->client->setProperty(kScrolledProperty, c.across || c.down);
  if (top > 0) {
    f_->bar->setGeometry(0, 0, f_->dlg->width(), top);
    f_->bar->raise();  // over a layout scrolled up
  }
  int w = f_->client->width();
  int y_bar = 0;
  for (auto& t : f_->top) {
    if (!t || t->isHidden()) continue;
    t->setGeometry(0, y_bar, w, t->height());
    y_bar += t->height();
  }
  int bottom = f_->client->height();
  for (auto& b : f_->bottom) {
    if (!b || b->isHidden()) continue;
    bottom -= b->height();
    b->setGeometry(0, bottom, w, b->height());
  }
  f_->laying_out = false;
}

void Form::fit_to_screen(bool keep_size_that_fits) {
  QWidget* d = f_->dlg;
  f_->fitted_frame = window_frame(d);
  if (f_->wanted.isValid()) {
    const QRect area = screen_area_for(d);
    const QMargins m = f_->fitted_frame;
    const QSize room(std::max(1, area.width() - m.left() - m.right()),
                     std::max(1, area.height() - m.top() - m.bottom()));
    // A window shown again keeps the size it has (a person may have given
    // it) while that fits and shows the whole layout.
    const bool fits = d->width() <= room.width() && d->height() <= room.height() && !f_->less_across &&
                      !f_->less_down;
    if (!keep_size_that_fits || !fits) {
      const QSize want = f_->wanted;
      const int bar = scroll_bar_extent(d);
      bool across = want.width() > room.width(), down = want.height() > room.height();
      // A scroll bar takes room from the other direction: a window that
      // scrolls in one direction grows by the bar in the other, where it can.
      if (down && !across) across = want.width() + bar > room.width();
      if (across && !down) down = want.height() + bar > room.height();
      const QSize shown(across ? room.width() : want.width() + (down ? bar : 0),
                        down ? room.height() : want.height() + (across ? bar : 0));
      f_->less_across = across;
      f_->less_down = down;
      if (f_->fixed) d->setFixedSize(shown);
      d->resize(shown);
    }
  }
  keep_inside_screen();
}

void Form::keep_inside_screen() {
  QWidget* d = f_->dlg;
  // A window nobody placed is placed by the window system when it opens.
  if (!d->isVisible() && !d->testAttribute(Qt::WA_Moved)) return;
  move_frame_inside(d, screen_area_for(d));
}

void Form::scroll_into_view(QWidget* w) {
  if (!f_->client->property(kScrolledProperty).toBool() || !f_->client->isAncestorOf(w)) return;
  const QRect r(w->mapTo(f_->client, QPoint(0, 0)), w->size());
  constexpr int kMargin = 6;  // the control's frame and focus mark clear of the edge
  auto bring = [](QScrollBar* bar, int start, int length) {
    if (!bar || bar->isHidden()) return;
    int v = bar->value();
    if (start + length + kMargin > v + bar->pageStep()) v = start + length + kMargin - bar->pageStep();
    if (start - kMargin < v) v = start - kMargin;  // a control larger than the view shows its start
    bar->setValue(v);
  };
  bring(f_->across, r.left(), r.width());
  bring(f_->down, r.top(), r.height());
}

QWidget* Form::inner() const { return f_->client; }

bool Form::save_image(const std::string& png_path) const {
  f_->dlg->ensurePolished();
  ready_grids_to_draw(f_->dlg);
  return f_->dlg->grab().save(qs(png_path), "PNG");
}

void Form::resize(double width, double height) {
  // A fixed dialog keeps the size its code gives it, whenever it is given
  // (what fits of it on the screen).
  const QSize wanted(std::max(0, to_pixels(width)), std::max(0, to_pixels(height)));
  const QSize before = f_->dlg->size();
  const bool same = wanted == f_->wanted;
  f_->wanted = wanted;
  fit_to_screen(false);
  // Shown, the resize event follows; a layout that changed behind a window
  // of the same size is laid out here.
  if (is_shown() && (f_->dlg->size() != before || same)) return;
  layout_client();
  if (on_resize) on_resize();
}

void Form::move(double left, double top) {
  Control::move(left, top);
  keep_inside_screen();
}

void Form::move(double left, double top, double width, double height) {
  Control::move(left, top);
  resize(width, height);
}

double Form::width() const {
  if (!f_->less_across && !f_->less_down) return Control::width();
  const int top = f_->root->count() > 0 ? f_->bar->sizeHint().height() : 0;
  return to_twips(client_place(f_->dlg, top, f_->wanted, f_->less_across, f_->less_down).content.width());
}

double Form::height() const {
  if (!f_->less_across && !f_->less_down) return Control::height();
  const int top = f_->root->count() > 0 ? f_->bar->sizeHint().height() : 0;
  return to_twips(client_place(f_->dlg, top, f_->wanted, f_->less_across, f_->less_down).content.height() + top);
}

void Form::set_caption(const std::string& text) { f_->dlg->setWindowTitle(qs(text)); }
std::string Form::caption() const { return ss(f_->dlg->windowTitle()); }
void Form::set_fixed_dialog(bool on) {
  Qt::WindowFlags fl = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (!on) fl |= Qt::WindowMinMaxButtonsHint;
  if (f_->dlg->parentWidget()) fl = (fl & ~Qt::Window) | Qt::Dialog;
  f_->dlg->setWindowFlags(fl);
  f_->fixed = on;
  if (on) {
    f_->dlg->setFixedSize(f_->dlg->size());
  } else {
    f_->dlg->setMinimumSize(0, 0);
    f_->dlg->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
}
void Form::set_borderless(bool on) {
  f_->dlg->setWindowFlags(on ? (Qt::SplashScreen | Qt::FramelessWindowHint) : Qt::Window);
}
void Form::center_on_screen() {
  const QRect r = screen_area_for(f_->dlg);
  f_->dlg->move(r.x() + (r.width() - f_->dlg->width()) / 2, r.y() + (r.height() - f_->dlg->height()) / 2);
  keep_inside_screen();
}
void Form::center_on(const Form* owner) {
  if (!owner) {
    center_on_screen();
    return;
  }
  move(owner->left() + (owner->width() - width()) / 2, owner->top() + (owner->height() - height()) / 2);
}
void Form::show() {
  f_->dlg->show();
  layout_client();
}
void Form::activate() {
  f_->dlg->raise();
  f_->dlg->activateWindow();
}
void Form::show_modal() { dialogs().run_modal(*this); }
void Form::exec_modal() {
  f_->dlg->setWindowModality(Qt::ApplicationModal);
  layout_client();
  f_->dlg->exec();
}
void Form::hide() { f_->dlg->hide(); }
bool Form::close() { return f_->dlg->close(); }
bool Form::is_shown() const { return f_->dlg->isVisible(); }
void Form::set_default_button(CommandButton& b) {
  auto* p = static_cast<QPushButton*>(b.widget());
  p->setDefault(true);
  p->setAutoDefault(true);
}
void Form::set_cancel_button(CommandButton& b) { f_->dlg->cancel = static_cast<QPushButton*>(b.widget()); }
MenuItem& Form::menu_bar() { return *f_->root; }
void Form::popup_menu(MenuItem& menu) { dialogs().popup_menu(menu); }

double Form::screen_width() { return to_twips(screen_area().screen_width); }
double Form::screen_height() { return to_twips(screen_area().screen_height); }

// ---- Toolbar ----
struct Toolbar::State {
  QToolBar* bar = nullptr;
  QActionGroup* group = nullptr;
  std::vector<QAction*> actions;
  std::vector<std::string> keys;
};

Toolbar::Toolbar(Form& form, double height) : Control(new QToolBar, form), t_(std::make_shared<State>()) {
  t_->bar = static_cast<QToolBar*>(widget());
  t_->bar->setMovable(false);
  t_->bar->setFloatable(false);
  t_->bar->setIconSize(QSize(16, 16));
  t_->bar->resize(t_->bar->width(), to_pixels(height));
  form.f_->top.push_back(widget());
  form.layout_client();
}

int Toolbar::add_button(const std::string& key, const std::string& tool_tip, const Picture& image, Style style) {
  QAction* a;
  if (style == Separator) {
    a = t_->bar->addSeparator();
  } else {
    a = t_->bar->addAction(QIcon(QPixmap::fromImage(to_qimage(image))), qs(tool_tip));
    a->setToolTip(qs(tool_tip));
    if (!image.empty()) t_->bar->setIconSize(QSize(image.width, image.height));
    if (style == Check || style == Group) a->setCheckable(true);
    if (style == Group) {
      if (!t_->group) {
        t_->group = new QActionGroup(t_->bar);
        t_->group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
      }
      t_->group->addAction(a);
    }
    int index = static_cast<int>(t_->actions.size()) + 1;
    QObject::connect(a, &QAction::triggered, [this, index](bool) {
      if (on_button_click) on_button_click(index);
    });
  }
  t_->actions.push_back(a);
  t_->keys.push_back(key);
  return static_cast<int>(t_->actions.size());
}

int Toolbar::button_count() const { return static_cast<int>(t_->actions.size()); }
namespace {
QAction* nth(const std::vector<QAction*>& v, int index) {
  if (index < 1 || index > static_cast<int>(v.size())) return nullptr;
  return v[static_cast<size_t>(index - 1)];
}
}  // namespace
void Toolbar::set_button_enabled(int index, bool on) {
  if (QAction* a = nth(t_->actions, index)) a->setEnabled(on);
}
bool Toolbar::button_enabled(int index) const {
  QAction* a = nth(t_->actions, index);
  return a && a->isEnabled();
}
void Toolbar::set_button_visible(int index, bool on) {
  if (QAction* a = nth(t_->actions, index)) a->setVisible(on);
}
void Toolbar::set_button_pressed(int index, bool on) {
  if (QAction* a = nth(t_->actions, index)) a->setChecked(on);
}
bool Toolbar::button_pressed(int index) const {
  QAction* a = nth(t_->actions, index);
  return a && a->isChecked();
}
std::string Toolbar::button_tool_tip(int index) const {
  QAction* a = nth(t_->actions, index);
  return a ? ss(a->toolTip()) : std::string();
}
std::string Toolbar::button_key(int index) const {
  if (index < 1 || index > button_count()) return {};
  return t_->keys[static_cast<size_t>(index - 1)];
}
void Toolbar::click(int index) {
  QAction* a = nth(t_->actions, index);
  if (a && !a->isSeparator() && a->isEnabled() && a->isVisible()) a->trigger();
}

// ---- StatusBar ----
namespace {
// A panel of the status bar: a text too long for it ends in "…" at its
// edge, and the panel keeps its width whatever its text.
class PanelLabel : public QLabel {
 public:
  explicit PanelLabel(QWidget* parent) : QLabel(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setTextFormat(Qt::PlainText);
    setIndent(fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2);
    setProperty(kElidedTextProperty, true);
  }
  // The width of the panel is the bar's to give, not its text's.
  QSize sizeHint() const override { return {0, QLabel::sizeHint().height()}; }
  QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    drawFrame(&painter);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.setFont(font());
    const QRect area = contentsRect().adjusted(margin() + std::max(0, indent()), margin(), -margin(), -margin());
    draw_text_in_line_boxes(painter, area, static_cast<int>(alignment()), text(), Qt::ElideRight);
  }
};
}  // namespace

StatusBar::StatusBar(Form& form, int panels, double height) : Control(new QWidget, form) {
  auto* w = widget();
  auto* lay = new QHBoxLayout(w);
  lay->setContentsMargins(1, 1, 1, 1);
  lay->setSpacing(2);
  for (int i = 0; i < std::max(1, panels); ++i) {
    auto* l = new PanelLabel(w);
    lay->addWidget(l, i == 0 ? 1 : 0);
    if (i > 0) l->setFixedWidth(to_pixels(3000));
  }
  w->resize(w->width(), to_pixels(height));
  form.f_->bottom.push_back(w);
  form.layout_client();
}
namespace {
QLabel* panel_label(QWidget* w, int panel) {
  auto labels = w->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
  if (panel < 1 || panel > labels.size()) return nullptr;
  return labels[panel - 1];
}
}  // namespace
void StatusBar::set_panel_text(int panel, const std::string& text) {
  if (QLabel* l = panel_label(widget(), panel)) l->setText(qs(text));
}
std::string StatusBar::panel_text(int panel) const {
  QLabel* l = panel_label(widget(), panel);
  return l ? ss(l->text()) : std::string();
}
void StatusBar::set_panel_width(int panel, double twips) {
  if (QLabel* l = panel_label(widget(), panel)) l->setFixedWidth(to_pixels(twips));
}
int StatusBar::panel_count() const {
  return static_cast<int>(widget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly).size());
}

}  // namespace qdx::ui
