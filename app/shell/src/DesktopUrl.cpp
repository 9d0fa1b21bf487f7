#include <shell/DesktopUrl.h>

#include <morrowfell/BaseApplication.h>
#include <platform/Error.h>
#include <services/DesktopOpener.h>

namespace Morrowfell {

void OpenOnDesktop(const std::string& address) {
  const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
  if (!url.isValid() || url.scheme().isEmpty()) throw Error("'" + address + "' is not a valid address");
  if (!OpenUrlOnDesktop(url)) throw Error("The desktop could not open '" + address + "'");
}

void InstallDesktopOpener(BaseApplication& application) {
  application.SetURLOpener([](const std::string& url) { OpenOnDesktop(url); });
}

}  // namespace Morrowfell
