#include <actions/ForceAction.h>

#include <actions/ActionsDLL.h>

#include <morrowfell/Units.h>

namespace Morrowfell {

namespace {
constexpr int type_text = 6005;
constexpr int type_bitmap = 6001;
constexpr int fx_text = 6063;
constexpr int fy_text = 6064;
constexpr int fz_text = 6065;
}  // namespace

ForceAction::ForceAction(const std::string& name, const std::string& notes)
    : ItemOf(name, notes), fz_(100.0 * SIUnits::kN.SIValue()) {}

Action::Force ForceAction::Limit() { return Force(100.0 * SIUnits::MN.SIValue()); }

bool ForceAction::IsValidF_x(const Force& f) const { return f.Abs() <= Limit(); }
bool ForceAction::IsValidF_y(const Force& f) const { return f.Abs() <= Limit(); }
bool ForceAction::IsValidF_z(const Force& f) const { return f.Abs() <= Limit(); }

void ForceAction::SetF_x(const Force& f) {
  if (!IsValidF_x(f)) ThrowForceOutOfRange(fx_text, f, Limit());
  fx_ = f.InBaseUnits();
}

void ForceAction::SetF_y(const Force& f) {
  if (!IsValidF_y(f)) ThrowForceOutOfRange(fy_text, f, Limit());
  fy_ = f.InBaseUnits();
}

void ForceAction::SetF_z(const Force& f) {
  if (!IsValidF_z(f)) ThrowForceOutOfRange(fz_text, f, Limit());
  fz_ = f.InBaseUnits();
}

void ForceAction::SetF(const Force& x, const Force& y, const Force& z) {
  if (!IsValidF_x(x)) ThrowForceOutOfRange(fx_text, x, Limit());
  if (!IsValidF_y(y)) ThrowForceOutOfRange(fy_text, y, Limit());
  if (!IsValidF_z(z)) ThrowForceOutOfRange(fz_text, z, Limit());
  fx_ = x.InBaseUnits();
  fy_ = y.InBaseUnits();
  fz_ = z.InBaseUnits();
}

std::string ForceAction::Type() const { return ActionsDLL::Instance().LoadString(type_text); }

BitmapResource ForceAction::TypeImage(bool large) const {
  return BitmapResource(type_bitmap, ActionsDLL::Instance(), large);
}

}  // namespace Morrowfell
