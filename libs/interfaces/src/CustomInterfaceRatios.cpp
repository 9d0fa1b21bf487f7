#include <interfaces/CustomInterfaceRatios.h>

#include <interfaces/InterfacesDLL.h>
#include <morrowfell/Units.h>

#include <algorithm>

namespace Morrowfell {

namespace {
constexpr int range_text = 4550;
constexpr int friction_ratio_caption = 4533;
constexpr int adhesion_ratio_caption = 4534;
constexpr int undrained_adhesion_ratio_caption = 4535;
constexpr int friction_limit_caption = 4539;
constexpr int adhesion_limit_caption = 4540;
constexpr int undrained_adhesion_limit_caption = 4541;
}  // namespace

CustomInterfaceRatios::CustomInterfaceRatios(const std::string& name, const std::string& notes)
    : ItemOf(name, notes),
      friction_ratio_(0.67),
      adhesion_ratio_(0.5),
      undrained_adhesion_ratio_(0.5),
      friction_limit_(30.0),
      adhesion_limit_(50.0e3),
      undrained_adhesion_limit_(50.0e3) {}

std::string CustomInterfaceRatios::Type() const { return InterfacesDLL::Instance().LoadString(4509); }

BitmapResource CustomInterfaceRatios::TypeImage(bool large) const {
  return BitmapResource(4502, InterfacesDLL::Instance(), large);
}

std::string CustomInterfaceRatios::Description() const { return InterfacesDLL::Instance().LoadString(4518); }

Angle CustomInterfaceRatios::InterfaceFriction(const Angle& phi) const {
  return std::min(phi * friction_ratio_.SIValue(), friction_limit_);
}

Algorithm::Stress CustomInterfaceRatios::InterfaceAdhesion(const Stress& c) const {
  return std::min(c.InBaseUnits() * adhesion_ratio_.SIValue(), adhesion_limit_);
}

Algorithm::Stress CustomInterfaceRatios::InterfaceUndrainedAdhesion(const Stress& cu) const {
  return std::min(cu.InBaseUnits() * undrained_adhesion_ratio_.SIValue(), undrained_adhesion_limit_);
}

namespace {
bool IsRatio(const Algorithm::Scalar& r) { return r >= Algorithm::Scalar(0.0) && r <= Algorithm::Scalar(1.0); }

bool IsAdhesionLimit(const Algorithm::Stress& s) {
  return s >= Algorithm::Stress() && s <= Algorithm::Stress(500.0, SIUnits::kPa);
}
}  // namespace

Algorithm::Scalar CustomInterfaceRatios::FrictionRatio() const { return friction_ratio_; }

bool CustomInterfaceRatios::IsValidFrictionRatio(const Scalar& ratio) const { return IsRatio(ratio); }

void CustomInterfaceRatios::SetFrictionRatio(const Scalar& ratio) {
  if (!IsValidFrictionRatio(ratio)) {
    const InterfacesDLL& texts = InterfacesDLL::Instance();
    ThrowOutOfRange(texts.LoadString(range_text), texts.LoadString(friction_ratio_caption), ratio.InBaseUnits(),
                    Scalar(0.0), Scalar(1.0));
  }
  friction_ratio_ = ratio.InBaseUnits();
}

Algorithm::Scalar CustomInterfaceRatios::AdhesionRatio() const { return adhesion_ratio_; }

bool CustomInterfaceRatios::IsValidAdhesionRatio(const Scalar& ratio) const { return IsRatio(ratio); }

void CustomInterfaceRatios::SetAdhesionRatio(const Scalar& ratio) {
  if (!IsValidAdhesionRatio(ratio)) {
    const InterfacesDLL& texts = InterfacesDLL::Instance();
    ThrowOutOfRange(texts.LoadString(range_text), texts.LoadString(adhesion_ratio_caption), ratio.InBaseUnits(),
                    Scalar(0.0), Scalar(1.0));
  }
  adhesion_ratio_ = ratio.InBaseUnits();
}

Algorithm::Scalar CustomInterfaceRatios::UndrainedAdhesionRatio() const { return undrained_adhesion_ratio_; }

bool CustomInterfaceRatios::IsValidUndrainedAdhesionRatio(const Scalar& ratio) const { return IsRatio(ratio); }

void CustomInterfaceRatios::SetUndrainedAdhesionRatio(const Scalar& ratio) {
  if (!IsValidUndrainedAdhesionRatio(ratio)) {
    const InterfacesDLL& texts = InterfacesDLL::Instance();
    ThrowOutOfRange(texts.LoadString(range_text), texts.LoadString(undrained_adhesion_ratio_caption),
                    ratio.InBaseUnits(), Scalar(0.0), Scalar(1.0));
  }
  undrained_adhesion_ratio_ = ratio.InBaseUnits();
}

Angle CustomInterfaceRatios::FrictionLimit() const { return friction_limit_; }

bool CustomInterfaceRatios::IsValidFrictionLimit(const Angle& limit) const {
  return limit >= Angle(0.0) && limit <= Angle(45.0);
}

void CustomInterfaceRatios::SetFrictionLimit(const Angle& limit) {
  if (!IsValidFrictionLimit(limit)) {
    const InterfacesDLL& texts = InterfacesDLL::Instance();
    ThrowOutOfRange(texts.LoadString(range_text), texts.LoadString(friction_limit_caption), limit, Angle(0.0),
                    Angle(45.0));
  }
  friction_limit_ = limit;
}

Algorithm::Stress CustomInterfaceRatios::AdhesionLimit() const { return adhesion_limit_; }

bool CustomInterfaceRatios::IsValidAdhesionLimit(const Stress& limit) const { return IsAdhesionLimit(limit); }

void CustomInterfaceRatios::SetAdhesionLimit(const Stress& limit) {
  if (!IsValidAdhesionLimit(limit)) {
    const InterfacesDLL& texts = InterfacesDLL::Instance();
    ThrowOutOfRange(texts.LoadString(range_text), texts.LoadString(adhesion_limit_caption),
                    limit.ConvertedTo(SIUnits::kPa), Stress(0.0, SIUnits::kPa), Stress(500.0, SIUnits::kPa));
  }
  adhesion_limit_ = limit.InBaseUnits();
}

Algorithm::Stress CustomInterfaceRatios::UndrainedAdhesionLimit() const { return undrained_adhesion_limit_; }

bool CustomInterfaceRatios::IsValidUndrainedAdhesionLimit(const Stress& limit) const { return IsAdhesionLimit(limit); }

void CustomInterfaceRatios::SetUndrainedAdhesionLimit(const Stress& limit) {
  if (!IsValidUndrainedAdhesionLimit(limit)) {
    const InterfacesDLL& texts = InterfacesDLL::Instance();
    ThrowOutOfRange(texts.LoadString(range_text), texts.LoadString(undrained_adhesion_limit_caption),
                    limit.ConvertedTo(SIUnits::kPa), Stress(0.0, SIUnits::kPa), Stress(500.0, SIUnits::kPa));
  }
  undrained_adhesion_limit_ = limit.InBaseUnits();
}

}  // namespace Morrowfell
