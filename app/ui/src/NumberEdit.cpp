#include <ui/NumberEdit.h>

#include <morrowfell/Numbers.h>

#include <QPalette>

#include <cmath>

namespace Morrowfell::UI {

std::optional<double> ReadTypedNumber(const QString& text) {
  const QString trimmed = text.trimmed();
  // Only the characters of a plain number: this keeps out "inf", "nan" and every non-ASCII digit or
  // sign before the C++ library reads the rest.
  for (const QChar c : trimmed) {
    const char16_t u = c.unicode();
    const bool allowed = (u >= u'0' && u <= u'9') || u == u'.' || u == u'+' || u == u'-' || u == u'e' || u == u'E';
    if (!allowed) return std::nullopt;
  }
  const std::optional<double> number = ParseNumber(trimmed.toStdString());
  if (!number || !std::isfinite(*number)) return std::nullopt;
  return number;
}

bool IsBlank(const QString& text) { return text.trimmed().isEmpty(); }

std::string NotANumberText(const QString& text) {
  return "'" + text.trimmed().toStdString() +
         "' is not a number: type digits with a point for decimals and no thousands separators, such as 1234.5";
}

NumberEdit::NumberEdit(QWidget* parent) : QLineEdit(parent) {
  connect(this, &QLineEdit::textChanged, this, [this] { ShowState(); });
}

void NumberEdit::ShowState() {
  const bool refused = Refused();
  if (property("refused").toBool() == refused) return;
  setProperty("refused", refused);
  if (refused) {
    QPalette colours = palette();
    colours.setColor(QPalette::Text, QColor(0xb0, 0x00, 0x00));
    setPalette(colours);
  } else {
    setPalette(QPalette());  // the colours of the surroundings again
  }
  setToolTip(refused ? QString::fromStdString(NotANumberText(text())) : QString());
}

}  // namespace Morrowfell::UI
