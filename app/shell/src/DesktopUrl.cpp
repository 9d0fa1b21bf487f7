#include <shell/DesktopUrl.h>

#include <morrowfell/BaseApplication.h>
#include <platform/Error.h>

#include <QDesktopServices>

namespace Morrowfell {

namespace {
DesktopOpener& Opener() {
  static DesktopOpener opener;
  return opener;
}
}  // namespace

void SetDesktopOpener(DesktopOpener opener) { Opener() = std::move(opener); }

void OpenOnDesktop(const std::string& address) {
  const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
  if (!url.isValid() || url.scheme().isEmpty()) throw Error("'" + address + "' is not a valid address");
  const bool opened = Opener() ? Opener()(url) : QDesktopServices::openUrl(url);
  if (!opened) throw Error("The desktop could not open '" + address + "'");
}

void InstallDesktopOpener(BaseApplication& application) {
  application.SetURLOpener([](const std::string& url) { OpenOnDesktop(url); });
}

}  // namespace Morrowfell
