#include "platform/ui/message_window.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/ui/qt_bridge.h"
#include "platform/ui/text_layout.h"

namespace qdx::ui {

namespace {

QDialogButtonBox::StandardButton standard_button(Answer a) {
  switch (a) {
    case Answer::Cancel: return QDialogButtonBox::Cancel;
    case Answer::Abort: return QDialogButtonBox::Abort;
    case Answer::Retry: return QDialogButtonBox::Retry;
    case Answer::Ignore: return QDialogButtonBox::Ignore;
    case Answer::Yes: return QDialogButtonBox::Yes;
    case Answer::No: return QDialogButtonBox::No;
    default: return QDialogButtonBox::Ok;
  }
}

// The style's picture of an icon; none for Icon::None.
std::optional<QStyle::StandardPixmap> icon_picture(Icon i) {
  switch (i) {
    case Icon::Critical: return QStyle::SP_MessageBoxCritical;
    case Icon::Question: return QStyle::SP_MessageBoxQuestion;
    case Icon::Exclamation: return QStyle::SP_MessageBoxWarning;
    case Icon::Information: return QStyle::SP_MessageBoxInformation;
    default: return std::nullopt;
  }
}

bool asks(const QString& line) {
  const QString t = line.trimmed();
  return t.endsWith(QChar(0xFF1F)) || t.endsWith('?');
}

// A label of plain text that draws the lines it was sized for, in the
// layer's line boxes, whatever style the application runs with: a program
// that does not install the layer's style (the report viewer) would draw
// them by Qt's own metrics, taller and wider than the box laid out for
// them, cutting the end of a long line and all but a sliver of the next.
class MessageText final : public QLabel {
 public:
  MessageText(const QString& text, int flags, QWidget* parent) : QLabel(parent), flags_(flags) {
    setTextFormat(Qt::PlainText);
    setText(text);
    setAlignment(Qt::Alignment(flags & (Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask)));
    setWordWrap(flags & Qt::TextWordWrap);
  }
  QSize sizeHint() const override { return size(); }
  QSize minimumSizeHint() const override { return size(); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
    draw_text_in_line_boxes(painter, contentsRect(), flags_, text());
  }

