/*
 * Loads the library's module file on the first call of Instance and frees it when that single
 * static object is destroyed.
 */
#include <boreholes/BoreholesDLL.h>

extern const Morrowfell::ResourceTable boreholes_resources;

namespace Morrowfell {

namespace {
const char* const module_file = "libboreholes.so";
}

BoreholesDLL::BoreholesDLL() : Module(module_file, LoadModule(module_file), boreholes_resources) {}

BoreholesDLL::~BoreholesDLL() { FreeModule(Handle()); }

BoreholesDLL& BoreholesDLL::Instance() {
  static BoreholesDLL instance;
  return instance;
}

}  // namespace Morrowfell
