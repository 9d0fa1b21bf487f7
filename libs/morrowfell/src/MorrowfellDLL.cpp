#include <morrowfell/MorrowfellDLL.h>

extern const Morrowfell::ResourceTable morrowfell_resources;

namespace Morrowfell {

MorrowfellDLL::MorrowfellDLL() : Module("libmorrowfell.so", LoadModule("libmorrowfell.so"), morrowfell_resources) {}

// Handle(), not Instance(): the static accessor hides the module's own.
MorrowfellDLL::~MorrowfellDLL() { FreeModule(Handle()); }

MorrowfellDLL& MorrowfellDLL::Instance() {
  static MorrowfellDLL module;
  return module;
}

}  // namespace Morrowfell
