#include <algorithms/ReesePYCurve.h>

#include <algorithms/AlgorithmsDLL.h>

namespace Morrowfell {

ReesePYCurve::ReesePYCurve(const std::string& name, const std::string& notes) : Algorithm(name, notes) {}

ReesePYCurve::ReesePYCurve(const ReesePYCurve& other) : Algorithm(other) {}

void ReesePYCurve::Swap(ReesePYCurve& other) { Algorithm::Swap(other); }

ReesePYCurve& ReesePYCurve::operator=(const ReesePYCurve& other) {
  if (this != &other) {
    ReesePYCurve copy(other);
    Swap(copy);
  }
  return *this;
}

ReesePYCurve::~ReesePYCurve() = default;

ReesePYCurve* ReesePYCurve::Clone() const { return new ReesePYCurve(*this); }

void ReesePYCurve::Copy(const Item& other) { *this = dynamic_cast<const ReesePYCurve&>(other); }

int ReesePYCurve::Accept(BaseVisitor& visitor) { return DispatchAccept<ReesePYCurve, Algorithm>(visitor, *this); }

int ReesePYCurve::Accept(BaseVisitor& visitor) const {
  return DispatchAccept<const ReesePYCurve, const Algorithm>(visitor, *this);
}

std::string ReesePYCurve::Type() const { return AlgorithmsDLL::Instance().LoadString(4037); }

BitmapResource ReesePYCurve::TypeImage(bool large) const {
  return BitmapResource(4015, AlgorithmsDLL::Instance(), large);
}

std::string ReesePYCurve::Description() const { return AlgorithmsDLL::Instance().LoadString(4217); }

}  // namespace Morrowfell
