#include <algorithms/ReesePYCurve.h>

#include <algorithms/AlgorithmsDLL.h>

namespace Morrowfell {

ReesePYCurve::ReesePYCurve(const std::string& name, const std::string& notes) : ItemOf(name, notes) {}

std::string ReesePYCurve::Type() const { return AlgorithmsDLL::Instance().LoadString(4037); }

BitmapResource ReesePYCurve::TypeImage(bool large) const {
  return BitmapResource(4015, AlgorithmsDLL::Instance(), large);
}

std::string ReesePYCurve::Description() const { return AlgorithmsDLL::Instance().LoadString(4217); }

}  // namespace Morrowfell
