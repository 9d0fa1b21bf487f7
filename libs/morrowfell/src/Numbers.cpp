#include <morrowfell/Numbers.h>

#include <charconv>
#include <cmath>

namespace Morrowfell {

std::size_t FormatNumber(double value, char* buffer) {
  std::string_view text;
  if (std::isnan(value))
    text = "NaN";
  else if (std::isinf(value))
    text = value > 0 ? "INF" : "-INF";
  if (!text.empty()) {
    text.copy(buffer, text.size());
    return text.size();
  }
  // The shortest round-trip form of a double takes at most 24 characters.
  const auto result = std::to_chars(buffer, buffer + number_text_size, value);
  return static_cast<std::size_t>(result.ptr - buffer);
}

std::string FormatNumber(double value) {
  char buffer[number_text_size];
  return std::string(buffer, FormatNumber(value, buffer));
}

std::optional<double> ParseNumber(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) return std::nullopt;
  }
  if (text.empty()) return std::nullopt;
  double value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace Morrowfell
