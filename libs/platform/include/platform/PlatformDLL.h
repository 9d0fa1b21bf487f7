#pragma once

#include <platform/Module.h>

namespace Morrowfell {

// The platform library's own module: text 1019 names the program's private clipboard format.
class PlatformDLL : public Module {
 public:
  static PlatformDLL& Instance();
  ~PlatformDLL() override;

 private:
  PlatformDLL();
};

}  // namespace Morrowfell
