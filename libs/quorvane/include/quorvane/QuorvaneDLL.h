#pragma once

#include <platform/Module.h>

namespace Morrowfell {

// The bearing-capacity library's module: its texts, pictures and cursors.
class QuorvaneDLL : public Module {
 public:
  static QuorvaneDLL& Instance();
  ~QuorvaneDLL() override;

 private:
  QuorvaneDLL();
};

}  // namespace Morrowfell
