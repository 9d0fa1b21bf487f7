#include <actions/MomentAction.h>

#include <actions/ActionsDLL.h>

#include <morrowfell/Units.h>

namespace Morrowfell {

namespace {
constexpr int type_text = 6006;
constexpr int type_bitmap = 6002;
constexpr int mx_text = 6066;
constexpr int my_text = 6067;
constexpr int mz_text = 6068;
}  // namespace

MomentAction::MomentAction(const std::string& name, const std::string& notes)
    : ItemOf(name, notes), my_(100.0 * SIUnits::kNm.SIValue()) {}

Action::Moment MomentAction::Limit() { return Moment(1000.0 * SIUnits::MNm.SIValue()); }

bool MomentAction::IsValidM_x(const Moment& m) const { return m.Abs() <= Limit(); }
bool MomentAction::IsValidM_y(const Moment& m) const { return m.Abs() <= Limit(); }
bool MomentAction::IsValidM_z(const Moment& m) const { return m.Abs() <= Limit(); }

void MomentAction::SetM_x(const Moment& m) {
  if (!IsValidM_x(m)) ThrowMomentOutOfRange(mx_text, m, Limit());
  mx_ = m.InBaseUnits();
}

void MomentAction::SetM_y(const Moment& m) {
  if (!IsValidM_y(m)) ThrowMomentOutOfRange(my_text, m, Limit());
  my_ = m.InBaseUnits();
}

void MomentAction::SetM_z(const Moment& m) {
  if (!IsValidM_z(m)) ThrowMomentOutOfRange(mz_text, m, Limit());
  mz_ = m.InBaseUnits();
}

void MomentAction::SetM(const Moment& x, const Moment& y, const Moment& z) {
  if (!IsValidM_x(x)) ThrowMomentOutOfRange(mx_text, x, Limit());
  if (!IsValidM_y(y)) ThrowMomentOutOfRange(my_text, y, Limit());
  if (!IsValidM_z(z)) ThrowMomentOutOfRange(mz_text, z, Limit());
  mx_ = x.InBaseUnits();
  my_ = y.InBaseUnits();
  mz_ = z.InBaseUnits();
}

std::string MomentAction::Type() const { return ActionsDLL::Instance().LoadString(type_text); }

BitmapResource MomentAction::TypeImage(bool large) const {
  return BitmapResource(type_bitmap, ActionsDLL::Instance(), large);
}

}  // namespace Morrowfell
