/*
 * Implements the VB-style controls on Qt widgets. Each constructor creates a concrete Qt widget,
 * hands it to Control or Container, and connects Qt signals to the std::function event members.
 * Every later method casts widget() back to the class its constructor created, so that pairing
 * must stay in step; TextBox chooses between two classes by multi_line_. The setting_ flags in
 * TextBox, ListBox and ScrollBar mute the handlers Qt signals would run during changes made by
 * code, and the setter then fires the event itself where the header promises one. Option buttons
 * sharing a parent widget are made exclusive by hand, through the kOptionMark property, instead of
 * by Qt's auto-exclusivity.
 */
#include "platform/ui/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include "platform/ui/qt_bridge.h"

namespace qdx::ui {

namespace {

// Adds vertical centring to the horizontal choice; any value other than Right or Center falls to
// left.
Qt::Alignment qt_align(Align a) {
  switch (a) {
    case Align::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case Align::Center: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

// A label that reports clicks (QLabel has no click signal).
class ClickLabel : public QLabel {
 public:
  // Both stay empty until Label's constructor sets them, and each is checked before it is called.
  std::function<void()> clicked, double_clicked;
 protected:
  void mouseReleaseEvent(QMouseEvent* e) override {
    // Fires only when the left button is released inside the label, so a press dragged off the
    // label and released outside is not a click.
    if (e->button() == Qt::LeftButton && rect().contains(e->pos()) && clicked) clicked();
  }
  void mouseDoubleClickEvent(QMouseEvent*) override {
    if (double_clicked) double_clicked();
  }
};

// Dynamic property name that marks option buttons, so OptionButton::set_value can tell them apart
// from other buttons with the same parent.
const char* kOptionMark = "qdx_option";

// A command button that Enter and Return press when it has the focus, as
// Space does. It is never made the dialog's default for a while as Qt's
// "auto default" buttons are, so that Enter from a box still presses the
// button the window made its default, and nothing where it made none.
class PushButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    // Keypad Enter carries KeypadModifier, which is masked out so it counts as plain Enter; any
    // other modifier, such as Ctrl+Return, and every other key go to the base class.
    if (!enter || (e->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
      QPushButton::keyPressEvent(e);
      return;
    }
    // Auto-repeat events from a held key are swallowed without another click, so holding Enter
    // presses the button once.
    if (!e->isAutoRepeat()) click();
  }
};

}  // namespace

// ---- Label ----
Label::Label(Container& parent, const std::string& caption) : Control(new ClickLabel, parent) {
  // Valid because the constructor passed a ClickLabel to Control.
  auto* l = static_cast<ClickLabel*>(widget());
  // A caption is text as it stands, whatever tags a document's names hold.
  l->setTextFormat(Qt::PlainText);
  l->setText(qs(caption));
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The lambdas read on_click and on_dbl_click when the click happens, so handlers assigned after
  // construction still fire.
  l->clicked = [this] { if (on_click) on_click(); };
  l->double_clicked = [this] { if (on_dbl_click) on_dbl_click(); };
}
void Label::set_caption(const std::string& text) { static_cast<QLabel*>(widget())->setText(qs(text)); }
std::string Label::caption() const { return ss(static_cast<QLabel*>(widget())->text()); }
void Label::set_alignment(Align a) {
  auto* l = static_cast<QLabel*>(widget());
  // Keeps only the horizontal bits; AlignTop replaces the vertical centring qt_align adds, as in
  // the constructor.
  Qt::Alignment h = qt_align(a) & Qt::AlignHorizontal_Mask;
  l->setAlignment(h | Qt::AlignTop);
}
void Label::set_word_wrap(bool on) { static_cast<QLabel*>(widget())->setWordWrap(on); }
void Label::set_border(bool on) {
  static_cast<QLabel*>(widget())->setFrameStyle(on ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
}
// A transparent label does not fill its background, so the parent shows through.
void Label::set_transparent(bool on) { widget()->setAutoFillBackground(!on); }
bool Label::set_picture_file(const std::string& path) {
  QPixmap p;
  // On a load failure the label keeps its current text or picture and the caller gets false.
  if (!p.load(qs(path))) return false;
  static_cast<QLabel*>(widget())->setPixmap(p);
  return true;
}

// ---- TextBox ----
TextBox::TextBox(Container& parent, bool multi_line)
    : Control(multi_line ? static_cast<QWidget*>(new QPlainTextEdit) : new QLineEdit, parent),
      multi_line_(multi_line) {
  // multi_line_ fixes the widget class once; every later method branches on it to pick the same
  // cast.
  if (multi_line_) {
    auto* e = static_cast<QPlainTextEdit*>(widget());
    // Tab goes on to the next control, as from a VB text box, instead of
    // typing a tab that would keep the focus in the box for good.
    e->setTabChangesFocus(true);
    QObject::connect(e, &QPlainTextEdit::textChanged, [this] {
      // setPlainText in set_text also emits textChanged; setting_ mutes that, and set_text fires
      // on_change itself, once.
      if (!setting_ && on_change) on_change();
    });
  } else {
    auto* e = static_cast<QLineEdit*>(widget());
    // textEdited comes before textChanged: whatever a box keeps of its text
    // learns of the typing here, so that the change handler reads the new text.
    QObject::connect(e, &QLineEdit::textEdited, [this] {
      // textEdited is emitted only for the person's edits, not for setText, so this path needs no
      // setting_ guard.
      text_typed();
      if (on_change) on_change();
    });
  }
}
// Filters the single-line box's events before the line edit sees them; true keeps the event from
// the widget. A multi-line box passes everything through.
bool TextBox::keep_from_widget(QEvent& event) {
  if (multi_line_) return false;
  // Read only in the events of a box in use (not while its widget goes).
  auto selected = [this] { return static_cast<QLineEdit*>(widget())->hasSelectedText(); };
  switch (event.type()) {
    case QEvent::Show:
      // The window that shows the box gives the focus to the control it
      // opens on before it returns to its events.
      unfocused_since_shown_ = being_shown_ = true;
      // A zero-delay timer clears being_shown_ once the event loop resumes, so only focus that
      // arrives during the show counts as the opening; with the widget as context the timer is
      // dropped if the widget goes first.
      QTimer::singleShot(0, widget(), [this] { being_shown_ = false; });
      return false;
    case QEvent::FocusIn: {
      // Tab selects through the GotFocus handler and Qt alike; a click is
      // followed by its press, which would place the caret over the
      // handler's selection. The box a window opens on was not chosen by
      // the person: their first click into it is the one that chooses it,
      // until a key or a click has used it or the focus has gone to
      // another control.
      const Qt::FocusReason why = static_cast<QFocusEvent&>(event).reason();
      // Only the first focus since the show counts as the window's choice: either the window
      // becoming active, or a Tab focus while the show is still under way.
      if (unfocused_since_shown_ &&
          (why == Qt::ActiveWindowFocusReason || (being_shown_ && why == Qt::TabFocusReason)))
        opened_on_ = true;
      // Kept only when text is selected now; a box with no selection lets the click place the
      // caret as usual.
      click_keeps_selection_ = (why == Qt::MouseFocusReason || opened_on_) && selected();
      unfocused_since_shown_ = holding_click_ = false;
      return false;
    }
    case QEvent::FocusOut: {
      const Qt::FocusReason why = static_cast<QFocusEvent&>(event).reason();
      // Losing focus to window deactivation or a popup such as a menu leaves opened_on_ set, so
      // coming back still treats the next click as the first choice.
      if (why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason) opened_on_ = false;
      click_keeps_selection_ = holding_click_ = false;
      return false;
    }
    case QEvent::KeyPress:
      // A key before the click has used the box: the click places the caret.
      click_keeps_selection_ = opened_on_ = false;
      return false;
    // Example: a click into another box whose GotFocus handler selected all gives FocusIn with
    // MouseFocusReason, so click_keeps_selection_ is true; the press then returns true and
    // holding_click_ is set, moves with the left button down are swallowed, and the release clears
    // it.
    case QEvent::MouseButtonPress: {
      const bool keep =
          click_keeps_selection_ && static_cast<QMouseEvent&>(event).button() == Qt::LeftButton && selected();
      // Both flags are one-shot: whatever this press does, later clicks place the caret as usual.
      click_keeps_selection_ = opened_on_ = false;
      holding_click_ = keep;
      return keep;
    }
    case QEvent::MouseMove:
      // A hand that trembles while the button is down does not drag a new
      // selection out of the one kept.
      return holding_click_ && (static_cast<QMouseEvent&>(event).buttons() & Qt::LeftButton);
    case QEvent::MouseButtonRelease:
      // The release itself still reaches the widget; it only ends the swallowing of moves.
      if (static_cast<QMouseEvent&>(event).button() == Qt::LeftButton) holding_click_ = false;
      return false;
    default: return false;
  }
}
void TextBox::set_text(const std::string& text) {
  // setting_ mutes the multi-line textChanged handler; the single-line path listens to textEdited,
  // which setText does not emit.
  setting_ = true;
  if (multi_line_) {
    static_cast<QPlainTextEdit*>(widget())->setPlainText(qs(text));
  } else {
    auto* e = static_cast<QLineEdit*>(widget());
    e->setText(qs(text));
    // Puts the caret at the start, so a long value shows its beginning.
    e->setCursorPosition(0);
  }
  setting_ = false;
  // Fires even when the new text equals the old one.
  if (on_change) on_change();
}
std::string TextBox::text() const {
  if (multi_line_) return ss(static_cast<QPlainTextEdit*>(widget())->toPlainText());
  return ss(static_cast<QLineEdit*>(widget())->text());
}
void TextBox::set_locked(bool on) {
  if (multi_line_)
    static_cast<QPlainTextEdit*>(widget())->setReadOnly(on);
  else
    static_cast<QLineEdit*>(widget())->setReadOnly(on);
}
bool TextBox::locked() const {
  if (multi_line_) return static_cast<QPlainTextEdit*>(widget())->isReadOnly();
  return static_cast<QLineEdit*>(widget())->isReadOnly();
}
void TextBox::set_max_length(int n) {
  // A length of 0 or less sets the limit to 32767; a multi-line box ignores the call.
  if (!multi_line_) static_cast<QLineEdit*>(widget())->setMaxLength(n > 0 ? n : 32767);
}
void TextBox::set_alignment(Align a) {
  // A multi-line box ignores alignment.
  if (!multi_line_) static_cast<QLineEdit*>(widget())->setAlignment(qt_align(a));
}
void TextBox::set_border(bool on) {
  if (multi_line_)
    static_cast<QPlainTextEdit*>(widget())->setFrameStyle(on ? QFrame::StyledPanel : QFrame::NoFrame);
  else
    static_cast<QLineEdit*>(widget())->setFrame(on);
}
void TextBox::select_all() {
  if (multi_line_)
    static_cast<QPlainTextEdit*>(widget())->selectAll();
  else
    static_cast<QLineEdit*>(widget())->selectAll();
}
void TextBox::set_selection(int start, int length) {
  // A multi-line box ignores the call; start and length go to QLineEdit::setSelection as they are.
  if (multi_line_) return;
  static_cast<QLineEdit*>(widget())->setSelection(start, length);
}
int TextBox::sel_start() const {
  if (multi_line_) return static_cast<QPlainTextEdit*>(widget())->textCursor().selectionStart();
  auto* e = static_cast<QLineEdit*>(widget());
  // With nothing selected the caret position is returned; e.g. a caret after the third character
  // gives 3.
  return e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
}

// ---- CommandButton ----
CommandButton::CommandButton(Container& parent, const std::string& caption)
    : Control(new PushButton(qs(caption)), parent) {
  auto* b = static_cast<QPushButton*>(widget());
  // Auto default off keeps focus from making this button the dialog default; PushButton handles
  // Enter itself.
  b->setAutoDefault(false);
  // clicked comes from the mouse, Space, the Enter override and click() alike, so on_click has one
  // path.
  QObject::connect(b, &QPushButton::clicked, [this] {
    if (on_click) on_click();
  });
}
void CommandButton::set_caption(const std::string& text) { static_cast<QPushButton*>(widget())->setText(qs(text)); }
std::string CommandButton::caption() const { return ss(static_cast<QPushButton*>(widget())->text()); }
bool CommandButton::set_picture_file(const std::string& path) {
  QPixmap p;
  if (!p.load(qs(path))) return false;
  static_cast<QPushButton*>(widget())->setIcon(QIcon(p));
  return true;
}
void CommandButton::click() {
  // Nothing happens unless usable() is true.
  if (usable()) static_cast<QPushButton*>(widget())->click();
}

// ---- CheckBox ----
CheckBox::CheckBox(Container& parent, const std::string& caption) : Control(new QCheckBox(qs(caption)), parent) {
  auto* c = static_cast<QCheckBox*>(widget());
  // stateChanged fires for set_value and for clicks alike, but only on a real change: set_value(1)
  // on a checked box fires nothing.
  QObject::connect(c, &QCheckBox::stateChanged, [this](int) {
    if (on_click) on_click();
  });
  // A user click never produces the grayed state.
  QObject::connect(c, &QCheckBox::clicked, [c](bool) { c->setTristate(false); });
}
void CheckBox::set_caption(const std::string& text) { static_cast<QCheckBox*>(widget())->setText(qs(text)); }
std::string CheckBox::caption() const { return ss(static_cast<QCheckBox*>(widget())->text()); }
void CheckBox::set_value(int v) {
  auto* c = static_cast<QCheckBox*>(widget());
  // Tristate is turned on only for value 2; the next user click turns it off again through the
  // clicked handler.
  if (v == 2) c->setTristate(true);
  // Any value other than 1 or 2 counts as unchecked.
  c->setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}
int CheckBox::value() const {
  switch (static_cast<QCheckBox*>(widget())->checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
  }
}

void CheckBox::click() {
  if (usable()) static_cast<QCheckBox*>(widget())->click();
}

// ---- OptionButton ----
namespace {
// Graphical options are checkable tool buttons with the text under the icon; plain ones are radio
// buttons with auto-exclusivity off, so Qt does not group them and set_value handles exclusivity.
QAbstractButton* make_option(const std::string& caption, bool graphical) {
  QAbstractButton* b;
  if (graphical) {
    auto* t = new QToolButton;
    t->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b = t;
  } else {
    auto* r = new QRadioButton;
    r->setAutoExclusive(false);
    b = r;
  }
  b->setCheckable(true);
  b->setText(qs(caption));
  b->setProperty(kOptionMark, true);
  return b;
}
}  // namespace

OptionButton::OptionButton(Container& parent, const std::string& caption, bool graphical)
    : Control(make_option(caption, graphical), parent) {
  // The click handler goes through set_value(true), so a user click also clears the siblings and
  // fires on_click.
  auto* b = static_cast<QAbstractButton*>(widget());
  // A click always ends selected (an option button cannot be clicked off).
  QObject::connect(b, &QAbstractButton::clicked, [this](bool) { set_value(true); });
}
void OptionButton::set_caption(const std::string& text) { static_cast<QAbstractButton*>(widget())->setText(qs(text)); }
std::string OptionButton::caption() const { return ss(static_cast<QAbstractButton*>(widget())->text()); }
void OptionButton::set_value(bool on) {
  auto* b = static_cast<QAbstractButton*>(widget());
  // Turning a button off clears only this one and fires nothing.
  if (!on) {
    b->setChecked(false);
    return;
  }
  if (QWidget* p = b->parentWidget()) {
    // Clears only marked direct children of the same parent; setChecked emits no clicked, so their
    // handlers do not run.
    for (auto* other : p->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
      if (other != b && other->property(kOptionMark).toBool()) other->setChecked(false);
  }
  b->setChecked(true);
  // Fires even when this button was already selected.
  if (on_click) on_click();
}
void OptionButton::click() {
  if (usable()) static_cast<QAbstractButton*>(widget())->click();
}
bool OptionButton::value() const { return static_cast<QAbstractButton*>(widget())->isChecked(); }
bool OptionButton::set_picture_file(const std::string& path) {
  QPixmap p;
  if (!p.load(qs(path))) return false;
  auto* b = static_cast<QAbstractButton*>(widget());
  b->setIcon(QIcon(p));
  // The icon size follows the picture's size, so the style does not shrink it to its default.
  b->setIconSize(p.size());
  return true;
}
void OptionButton::set_picture(const Picture& picture) {
  // An empty picture leaves the current icon.
  if (picture.empty()) return;
  auto* b = static_cast<QAbstractButton*>(widget());
  b->setIcon(QIcon(QPixmap::fromImage(to_qimage(picture))));
  b->setIconSize(QSize(picture.width, picture.height));
}

// ---- ComboBox ----
ComboBox::ComboBox(Container& parent, bool editable) : Control(new QComboBox, parent) {
  auto* c = static_cast<QComboBox*>(widget());
  c->setEditable(editable);
  // Typed text never becomes a list item, so Enter in an editable box adds nothing.
  c->setInsertPolicy(QComboBox::NoInsert);
  // activated comes only from the person's choice; set_list_index fires on_click itself.
  QObject::connect(c, &QComboBox::activated, [this](int) {
    if (on_click) on_click();
  });
  if (editable) {
    QObject::connect(c->lineEdit(), &QLineEdit::textEdited, [this](const QString&) {
      if (on_change) on_change();
    });
  }
}
void ComboBox::add_item(const std::string& text, int at) {
  auto* c = static_cast<QComboBox*>(widget());
  // Saves the typed text because adding an item can change the current item and its edit text; it
  // is restored below.
  QString edit = c->isEditable() ? c->currentText() : QString();
  // Any position outside 0..count appends; e.g. at 5 in a three-item list adds at index 3, as does
  // the default -1.
  if (at < 0 || at > c->count())
    c->addItem(qs(text));
  else
    c->insertItem(at, qs(text));
  // VB keeps no selection when items are added to an empty list.
  if (c->count() == 1) c->setCurrentIndex(-1);
  if (c->isEditable()) c->setEditText(edit);
}
void ComboBox::remove_item(int i) { static_cast<QComboBox*>(widget())->removeItem(i); }
void ComboBox::clear() { static_cast<QComboBox*>(widget())->clear(); }
int ComboBox::list_count() const { return static_cast<QComboBox*>(widget())->count(); }
std::string ComboBox::list(int i) const { return ss(static_cast<QComboBox*>(widget())->itemText(i)); }
void ComboBox::set_item_data(int i, long value) {
  // Stored as qlonglong so the full range of long round-trips.
  static_cast<QComboBox*>(widget())->setItemData(i, QVariant::fromValue<qlonglong>(value));
}
long ComboBox::item_data(int i) const {
  return static_cast<long>(static_cast<QComboBox*>(widget())->itemData(i).toLongLong());
}
void ComboBox::set_list_index(int i) {
  auto* c = static_cast<QComboBox*>(widget());
  // Any index outside -1..count-1 becomes -1; e.g. 7 in a three-item list clears the selection.
  if (i < -1 || i >= c->count()) i = -1;
  c->setCurrentIndex(i);
  // Fires even when the index did not change, and after clamping to -1.
  if (on_click) on_click();
}
int ComboBox::list_index() const { return static_cast<QComboBox*>(widget())->currentIndex(); }
void ComboBox::set_text(const std::string& text) {
  auto* c = static_cast<QComboBox*>(widget());
  // An editable box only sets its text and fires on_change. A list-only box gets -1 from findText
  // when no entry matches exactly, so set_list_index clears the selection and still fires
  // on_click.
  if (c->isEditable()) {
    c->setEditText(qs(text));
    if (on_change) on_change();
    return;
  }
  // A list-only box selects the entry of that text (none when absent).
  set_list_index(c->findText(qs(text), Qt::MatchExactly));
}
std::string ComboBox::text() const { return ss(static_cast<QComboBox*>(widget())->currentText()); }

// ---- ListBox ----
ListBox::ListBox(Container& parent) : Control(new QListWidget, parent) {
  auto* l = static_cast<QListWidget*>(widget());
  // currentRowChanged also follows adding, removing and clearing rows; setting_ mutes those.
  QObject::connect(l, &QListWidget::currentRowChanged, [this](int) {
    if (!setting_ && on_click) on_click();
  });
  QObject::connect(l, &QListWidget::itemDoubleClicked, [this](QListWidgetItem*) {
    if (on_dbl_click) on_dbl_click();
  });
}
void ListBox::add_item(const std::string& text, int at) {
  auto* l = static_cast<QListWidget*>(widget());
  setting_ = true;
  if (at < 0 || at > l->count())
    l->addItem(qs(text));
  else
    l->insertItem(at, qs(text));
  setting_ = false;
}
void ListBox::remove_item(int i) {
  setting_ = true;
  // takeItem gives up ownership, so the item is deleted here; an invalid index yields null, and
  // deleting null does nothing.
  delete static_cast<QListWidget*>(widget())->takeItem(i);
  setting_ = false;
}
void ListBox::clear() {
  setting_ = true;
  static_cast<QListWidget*>(widget())->clear();
  setting_ = false;
}
int ListBox::list_count() const { return static_cast<QListWidget*>(widget())->count(); }
std::string ListBox::list(int i) const {
  auto* item = static_cast<QListWidget*>(widget())->item(i);
  // An index with no item gives an empty string.
  return item ? ss(item->text()) : std::string();
}
void ListBox::set_list(int i, const std::string& text) {
  if (auto* item = static_cast<QListWidget*>(widget())->item(i)) item->setText(qs(text));
}
void ListBox::set_list_index(int i) {
  auto* l = static_cast<QListWidget*>(widget());
  setting_ = true;
  // An index outside the list clears the selection, and on_click fires afterwards either way.
  l->setCurrentRow(i >= 0 && i < l->count() ? i : -1);
  setting_ = false;
  if (on_click) on_click();
}
int ListBox::list_index() const { return static_cast<QListWidget*>(widget())->currentRow(); }
void ListBox::set_top_index(int i) {
  auto* l = static_cast<QListWidget*>(widget());
  // An index with no item does nothing.
  if (auto* item = l->item(i)) l->scrollToItem(item, QAbstractItemView::PositionAtTop);
}

// ---- Frame ----
Frame::Frame(Container& parent, const std::string& caption) : Container(new QGroupBox(qs(caption)), parent) {}
void Frame::set_caption(const std::string& text) {
  auto* g = static_cast<QGroupBox*>(widget());
  // The caption lives in a dynamic property so set_border(false) can blank the title and
  // set_border(true) can restore it.
  g->setProperty("qdx_caption", qs(text));
  // A non-empty style sheet means the border is off; the title stays blank until set_border(true)
  // restores it from the property.
  if (g->styleSheet().isEmpty()) g->setTitle(qs(text));
}
std::string Frame::caption() const {
  auto* g = static_cast<QGroupBox*>(widget());
  QVariant v = g->property("qdx_caption");
  // The property comes first because the visible title may be blank.
  return ss(v.isValid() ? v.toString() : g->title());
}
void Frame::set_border(bool on) {
  auto* g = static_cast<QGroupBox*>(widget());
  // The first call saves the constructor's title before the title may be blanked.
  if (!g->property("qdx_caption").isValid()) g->setProperty("qdx_caption", g->title());
  if (on) {
    g->setStyleSheet({});
    g->setTitle(g->property("qdx_caption").toString());
  } else {
    g->setTitle({});
    g->setStyleSheet("QGroupBox { border: none; margin: 0; padding: 0; }");
  }
}

// ---- ScrollBar ----
ScrollBar::ScrollBar(Container& parent, Orientation o)
    : Control(new QScrollBar(o == Horizontal ? Qt::Horizontal : Qt::Vertical), parent) {
  auto* s = static_cast<QScrollBar*>(widget());
  // The range is 0..32767 until set_range changes it.
  s->setRange(0, 32767);
  QObject::connect(s, &QScrollBar::valueChanged, [this, s](int) {
    if (setting_) return;
    // A drag reports each step through on_scroll and on_change once at the release; arrows, page
    // clicks and the wheel report on_change directly.
    if (s->isSliderDown()) {
      if (on_scroll) on_scroll();
    } else if (on_change) {
      on_change();
    }
  });
  QObject::connect(s, &QScrollBar::sliderReleased, [this] {
    if (on_change) on_change();
  });
}
void ScrollBar::set_range(int min, int max) {
  setting_ = true;
  // Narrowing the range can clamp the value and emit valueChanged; setting_ mutes it, so a range
  // change fires no event.
  static_cast<QScrollBar*>(widget())->setRange(min, max);
  setting_ = false;
}
int ScrollBar::min() const { return static_cast<QScrollBar*>(widget())->minimum(); }
int ScrollBar::max() const { return static_cast<QScrollBar*>(widget())->maximum(); }
void ScrollBar::set_value(int v) {
  auto* s = static_cast<QScrollBar*>(widget());
  int before = s->value();
  setting_ = true;
  s->setValue(v);
  setting_ = false;
  // Compared after Qt clamps: with range 0..100 and value 100, set_value(150) stays at 100 and
  // fires nothing.
  if (s->value() != before && on_change) on_change();
}
int ScrollBar::value() const { return static_cast<QScrollBar*>(widget())->value(); }
void ScrollBar::set_small_change(int v) { static_cast<QScrollBar*>(widget())->setSingleStep(v); }
void ScrollBar::set_large_change(int v) { static_cast<QScrollBar*>(widget())->setPageStep(v); }

}  // namespace qdx::ui
