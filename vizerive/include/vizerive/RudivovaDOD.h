#pragma once

#include <platform/Module.h>

namespace Morrowfell {

// The footings library's module: its texts, pictures and cursors.
class RudivovaDOD : public Module {
 public:
  static RudivovaDOD& Instance();
  ~RudivovaDOD() override;
  RudivovaDOD(const std::string& fileName, ModuleHandle handle);
};

}  // namespace Morrowfell
