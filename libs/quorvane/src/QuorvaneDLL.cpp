/*
 * Holds the library's resource module as a single object, loaded on the first call to Instance and
 * freed at program exit.
 */
#include <quorvane/QuorvaneDLL.h>

extern const Morrowfell::ResourceTable quorvane_resources;

namespace Morrowfell {

QuorvaneDLL::QuorvaneDLL() : Module("libquorvane.so", LoadModule("libquorvane.so"), quorvane_resources) {}

QuorvaneDLL::~QuorvaneDLL() { FreeModule(Handle()); }

QuorvaneDLL& QuorvaneDLL::Instance() {
  static QuorvaneDLL module;
  return module;
}

}  // namespace Morrowfell
