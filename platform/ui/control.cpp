#include "platform/ui/control.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include "platform/ui/qt_bridge.h"

namespace qdx::ui {

// Turns Qt focus and key events into the control's VB events.
class ControlHooks : public QObject {
 public:
  explicit ControlHooks(Control* c) : c_(c) {}
  bool eventFilter(QObject*, QEvent* e) override {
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
};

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
    delete s_->w.data();
  }
}

QWidget* Control::widget() const { return s_->w.data(); }

void Control::move(double left, double top) { widget()->move(to_pixels(left), to_pixels(top)); }
void Control::move(double left, double top, double width, double height) {
  widget()->setGeometry(to_pixels(left), to_pixels(top), std::max(0, to_pixels(width)),
                        std::max(0, to_pixels(height)));
}
void Control::resize(double width, double height) {
  widget()->resize(std::max(0, to_pixels(width)), std::max(0, to_pixels(height)));
}
double Control::left() const { return to_twips(widget()->x()); }
double Control::top() const { return to_twips(widget()->y()); }
double Control::width() const { return to_twips(widget()->width()); }
double Control::height() const { return to_twips(widget()->height()); }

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
  widget()->setVisible(shown);
}

QWidget* Container::inner() const { return widget(); }
double Container::inner_width() const { return to_twips(inner()->width()); }
double Container::inner_height() const { return to_twips(inner()->height()); }

void set_tab_order(std::initializer_list<Control*> controls) {
  QWidget* prev = nullptr;
  for (Control* c : controls) {
    if (prev) QWidget::setTabOrder(prev, c->widget());
    prev = c->widget();
  }
}

void do_events() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

}  // namespace qdx::ui
