#include <interfaces/CustomInterfaceValues.h>

#include <interfaces/InterfacesDLL.h>
#include <morrowfell/Units.h>

namespace Morrowfell {

namespace {
constexpr int range_text = 4550;
constexpr int friction_caption = 4536;
constexpr int adhesion_caption = 4537;
constexpr int undrained_adhesion_caption = 4538;

bool IsAdhesion(const Algorithm::Stress& s) {
  return s >= Algorithm::Stress() && s <= Algorithm::Stress(500.0, SIUnits::kPa);
}
}  // namespace

CustomInterfaceValues::CustomInterfaceValues(const std::string& name, const std::string& notes)
    : ItemOf(name, notes), friction_(20.0), adhesion_(0.0), undrained_adhesion_(25.0e3) {}

std::string CustomInterfaceValues::Type() const { return InterfacesDLL::Instance().LoadString(4510); }

BitmapResource CustomInterfaceValues::TypeImage(bool large) const {
  return BitmapResource(4503, InterfacesDLL::Instance(), large);
}

std::string CustomInterfaceValues::Description() const { return InterfacesDLL::Instance().LoadString(4519); }

Angle CustomInterfaceValues::InterfaceFriction(const Angle& /*phi*/) const { return friction_; }

Algorithm::Stress CustomInterfaceValues::InterfaceAdhesion(const Stress& /*c*/) const { return adhesion_; }

Algorithm::Stress CustomInterfaceValues::InterfaceUndrainedAdhesion(const Stress& /*cu*/) const {
  return undrained_adhesion_;
}

Angle CustomInterfaceValues::Friction() const { return friction_; }

bool CustomInterfaceValues::IsValidFriction(const Angle& delta) const {
  return delta >= Angle(0.0) && delta <= Angle(45.0);
}

void CustomInterfaceValues::SetFriction(const Angle& delta) {
  if (!IsValidFriction(delta)) {
    const InterfacesDLL& texts = InterfacesDLL::Instance();
    ThrowOutOfRange(texts.LoadString(range_text), texts.LoadString(friction_caption), delta, Angle(0.0), Angle(45.0));
  }
  friction_ = delta;
}

Algorithm::Stress CustomInterfaceValues::Adhesion() const { return adhesion_; }

bool CustomInterfaceValues::IsValidAdhesion(const Stress& adhesion) const { return IsAdhesion(adhesion); }

void CustomInterfaceValues::SetAdhesion(const Stress& adhesion) {
  if (!IsValidAdhesion(adhesion)) {
    const InterfacesDLL& texts = InterfacesDLL::Instance();
    ThrowOutOfRange(texts.LoadString(range_text), texts.LoadString(adhesion_caption),
                    adhesion.ConvertedTo(SIUnits::kPa), Stress(0.0, SIUnits::kPa), Stress(500.0, SIUnits::kPa));
  }
  adhesion_ = adhesion.InBaseUnits();
}

Algorithm::Stress CustomInterfaceValues::UndrainedAdhesion() const { return undrained_adhesion_; }

bool CustomInterfaceValues::IsValidUndrainedAdhesion(const Stress& adhesion) const { return IsAdhesion(adhesion); }

void CustomInterfaceValues::SetUndrainedAdhesion(const Stress& adhesion) {
  if (!IsValidUndrainedAdhesion(adhesion)) {
    const InterfacesDLL& texts = InterfacesDLL::Instance();
    ThrowOutOfRange(texts.LoadString(range_text), texts.LoadString(undrained_adhesion_caption),
                    adhesion.ConvertedTo(SIUnits::kPa), Stress(0.0, SIUnits::kPa), Stress(500.0, SIUnits::kPa));
  }
  undrained_adhesion_ = adhesion.InBaseUnits();
}

}  // namespace Morrowfell
