#include <materials/MaterialsDLL.h>

extern const Morrowfell::ResourceTable materials_resources;

namespace Morrowfell {

MaterialsDLL::MaterialsDLL() : Module("libmaterials.so", LoadModule("libmaterials.so"), materials_resources) {}

// Handle(), not Instance(): the static accessor hides the module's own.
MaterialsDLL::~MaterialsDLL() { FreeModule(Handle()); }

MaterialsDLL& MaterialsDLL::Instance() {
  static MaterialsDLL module;
  return module;
}

}  // namespace Morrowfell
