#include <surcharges/SurchargesDLL.h>

extern const Morrowfell::ResourceTable surcharges_resources;

namespace Morrowfell {

namespace {
const char* const module_file = "libsurcharges.so";
}

SurchargesDLL::SurchargesDLL() : Module(module_file, LoadModule(module_file), surcharges_resources) {}

SurchargesDLL::~SurchargesDLL() { FreeModule(Handle()); }

SurchargesDLL& SurchargesDLL::Instance() {
  static SurchargesDLL instance;
  return instance;
}

}  // namespace Morrowfell
