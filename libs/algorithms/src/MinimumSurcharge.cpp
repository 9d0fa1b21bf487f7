#include <algorithms/MinimumSurcharge.h>

#include <algorithms/AlgorithmsDLL.h>

namespace Morrowfell {

MinimumSurcharge::MinimumSurcharge(const std::string& name, const std::string& notes) : Algorithm(name, notes) {}

MinimumSurcharge::MinimumSurcharge(const MinimumSurcharge& other) : Algorithm(other) {}

void MinimumSurcharge::Swap(MinimumSurcharge& other) { Algorithm::Swap(other); }

MinimumSurcharge& MinimumSurcharge::operator=(const MinimumSurcharge& other) {
  if (this != &other) {
    MinimumSurcharge copy(other);
    Swap(copy);
  }
  return *this;
}

MinimumSurcharge::~MinimumSurcharge() = default;

MinimumSurcharge* MinimumSurcharge::Clone() const { return new MinimumSurcharge(*this); }

void MinimumSurcharge::Copy(const Item& other) { *this = dynamic_cast<const MinimumSurcharge&>(other); }

int MinimumSurcharge::Accept(BaseVisitor& visitor) {
  return DispatchAccept<MinimumSurcharge, Algorithm>(visitor, *this);
}

int MinimumSurcharge::Accept(BaseVisitor& visitor) const {
  return DispatchAccept<const MinimumSurcharge, const Algorithm>(visitor, *this);
}

std::string MinimumSurcharge::Type() const { return AlgorithmsDLL::Instance().LoadString(4030); }

BitmapResource MinimumSurcharge::TypeImage(bool large) const {
  return BitmapResource(4012, AlgorithmsDLL::Instance(), large);
}

std::string MinimumSurcharge::Description() const { return AlgorithmsDLL::Instance().LoadString(4210); }

}  // namespace Morrowfell
