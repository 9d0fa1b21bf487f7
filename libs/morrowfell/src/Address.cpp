#include <morrowfell/Address.h>

namespace Morrowfell {

Address::Address(const std::string& text) {
  text_.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      text_ += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      text_ += text[i];
    }
  }
}

std::vector<std::string> Address::Lines() const {
  std::vector<std::string> lines;
  if (text_.empty()) return lines;
  std::size_t start = 0;
  for (;;) {
    const auto end = text_.find('\n', start);
    if (end == std::string::npos) {
      if (start < text_.size()) lines.push_back(text_.substr(start));
      break;
    }
    lines.push_back(text_.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace Morrowfell
