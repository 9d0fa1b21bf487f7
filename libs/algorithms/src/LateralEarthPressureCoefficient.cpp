#include <algorithms/LateralEarthPressureCoefficient.h>

#include <algorithms/AlgorithmsDLL.h>

namespace Morrowfell {

namespace {
constexpr int range_text = 4050;
constexpr int kc_caption = 4108;
constexpr int kt_caption = 4109;
constexpr int user_defined_text = 4005;
constexpr int first_option_text = 4321;
// Kc = Kt of options 1-3: full-displacement and open-ended piles after API RP 2A; bored piles
// within Kulhawy's (1984) range for cast-in-place shafts.
constexpr double tabulated_k[] = {1.0, 0.8, 0.7};
}  // namespace

LateralEarthPressureCoefficient::LateralEarthPressureCoefficient(const std::string& name, unsigned option,
                                                                 const std::string& notes)
    : ItemOf(name, option, notes), custom_kc_(1.0), custom_kt_(0.8) {
  CheckOption();
}

std::string LateralEarthPressureCoefficient::Type() const { return AlgorithmsDLL::Instance().LoadString(4022); }

BitmapResource LateralEarthPressureCoefficient::TypeImage(bool large) const {
  return BitmapResource(4004, AlgorithmsDLL::Instance(), large);
}

std::string LateralEarthPressureCoefficient::Description() const { return AlgorithmsDLL::Instance().LoadString(4202); }

std::vector<std::string> LateralEarthPressureCoefficient::OptionNames() const {
  const AlgorithmsDLL& texts = AlgorithmsDLL::Instance();
  return {texts.LoadString(user_defined_text), texts.LoadString(first_option_text),
          texts.LoadString(first_option_text + 1), texts.LoadString(first_option_text + 2)};
}

Algorithm::Scalar LateralEarthPressureCoefficient::Kc() const {
  return Option() == 0 ? custom_kc_ : Scalar(tabulated_k[Option() - 1]);
}

Algorithm::Scalar LateralEarthPressureCoefficient::Kt() const {
  return Option() == 0 ? custom_kt_ : Scalar(tabulated_k[Option() - 1]);
}

Algorithm::Scalar LateralEarthPressureCoefficient::operator()(bool inCompression) const {
  return inCompression ? Kc() : Kt();
}

Algorithm::Scalar LateralEarthPressureCoefficient::CustomKc() const { return custom_kc_; }

Algorithm::Scalar LateralEarthPressureCoefficient::CustomKt() const { return custom_kt_; }

bool LateralEarthPressureCoefficient::IsValidCustomKc(const Scalar& k) const {
  return k >= Scalar(0.0) && k <= Scalar(3.0);
}

bool LateralEarthPressureCoefficient::IsValidCustomKt(const Scalar& k) const {
  return k >= Scalar(0.0) && k <= Scalar(3.0);
}

void LateralEarthPressureCoefficient::SetCustomKc(const Scalar& k) {
  if (!IsValidCustomKc(k)) {
    const AlgorithmsDLL& texts = AlgorithmsDLL::Instance();
    ThrowOutOfRange(texts.LoadString(range_text), texts.LoadString(kc_caption), k.InBaseUnits(), Scalar(0.0),
                    Scalar(3.0));
  }
  custom_kc_ = k.InBaseUnits();
  UseCustomValues();
}

void LateralEarthPressureCoefficient::SetCustomKt(const Scalar& k) {
  if (!IsValidCustomKt(k)) {
    const AlgorithmsDLL& texts = AlgorithmsDLL::Instance();
    ThrowOutOfRange(texts.LoadString(range_text), texts.LoadString(kt_caption), k.InBaseUnits(), Scalar(0.0),
                    Scalar(3.0));
  }
  custom_kt_ = k.InBaseUnits();
  UseCustomValues();
}

}  // namespace Morrowfell
