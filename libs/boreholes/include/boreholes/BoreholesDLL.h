#pragma once

#include <platform/Module.h>

namespace Morrowfell {

// The module of the boreholes library: its texts, pictures and cursors.
class BoreholesDLL : public Module {
 public:
  static BoreholesDLL& Instance();

  BoreholesDLL(const BoreholesDLL&) = delete;
  BoreholesDLL& operator=(const BoreholesDLL&) = delete;
  ~BoreholesDLL() override;

 private:
  BoreholesDLL();
};

}  // namespace Morrowfell
