#include "platform/ui/number_box.h"

#include <QLineEdit>
#include <cmath>

#include "platform/text/number_text.h"

namespace qdx::ui {

namespace {

// The number a text begins with; "inf" and "nan" are no numbers here.
double leading_number(const std::string& text) {
  double v = text::leading_real(text);
  return std::isfinite(v) ? v : 0.0;
}

}  // namespace

NumberBox::NumberBox(Container& parent) : TextBox(parent) {
  // Every change of the text, typed or set, passes here (typing has already
  // marked the box in text_typed, before the change handler ran); a typed
  // text that ends as the one shown is still the user's number, not the
  // stored one.
  QObject::connect(static_cast<QLineEdit*>(widget()), &QLineEdit::textChanged, widget(),
                   [this] { text_changed(); });
}

void NumberBox::text_changed() {
  // A change handler may itself rewrite the box while it is being shown.
  if (showing_ && text() == shown_text_) return;
  edited_ = true;
}

void NumberBox::show_value(double v, int decimals) {
  shown_ = true;
  shown_value_ = v;
  shown_text_ = text::format_fixed(v, decimals);
  edited_ = false;
  showing_ = true;
  set_text(shown_text_);
  showing_ = false;
}

double NumberBox::value() const { return edited() ? leading_number(text()) : shown_value_; }

bool NumberBox::edited() const { return edited_; }

void NumberBox::reformat(int decimals, NumberPolicy policy) {
  if (shown_ && !edited()) {
    show_value(shown_value_, decimals);
    return;
  }
  std::string typed = text();
  if (auto number = text::parse_real(typed)) {
    set_text(text::format_fixed(*number, decimals));
    return;
  }
  if (policy == NumberPolicy::LeadingNumber) set_text(text::format_fixed(leading_number(typed), decimals));
}

}  // namespace qdx::ui
