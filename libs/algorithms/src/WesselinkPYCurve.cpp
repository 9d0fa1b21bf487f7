#include <algorithms/WesselinkPYCurve.h>

#include <algorithms/AlgorithmsDLL.h>

namespace Morrowfell {

WesselinkPYCurve::WesselinkPYCurve(const std::string& name, const std::string& notes) : Algorithm(name, notes) {}

WesselinkPYCurve::WesselinkPYCurve(const WesselinkPYCurve& other) : Algorithm(other) {}

void WesselinkPYCurve::Swap(WesselinkPYCurve& other) { Algorithm::Swap(other); }

WesselinkPYCurve& WesselinkPYCurve::operator=(const WesselinkPYCurve& other) {
  if (this != &other) {
    WesselinkPYCurve copy(other);
    Swap(copy);
  }
  return *this;
}

WesselinkPYCurve::~WesselinkPYCurve() = default;

WesselinkPYCurve* WesselinkPYCurve::Clone() const { return new WesselinkPYCurve(*this); }

void WesselinkPYCurve::Copy(const Item& other) { *this = dynamic_cast<const WesselinkPYCurve&>(other); }

int WesselinkPYCurve::Accept(BaseVisitor& visitor) {
  return DispatchAccept<WesselinkPYCurve, Algorithm>(visitor, *this);
}

int WesselinkPYCurve::Accept(BaseVisitor& visitor) const {
  return DispatchAccept<const WesselinkPYCurve, const Algorithm>(visitor, *this);
}

std::string WesselinkPYCurve::Type() const { return AlgorithmsDLL::Instance().LoadString(4038); }

BitmapResource WesselinkPYCurve::TypeImage(bool large) const {
  return BitmapResource(4015, AlgorithmsDLL::Instance(), large);
}

std::string WesselinkPYCurve::Description() const { return AlgorithmsDLL::Instance().LoadString(4218); }

}  // namespace Morrowfell
