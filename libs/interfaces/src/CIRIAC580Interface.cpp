#include <interfaces/CIRIAC580Interface.h>

#include <interfaces/InterfacesDLL.h>

namespace Morrowfell {

CIRIAC580Interface::CIRIAC580Interface(const std::string& name, const std::string& notes)
    : SoilStructureInterface(name, notes) {}

CIRIAC580Interface::CIRIAC580Interface(const CIRIAC580Interface& other) : SoilStructureInterface(other) {}

void CIRIAC580Interface::Swap(CIRIAC580Interface& other) { SoilStructureInterface::Swap(other); }

CIRIAC580Interface& CIRIAC580Interface::operator=(const CIRIAC580Interface& other) {
  if (this != &other) {
    CIRIAC580Interface copy(other);
    Swap(copy);
  }
  return *this;
}

CIRIAC580Interface::~CIRIAC580Interface() = default;

CIRIAC580Interface* CIRIAC580Interface::Clone() const { return new CIRIAC580Interface(*this); }

void CIRIAC580Interface::Copy(const Item& other) { *this = dynamic_cast<const CIRIAC580Interface&>(other); }

int CIRIAC580Interface::Accept(BaseVisitor& visitor) {
  return DispatchAccept<CIRIAC580Interface, SoilStructureInterface, Algorithm>(visitor, *this);
}

int CIRIAC580Interface::Accept(BaseVisitor& visitor) const {
  return DispatchAccept<const CIRIAC580Interface, const SoilStructureInterface, const Algorithm>(visitor, *this);
}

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
