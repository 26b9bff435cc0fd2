// The message box of the Qt dialogs: the text as given, its icon and its
// buttons, on the screen whatever the length of the text. A text too tall
// for the screen shows its lines before the question in an area that
// scrolls, while the question (the last line that asks, with what follows
// it; else the last line) and the buttons stay in view.
// For platform/ui only (it includes Qt).
#pragma once

#include <QDialog>
#include <QRect>
#include <QString>
#include <vector>

#include "platform/ui/dialogs.h"

class QAbstractButton;
class QLabel;
class QScrollArea;

namespace qdx::ui {

// The answers of a box with these buttons, in the order it offers them.
std::vector<Answer> answers_of(Buttons buttons);

// A message cut before its question: `list` the lines before it (without
// the line break between the two), `question` the rest.
struct MessageParts {
  QString list;
  QString question;
};
MessageParts split_message(const QString& text);

class MessageWindow : public QDialog {
 public:
  // `available`: the part of the screen the window keeps within, its frame
  // and title bar included (a screen's available geometry).
  MessageWindow(const MessageRequest& request, const QRect& available, QWidget* parent = nullptr);

  // The button chosen; for a window closed by its box or Escape, Cancel
  // where there is one, else No, else its first button.
  Answer answer() const { return answer_; }
  QAbstractButton* button(Answer a) const;
  // The area the list scrolls in: nullptr when the whole text fits.
  QScrollArea* list_area() const { return list_area_; }
  // The label that stays in view: the question, or the whole text when it
  // fits.
  QLabel* question_label() const { return question_; }
  // The room the window system's frame and title bar take around the window.
  static constexpr int kFrameWidth = 8, kFrameHeight = 40;

 protected:
  void reject() override;

 private:
  QLabel* text_label(const QString& text, int max_width);
  void place(const QRect& available, QWidget* parent);

  std::vector<std::pair<QAbstractButton*, Answer>> buttons_;
  Answer answer_ = Answer::OK;
  Answer escape_ = Answer::OK;
  QScrollArea* list_area_ = nullptr;
  QLabel* question_ = nullptr;
};

}  // namespace qdx::ui
