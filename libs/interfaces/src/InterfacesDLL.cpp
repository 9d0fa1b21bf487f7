#include <interfaces/InterfacesDLL.h>

extern const Morrowfell::ResourceTable interfaces_resources;

namespace Morrowfell {

InterfacesDLL::InterfacesDLL() : Module("libinterfaces.so", LoadModule("libinterfaces.so"), interfaces_resources) {}

InterfacesDLL::~InterfacesDLL() { FreeModule(Handle()); }

InterfacesDLL& InterfacesDLL::Instance() {
  static InterfacesDLL module;
  return module;
}

}  // namespace Morrowfell
