// Windows (VB forms), their menus, toolbar and status bar.
// A form's size is its outer size in twips; its children are placed in the
// client area below the menu bar, where a toolbar stays aligned to the top
// and a status bar to the bottom.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/control.h"

class QAction;

namespace qdx::ui {

class CommandButton;

// One entry of a menu tree. Caption "-" makes a separator. A menu whose
// entries are hidden top-level menus can be popped up (Form::popup_menu).
class MenuItem {
 public:
  ~MenuItem();
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  // Adds an entry (a sub-menu once it has entries of its own).
  MenuItem& add(const std::string& caption, const std::string& name = {}, int index = -1);
  int count() const;
  MenuItem& item(int i);
  MenuItem* find(const std::string& name, int index = -1);

  void set_caption(const std::string& text);
  std::string caption() const;
  void set_checked(bool on);
  bool checked() const;
  void set_enabled(bool on);
  bool enabled() const;
  void set_visible(bool on);
  bool visible() const;
  // Chooses the entry as the user would: nothing when hidden or disabled.
  void click();

  std::function<void()> on_click;
  std::string name;
  int index = -1;

  QAction* action() const;

 private:
  friend class Form;
  MenuItem();
  struct State;
  std::unique_ptr<State> s_;
};

// The part of the screen that windows are kept inside (the screen less its
// task bar), in pixels, and the size of the whole screen.
struct ScreenArea {
  int left = 0, top = 0, width = 0, height = 0;
  int screen_width = 0, screen_height = 0;
  bool empty() const { return width <= 0 || height <= 0; }
};
// The available area of the primary screen as the platform reports it,
// unless set_screen_area gave another.
ScreenArea screen_area();
// Keeps the windows inside `area` in place of the platform's, and gives
// its screen's size to Form::screen_width and screen_height (a test of a
// laptop's screen); an empty area gives the platform's back.
void set_screen_area(const ScreenArea& area);

// A window is kept inside the screen's available area, its frame included:
// where the code places it, when it opens and whenever the code resizes it.
// A place the code asks for stays where the window fits there; else the
// window moves only as far as it must. A window whose layout is larger than
// the area shows what fits and scrolls the rest (its menu bar stays), and
// the control that takes the focus is scrolled into view, so that Tab and
// the keys still reach every control. A window that fits shows its layout
// as it is, without scroll bars. The code goes on reading the size it gave
// (width, height, inner_width, inner_height), as laid out.
class Form : public Container {
 public:
  // owner: the window this one belongs to (modal dialogs, tool windows).
  explicit Form(Form* owner = nullptr);
  ~Form() override;

  // Resizing runs on_resize at once, also while the window is hidden (Qt
  // would hold the event back until it shows).
  void resize(double width, double height) override;
  void move(double left, double top) override;
  void move(double left, double top, double width, double height) override;
  // The size the code gave, while the window shows less of it.
  double width() const override;
  double height() const override;

  void set_caption(const std::string& text);
  std::string caption() const;
  // A fixed dialog: no resizing, no minimise and maximise boxes.
  void set_fixed_dialog(bool on);
  // No border and no title bar (the splash window).
  void set_borderless(bool on);
  void center_on_screen();
  // Centred over the window that opens it, or on the screen without one.
  void center_on(const Form* owner);

  void show();        // modeless
  // Asks the window system to make the shown window the active one, raised
  // over the others, so that the keys typed next reach it (a window that
  // opens beside the one in use gets no focus of its own without a window
  // manager).
  void activate();
  // Returns when the window is hidden or closed. Goes through the dialogs
  // seam, so that tests decide what happens while it is shown.
  void show_modal();
  void exec_modal();  // the Qt modal loop (used by the real dialogs)
  void hide();
  // Asks the window to close: on_query_unload may cancel it. Returns true
  // when the window closed.
  bool close();
  bool is_shown() const;
  // A window that waits for a child is disabled; the layer keeps the Enabled
  // flag of the form and its controls as they were.
  void set_default_button(CommandButton& b);
  // Escape presses the cancel button; a window whose code names none has
  // its button "取消" pressed (when it has one that can be pressed).
  void set_cancel_button(CommandButton& b);

  // The menu bar: its entries are the top-level menus.
  MenuItem& menu_bar();
  // Shows a menu at the pointer and returns after the choice (the chosen
  // entry's on_click has run). Goes through the dialogs seam, so that tests
  // can choose.
  void popup_menu(MenuItem& menu);

  QWidget* inner() const override;

  // The window's client area with its menu bar, rendered into a PNG file
  // (also while it is hidden), so that a person can look at it; false when
  // the file cannot be written.
  bool save_image(const std::string& png_path) const;

  std::function<void()> on_resize;
  std::function<void()> on_activate;
  std::function<void(bool& cancel)> on_query_unload;
  std::function<void()> on_unload;
  // A double-click on the window's free area (VB Form_DblClick).
  std::function<void()> on_dbl_click;

  // Screen size in twips (the whole screen, task bar included).
  static double screen_width();
  static double screen_height();

 private:
  friend class Toolbar;
  friend class StatusBar;
  friend class FormWindow;
  void layout_client();
  // Sizes the window to what fits of the size the code gave (or keeps the
  // size it has, when asked and that fits) and keeps it inside the screen.
  void fit_to_screen(bool keep_size_that_fits);
  // Moves the window, as little as it must, so that its frame lies inside
  // the screen's available area.
  void keep_inside_screen();
  // Scrolls the layout so that `w` (a control in it) can be seen.
  void scroll_into_view(QWidget* w);
  struct State;
  std::unique_ptr<State> f_;
};

// A toolbar aligned to the top of a form's client area.
class Toolbar : public Control {
 public:
  enum Style { Normal, Check, Group, Separator };
  explicit Toolbar(Form& form, double height = 420);
  // Adds a button; returns its 1-based index (separators count).
  int add_button(const std::string& key, const std::string& tool_tip, const Picture& image = {},
                 Style style = Normal);
  int add_separator() { return add_button({}, {}, {}, Separator); }
  int button_count() const;
  void set_button_enabled(int index, bool on);
  bool button_enabled(int index) const;
  void set_button_visible(int index, bool on);
  void set_button_pressed(int index, bool on);  // Check and Group buttons
  bool button_pressed(int index) const;
  std::string button_tool_tip(int index) const;
  std::string button_key(int index) const;
  // Presses a button as the user would (nothing when disabled).
  void click(int index);
  std::function<void(int index)> on_button_click;

 private:
  struct State;
  std::shared_ptr<State> t_;
};

// A status bar with panels (1-based), aligned to the bottom.
class StatusBar : public Control {
 public:
  explicit StatusBar(Form& form, int panels = 2, double height = 360);
  void set_panel_text(int panel, const std::string& text);
  std::string panel_text(int panel) const;
  void set_panel_width(int panel, double twips);
  int panel_count() const;
};

}  // namespace qdx::ui
