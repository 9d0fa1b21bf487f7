/*
 * Holds what rigid and soil layers have in common: a thickness, a dip and five optional references
 * to shared calculation items. The two measures are checked against their limits before they are
 * stored, and a refused value throws with the old one still in place. The references are taken as
 * given, may be empty, and are let go through DropReferencesTo when their item is destroyed.
 */
#include <boreholes/Layer.h>

#include "HeldItems.h"
#include "Texts.h"

#include <algorithms/BearingPressureLimit.h>
#include <algorithms/SkinFrictionLimit.h>
#include <morrowfell/Units.h>
#include <tilvern/ActiveCoefficients.h>
#include <tilvern/AtRestCoefficients.h>
#include <tilvern/PassiveCoefficients.h>

namespace Morrowfell {

using namespace HeldItems;

// The starting values bypass the setters, so they must lie within the limits themselves; the bare
// 1.0 is in base units, here metres.
Layer::Layer(const std::string& name, const std::string& notes) : Item(name, notes), thickness_(1.0), dip_() {}

// Each reference is tested on its own by address. A subclass with references of its own has to
// override this and still call it, or these five would keep a destroyed item alive.
void Layer::DropReferencesTo(const Item& gone) {
  const Item* item = &gone;
  DropIf(active_, item);
  DropIf(passive_, item);
  DropIf(at_rest_, item);
  DropIf(skin_friction_limit_, item);
  DropIf(bearing_pressure_limit_, item);
}

std::string Layer::Kind() const { return BoreholesString(BoreholesText::layers); }

std::string Layer::Category() const { return BoreholesString(BoreholesText::category); }

BitmapResource Layer::KindImage(bool large) const {
  return BitmapResource(BoreholesPicture::layers, BoreholesDLL::Instance(), large);
}

BitmapResource Layer::CategoryImage(bool large) const {
  return BitmapResource(BoreholesPicture::category, BoreholesDLL::Instance(), large);
}

CursorResource Layer::DroppingCursor() const {
  return CursorResource(BoreholesPicture::dropping_cursor, BoreholesDLL::Instance());
}

CursorResource Layer::CopyingCursor() const {
  return CursorResource(BoreholesPicture::copying_cursor, BoreholesDLL::Instance());
}

Layer::Length Layer::Thickness() const { return thickness_; }

std::pair<Layer::Length, Layer::Length> Layer::ThicknessLimits() {
  return {Length(0.0, SIUnits::m), Length(500.0, SIUnits::m)};
}

// The last argument shuts out the lower limit: 0 m is refused and 500 m accepted. A layer of no
// thickness could never be found by depth in a borehole, since its top and bottom would coincide.
bool Layer::IsValidThickness(const Length& thickness) const { return InRange(thickness, ThicknessLimits(), true); }

void Layer::SetThickness(const Length& thickness) {
  if (!IsValidThickness(thickness)) {
    const auto [minimum, maximum] = ThicknessLimits();
    // The entered value is converted to metres so that the message shows it in the same unit as
    // the limits.
    throw OutOfRangeError(
        BoreholesRangeText(BoreholesText::range_lower_exclusive, BoreholesString(BoreholesText::thickness)), Name(),
        thickness.ConvertedTo(SIUnits::m), minimum, maximum);
  }
  // Storing base units keeps the field independent of the caller's unit: 250 cm is kept as 2.5 m.
  thickness_ = thickness.InBaseUnits();
}

Angle Layer::Dip() const { return dip_; }

std::pair<Angle, Angle> Layer::DipLimits() { return {Angle(0), Angle(89)}; }

// Without the extra argument both ends count as valid, so a level layer at 0° passes, as does 89°,
// while 90° is refused.
bool Layer::IsValidDip(const Angle& dip) const { return InRange(dip, DipLimits()); }

void Layer::SetDip(const Angle& dip) {
  if (!IsValidDip(dip)) {
    const auto [minimum, maximum] = DipLimits();
    throw OutOfRangeError(BoreholesRangeText(BoreholesText::range_inclusive, BoreholesString(BoreholesText::dip)),
                          Name(), dip, minimum, maximum);
  }
  dip_ = dip;
}

std::shared_ptr<ActiveCoefficients> Layer::GetActiveCoefficients() const { return active_; }
void Layer::SetActiveCoefficients(std::shared_ptr<ActiveCoefficients> coefficients) {
  // The layer takes a share in the new item and gives up its share in the previous one; the other
  // four reference setters work the same way.
  active_ = std::move(coefficients);
}
// The name is read from the held item at each call, so no second copy has to be kept in step.
std::string Layer::ActiveCoefficientsName() const { return NameOf(active_); }

std::shared_ptr<PassiveCoefficients> Layer::GetPassiveCoefficients() const { return passive_; }
void Layer::SetPassiveCoefficients(std::shared_ptr<PassiveCoefficients> coefficients) {
  passive_ = std::move(coefficients);
}
std::string Layer::PassiveCoefficientsName() const { return NameOf(passive_); }

std::shared_ptr<AtRestCoefficients> Layer::GetAtRestCoefficients() const { return at_rest_; }
void Layer::SetAtRestCoefficients(std::shared_ptr<AtRestCoefficients> coefficients) {
  at_rest_ = std::move(coefficients);
}
std::string Layer::AtRestCoefficientsName() const { return NameOf(at_rest_); }

std::shared_ptr<SkinFrictionLimit> Layer::GetSkinFrictionLimit() const { return skin_friction_limit_; }
void Layer::SetSkinFrictionLimit(std::shared_ptr<SkinFrictionLimit> limit) { skin_friction_limit_ = std::move(limit); }
std::string Layer::SkinFrictionLimitName() const { return NameOf(skin_friction_limit_); }

std::shared_ptr<BearingPressureLimit> Layer::GetBearingPressureLimit() const { return bearing_pressure_limit_; }
void Layer::SetBearingPressureLimit(std::shared_ptr<BearingPressureLimit> limit) {
  bearing_pressure_limit_ = std::move(limit);
}
std::string Layer::BearingPressureLimitName() const { return NameOf(bearing_pressure_limit_); }

}  // namespace Morrowfell
