// The base of every control: a Qt widget placed in twips inside a container,
// with VB's Visible, Enabled, ToolTipText, TabIndex and focus events.
// Screens hold controls as members; a control deletes its widget with it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/basics.h"

class QEvent;
class QWidget;

namespace qdx::ui {

class Container;
class ControlHooks;

class Control {
 public:
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  // Position and size in twips, relative to the container's inner area.
  // For a control that follows its container's room (follow_room) they are
  // the place the code laid it out at.
  // A window (Form) keeps itself inside the screen as it is placed.
  virtual void move(double left, double top);
  virtual void move(double left, double top, double width, double height);
  virtual void resize(double width, double height);
  double left() const;
  double top() const;
  virtual double width() const;
  virtual double height() const;
  void set_left(double v) { move(v, top()); }
  void set_top(double v) { move(left(), v); }
  void set_width(double v) { resize(v, height()); }
  void set_height(double v) { resize(width(), v); }

  // VB Visible is the control's own flag: a control stays "visible" while
  // its container is hidden.
  void set_visible(bool on);
  bool visible() const;
  // VB Enabled likewise; a control inside a disabled container is not
  // usable, though its own flag stays.
  void set_enabled(bool on);
  bool enabled() const;
  bool usable() const;  // enabled here and in every container above

  void set_tool_tip(const std::string& text);
  std::string tool_tip() const;
  void set_font(const Font& font);
  void set_fore_color(Color c);
  Color fore_color() const;  // the text colour set_fore_color gave
  void set_back_color(Color c);
  Color back_color() const;
  void set_mouse_pointer(Pointer p);
  // A pointer drawn by the program (VB MouseIcon), hot spot in pixels.
  void set_mouse_icon(const Picture& picture, int hot_x, int hot_y);
  void set_focus();
  bool has_focus() const;
  void set_tab_stop(bool on);
  // Brings the control in front of its siblings (VB ZOrder 0).
  void bring_to_front();
  // Moves the control into another container (pages shared between tabs).
  void set_container(Container& parent);

  // How a control follows the room its container has beyond the size its
  // controls were laid out for (Container::set_room): it moves right and
  // down by the shares `right` and `down` of that room and grows by the
  // shares `wider` and `taller`, so that it is never smaller than laid out.
  // The code goes on placing the control, and reading its place, as laid
  // out; it shows where the room takes it. A container that follows gives
  // the room it grew by to its own controls.
  struct Follow {
    double right = 0, down = 0, wider = 0, taller = 0;
  };
  void follow_room(const Follow& follow);

  // Focus and key events (KeyAscii = 0 swallows the key).
  std::function<void()> on_got_focus;
  std::function<void()> on_lost_focus;
  std::function<void(int& key_ascii)> on_key_press;
  std::function<void(int& key_code, int shift)> on_key_down;
  // The pointer moved over the control itself, not over one of its children
  // (VB MouseMove): buttons and shift keys as VB masks, the position in
  // twips from the control's top left. A PictureBox has its own event in
  // its user scale.
  std::function<void(int button, int shift, double x, double y)> on_mouse_move;

  QWidget* widget() const;
  // Name and index as the screens know them (for messages and tests).
  std::string name;
  int index = -1;

 protected:
  explicit Control(QWidget* w);
  Control(QWidget* w, Container* parent);
  Control(QWidget* w, Container& parent) : Control(w, &parent) {}
  // A left click released over the widget (for controls with a Click event
  // that their widget lacks).
  virtual void mouse_clicked() {}
  // Runs for every event of the widget after the control's own events have
  // fired; true keeps the event from the widget.
  virtual bool keep_from_widget(QEvent& event) {
    (void)event;
    return false;
  }

 private:
  friend class ControlHooks;
  friend class Container;
  void show_followed();
  struct State;
  std::unique_ptr<State> s_;
};

// A control that holds other controls: forms, frames, pictures, tab pages.
class Container : public Control {
 public:
  // The widget the children are placed in (the inner area).
  virtual QWidget* inner() const;
  // Inner size in twips (VB ScaleWidth / ScaleHeight of a twips container).
  double inner_width() const;
  double inner_height() const;
  // The room in twips the container has beyond the size its controls were
  // laid out for (below 0 counts as 0): the controls that follow it
  // (Control::follow_room) take their shares of it.
  void set_room(double width, double height);

 protected:
  using Control::Control;
};

// Sets the tab order of the controls in the order given (VB TabIndex 0..).
void set_tab_order(std::initializer_list<Control*> controls);

// Lets pending window events run (VB DoEvents).
void do_events();

}  // namespace qdx::ui
