#pragma once

#include <platform/Module.h>

namespace Morrowfell {

// The module of the actions library: captions of the action rows, variability names, the texts of
// the representative and design vertical actions, pictures and cursors of the action items.
class ActionsDLL : public Module {
 public:
  static ActionsDLL& Instance();

  ActionsDLL(const ActionsDLL&) = delete;
  ActionsDLL& operator=(const ActionsDLL&) = delete;
  ~ActionsDLL() override;

 private:
  ActionsDLL();
};

}  // namespace Morrowfell
