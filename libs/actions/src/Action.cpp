#include <actions/Action.h>

#include <actions/ActionsDLL.h>

#include <morrowfell/QuantityText.h>
#include <morrowfell/Units.h>
#include <platform/Platform.h>

#include <cmath>

namespace Morrowfell {

namespace {
constexpr int category_text = 6001;
constexpr int category_bitmap = 6000;
constexpr int dropping_cursor = 6000;
constexpr int copying_cursor = 6001;
constexpr int range_text = 6080;
}  // namespace

std::string Action::OutOfRangeError::WithProperty(const std::string& text, const std::string& property) {
  return ReplaceEvery(text, "<Property/>", property);
}

Action::Action(const std::string& name, const std::string& notes) : SpaceItem(name, notes) {}

Action::Action(const std::string& name, const Length& p1, const Length& p2, const Length& p3, const std::string& notes)
    : SpaceItem(name, p1, p2, p3, notes) {}

Action::Force Action::F() const {
  const double x = F_x().SIValue(), y = F_y().SIValue(), z = F_z().SIValue();
  return Force(std::sqrt(x * x + y * y + z * z));
}

Action::Moment Action::M() const {
  const double x = M_x().SIValue(), y = M_y().SIValue(), z = M_z().SIValue();
  return Moment(std::sqrt(x * x + y * y + z * z));
}

Action::Force Action::RepresentativeVerticalForce() const { return F_z().InBaseUnits(); }

Action::Force Action::VerticalForce(const Variability&) const { return Force(); }

std::string Action::Category() const { return ActionsDLL::Instance().LoadString(category_text); }

BitmapResource Action::CategoryImage(bool large) const {
  return BitmapResource(category_bitmap, ActionsDLL::Instance(), large);
}

CursorResource Action::DroppingCursor() const { return CursorResource(dropping_cursor, ActionsDLL::Instance()); }

CursorResource Action::CopyingCursor() const { return CursorResource(copying_cursor, ActionsDLL::Instance()); }

void Action::ThrowForceOutOfRange(int propertyText, const Force& value, const Force& limit) const {
  const ActionsDLL& module = ActionsDLL::Instance();
  throw OutOfRangeError(module.LoadString(range_text), module.LoadString(propertyText), Name(),
                        InUnit(value, SIUnits::kN), InUnit(-limit, SIUnits::kN), InUnit(limit, SIUnits::kN));
}

void Action::ThrowMomentOutOfRange(int propertyText, const Moment& value, const Moment& limit) const {
  const ActionsDLL& module = ActionsDLL::Instance();
  throw OutOfRangeError(module.LoadString(range_text), module.LoadString(propertyText), Name(),
                        InUnit(value, SIUnits::kNm), InUnit(-limit, SIUnits::kNm), InUnit(limit, SIUnits::kNm));
}

}  // namespace Morrowfell
