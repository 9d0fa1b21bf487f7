#pragma once

#include <platform/Module.h>

namespace Morrowfell {

// The module of the water-table library: the texts, pictures and cursors of the water tables.
class PelmuirDLL : public Module {
 public:
  static PelmuirDLL& Instance();

  PelmuirDLL(const PelmuirDLL&) = delete;
  PelmuirDLL& operator=(const PelmuirDLL&) = delete;
  ~PelmuirDLL() override;

 private:
  PelmuirDLL();
};

}  // namespace Morrowfell
