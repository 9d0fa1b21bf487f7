#include <pelmuir/PelmuirDLL.h>

extern const Morrowfell::ResourceTable pelmuir_resources;

namespace Morrowfell {

PelmuirDLL::PelmuirDLL() : Module("libpelmuir.so", LoadModule("libpelmuir.so"), pelmuir_resources) {}

// Handle(), not Instance(): the static accessor hides the module's own.
PelmuirDLL::~PelmuirDLL() { FreeModule(Handle()); }

PelmuirDLL& PelmuirDLL::Instance() {
  static PelmuirDLL module;
  return module;
}

}  // namespace Morrowfell
