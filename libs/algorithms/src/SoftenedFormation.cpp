#include <algorithms/SoftenedFormation.h>

#include <algorithms/AlgorithmsDLL.h>

namespace Morrowfell {

SoftenedFormation::SoftenedFormation(const std::string& name, const std::string& notes) : ItemOf(name, notes) {}

std::string SoftenedFormation::Type() const { return AlgorithmsDLL::Instance().LoadString(4032); }

BitmapResource SoftenedFormation::TypeImage(bool large) const {
  return BitmapResource(4012, AlgorithmsDLL::Instance(), large);
}

std::string SoftenedFormation::Description() const { return AlgorithmsDLL::Instance().LoadString(4212); }

}  // namespace Morrowfell
