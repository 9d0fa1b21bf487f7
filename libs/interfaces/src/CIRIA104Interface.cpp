#include <interfaces/CIRIA104Interface.h>

#include <interfaces/InterfacesDLL.h>

namespace Morrowfell {

CIRIA104Interface::CIRIA104Interface(const std::string& name, const std::string& notes)
    : SoilStructureInterface(name, notes) {}

CIRIA104Interface::CIRIA104Interface(const CIRIA104Interface& other) : SoilStructureInterface(other) {}

void CIRIA104Interface::Swap(CIRIA104Interface& other) { SoilStructureInterface::Swap(other); }

CIRIA104Interface& CIRIA104Interface::operator=(const CIRIA104Interface& other) {
  if (this != &other) {
    CIRIA104Interface copy(other);
    Swap(copy);
  }
  return *this;
}

CIRIA104Interface::~CIRIA104Interface() = default;

CIRIA104Interface* CIRIA104Interface::Clone() const { return new CIRIA104Interface(*this); }

void CIRIA104Interface::Copy(const Item& other) { *this = dynamic_cast<const CIRIA104Interface&>(other); }

int CIRIA104Interface::Accept(BaseVisitor& visitor) {
  return DispatchAccept<CIRIA104Interface, SoilStructureInterface, Algorithm>(visitor, *this);
}

int CIRIA104Interface::Accept(BaseVisitor& visitor) const {
  return DispatchAccept<const CIRIA104Interface, const SoilStructureInterface, const Algorithm>(visitor, *this);
}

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
