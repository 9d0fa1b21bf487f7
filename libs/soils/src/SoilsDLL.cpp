#include <soils/SoilsDLL.h>

extern const Morrowfell::ResourceTable soils_resources;

namespace Morrowfell {

SoilsDLL::SoilsDLL() : Module("libsoils.so", LoadModule("libsoils.so"), soils_resources) {}

// Handle(), not Instance(): the static accessor hides the module's own.
SoilsDLL::~SoilsDLL() { FreeModule(Handle()); }

SoilsDLL& SoilsDLL::Instance() {
  static SoilsDLL module;
  return module;
}

}  // namespace Morrowfell
