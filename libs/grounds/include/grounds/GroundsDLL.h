#pragma once

#include <platform/Module.h>

namespace Morrowfell {

// The module of the grounds library: the texts, pictures and cursors of the ground surfaces.
class GroundsDLL : public Module {
 public:
  static GroundsDLL& Instance();

  GroundsDLL(const GroundsDLL&) = delete;
  GroundsDLL& operator=(const GroundsDLL&) = delete;
  ~GroundsDLL() override;

 private:
  GroundsDLL();
};

}  // namespace Morrowfell
