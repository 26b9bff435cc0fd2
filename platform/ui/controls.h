// The standard controls with the VB semantics the screens rely on:
// - TextBox.set_text fires on_change (also when code sets it);
// - CheckBox.set_value fires on_click when the value changes;
// - OptionButton.set_value(true) fires on_click (always, as VB does) and
//   clears the other option buttons of the same container, without events;
// - ComboBox/ListBox.set_list_index fires on_click;
// - ScrollBar.set_value fires on_change when the value changes.
// User actions fire the same events through the same paths.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace qdx::ui {

class Label : public Control {
 public:
  explicit Label(Container& parent, const std::string& caption = {});
  void set_caption(const std::string& text);
  std::string caption() const;
  void set_alignment(Align a);
  void set_word_wrap(bool on);
  void set_border(bool on);        // VB BorderStyle 1
  void set_transparent(bool on);   // VB BackStyle 0
  // Shows a picture (file path) instead of text; false when unreadable.
  bool set_picture_file(const std::string& path);
  std::function<void()> on_click;
  std::function<void()> on_dbl_click;
};

class TextBox : public Control {
 public:
  explicit TextBox(Container& parent, bool multi_line = false);
  void set_text(const std::string& text);  // fires on_change
  std::string text() const;
  void set_locked(bool on);  // read-only, still selectable
  bool locked() const;
  void set_max_length(int n);
  void set_alignment(Align a);
  void set_border(bool on);
  void select_all();
  void set_selection(int start, int length);  // characters
  int sel_start() const;
  std::function<void()> on_change;
  std::function<void()> on_click;

 protected:
  void mouse_clicked() override {
    if (on_click) on_click();
  }
  bool keep_from_widget(QEvent& event) override;
  // The person changed the text; runs before on_change.
  virtual void text_typed() {}

 private:
  bool multi_line_;
  bool setting_ = false;
  // A click brought the focus and the GotFocus handler selected text: the
  // click keeps that selection instead of placing the caret. The first
  // click into the box its window opened on does the same, as that click
  // is the person's first choice of the box.
  bool click_keeps_selection_ = false;
  bool holding_click_ = false;
  bool unfocused_since_shown_ = false;  // shown, and not given the focus since
  bool being_shown_ = false;            // its window is opening
  bool opened_on_ = false;              // the focus came with the opening
};

class CommandButton : public Control {
 public:
  explicit CommandButton(Container& parent, const std::string& caption = {});
  void set_caption(const std::string& text);
  std::string caption() const;
  bool set_picture_file(const std::string& path);
  // Presses the button as the user would (VB Value = True).
  void click();
  std::function<void()> on_click;
};

class CheckBox : public Control {
 public:
  explicit CheckBox(Container& parent, const std::string& caption = {});
  void set_caption(const std::string& text);
  std::string caption() const;
  void set_value(int v);  // 0 unchecked, 1 checked, 2 grayed; fires on_click on a change
  int value() const;
  void click();  // as the person clicks: toggles (nothing when not usable)
  std::function<void()> on_click;

 private:
  bool setting_ = false;
};

class OptionButton : public Control {
 public:
  // graphical: a push-like button with a picture (VB Style 1).
  explicit OptionButton(Container& parent, const std::string& caption = {}, bool graphical = false);
  void set_caption(const std::string& text);
  std::string caption() const;
  void set_value(bool on);
  bool value() const;
  void click();  // as the person clicks (nothing when not usable)
  bool set_picture_file(const std::string& path);
  void set_picture(const Picture& picture);
  std::function<void()> on_click;
};

class ComboBox : public Control {
 public:
  // editable: VB Style 0 (text may be typed); else Style 2 (list only).
  explicit ComboBox(Container& parent, bool editable = false);
  void add_item(const std::string& text, int at = -1);
  void remove_item(int i);
  void clear();
  int list_count() const;
  std::string list(int i) const;
  void set_item_data(int i, long value);
  long item_data(int i) const;
  void set_list_index(int i);  // -1 none; fires on_click
  int list_index() const;
  void set_text(const std::string& text);  // editable only; fires on_change
  std::string text() const;
  std::function<void()> on_click;
  std::function<void()> on_change;

 private:
  bool setting_ = false;
};

class ListBox : public Control {
 public:
  explicit ListBox(Container& parent);
  void add_item(const std::string& text, int at = -1);
  void remove_item(int i);
  void clear();
  int list_count() const;
  std::string list(int i) const;
  void set_list(int i, const std::string& text);
  void set_list_index(int i);  // fires on_click
  int list_index() const;
  void set_top_index(int i);
  std::function<void()> on_click;
  std::function<void()> on_dbl_click;

 private:
  bool setting_ = false;
};

// A frame: a container with an optional caption and border.
class Frame : public Container {
 public:
  explicit Frame(Container& parent, const std::string& caption = {});
  // A frame inside a frame (without it the deleted copy would be chosen).
  explicit Frame(Frame& parent, const std::string& caption = {})
      : Frame(static_cast<Container&>(parent), caption) {}
  void set_caption(const std::string& text);
  std::string caption() const;
  void set_border(bool on);  // VB BorderStyle 0 removes caption and border
};

class ScrollBar : public Control {
 public:
  enum Orientation { Horizontal, Vertical };
  ScrollBar(Container& parent, Orientation o);
  void set_range(int min, int max);
  int min() const;
  int max() const;
  void set_value(int v);  // clamped; fires on_change when it changes
  int value() const;
  void set_small_change(int v);
  void set_large_change(int v);
  std::function<void()> on_change;
  std::function<void()> on_scroll;  // while the thumb is dragged

 private:
  bool setting_ = false;
};

}  // namespace qdx::ui
