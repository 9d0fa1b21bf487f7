#pragma once

#include <platform/Module.h>

namespace Morrowfell {

// The module of the engineering library: its texts (position captions, stiffness rows, design
// situations, category names), its pictures and its cursors.
class EngineeringDLL : public Module {
 public:
  static EngineeringDLL& Instance();

  EngineeringDLL(const EngineeringDLL&) = delete;
  EngineeringDLL& operator=(const EngineeringDLL&) = delete;
  ~EngineeringDLL() override;

 private:
  EngineeringDLL();
};

}  // namespace Morrowfell
