#include <interfaces/Eurocode7Interface.h>

#include <interfaces/InterfacesDLL.h>

namespace Morrowfell {

Eurocode7Interface::Eurocode7Interface(const std::string& name, const std::string& notes)
    : SoilStructureInterface(name, notes) {}

Eurocode7Interface::Eurocode7Interface(const Eurocode7Interface& other) : SoilStructureInterface(other) {}

void Eurocode7Interface::Swap(Eurocode7Interface& other) { SoilStructureInterface::Swap(other); }

Eurocode7Interface& Eurocode7Interface::operator=(const Eurocode7Interface& other) {
  if (this != &other) {
    Eurocode7Interface copy(other);
    Swap(copy);
  }
  return *this;
}

Eurocode7Interface::~Eurocode7Interface() = default;

Eurocode7Interface* Eurocode7Interface::Clone() const { return new Eurocode7Interface(*this); }

void Eurocode7Interface::Copy(const Item& other) { *this = dynamic_cast<const Eurocode7Interface&>(other); }

int Eurocode7Interface::Accept(BaseVisitor& visitor) {
  return DispatchAccept<Eurocode7Interface, SoilStructureInterface, Algorithm>(visitor, *this);
}

int Eurocode7Interface::Accept(BaseVisitor& visitor) const {
  return DispatchAccept<const Eurocode7Interface, const SoilStructureInterface, const Algorithm>(visitor, *this);
}

std::string Eurocode7Interface::Type() const { return InterfacesDLL::Instance().LoadString(4508); }

BitmapResource Eurocode7Interface::TypeImage(bool large) const {
  return BitmapResource(4501, InterfacesDLL::Instance(), large);
}

std::string Eurocode7Interface::Description() const { return InterfacesDLL::Instance().LoadString(4517); }

Angle Eurocode7Interface::InterfaceFriction(const Angle& phi) const { return phi * (2.0 / 3.0); }

Algorithm::Stress Eurocode7Interface::InterfaceAdhesion(const Stress& /*c*/) const { return Stress(); }

Algorithm::Stress Eurocode7Interface::InterfaceUndrainedAdhesion(const Stress& /*cu*/) const { return Stress(); }

}  // namespace Morrowfell
