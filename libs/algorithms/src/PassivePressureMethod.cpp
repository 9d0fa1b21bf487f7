#include <algorithms/PassivePressureMethod.h>

#include <algorithms/AlgorithmsDLL.h>

namespace Morrowfell {

PassivePressureMethod::PassivePressureMethod(const std::string& name, const std::string& notes)
    : Algorithm(name, notes) {}

PassivePressureMethod::PassivePressureMethod(const PassivePressureMethod& other) : Algorithm(other) {}

void PassivePressureMethod::Swap(PassivePressureMethod& other) { Algorithm::Swap(other); }

PassivePressureMethod& PassivePressureMethod::operator=(const PassivePressureMethod& other) {
  if (this != &other) {
    PassivePressureMethod copy(other);
    Swap(copy);
  }
  return *this;
}

PassivePressureMethod::~PassivePressureMethod() = default;

PassivePressureMethod* PassivePressureMethod::Clone() const { return new PassivePressureMethod(*this); }

void PassivePressureMethod::Copy(const Item& other) { *this = dynamic_cast<const PassivePressureMethod&>(other); }

int PassivePressureMethod::Accept(BaseVisitor& visitor) {
  return DispatchAccept<PassivePressureMethod, Algorithm>(visitor, *this);
}

int PassivePressureMethod::Accept(BaseVisitor& visitor) const {
  return DispatchAccept<const PassivePressureMethod, const Algorithm>(visitor, *this);
}

std::string PassivePressureMethod::Type() const { return AlgorithmsDLL::Instance().LoadString(4034); }

BitmapResource PassivePressureMethod::TypeImage(bool large) const {
  return BitmapResource(4012, AlgorithmsDLL::Instance(), large);
}

std::string PassivePressureMethod::Description() const { return AlgorithmsDLL::Instance().LoadString(4214); }

}  // namespace Morrowfell
