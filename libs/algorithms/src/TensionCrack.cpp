#include <algorithms/TensionCrack.h>

#include <algorithms/AlgorithmsDLL.h>

namespace Morrowfell {

TensionCrack::TensionCrack(const std::string& name, const std::string& notes) : Algorithm(name, notes) {}

TensionCrack::TensionCrack(const TensionCrack& other) : Algorithm(other) {}

void TensionCrack::Swap(TensionCrack& other) { Algorithm::Swap(other); }

TensionCrack& TensionCrack::operator=(const TensionCrack& other) {
  if (this != &other) {
    TensionCrack copy(other);
    Swap(copy);
  }
  return *this;
}

TensionCrack::~TensionCrack() = default;

TensionCrack* TensionCrack::Clone() const { return new TensionCrack(*this); }

void TensionCrack::Copy(const Item& other) { *this = dynamic_cast<const TensionCrack&>(other); }

int TensionCrack::Accept(BaseVisitor& visitor) { return DispatchAccept<TensionCrack, Algorithm>(visitor, *this); }

int TensionCrack::Accept(BaseVisitor& visitor) const {
  return DispatchAccept<const TensionCrack, const Algorithm>(visitor, *this);
}

std::string TensionCrack::Type() const { return AlgorithmsDLL::Instance().LoadString(4033); }

BitmapResource TensionCrack::TypeImage(bool large) const {
  return BitmapResource(4012, AlgorithmsDLL::Instance(), large);
}

std::string TensionCrack::Description() const { return AlgorithmsDLL::Instance().LoadString(4213); }

}  // namespace Morrowfell
