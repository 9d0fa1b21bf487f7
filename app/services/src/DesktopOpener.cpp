#include <services/DesktopOpener.h>

#include <QDesktopServices>

#include <filesystem>
#include <system_error>

namespace Morrowfell {

namespace {
DesktopOpener& Opener() {
  static DesktopOpener opener;
  return opener;
}
}  // namespace

void SetDesktopOpener(DesktopOpener opener) { Opener() = std::move(opener); }

bool OpenUrlOnDesktop(const QUrl& url) { return Opener() ? Opener()(url) : QDesktopServices::openUrl(url); }

QUrl AddressToUrl(const std::string& address) {
  static const std::string file_scheme = "file://";
  if (address.compare(0, file_scheme.size(), file_scheme) == 0) {
    // "file://" followed by a path as it stands: the path decides, not URL escapes.
    const std::string path = address.substr(file_scheme.size());
    std::error_code ec;
    if (!path.empty() && path.front() == '/' && std::filesystem::exists(path, ec)) {
      return QUrl::fromLocalFile(QString::fromStdString(path));
    }
    return QUrl(QString::fromStdString(address));
  }
  const QUrl url(QString::fromStdString(address));
  // No scheme, or a drive letter taken for one: a path.
  if (url.scheme().size() <= 1) return QUrl::fromLocalFile(QString::fromStdString(address));
  return url;
}

}  // namespace Morrowfell
