#pragma once

#include <platform/Module.h>

namespace Morrowfell {

// The module of the soils library: the texts of the soil kinds, classes, states and property
// captions, their pictures, fill patterns and cursors.
class SoilsDLL : public Module {
 public:
  static SoilsDLL& Instance();

  SoilsDLL(const SoilsDLL&) = delete;
  SoilsDLL& operator=(const SoilsDLL&) = delete;
  ~SoilsDLL() override;

 private:
  SoilsDLL();
};

}  // namespace Morrowfell
