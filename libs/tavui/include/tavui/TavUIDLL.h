#pragma once

#include <platform/Module.h>

namespace Morrowfell {

// The texts of the user interface: status texts, print and dialog titles, file filters, message texts
// with placeholders and the notes of wizard-made items, plus the background picture of printed pages.
class TavUIDLL : public Module {
 public:
  static TavUIDLL& Instance();

  TavUIDLL(const TavUIDLL&) = delete;
  TavUIDLL& operator=(const TavUIDLL&) = delete;
  ~TavUIDLL() override;

 private:
  TavUIDLL();
};

}  // namespace Morrowfell
