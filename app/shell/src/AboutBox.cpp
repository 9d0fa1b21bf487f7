#include <shell/AboutBox.h>

#include <corvale/CorvaleDLL.h>

namespace Morrowfell::Corvale {

AboutBox::~AboutBox() = default;

void AboutBox::FillProductDetails() {
  const auto& product = CorvaleDLL::Instance();
  SetProgramLogo(BitmapResource(22511, product));
  SetSponsorLogo(BitmapResource(22512, product));
  SetSponsorText(product.LoadString(22757));
}

}  // namespace Morrowfell::Corvale
