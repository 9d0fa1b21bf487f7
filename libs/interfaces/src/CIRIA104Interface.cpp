#include <interfaces/CIRIA104Interface.h>

#include <interfaces/InterfacesDLL.h>

namespace Morrowfell {

CIRIA104Interface::CIRIA104Interface(const std::string& name, const std::string& notes) : ItemOf(name, notes) {}

std::string CIRIA104Interface::Type() const { return InterfacesDLL::Instance().LoadString(4504); }

BitmapResource CIRIA104Interface::TypeImage(bool large) const {
  return BitmapResource(4501, InterfacesDLL::Instance(), large);
}

std::string CIRIA104Interface::Description() const { return InterfacesDLL::Instance().LoadString(4513); }

Angle CIRIA104Interface::InterfaceFriction(const Angle& phi) const { return phi * (2.0 / 3.0); }

Algorithm::Stress CIRIA104Interface::InterfaceAdhesion(const Stress& c) const { return c.InBaseUnits() * 0.5; }

Algorithm::Stress CIRIA104Interface::InterfaceUndrainedAdhesion(const Stress& cu) const {
  return cu.InBaseUnits() * 0.5;
}

}  // namespace Morrowfell
