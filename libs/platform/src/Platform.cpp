#include <platform/Platform.h>
#include <platform/ReplaceFirst.h>

namespace Morrowfell {

std::string StripNamespace(const std::string& typeName) {
  int depth = 0;
  std::string::size_type start = 0;
  for (std::string::size_type i = 0; i < typeName.size(); ++i) {
    const char c = typeName[i];
    if (c == '<') {
      ++depth;
    } else if (c == '>') {
      --depth;
    } else if (depth == 0 && c == ':' && i + 1 < typeName.size() && typeName[i + 1] == ':') {
      start = i + 2;
      ++i;
    }
  }
  return typeName.substr(start);
}

std::string ReplaceFirst(std::string text, const std::string& tag, const std::string& value) {
  if (tag.empty()) return text;
  const auto at = text.find(tag);
  if (at != std::string::npos) text.replace(at, tag.size(), value);
  return text;
}

std::string ReplaceEvery(std::string text, const std::string& tag, const std::string& value) {
  if (tag.empty()) return text;
  for (auto at = text.find(tag); at != std::string::npos; at = text.find(tag, at + value.size())) {
    text.replace(at, tag.size(), value);
  }
  return text;
}

const std::string URLLoader::http_prefix = "http://";
const std::string URLLoader::file_prefix = "file://";
const std::string URLLoader::ftp_prefix = "ftp://";
const std::string URLLoader::https_prefix = "https://";

}  // namespace Morrowfell
