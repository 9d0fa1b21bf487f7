#include <algorithms/WallAdhesion.h>

#include <algorithms/AlgorithmsDLL.h>
#include <algorithms/AlphaAlgorithm.h>
#include <morrowfell/Units.h>

#include <algorithm>

namespace Morrowfell {

namespace {
constexpr int range_text = 4050;
constexpr int domain_text = 4053;
constexpr int adhesion_caption = 4097;
constexpr int user_defined_text = 4005;
constexpr int first_option_text = 4341;
constexpr unsigned equal_to_c = 1;
constexpr unsigned half_c = 2;
constexpr unsigned api_alpha = 3;
// BS 8002:1994: wall adhesion ½c, not more than 50 kPa.
constexpr double half_c_limit_kPa = 50.0;
}  // namespace

WallAdhesion::WallAdhesion(const std::string& name, const std::string& notes) : WallAdhesion(name, 1, notes) {}

WallAdhesion::WallAdhesion(const std::string& name, unsigned option, const std::string& notes)
    : ItemOf(name, option, notes), custom_adhesion_(0.0) {
  CheckOption();
}

std::string WallAdhesion::Type() const { return AlgorithmsDLL::Instance().LoadString(4024); }

BitmapResource WallAdhesion::TypeImage(bool large) const {
  return BitmapResource(4006, AlgorithmsDLL::Instance(), large);
}

std::string WallAdhesion::Description() const { return AlgorithmsDLL::Instance().LoadString(4204); }

std::vector<std::string> WallAdhesion::OptionNames() const {
  const AlgorithmsDLL& texts = AlgorithmsDLL::Instance();
  return {texts.LoadString(user_defined_text), texts.LoadString(first_option_text),
          texts.LoadString(first_option_text + 1), texts.LoadString(first_option_text + 2)};
}

Algorithm::Stress WallAdhesion::operator()(const Stress& c, const Stress& sigmaV) const {
  if (Option() == 0) return custom_adhesion_;
  if (c < Stress()) ThrowDomainError(AlgorithmsDLL::Instance().LoadString(domain_text), c.ConvertedTo(SIUnits::kPa));
  switch (Option()) {
    case equal_to_c: return c.InBaseUnits();
    case half_c: return std::min(c.InBaseUnits() * 0.5, Stress(half_c_limit_kPa, SIUnits::kPa).InBaseUnits());
    case api_alpha: return c.InBaseUnits() * AlphaAlgorithm::APIAlpha(c, sigmaV).SIValue();
    default: return custom_adhesion_;
  }
}

Algorithm::Stress WallAdhesion::CustomAdhesion() const { return custom_adhesion_; }

bool WallAdhesion::IsValidCustomAdhesion(const Stress& adhesion) const {
  return adhesion >= Stress() && adhesion <= Stress(500.0, SIUnits::kPa);
}

void WallAdhesion::SetCustomAdhesion(const Stress& adhesion) {
  if (!IsValidCustomAdhesion(adhesion)) {
    const AlgorithmsDLL& texts = AlgorithmsDLL::Instance();
    ThrowOutOfRange(texts.LoadString(range_text), texts.LoadString(adhesion_caption),
                    adhesion.ConvertedTo(SIUnits::kPa), Stress(0.0, SIUnits::kPa), Stress(500.0, SIUnits::kPa));
  }
  custom_adhesion_ = adhesion.InBaseUnits();
  UseCustomValues();
}

}  // namespace Morrowfell
