#include <algorithms/WesselinkPYCurve.h>

#include <algorithms/AlgorithmsDLL.h>

namespace Morrowfell {

WesselinkPYCurve::WesselinkPYCurve(const std::string& name, const std::string& notes) : ItemOf(name, notes) {}

std::string WesselinkPYCurve::Type() const { return AlgorithmsDLL::Instance().LoadString(4038); }

BitmapResource WesselinkPYCurve::TypeImage(bool large) const {
  return BitmapResource(4015, AlgorithmsDLL::Instance(), large);
}

std::string WesselinkPYCurve::Description() const { return AlgorithmsDLL::Instance().LoadString(4218); }

}  // namespace Morrowfell
