#pragma once
// Handing manuals, help pages and web addresses to the desktop: always as one parsed URL, never
// through a shell or a command string.

#include <services/DesktopOpener.h>

#include <string>

namespace Morrowfell {

class BaseApplication;

// Parses the address strictly and hands it to the desktop; an Error naming the address when it does
// not parse or the desktop refuses it.
void OpenOnDesktop(const std::string& address);

// Makes the application open its manuals and help pages through OpenOnDesktop.
void InstallDesktopOpener(BaseApplication& application);

}  // namespace Morrowfell
