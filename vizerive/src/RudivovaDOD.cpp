#include <vizerive/RudivovaDOD.h>

extern const Morrowfell::ResourceTable vizerive_resources;

namespace Morrowfell {

RudivovaDOD::RudivovaDOD(const std::string& fileName, ModuleHandle handle)
    : Module(fileName, handle, vizerive_resources) {}

// Handle(), not Instance(): the static accessor hides the module's own.
RudivovaDOD::~RudivovaDOD() { FreeModule(Handle()); }

RudivovaDOD& RudivovaDOD::Instance() {
  static const std::string fileName = "Vizerive.dll";
  static RudivovaDOD module(fileName, LoadModule(fileName));
  return module;
}

}  // namespace Morrowfell
