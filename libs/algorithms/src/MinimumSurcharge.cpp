#include <algorithms/MinimumSurcharge.h>

#include <algorithms/AlgorithmsDLL.h>

namespace Morrowfell {

MinimumSurcharge::MinimumSurcharge(const std::string& name, const std::string& notes) : ItemOf(name, notes) {}

std::string MinimumSurcharge::Type() const { return AlgorithmsDLL::Instance().LoadString(4030); }

BitmapResource MinimumSurcharge::TypeImage(bool large) const {
  return BitmapResource(4012, AlgorithmsDLL::Instance(), large);
}

std::string MinimumSurcharge::Description() const { return AlgorithmsDLL::Instance().LoadString(4210); }

}  // namespace Morrowfell
