#include <algorithms/SoftenedFormation.h>

#include <algorithms/AlgorithmsDLL.h>

namespace Morrowfell {

SoftenedFormation::SoftenedFormation(const std::string& name, const std::string& notes) : Algorithm(name, notes) {}

SoftenedFormation::SoftenedFormation(const SoftenedFormation& other) : Algorithm(other) {}

void SoftenedFormation::Swap(SoftenedFormation& other) { Algorithm::Swap(other); }

SoftenedFormation& SoftenedFormation::operator=(const SoftenedFormation& other) {
  if (this != &other) {
    SoftenedFormation copy(other);
    Swap(copy);
  }
  return *this;
}

SoftenedFormation::~SoftenedFormation() = default;

SoftenedFormation* SoftenedFormation::Clone() const { return new SoftenedFormation(*this); }

void SoftenedFormation::Copy(const Item& other) { *this = dynamic_cast<const SoftenedFormation&>(other); }

int SoftenedFormation::Accept(BaseVisitor& visitor) {
  return DispatchAccept<SoftenedFormation, Algorithm>(visitor, *this);
}

int SoftenedFormation::Accept(BaseVisitor& visitor) const {
  return DispatchAccept<const SoftenedFormation, const Algorithm>(visitor, *this);
}

std::string SoftenedFormation::Type() const { return AlgorithmsDLL::Instance().LoadString(4032); }

BitmapResource SoftenedFormation::TypeImage(bool large) const {
  return BitmapResource(4012, AlgorithmsDLL::Instance(), large);
}

std::string SoftenedFormation::Description() const { return AlgorithmsDLL::Instance().LoadString(4212); }

}  // namespace Morrowfell
