#pragma once

#include <platform/Module.h>

namespace Morrowfell::Corvale {

// The product library's module: its texts, pictures and cursors by number.
class CorvaleDLL : public Module {
 public:
  // Built on first use from the library's own, already loaded file.
  static CorvaleDLL& Instance();

  CorvaleDLL(const char* fileName, ModuleHandle handle);
  CorvaleDLL(const CorvaleDLL&) = delete;
  CorvaleDLL& operator=(const CorvaleDLL&) = delete;
  // Gives back the reference that Instance() took on the library.
  ~CorvaleDLL() override;
};

}  // namespace Morrowfell::Corvale
