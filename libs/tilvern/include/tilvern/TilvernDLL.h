#pragma once

#include <platform/Module.h>

namespace Morrowfell {

// The earth-pressure library's module: its texts, pictures and cursors.
class TilvernDLL : public Module {
 public:
  static TilvernDLL& Instance();
  ~TilvernDLL() override;

 private:
  TilvernDLL();
};

}  // namespace Morrowfell
