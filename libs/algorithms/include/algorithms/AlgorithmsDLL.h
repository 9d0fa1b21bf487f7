#pragma once

#include <platform/Module.h>

namespace Morrowfell {

// The algorithms library's module: its texts, pictures and cursors.
class AlgorithmsDLL : public Module {
 public:
  static AlgorithmsDLL& Instance();
  ~AlgorithmsDLL() override;

 private:
  AlgorithmsDLL();
};

}  // namespace Morrowfell
