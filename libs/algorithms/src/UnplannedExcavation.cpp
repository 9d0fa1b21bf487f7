#include <algorithms/UnplannedExcavation.h>

#include <algorithms/AlgorithmsDLL.h>

namespace Morrowfell {

UnplannedExcavation::UnplannedExcavation(const std::string& name, const std::string& notes) : Algorithm(name, notes) {}

UnplannedExcavation::UnplannedExcavation(const UnplannedExcavation& other) : Algorithm(other) {}

void UnplannedExcavation::Swap(UnplannedExcavation& other) { Algorithm::Swap(other); }

UnplannedExcavation& UnplannedExcavation::operator=(const UnplannedExcavation& other) {
  if (this != &other) {
    UnplannedExcavation copy(other);
    Swap(copy);
  }
  return *this;
}

UnplannedExcavation::~UnplannedExcavation() = default;

UnplannedExcavation* UnplannedExcavation::Clone() const { return new UnplannedExcavation(*this); }

void UnplannedExcavation::Copy(const Item& other) { *this = dynamic_cast<const UnplannedExcavation&>(other); }

int UnplannedExcavation::Accept(BaseVisitor& visitor) {
  return DispatchAccept<UnplannedExcavation, Algorithm>(visitor, *this);
}

int UnplannedExcavation::Accept(BaseVisitor& visitor) const {
  return DispatchAccept<const UnplannedExcavation, const Algorithm>(visitor, *this);
}

std::string UnplannedExcavation::Type() const { return AlgorithmsDLL::Instance().LoadString(4031); }

BitmapResource UnplannedExcavation::TypeImage(bool large) const {
  return BitmapResource(4012, AlgorithmsDLL::Instance(), large);
}

std::string UnplannedExcavation::Description() const { return AlgorithmsDLL::Instance().LoadString(4211); }

}  // namespace Morrowfell
