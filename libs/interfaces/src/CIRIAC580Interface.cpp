#include <interfaces/CIRIAC580Interface.h>

#include <interfaces/InterfacesDLL.h>

namespace Morrowfell {

CIRIAC580Interface::CIRIAC580Interface(const std::string& name, const std::string& notes) : ItemOf(name, notes) {}

std::string CIRIAC580Interface::Type() const { return InterfacesDLL::Instance().LoadString(4507); }

BitmapResource CIRIAC580Interface::TypeImage(bool large) const {
  return BitmapResource(4501, InterfacesDLL::Instance(), large);
}

std::string CIRIAC580Interface::Description() const { return InterfacesDLL::Instance().LoadString(4516); }

Angle CIRIAC580Interface::InterfaceFriction(const Angle& phi) const { return phi * (2.0 / 3.0); }

Algorithm::Stress CIRIAC580Interface::InterfaceAdhesion(const Stress& /*c*/) const { return Stress(); }

Algorithm::Stress CIRIAC580Interface::InterfaceUndrainedAdhesion(const Stress& cu) const {
  return cu.InBaseUnits() * 0.5;
}

}  // namespace Morrowfell
