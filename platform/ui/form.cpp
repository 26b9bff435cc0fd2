#include "platform/ui/form.h"

#include <QAbstractScrollArea>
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
#include <QScreen>
#include <QShowEvent>
#include <QToolBar>
#include <QToolButton>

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

// ---- Form ----
namespace {

// Whether any part of `w` lies in the visible area of its window: every
// container above it clips it to its own area. The content of a scroll area
// counts as seen where the area is, as the area scrolls to the control that
// takes the focus.
bool in_sight(const QWidget* w) {
  QRect r = w->rect();
  for (const QWidget* p = w; !p->isWindow(); p = p->parentWidget()) {
    const QWidget* holder = p->parentWidget();
    if (!holder) break;
    r.translate(p->pos());
    const QWidget* above = holder->parentWidget();
    const auto* area = above ? qobject_cast<const QAbstractScrollArea*>(above) : nullptr;
    if (area && area->viewport() == holder)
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
  FormWindow(Form* form, QWidget* parent) : QDialog(parent), form_(form) {}
  Form* form_;
  QPushButton* cancel = nullptr;

 protected:
  void resizeEvent(QResizeEvent* e) override {
    QDialog::resizeEvent(e);
    form_->layout_client();
    if (form_->on_resize) form_->on_resize();
  }
  // A window opens with the focus on the first control of its Tab order,
  // as Tab would bring it there, unless its code gave the focus to another
  // (or it was shown before and keeps the control it had).
  void showEvent(QShowEvent* e) override {
    QDialog::showEvent(e);
    if (focusWidget()) return;
    if (QWidget* first = first_control(this)) first->setFocus(Qt::TabFocusReason);
  }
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
};

namespace {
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

Form::~Form() { f_->root.reset(); }

void Form::layout_client() {
  int top = 0;
  if (f_->root->count() > 0) {
    f_->bar->show();
    int h = f_->bar->sizeHint().height();
    f_->bar->setGeometry(0, 0, f_->dlg->width(), h);
    top = h;
  }
  f_->client->setGeometry(0, top, f_->dlg->width(), std::max(0, f_->dlg->height() - top));
  int w = f_->client->width();
  int y = 0;
  for (auto& t : f_->top) {
    if (!t || t->isHidden()) continue;
    t->setGeometry(0, y, w, t->height());
    y += t->height();
  }
  int bottom = f_->client->height();
  for (auto& b : f_->bottom) {
    if (!b || b->isHidden()) continue;
    bottom -= b->height();
    b->setGeometry(0, bottom, w, b->height());
  }
}

QWidget* Form::inner() const { return f_->client; }

bool Form::save_image(const std::string& png_path) const {
  f_->dlg->ensurePolished();
  ready_grids_to_draw(f_->dlg);
  return f_->dlg->grab().save(qs(png_path), "PNG");
}

void Form::resize(double width, double height) {
  // A fixed dialog keeps the size its code gives it, whenever it is given.
  if (f_->fixed) f_->dlg->setFixedSize(std::max(0, to_pixels(width)), std::max(0, to_pixels(height)));
  Control::resize(width, height);
  if (is_shown()) return;  // the resize event follows
  layout_client();
  if (on_resize) on_resize();
}

void Form::move(double left, double top, double width, double height) {
  Control::move(left, top);
  resize(width, height);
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
  QScreen* s = QGuiApplication::primaryScreen();
  if (!s) return;
  QRect r = s->availableGeometry();
  f_->dlg->move(r.x() + (r.width() - f_->dlg->width()) / 2, r.y() + (r.height() - f_->dlg->height()) / 2);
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

double Form::screen_width() {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? to_twips(s->geometry().width()) : 0;
}
double Form::screen_height() {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? to_twips(s->geometry().height()) : 0;
}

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
