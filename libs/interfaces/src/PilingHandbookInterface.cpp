#include <interfaces/PilingHandbookInterface.h>

#include <interfaces/InterfacesDLL.h>

namespace Morrowfell {

PilingHandbookInterface::PilingHandbookInterface(const std::string& name, const std::string& notes)
    : SoilStructureInterface(name, notes) {}

PilingHandbookInterface::PilingHandbookInterface(const PilingHandbookInterface& other)
    : SoilStructureInterface(other) {}

void PilingHandbookInterface::Swap(PilingHandbookInterface& other) { SoilStructureInterface::Swap(other); }

PilingHandbookInterface& PilingHandbookInterface::operator=(const PilingHandbookInterface& other) {
  if (this != &other) {
    PilingHandbookInterface copy(other);
    Swap(copy);
  }
  return *this;
}

PilingHandbookInterface::~PilingHandbookInterface() = default;

PilingHandbookInterface* PilingHandbookInterface::Clone() const { return new PilingHandbookInterface(*this); }

void PilingHandbookInterface::Copy(const Item& other) { *this = dynamic_cast<const PilingHandbookInterface&>(other); }

int PilingHandbookInterface::Accept(BaseVisitor& visitor) {
  return DispatchAccept<PilingHandbookInterface, SoilStructureInterface, Algorithm>(visitor, *this);
}

int PilingHandbookInterface::Accept(BaseVisitor& visitor) const {
  return DispatchAccept<const PilingHandbookInterface, const SoilStructureInterface, const Algorithm>(visitor, *this);
}

std::string PilingHandbookInterface::Type() const { return InterfacesDLL::Instance().LoadString(4503); }

BitmapResource PilingHandbookInterface::TypeImage(bool large) const {
  return BitmapResource(4501, InterfacesDLL::Instance(), large);
}

std::string PilingHandbookInterface::Description() const { return InterfacesDLL::Instance().LoadString(4512); }

Angle PilingHandbookInterface::InterfaceFriction(const Angle& phi) const { return phi * (2.0 / 3.0); }

Algorithm::Stress PilingHandbookInterface::InterfaceAdhesion(const Stress& /*c*/) const { return Stress(); }

Algorithm::Stress PilingHandbookInterface::InterfaceUndrainedAdhesion(const Stress& cu) const {
  return HalfUpTo50kPa(cu);
}

}  // namespace Morrowfell
