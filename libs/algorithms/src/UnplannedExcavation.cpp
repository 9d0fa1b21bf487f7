#include <algorithms/UnplannedExcavation.h>

#include <algorithms/AlgorithmsDLL.h>

namespace Morrowfell {

UnplannedExcavation::UnplannedExcavation(const std::string& name, const std::string& notes) : ItemOf(name, notes) {}

std::string UnplannedExcavation::Type() const { return AlgorithmsDLL::Instance().LoadString(4031); }

BitmapResource UnplannedExcavation::TypeImage(bool large) const {
  return BitmapResource(4012, AlgorithmsDLL::Instance(), large);
}

std::string UnplannedExcavation::Description() const { return AlgorithmsDLL::Instance().LoadString(4211); }

}  // namespace Morrowfell
