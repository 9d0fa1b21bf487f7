#pragma once

#include <platform/Module.h>

namespace Morrowfell {

// The module of the surcharges library: type names, loading options, captions, pictures, cursors.
class SurchargesDLL : public Module {
 public:
  static SurchargesDLL& Instance();

  SurchargesDLL(const SurchargesDLL&) = delete;
  SurchargesDLL& operator=(const SurchargesDLL&) = delete;
  ~SurchargesDLL() override;

 private:
  SurchargesDLL();
};

}  // namespace Morrowfell
