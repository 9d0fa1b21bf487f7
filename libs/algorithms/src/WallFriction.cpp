#include <algorithms/WallFriction.h>

#include <algorithms/AlgorithmsDLL.h>

#include <algorithm>

namespace Morrowfell {

namespace {
constexpr int range_text = 4050;
constexpr int domain_text = 4053;
constexpr int delta_caption = 4082;
constexpr int user_defined_text = 4005;
constexpr int first_option_text = 4331;
constexpr unsigned equal_to_phi = 1;
constexpr unsigned two_thirds_phi = 2;
constexpr unsigned phi_less_five = 3;
}  // namespace

WallFriction::WallFriction(const std::string& name, unsigned option, bool limitedToAngle, const std::string& notes)
    : ItemOf(name, option, notes), limited_(limitedToAngle), custom_delta_(20.0) {
  CheckOption();
}

std::string WallFriction::Type() const { return AlgorithmsDLL::Instance().LoadString(4023); }

BitmapResource WallFriction::TypeImage(bool large) const {
  return BitmapResource(4005, AlgorithmsDLL::Instance(), large);
}

std::string WallFriction::Description() const { return AlgorithmsDLL::Instance().LoadString(4203); }

std::vector<std::string> WallFriction::OptionNames() const {
  const AlgorithmsDLL& texts = AlgorithmsDLL::Instance();
  return {texts.LoadString(user_defined_text), texts.LoadString(first_option_text),
          texts.LoadString(first_option_text + 1), texts.LoadString(first_option_text + 2)};
}

Angle WallFriction::operator()(const Angle& phi) const {
  // Outside the range of a soil's angle of shearing resistance no rule applies (a negative angle would
  // give a negative friction).
  if (!(phi >= Angle(0.0) && phi <= Angle(50.0)))
    ThrowDomainError(AlgorithmsDLL::Instance().LoadString(domain_text), phi);
  Angle delta;
  switch (Option()) {
    case equal_to_phi: delta = phi; break;
    case two_thirds_phi: delta = phi * (2.0 / 3.0); break;
    case phi_less_five: delta = std::max(phi - Angle(5.0), Angle(0.0)); break;
    default: delta = custom_delta_; break;
  }
  return limited_ ? std::min(delta, phi) : delta;
}

bool WallFriction::IsLimitedToAngleOfShearing() const { return limited_; }

void WallFriction::SetLimitedToAngleOfShearing(bool limited) { limited_ = limited; }

Angle WallFriction::CustomAngleOfFriction() const { return custom_delta_; }

bool WallFriction::IsValidCustomAngleOfFriction(const Angle& delta) const {
  return delta >= Angle(0.0) && delta <= Angle(45.0);
}

void WallFriction::SetCustomAngleOfFriction(const Angle& delta) {
  if (!IsValidCustomAngleOfFriction(delta)) {
    const AlgorithmsDLL& texts = AlgorithmsDLL::Instance();
    ThrowOutOfRange(texts.LoadString(range_text), texts.LoadString(delta_caption), delta, Angle(0.0), Angle(45.0));
  }
  custom_delta_ = delta;
  UseCustomValues();
}

}  // namespace Morrowfell
