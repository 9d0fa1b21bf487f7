#pragma once

#include <platform/Module.h>

namespace Morrowfell {

// The module of the standards library: names and descriptions of the design standards, the
// captions of their factor rows and their option texts, pictures and cursors.
class StandardsDLL : public Module {
 public:
  static StandardsDLL& Instance();

  StandardsDLL(const StandardsDLL&) = delete;
  StandardsDLL& operator=(const StandardsDLL&) = delete;
  ~StandardsDLL() override;

 private:
  StandardsDLL();
};

}  // namespace Morrowfell
