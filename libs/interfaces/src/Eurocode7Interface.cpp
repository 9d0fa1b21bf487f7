#include <interfaces/Eurocode7Interface.h>

#include <interfaces/InterfacesDLL.h>

namespace Morrowfell {

Eurocode7Interface::Eurocode7Interface(const std::string& name, const std::string& notes) : ItemOf(name, notes) {}

std::string Eurocode7Interface::Type() const { return InterfacesDLL::Instance().LoadString(4508); }

BitmapResource Eurocode7Interface::TypeImage(bool large) const {
  return BitmapResource(4501, InterfacesDLL::Instance(), large);
}

std::string Eurocode7Interface::Description() const { return InterfacesDLL::Instance().LoadString(4517); }

Angle Eurocode7Interface::InterfaceFriction(const Angle& phi) const { return phi * (2.0 / 3.0); }

Algorithm::Stress Eurocode7Interface::InterfaceAdhesion(const Stress& /*c*/) const { return Stress(); }

Algorithm::Stress Eurocode7Interface::InterfaceUndrainedAdhesion(const Stress& /*cu*/) const { return Stress(); }

}  // namespace Morrowfell
