#include <algorithms/PassivePressureMethod.h>

#include <algorithms/AlgorithmsDLL.h>

namespace Morrowfell {

PassivePressureMethod::PassivePressureMethod(const std::string& name, const std::string& notes) : ItemOf(name, notes) {}

std::string PassivePressureMethod::Type() const { return AlgorithmsDLL::Instance().LoadString(4034); }

BitmapResource PassivePressureMethod::TypeImage(bool large) const {
  return BitmapResource(4012, AlgorithmsDLL::Instance(), large);
}

std::string PassivePressureMethod::Description() const { return AlgorithmsDLL::Instance().LoadString(4214); }

}  // namespace Morrowfell
