/*
 * Loads the scenarios resource module once, on the first call of Instance, and frees it when that
 * single object is destroyed.
 */
#include <scenarios/ScenariosDLL.h>

extern const Morrowfell::ResourceTable scenarios_resources;

namespace Morrowfell {

namespace {
const char* const module_file = "libscenarios.so";
}

ScenariosDLL::ScenariosDLL() : Module(module_file, LoadModule(module_file), scenarios_resources) {}

ScenariosDLL::~ScenariosDLL() { FreeModule(Handle()); }

ScenariosDLL& ScenariosDLL::Instance() {
  static ScenariosDLL instance;
  return instance;
}

}  // namespace Morrowfell
