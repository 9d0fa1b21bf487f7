#include <tavui/TavUIDLL.h>

extern const Morrowfell::ResourceTable tavui_resources;

namespace Morrowfell {

namespace {
const char* const module_file = "libtavui.so";
}

TavUIDLL::TavUIDLL() : Module(module_file, LoadModule(module_file), tavui_resources) {}

TavUIDLL::~TavUIDLL() { FreeModule(Handle()); }

TavUIDLL& TavUIDLL::Instance() {
  static TavUIDLL instance;
  return instance;
}

}  // namespace Morrowfell
