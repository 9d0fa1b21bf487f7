#include <tavml/TavMLDLL.h>

namespace Morrowfell::XML {

TavMLDLL::TavMLDLL() : Module("libtavml.so", LoadModule("libtavml.so"), tavml_resources) {}

TavMLDLL::~TavMLDLL() { FreeModule(Handle()); }

TavMLDLL& TavMLDLL::Instance() {
  static TavMLDLL module;
  return module;
}

}  // namespace Morrowfell::XML
