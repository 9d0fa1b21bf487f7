#pragma once
// Everything the program hands to the desktop (pages, manuals, link rows, web addresses) goes as one
// parsed URL to the desktop's opener, never through a shell or a command string.

#include <QUrl>

#include <functional>
#include <string>

namespace Morrowfell {

// Opens the URL on the desktop; false when the desktop cannot. Tests replace it with a recorder; an
// empty opener restores the desktop.
typedef std::function<bool(const QUrl& url)> DesktopOpener;
void SetDesktopOpener(DesktopOpener opener);
bool OpenUrlOnDesktop(const QUrl& url);

// The URL an address names: a path or a "file://" address gives a local-file URL that keeps the path
// exactly (blanks, "#" and "%" included); any other address is parsed as it stands.
QUrl AddressToUrl(const std::string& address);

}  // namespace Morrowfell
