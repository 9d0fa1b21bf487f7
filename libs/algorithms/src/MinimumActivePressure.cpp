#include <algorithms/MinimumActivePressure.h>

#include <algorithms/AlgorithmsDLL.h>
#include <morrowfell/Units.h>

namespace Morrowfell {

namespace {
constexpr int range_text = 4050;
constexpr int gradient_caption = 4013;
constexpr int user_defined_text = 4005;
constexpr int equivalent_fluid_text = 4381;
// BS 8002 and CIRIA C580: at least 5 kN/m² per metre depth.
constexpr double equivalent_fluid_kN_per_m3 = 5.0;
}  // namespace

MinimumActivePressure::MinimumActivePressure(const std::string& name, const std::string& notes)
    : MinimumActivePressure(name, 1, notes) {}

MinimumActivePressure::MinimumActivePressure(const std::string& name, unsigned option, const std::string& notes)
    : OptionAlgorithm(name, option, notes), custom_gradient_(equivalent_fluid_kN_per_m3 * 1e3) {
  CheckOption();
}

MinimumActivePressure::MinimumActivePressure(const MinimumActivePressure& other)
    : OptionAlgorithm(other), custom_gradient_(other.custom_gradient_) {}

void MinimumActivePressure::Swap(MinimumActivePressure& other) {
  OptionAlgorithm::Swap(other);
  std::swap(custom_gradient_, other.custom_gradient_);
}

MinimumActivePressure& MinimumActivePressure::operator=(const MinimumActivePressure& other) {
  if (this != &other) {
    MinimumActivePressure copy(other);
    Swap(copy);
  }
  return *this;
}

MinimumActivePressure::~MinimumActivePressure() = default;

MinimumActivePressure* MinimumActivePressure::Clone() const { return new MinimumActivePressure(*this); }

void MinimumActivePressure::Copy(const Item& other) { *this = dynamic_cast<const MinimumActivePressure&>(other); }

int MinimumActivePressure::Accept(BaseVisitor& visitor) {
  return DispatchAccept<MinimumActivePressure, OptionAlgorithm, Algorithm>(visitor, *this);
}

int MinimumActivePressure::Accept(BaseVisitor& visitor) const {
  return DispatchAccept<const MinimumActivePressure, const OptionAlgorithm, const Algorithm>(visitor, *this);
}

std::string MinimumActivePressure::Type() const { return AlgorithmsDLL::Instance().LoadString(4029); }

BitmapResource MinimumActivePressure::TypeImage(bool large) const {
  return BitmapResource(4011, AlgorithmsDLL::Instance(), large);
}

std::string MinimumActivePressure::Description() const { return AlgorithmsDLL::Instance().LoadString(4209); }

std::vector<std::string> MinimumActivePressure::OptionNames() const {
  const AlgorithmsDLL& texts = AlgorithmsDLL::Instance();
  return {texts.LoadString(user_defined_text), texts.LoadString(equivalent_fluid_text)};
}

Algorithm::WeightDensity MinimumActivePressure::Gradient() const {
  if (Option() == 0) return custom_gradient_;
  return WeightDensity(equivalent_fluid_kN_per_m3 * 1e3);
}

Algorithm::WeightDensity MinimumActivePressure::CustomGradient() const { return custom_gradient_; }

bool MinimumActivePressure::IsValidGradient(const WeightDensity& gradient) const {
  return gradient >= WeightDensity() && gradient <= WeightDensity(20.0, SIUnits::kN_per_m3);
}

void MinimumActivePressure::SetGradient(const WeightDensity& gradient) {
  if (!IsValidGradient(gradient)) {
    const AlgorithmsDLL& texts = AlgorithmsDLL::Instance();
    ThrowOutOfRange(texts.LoadString(range_text), texts.LoadString(gradient_caption),
                    gradient.ConvertedTo(SIUnits::kN_per_m3), WeightDensity(0.0, SIUnits::kN_per_m3),
                    WeightDensity(20.0, SIUnits::kN_per_m3));
  }
  custom_gradient_ = gradient.InBaseUnits();
  UseCustomValues();
}

}  // namespace Morrowfell
