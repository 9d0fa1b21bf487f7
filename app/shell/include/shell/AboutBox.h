#pragma once
// The product's about box: its logos and credits over the general about box.

#include <dialogs/BaseAboutBox.h>

namespace Morrowfell::Corvale {

class AboutBox : public BaseAboutBox {
 public:
  using BaseAboutBox::BaseAboutBox;
  ~AboutBox() override;

 protected:
  void FillProductDetails() override;
};

}  // namespace Morrowfell::Corvale
