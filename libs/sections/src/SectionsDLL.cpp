#include <sections/SectionsDLL.h>

extern const Morrowfell::ResourceTable sections_resources;

namespace Morrowfell {

namespace {
const char* const module_file = "libsections.so";
}

SectionsDLL::SectionsDLL() : Module(module_file, LoadModule(module_file), sections_resources) {}

SectionsDLL::~SectionsDLL() { FreeModule(Handle()); }

SectionsDLL& SectionsDLL::Instance() {
  static SectionsDLL instance;
  return instance;
}

}  // namespace Morrowfell
