#include <platform/PlatformDLL.h>

extern const Morrowfell::ResourceTable platform_resources;

namespace Morrowfell {

PlatformDLL::PlatformDLL() : Module("libplatform.so", LoadModule("libplatform.so"), platform_resources) {}

// Handle(), not Instance(): the static accessor hides the module's own.
PlatformDLL::~PlatformDLL() { FreeModule(Handle()); }

PlatformDLL& PlatformDLL::Instance() {
  static PlatformDLL module;
  return module;
}

}  // namespace Morrowfell
