#include <interfaces/BS8002Interface.h>

#include <interfaces/InterfacesDLL.h>

#include <cmath>

namespace Morrowfell {

BS8002Interface::BS8002Interface(const std::string& name, const std::string& notes)
    : SoilStructureInterface(name, notes) {}

BS8002Interface::BS8002Interface(const BS8002Interface& other) : SoilStructureInterface(other) {}

void BS8002Interface::Swap(BS8002Interface& other) { SoilStructureInterface::Swap(other); }

BS8002Interface& BS8002Interface::operator=(const BS8002Interface& other) {
  if (this != &other) {
    BS8002Interface copy(other);
    Swap(copy);
  }
  return *this;
}

BS8002Interface::~BS8002Interface() = default;

BS8002Interface* BS8002Interface::Clone() const { return new BS8002Interface(*this); }

void BS8002Interface::Copy(const Item& other) { *this = dynamic_cast<const BS8002Interface&>(other); }

int BS8002Interface::Accept(BaseVisitor& visitor) {
  return DispatchAccept<BS8002Interface, SoilStructureInterface, Algorithm>(visitor, *this);
}

int BS8002Interface::Accept(BaseVisitor& visitor) const {
  return DispatchAccept<const BS8002Interface, const SoilStructureInterface, const Algorithm>(visitor, *this);
}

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
