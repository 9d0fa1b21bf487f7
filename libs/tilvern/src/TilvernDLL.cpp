#include <tilvern/TilvernDLL.h>

extern const Morrowfell::ResourceTable tilvern_resources;

namespace Morrowfell {

TilvernDLL::TilvernDLL() : Module("libtilvern.so", LoadModule("libtilvern.so"), tilvern_resources) {}

TilvernDLL::~TilvernDLL() { FreeModule(Handle()); }

TilvernDLL& TilvernDLL::Instance() {
  static TilvernDLL module;
  return module;
}

}  // namespace Morrowfell
