#include <interfaces/CP2Interface.h>

#include <interfaces/InterfacesDLL.h>

namespace Morrowfell {

CP2Interface::CP2Interface(const std::string& name, const std::string& notes) : ItemOf(name, notes) {}

std::string CP2Interface::Type() const { return InterfacesDLL::Instance().LoadString(4502); }

BitmapResource CP2Interface::TypeImage(bool large) const {
  return BitmapResource(4501, InterfacesDLL::Instance(), large);
}

std::string CP2Interface::Description() const { return InterfacesDLL::Instance().LoadString(4511); }

Angle CP2Interface::InterfaceFriction(const Angle& phi) const { return phi * 0.5; }

Algorithm::Stress CP2Interface::InterfaceAdhesion(const Stress& /*c*/) const { return Stress(); }

Algorithm::Stress CP2Interface::InterfaceUndrainedAdhesion(const Stress& cu) const { return HalfUpTo50kPa(cu); }

}  // namespace Morrowfell
