#include <interfaces/Geoguide1Interface.h>

#include <interfaces/InterfacesDLL.h>

namespace Morrowfell {

Geoguide1Interface::Geoguide1Interface(const std::string& name, const std::string& notes) : ItemOf(name, notes) {}

std::string Geoguide1Interface::Type() const { return InterfacesDLL::Instance().LoadString(4505); }

BitmapResource Geoguide1Interface::TypeImage(bool large) const {
  return BitmapResource(4501, InterfacesDLL::Instance(), large);
}

std::string Geoguide1Interface::Description() const { return InterfacesDLL::Instance().LoadString(4514); }

Angle Geoguide1Interface::InterfaceFriction(const Angle& phi) const { return phi * 0.5; }

Algorithm::Stress Geoguide1Interface::InterfaceAdhesion(const Stress& /*c*/) const { return Stress(); }

Algorithm::Stress Geoguide1Interface::InterfaceUndrainedAdhesion(const Stress& cu) const {
  return cu.InBaseUnits() * 0.5;
}

}  // namespace Morrowfell
