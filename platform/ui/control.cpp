#include "platform/ui/control.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QSizeF>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <optional>

#include "platform/ui/qt_bridge.h"

namespace qdx::ui {

namespace {
// Set on the widget of a control that is being deleted.
constexpr const char* kGoingProperty = "qdx_going";

// Whether `w` is being deleted with a control that holds it: a control held
// by a container that goes first loses its widget with it, while the
// control and the handlers it calls may already be gone.
bool going(const QWidget* w) {
  for (; w; w = w->parentWidget())
    if (w->property(kGoingProperty).toBool()) return true;
  return false;
}
}  // namespace

// Turns Qt focus and key events into the control's VB events.
class ControlHooks : public QObject {
 public:
  explicit ControlHooks(Control* c) : c_(c) {}
  bool eventFilter(QObject*, QEvent* e) override {
    // The focus leaves a control that is being deleted: no event of the
    // program's.
    if ((e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) && going(c_->widget())) return false;
    switch (e->type()) {
      case QEvent::FocusIn:
        if (c_->on_got_focus) c_->on_got_focus();
        break;
      case QEvent::FocusOut:
        if (c_->on_lost_focus) c_->on_lost_focus();
        break;
      case QEvent::KeyPress:
        if (key_press(static_cast<QKeyEvent*>(e))) return true;
        break;
      case QEvent::MouseMove: mouse_move(static_cast<QMouseEvent*>(e)); break;
      case QEvent::MouseButtonRelease: {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() == Qt::LeftButton && c_->widget()->rect().contains(m->position().toPoint()))
          c_->mouse_clicked();
        break;
      }
      default: break;
    }
    return c_->keep_from_widget(*e);
  }

 private:
  void mouse_move(QMouseEvent* m) {
    if (!c_->on_mouse_move) return;
    QPoint p = m->position().toPoint();
    // A move over a child reaches its container too when the child ignores
    // it; VB reports it to the child alone.
    if (c_->widget()->childAt(p)) return;
    c_->on_mouse_move(button_mask(m->buttons()), shift_mask(m->modifiers()), to_twips(p.x()), to_twips(p.y()));
  }
  bool key_press(QKeyEvent* k) {
    int shift = shift_mask(k->modifiers());
    if (c_->on_key_down) {
      int code = vb_key_code(k->key());
      c_->on_key_down(code, shift);
      if (code == 0) return true;
    }
    if (!c_->on_key_press) return false;
    int ascii = vb_key_ascii(*k);
    if (ascii == 0) return false;
    int before = ascii;
    c_->on_key_press(ascii);
    if (ascii == 0) return true;
    if (ascii != before) {
      // The handler changed the key: deliver the new character instead.
      QKeyEvent replaced(QEvent::KeyPress, 0, k->modifiers(), QString(QChar(ascii)));
      QApplication::sendEvent(c_->widget(), &replaced);
      return true;
    }
    return false;
  }
  Control* c_;
};

struct Control::State {
  QPointer<QWidget> w;
  std::unique_ptr<ControlHooks> hooks;
  // A control that follows its container's room keeps the place the code
  // gave it (twips) and shows it moved and grown by its shares.
  std::optional<Follow> follow;
  double left = 0, top = 0, width = 0, height = 0;
};

namespace {

// The room of a container is kept on the widget its controls are placed in,
// where a control finds it; a control that follows is found from its widget.
constexpr const char* kRoomProperty = "qdx_room";
constexpr const char* kFollowerProperty = "qdx_follower";

QSizeF room_of(const QWidget* inner) {
  if (!inner) return {};
  const QVariant v = inner->property(kRoomProperty);
  return v.isValid() ? v.toSizeF() : QSizeF();
}

}  // namespace

// Shows a control that follows where its container's room takes it, and
// passes the room it grew by on to its own controls.
void Control::show_followed() {
  const Follow& f = *s_->follow;
  const QSizeF room = room_of(widget()->parentWidget());
  widget()->setGeometry(to_pixels(s_->left + f.right * room.width()), to_pixels(s_->top + f.down * room.height()),
                        std::max(0, to_pixels(s_->width + f.wider * room.width())),
                        std::max(0, to_pixels(s_->height + f.taller * room.height())));
  if (auto* c = dynamic_cast<Container*>(this)) c->set_room(f.wider * room.width(), f.taller * room.height());
}

Control::Control(QWidget* w) : Control(w, nullptr) {}

Control::Control(QWidget* w, Container* parent) : s_(std::make_unique<State>()) {
  s_->w = w;
  if (parent) {
    w->setParent(parent->inner());
    w->show();  // a child's own Visible flag starts true
  }
  s_->hooks = std::make_unique<ControlHooks>(this);
  w->installEventFilter(s_->hooks.get());
  w->setMouseTracking(true);  // MouseMove also without a pressed button
}

Control::~Control() {
  if (s_->w) {
    s_->w->removeEventFilter(s_->hooks.get());
    // The controls inside go with it; the focus leaving one of them on its
    // way is no event of the program's.
    s_->w->setProperty(kGoingProperty, true);
    delete s_->w.data();
  }
}

QWidget* Control::widget() const { return s_->w.data(); }

