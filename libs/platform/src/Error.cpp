#include <platform/Error.h>

namespace Morrowfell {

Error& Error::Replace(const std::string& tag, const std::string& value) {
  if (tag.empty()) return *this;
  std::string::size_type at = 0;
  while ((at = text_.find(tag, at)) != std::string::npos) {
    text_.replace(at, tag.size(), value);
    at += value.size();  // scan on after the value, so a value holding the tag cannot loop
  }
  return *this;
}

}  // namespace Morrowfell