 private:
  int flags_;
};

}  // namespace

std::vector<Answer> answers_of(Buttons b) {
  switch (b) {
    case Buttons::OKCancel: return {Answer::OK, Answer::Cancel};
    case Buttons::AbortRetryIgnore: return {Answer::Abort, Answer::Retry, Answer::Ignore};
    case Buttons::YesNoCancel: return {Answer::Yes, Answer::No, Answer::Cancel};
    case Buttons::YesNo: return {Answer::Yes, Answer::No};
    case Buttons::RetryCancel: return {Answer::Retry, Answer::Cancel};
    default: return {Answer::OK};
  }
}

MessageParts split_message(const QString& text) {
  const QStringList lines = text.split('\n');
  int last = static_cast<int>(lines.size()) - 1;
  while (last > 0 && lines[last].trimmed().isEmpty()) --last;
  int from = last;
  for (int i = last; i > 0; --i)
    if (asks(lines[i])) {
      from = i;
      break;
    }
  // A question far from the end leaves the last line alone in view.
  constexpr int kMostLinesInView = 4;
  if (last - from + 1 > kMostLinesInView) from = last;
  if (from <= 0) return {{}, text};
  return {lines.mid(0, from).join('\n'), lines.mid(from).join('\n')};
}

MessageWindow::MessageWindow(const MessageRequest& r, const QRect& available, QWidget* parent) : QDialog(parent) {
  setWindowTitle(qs(r.title.empty() ? application_title() : r.title));
  setModal(true);
  QString text = qs(r.text);
  text.replace("\r\n", "\n");

  auto* grid = new QGridLayout(this);
  grid->setSizeConstraint(QLayout::SetFixedSize);
  int icon_width = 0;
  if (const auto icon = icon_picture(r.icon)) {
    const int extent = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    auto* picture = new QLabel(this);
    picture->setPixmap(style()->standardIcon(*icon, nullptr, this).pixmap(extent, extent));
    picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    grid->addWidget(picture, 0, 0, Qt::AlignTop);
    icon_width = picture->sizeHint().width() + grid->horizontalSpacing();
  }
  auto* texts = new QVBoxLayout;
  texts->setSpacing(0);
  grid->addLayout(texts, 0, 1);

  auto* box = new QDialogButtonBox(this);
  box->setCenterButtons(style()->styleHint(QStyle::SH_MessageBox_CenterButtons, nullptr, this));
  const std::vector<Answer> answers = answers_of(r.buttons);
  for (Answer a : answers) buttons_.emplace_back(box->addButton(standard_button(a)), a);
  grid->addWidget(box, 1, 0, 1, 2);
  QObject::connect(box, &QDialogButtonBox::clicked, this, [this](QAbstractButton* b) {
    for (auto& [button, a] : buttons_)
      if (button == b) answer_ = a;
    accept();
  });
  escape_ = answers.front();
  for (Answer a : {Answer::No, Answer::Cancel})
    if (std::find(answers.begin(), answers.end(), a) != answers.end()) escape_ = a;
  answer_ = escape_;

  // The text's width: its widest line, up to two thirds of the screen,
  // beyond which lines wrap.
  const int text_room = std::max(240, available.width() * 2 / 3 - icon_width);
  question_ = text_label(text, text_room);
  texts->addWidget(question_);
  const int room = available.height() - kFrameHeight;
  if (sizeHint().height() > room) {
    // Too tall: the list scrolls above the question, which stays in view
    // with the buttons.
    const MessageParts parts = split_message(text);
    delete question_;
    list_area_ = new QScrollArea(this);
    list_area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_area_->setBackgroundRole(QPalette::Window);
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    QLabel* list = text_label(parts.list, text_room - bar);
    list_area_->setWidget(list);
    list_area_->setFixedWidth(list->width() + bar + 2 * list_area_->frameWidth());
    question_ = text_label(parts.question, text_room);
    texts->addWidget(list_area_);
    texts->addWidget(question_);
    list_area_->setFixedHeight(0);
    grid->activate();
    const int rest = sizeHint().height();
    const int lines = static_cast<int>(std::ceil(line_box(list->font()).height * 3));
    list_area_->setFixedHeight(
        std::min(list->height() + 2 * list_area_->frameWidth(), std::max(room - rest, lines)));
  }
  grid->activate();
  adjustSize();

  // Enter answers the default button the call asked for.
  const int d = std::clamp(r.default_button, 1, static_cast<int>(buttons_.size()));
  auto* chosen = static_cast<QPushButton*>(buttons_[static_cast<size_t>(d - 1)].first);
  chosen->setDefault(true);
  chosen->setFocus();
  place(available, parent);
}

QAbstractButton* MessageWindow::button(Answer a) const {
  for (const auto& [b, answer] : buttons_)
    if (answer == a) return b;
  return nullptr;
}

void MessageWindow::reject() {
  answer_ = escape_;
  QDialog::reject();
}

// A label of plain text as the layer draws it: as wide as its widest line
// up to `max_width` (a longer line wraps, a path too long for a line
// included), one line box per line.
QLabel* MessageWindow::text_label(const QString& text, int max_width) {
  const QFont font = this->font();
  double widest = 0;
  for (const QString& line : text.split('\n')) widest = std::max(widest, text_width(line, font, this));
  // A margin around the text keeps the ink of the first and last lines, which
  // may reach a little beyond their line boxes.
  constexpr int kMargin = 3;
  const int text_room = max_width - 2 * kMargin;
  const int width = std::min(static_cast<int>(std::ceil(widest)) + 1, text_room);
  const bool wrap = widest + 1 > text_room;
  const int flags = Qt::AlignLeft | Qt::AlignTop | (wrap ? Qt::TextWordWrap | Qt::TextWrapAnywhere : 0);
  auto* label = new MessageText(text, flags, this);
  label->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  const auto lines = text_lines(font, width, flags, text, label).size();
  const int height = static_cast<int>(std::ceil(line_box(font, label).height * static_cast<double>(lines)));
  label->setFixedSize(width + 2 * kMargin, height + 2 * kMargin);
  return label;
}

// Centred over the window that asks (or on the screen), then moved as far
// as it must to keep its frame on the screen.
void MessageWindow::place(const QRect& available, QWidget* parent) {
  const QSize outer = size() + QSize(kFrameWidth, kFrameHeight);
  const QRect over = parent ? parent->window()->frameGeometry() : available;
  int x = over.center().x() - outer.width() / 2, y = over.center().y() - outer.height() / 2;
  x = std::max(available.left(), std::min(x, available.right() + 1 - outer.width()));
  y = std::max(available.top(), std::min(y, available.bottom() + 1 - outer.height()));
  move(x, y);
}

}  // namespace qdx::ui
