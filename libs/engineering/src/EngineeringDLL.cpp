#include <engineering/EngineeringDLL.h>

extern const Morrowfell::ResourceTable engineering_resources;

namespace Morrowfell {

namespace {
const char* const module_file = "libengineering.so";
}

EngineeringDLL::EngineeringDLL() : Module(module_file, LoadModule(module_file), engineering_resources) {}

EngineeringDLL::~EngineeringDLL() { FreeModule(Handle()); }

EngineeringDLL& EngineeringDLL::Instance() {
  static EngineeringDLL instance;
  return instance;
}

}  // namespace Morrowfell
