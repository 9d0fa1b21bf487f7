#include <algorithms/TensionCrack.h>

#include <algorithms/AlgorithmsDLL.h>

namespace Morrowfell {

TensionCrack::TensionCrack(const std::string& name, const std::string& notes) : ItemOf(name, notes) {}

std::string TensionCrack::Type() const { return AlgorithmsDLL::Instance().LoadString(4033); }

BitmapResource TensionCrack::TypeImage(bool large) const {
  return BitmapResource(4012, AlgorithmsDLL::Instance(), large);
}

std::string TensionCrack::Description() const { return AlgorithmsDLL::Instance().LoadString(4213); }

}  // namespace Morrowfell
