/*
 * Creates the library's single module object on the first call of Instance, loading the module
 * then and freeing its handle on destruction.
 */
#include <project/ProjectDLL.h>

extern const Morrowfell::ResourceTable project_resources;

namespace Morrowfell {

namespace {
const char* const module_file = "libproject.so";
}

ProjectDLL::ProjectDLL() : Module(module_file, LoadModule(module_file), project_resources) {}

ProjectDLL::~ProjectDLL() { FreeModule(Handle()); }

ProjectDLL& ProjectDLL::Instance() {
  static ProjectDLL instance;
  return instance;
}

}  // namespace Morrowfell
