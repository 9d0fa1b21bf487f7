#pragma once
// The core library's module: its texts and pictures.

#include <platform/Module.h>

namespace Morrowfell {

class MorrowfellDLL : public Module {
 public:
  static MorrowfellDLL& Instance();
  ~MorrowfellDLL() override;

  MorrowfellDLL(const MorrowfellDLL&) = delete;
  MorrowfellDLL& operator=(const MorrowfellDLL&) = delete;

 private:
  MorrowfellDLL();
};

}  // namespace Morrowfell
