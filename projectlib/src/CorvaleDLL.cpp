#include <corvale/CorvaleDLL.h>

#include <string>

extern const Morrowfell::ResourceTable corvale_resources;

namespace Morrowfell::Corvale {

CorvaleDLL::CorvaleDLL(const char* fileName, ModuleHandle handle) : Module(fileName, handle, corvale_resources) {}

// Handle(), not Instance(): the static accessor hides the module's own.
CorvaleDLL::~CorvaleDLL() { FreeModule(Handle()); }

CorvaleDLL& CorvaleDLL::Instance() {
  static const std::string fileName = "Corvale.dll";
  static CorvaleDLL module(fileName.c_str(), LoadModule(fileName));
  return module;
}

}  // namespace Morrowfell::Corvale
