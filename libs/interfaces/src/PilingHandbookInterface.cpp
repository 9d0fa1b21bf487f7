#include <interfaces/PilingHandbookInterface.h>

#include <interfaces/InterfacesDLL.h>

namespace Morrowfell {

PilingHandbookInterface::PilingHandbookInterface(const std::string& name, const std::string& notes)
    : ItemOf(name, notes) {}

std::string PilingHandbookInterface::Type() const { return InterfacesDLL::Instance().LoadString(4503); }

BitmapResource PilingHandbookInterface::TypeImage(bool large) const {
  return BitmapResource(4501, InterfacesDLL::Instance(), large);
}

std::string PilingHandbookInterface::Description() const { return InterfacesDLL::Instance().LoadString(4512); }

Angle PilingHandbookInterface::InterfaceFriction(const Angle& phi) const { return phi * (2.0 / 3.0); }

Algorithm::Stress PilingHandbookInterface::InterfaceAdhesion(const Stress& /*c*/) const { return Stress(); }

Algorithm::Stress PilingHandbookInterface::InterfaceUndrainedAdhesion(const Stress& cu) const {
  return HalfUpTo50kPa(cu);
}

}  // namespace Morrowfell
