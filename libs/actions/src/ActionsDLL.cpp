#include <actions/ActionsDLL.h>

extern const Morrowfell::ResourceTable actions_resources;

namespace Morrowfell {

namespace {
const char* const module_file = "libactions.so";
}

ActionsDLL::ActionsDLL() : Module(module_file, LoadModule(module_file), actions_resources) {}

ActionsDLL::~ActionsDLL() { FreeModule(Handle()); }

ActionsDLL& ActionsDLL::Instance() {
  static ActionsDLL instance;
  return instance;
}

}  // namespace Morrowfell