void Control::move(double left, double top) {
  if (s_->follow) {
    s_->left = left;
    s_->top = top;
    show_followed();
    return;
  }
  widget()->move(to_pixels(left), to_pixels(top));
}
void Control::move(double left, double top, double width, double height) {
  if (s_->follow) {
    s_->left = left;
    s_->top = top;
    s_->width = width;
    s_->height = height;
    show_followed();
    return;
  }
  widget()->setGeometry(to_pixels(left), to_pixels(top), std::max(0, to_pixels(width)),
                        std::max(0, to_pixels(height)));
}
void Control::resize(double width, double height) {
  if (s_->follow) {
    s_->width = width;
    s_->height = height;
    show_followed();
    return;
  }
  widget()->resize(std::max(0, to_pixels(width)), std::max(0, to_pixels(height)));
}
double Control::left() const { return s_->follow ? s_->left : to_twips(widget()->x()); }
double Control::top() const { return s_->follow ? s_->top : to_twips(widget()->y()); }
double Control::width() const { return s_->follow ? s_->width : to_twips(widget()->width()); }
double Control::height() const { return s_->follow ? s_->height : to_twips(widget()->height()); }

void Control::follow_room(const Follow& follow) {
  if (!s_->follow) {
    s_->left = left();
    s_->top = top();
    s_->width = width();
    s_->height = height();
  }
  s_->follow = follow;
  widget()->setProperty(kFollowerProperty, QVariant::fromValue(static_cast<void*>(this)));
  show_followed();
}

void Control::set_visible(bool on) { widget()->setVisible(on); }
bool Control::visible() const { return !widget()->isHidden(); }
void Control::set_enabled(bool on) { widget()->setEnabled(on); }
bool Control::enabled() const { return !widget()->testAttribute(Qt::WA_ForceDisabled); }
bool Control::usable() const { return widget()->isEnabled(); }

void Control::set_tool_tip(const std::string& text) { widget()->setToolTip(qs(text)); }
std::string Control::tool_tip() const { return ss(widget()->toolTip()); }
void Control::set_font(const Font& font) { widget()->setFont(to_qfont(font)); }
void Control::set_fore_color(Color c) {
  QPalette p = widget()->palette();
  p.setColor(QPalette::WindowText, to_qcolor(c));
  p.setColor(QPalette::Text, to_qcolor(c));
  p.setColor(QPalette::ButtonText, to_qcolor(c));
  widget()->setPalette(p);
}
Color Control::fore_color() const { return from_qcolor(widget()->palette().color(QPalette::WindowText)); }
void Control::set_back_color(Color c) {
  QPalette p = widget()->palette();
  p.setColor(QPalette::Window, to_qcolor(c));
  p.setColor(QPalette::Base, to_qcolor(c));
  p.setColor(QPalette::Button, to_qcolor(c));
  widget()->setPalette(p);
  widget()->setAutoFillBackground(true);
}
Color Control::back_color() const { return from_qcolor(widget()->palette().color(QPalette::Window)); }
void Control::set_mouse_pointer(Pointer p) {
  if (p == Pointer::Default)
    widget()->unsetCursor();
  else
    widget()->setCursor(to_qcursor(p));
}
void Control::set_mouse_icon(const Picture& picture, int hot_x, int hot_y) {
  QImage img = to_qimage(picture);
  if (img.isNull()) return;
  widget()->setCursor(QCursor(QPixmap::fromImage(img), hot_x, hot_y));
}
void Control::set_focus() { widget()->setFocus(Qt::OtherFocusReason); }
bool Control::has_focus() const { return widget()->hasFocus(); }
void Control::set_tab_stop(bool on) { widget()->setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus); }
void Control::bring_to_front() { widget()->raise(); }
void Control::set_container(Container& parent) {
  bool shown = visible();
  QPoint at = widget()->pos();
  widget()->setParent(parent.inner());
  widget()->move(at);
  if (s_->follow) show_followed();  // the new container's room
  widget()->setVisible(shown);
}

QWidget* Container::inner() const { return widget(); }
double Container::inner_width() const { return to_twips(inner()->width()); }
double Container::inner_height() const { return to_twips(inner()->height()); }

void Container::set_room(double width, double height) {
  QWidget* in = inner();
  const QSizeF room(std::max(0.0, width), std::max(0.0, height));
  if (room_of(in) == room && in->property(kRoomProperty).isValid()) return;
  in->setProperty(kRoomProperty, room);
  for (QObject* o : in->children()) {
    const QVariant v = o->property(kFollowerProperty);
    if (v.isValid()) static_cast<Control*>(v.value<void*>())->show_followed();
  }
}

namespace {
// Puts `second` right after `first` in their window's Tab order. Qt leaves
// `second` where it stands when Tab already reaches it from `first`, even
// when the way passes the window's own place, where the Tab order begins
// (the window opens on the first control after it): a button built before
// the controls it follows would stay first. The window counts as a stop
// while the order is set, so that the order given is also the order from
// the window's start.
void place_after(QWidget* first, QWidget* second) {
  QWidget* window = first->window();
  if (window == first || window == second || window->focusProxy()) {
    QWidget::setTabOrder(first, second);
    return;
  }
  const Qt::FocusPolicy policy = window->focusPolicy();
  window->setFocusPolicy(Qt::TabFocus);
  QWidget::setTabOrder(first, second);
  window->setFocusPolicy(policy);
}
}  // namespace

void set_tab_order(std::initializer_list<Control*> controls) {
  QWidget* prev = nullptr;
  for (Control* c : controls) {
    if (prev) place_after(prev, c->widget());
    prev = c->widget();
  }
}

void do_events() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

}  // namespace qdx::ui
