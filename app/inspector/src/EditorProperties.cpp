#include <inspector/EditorProperties.h>

#include <morrowfell/Numbers.h>

#include <charconv>
#include <cmath>
#include <string>

namespace Morrowfell {

namespace {

std::string ShortestFixed(double value) {
  char buffer[400];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return std::string(buffer, result.ptr);
}

// Adds one unit in the last place of a string of decimal digits (which may hold one '.').
void IncrementDigits(std::string& digits) {
  for (int i = static_cast<int>(digits.size()) - 1; i >= 0; --i) {
    if (digits[i] == '.') continue;
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
}

}  // namespace

QString FormatCalc(double value) {
  if (std::isnan(value)) return QStringLiteral("nan");
  if (std::isinf(value)) return value > 0 ? QStringLiteral("∞") : QStringLiteral("-∞");
  std::string text = ShortestFixed(std::fabs(value));
  const bool negative = std::signbit(value);
  auto point = text.find('.');
  if (point != std::string::npos && text.size() - point - 1 > 2) {
    const bool round_up = text[point + 3] >= '5';
    text.resize(point + 3);
    if (round_up) IncrementDigits(text);
  }
  point = text.find('.');
  if (point != std::string::npos) {
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
  }
  if (text.empty()) text = "0";
  if (negative && text != "0") text.insert(text.begin(), '-');
  return QString::fromStdString(text);
}

QString FullNumberText(double value) {
  if (!std::isfinite(value)) return FormatCalc(value);
  char buffer[number_text_size];
  return QString::fromLatin1(buffer, static_cast<int>(FormatNumber(value, buffer)));
}

}  // namespace Morrowfell
