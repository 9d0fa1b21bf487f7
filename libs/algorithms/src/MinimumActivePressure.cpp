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
    : ItemOf(name, option, notes), custom_gradient_(equivalent_fluid_kN_per_m3 * 1e3) {
  CheckOption();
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
