#include <interfaces/BS8002Interface.h>

#include <interfaces/InterfacesDLL.h>

#include <cmath>

namespace Morrowfell {

BS8002Interface::BS8002Interface(const std::string& name, const std::string& notes) : ItemOf(name, notes) {}

std::string BS8002Interface::Type() const { return InterfacesDLL::Instance().LoadString(4506); }

BitmapResource BS8002Interface::TypeImage(bool large) const {
  return BitmapResource(4501, InterfacesDLL::Instance(), large);
}

std::string BS8002Interface::Description() const { return InterfacesDLL::Instance().LoadString(4515); }

Angle BS8002Interface::InterfaceFriction(const Angle& phi) const {
  return Angle::FromRadians(std::atan(0.75 * std::tan(phi.Radians())));
}

Algorithm::Stress BS8002Interface::InterfaceAdhesion(const Stress& c) const { return HalfUpTo50kPa(c); }

Algorithm::Stress BS8002Interface::InterfaceUndrainedAdhesion(const Stress& cu) const { return HalfUpTo50kPa(cu); }

}  // namespace Morrowfell
