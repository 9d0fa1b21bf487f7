#include <interfaces/CP2Interface.h>

#include <interfaces/InterfacesDLL.h>

namespace Morrowfell {

CP2Interface::CP2Interface(const std::string& name, const std::string& notes) : SoilStructureInterface(name, notes) {}

CP2Interface::CP2Interface(const CP2Interface& other) : SoilStructureInterface(other) {}

void CP2Interface::Swap(CP2Interface& other) { SoilStructureInterface::Swap(other); }

CP2Interface& CP2Interface::operator=(const CP2Interface& other) {
  if (this != &other) {
    CP2Interface copy(other);
    Swap(copy);
  }
  return *this;
}

CP2Interface::~CP2Interface() = default;

CP2Interface* CP2Interface::Clone() const { return new CP2Interface(*this); }

void CP2Interface::Copy(const Item& other) { *this = dynamic_cast<const CP2Interface&>(other); }

int CP2Interface::Accept(BaseVisitor& visitor) {
  return DispatchAccept<CP2Interface, SoilStructureInterface, Algorithm>(visitor, *this);
}

int CP2Interface::Accept(BaseVisitor& visitor) const {
  return DispatchAccept<const CP2Interface, const SoilStructureInterface, const Algorithm>(visitor, *this);
}

std::string CP2Interface::Type() const { return InterfacesDLL::Instance().LoadString(4502); }

BitmapResource CP2Interface::TypeImage(bool large) const {
  return BitmapResource(4501, InterfacesDLL::Instance(), large);
}

std::string CP2Interface::Description() const { return InterfacesDLL::Instance().LoadString(4511); }

Angle CP2Interface::InterfaceFriction(const Angle& phi) const { return phi * 0.5; }

Algorithm::Stress CP2Interface::InterfaceAdhesion(const Stress& /*c*/) const { return Stress(); }

Algorithm::Stress CP2Interface::InterfaceUndrainedAdhesion(const Stress& cu) const { return HalfUpTo50kPa(cu); }

}  // namespace Morrowfell
