#pragma once

#include <platform/Module.h>

namespace Morrowfell {

// The soil-structure interface library's module: its texts, pictures and cursors.
class InterfacesDLL : public Module {
 public:
  static InterfacesDLL& Instance();
  ~InterfacesDLL() override;

 private:
  InterfacesDLL();
};

}  // namespace Morrowfell
