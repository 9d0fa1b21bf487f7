#include <standards/StandardsDLL.h>

extern const Morrowfell::ResourceTable standards_resources;

namespace Morrowfell {

namespace {
const char* const module_file = "libstandards.so";
}

StandardsDLL::StandardsDLL() : Module(module_file, LoadModule(module_file), standards_resources) {}

StandardsDLL::~StandardsDLL() { FreeModule(Handle()); }

StandardsDLL& StandardsDLL::Instance() {
  static StandardsDLL instance;
  return instance;
}

}  // namespace Morrowfell
