#pragma once

#include <platform/Module.h>

namespace Morrowfell {

// The module of the scenarios library: its texts, pictures and cursors.
class ScenariosDLL : public Module {
 public:
  static ScenariosDLL& Instance();

  ScenariosDLL(const ScenariosDLL&) = delete;
  ScenariosDLL& operator=(const ScenariosDLL&) = delete;
  ~ScenariosDLL() override;

 private:
  ScenariosDLL();
};

}  // namespace Morrowfell
