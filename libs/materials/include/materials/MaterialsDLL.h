#pragma once

#include <platform/Module.h>

namespace Morrowfell {

// The module of the materials library: the texts, pictures and cursors of the man-made materials,
// and the registry's "Materials" and "Concretes" category texts.
class MaterialsDLL : public Module {
 public:
  static MaterialsDLL& Instance();

  MaterialsDLL(const MaterialsDLL&) = delete;
  MaterialsDLL& operator=(const MaterialsDLL&) = delete;
  ~MaterialsDLL() override;

 private:
  MaterialsDLL();
};

}  // namespace Morrowfell
