#pragma once

#include <platform/Module.h>

extern const Morrowfell::ResourceTable tavml_resources;

namespace Morrowfell::XML {

// The module of the XML library: its error texts.
class TavMLDLL : public Module {
 public:
  static TavMLDLL& Instance();
  ~TavMLDLL() override;

 private:
  TavMLDLL();
};

}  // namespace Morrowfell::XML
