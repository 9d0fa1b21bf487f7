#include <morrowfell/ElectronicDocument.h>

#include <system_error>

namespace Morrowfell {

ElectronicDocument::ElectronicDocument(const std::string& fileName, const std::filesystem::path& folder)
    : file_name_(fileName), folder_(folder) {}

ElectronicDocument::~ElectronicDocument() = default;

bool ElectronicDocument::Exists() const {
  std::error_code ec;
  return std::filesystem::is_regular_file(Path(), ec);
}

std::string ElectronicDocument::URL() const { return FileURL(Path()); }

PDF::PDF(const std::string& fileName, const std::filesystem::path& folder) : ElectronicDocument(fileName, folder) {}

std::string FileURL(const std::filesystem::path& path) {
  std::error_code ec;
  auto absolute = std::filesystem::absolute(path, ec);
  if (ec) absolute = path;
  static const char hex[] = "0123456789ABCDEF";
  std::string url = "file://";
  for (const unsigned char c : absolute.generic_string()) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '.' || c == '_' || c == '~' || c == '/';
    if (plain) {
      url += static_cast<char>(c);
    } else {
      url += '%';
      url += hex[c >> 4];
      url += hex[c & 0x0F];
    }
  }
  return url;
}

}  // namespace Morrowfell
