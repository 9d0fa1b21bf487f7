#include <interfaces/Geoguide1Interface.h>

#include <interfaces/InterfacesDLL.h>

namespace Morrowfell {

Geoguide1Interface::Geoguide1Interface(const std::string& name, const std::string& notes)
    : SoilStructureInterface(name, notes) {}

Geoguide1Interface::Geoguide1Interface(const Geoguide1Interface& other) : SoilStructureInterface(other) {}

void Geoguide1Interface::Swap(Geoguide1Interface& other) { SoilStructureInterface::Swap(other); }

Geoguide1Interface& Geoguide1Interface::operator=(const Geoguide1Interface& other) {
  if (this != &other) {
    Geoguide1Interface copy(other);
    Swap(copy);
  }
  return *this;
}

Geoguide1Interface::~Geoguide1Interface() = default;

Geoguide1Interface* Geoguide1Interface::Clone() const { return new Geoguide1Interface(*this); }

void Geoguide1Interface::Copy(const Item& other) { *this = dynamic_cast<const Geoguide1Interface&>(other); }

int Geoguide1Interface::Accept(BaseVisitor& visitor) {
  return DispatchAccept<Geoguide1Interface, SoilStructureInterface, Algorithm>(visitor, *this);
}

int Geoguide1Interface::Accept(BaseVisitor& visitor) const {
  return DispatchAccept<const Geoguide1Interface, const SoilStructureInterface, const Algorithm>(visitor, *this);
}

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
