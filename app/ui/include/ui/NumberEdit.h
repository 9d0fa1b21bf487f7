#pragma once
// The one way a person types a number into the program: every number cell and number box reads its
// text here, so a typed number means the same wherever it is typed.

#include <QLineEdit>
#include <QString>

#include <optional>
#include <string>

namespace Morrowfell::UI {

// The number a text holds when it is a plain number: an optional sign, digits with "." as the decimal
// point, an optional exponent ("1.5", "-2", ".5", "1e3"), blanks around it allowed. Nothing depends
// on the locale. A comma is never read, neither as a decimal point nor as a thousands separator: "1,5"
// could mean 1.5 or 15, so it is refused rather than guessed. Infinities, NaN and numbers too large
// for a double are refused too. None for a text that is not such a number, an empty one included.
std::optional<double> ReadTypedNumber(const QString& text);

// True when the text holds nothing but blanks: an emptied cell.
bool IsBlank(const QString& text);

// The message naming a text that is not a number (an empty one too) and how to type one.
std::string NotANumberText(const QString& text);

// A one-line number editor. It takes any keystroke (nothing typed is dropped or changed behind the
// person's back) and shows its text in red while that text is not a number; whoever reads it decides
// what an empty text means and reports a refused one.
class NumberEdit : public QLineEdit {
 public:
  explicit NumberEdit(QWidget* parent = nullptr);

  // The number typed; none when the text is blank or not a number.
  std::optional<double> Number() const { return ReadTypedNumber(text()); }
  bool IsBlank() const { return UI::IsBlank(text()); }
  // True while the text is neither blank nor a number (what the red text shows).
  bool Refused() const { return !IsBlank() && !Number(); }

 private:
  void ShowState();
};

}  // namespace Morrowfell::UI
