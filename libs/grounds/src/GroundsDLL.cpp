#include <grounds/GroundsDLL.h>

extern const Morrowfell::ResourceTable grounds_resources;

namespace Morrowfell {

GroundsDLL::GroundsDLL() : Module("libgrounds.so", LoadModule("libgrounds.so"), grounds_resources) {}

// Handle(), not Instance(): the static accessor hides the module's own.
GroundsDLL::~GroundsDLL() { FreeModule(Handle()); }

GroundsDLL& GroundsDLL::Instance() {
  static GroundsDLL module;
  return module;
}

}  // namespace Morrowfell
