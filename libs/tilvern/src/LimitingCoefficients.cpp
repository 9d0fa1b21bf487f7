#include <tilvern/LimitingCoefficients.h>

#include "Texts.h"

#include <tilvern/TilvernDLL.h>

namespace Morrowfell {

LimitingCoefficients::LimitingCoefficients(const std::string& name, unsigned option, const std::string& notes)
    : OptionAlgorithm(name, option, notes) {}

std::string LimitingCoefficients::Kind() const { return TilvernDLL::Instance().LoadString(TilvernTexts::kind); }

std::string LimitingCoefficients::Category() const { return TilvernDLL::Instance().LoadString(TilvernTexts::category); }

BitmapResource LimitingCoefficients::KindImage(bool large) const {
  return BitmapResource(TilvernTexts::kind_bitmap, TilvernDLL::Instance(), large);
}

BitmapResource LimitingCoefficients::CategoryImage(bool large) const {
  return BitmapResource(TilvernTexts::kind_bitmap, TilvernDLL::Instance(), large);
}

CursorResource LimitingCoefficients::DroppingCursor() const {
  return CursorResource(TilvernTexts::dropping_cursor, TilvernDLL::Instance());
}

CursorResource LimitingCoefficients::CopyingCursor() const {
  return CursorResource(TilvernTexts::copying_cursor, TilvernDLL::Instance());
}

void LimitingCoefficients::ThrowNotDefined(const Angle& value) const {
  ThrowDomainError(TilvernDLL::Instance().LoadString(TilvernTexts::domain), value);
}

double LimitingCoefficients::CheckedAngle(const Angle& phi) const {
  if (!(phi >= Angle(0.0) && phi <= Angle(50.0))) ThrowNotDefined(phi);
  return phi.Radians();
}

double LimitingCoefficients::CheckedWallFriction(const Angle& delta, const Angle& phi) const {
  if (!(delta >= Angle(0.0) && delta <= phi)) ThrowNotDefined(delta);
  return delta.Radians();
}

double LimitingCoefficients::CheckedSlope(const Angle& beta, const Angle& phi) const {
  if (!(beta >= -phi && beta <= phi)) ThrowNotDefined(beta);
  return beta.Radians();
}

double LimitingCoefficients::CheckedAdhesionRatio(const Scalar& ratio) const {
  if (!(ratio >= Scalar(0.0))) {
    ThrowDomainError(TilvernDLL::Instance().LoadString(TilvernTexts::domain), ratio.InBaseUnits());
  }
  return ratio.SIValue();
}

void LimitingCoefficients::CheckCustom(const Scalar& value, int caption, double minimum, double maximum) const {
  if (!(value >= Scalar(minimum) && value <= Scalar(maximum))) {
    const TilvernDLL& texts = TilvernDLL::Instance();
    ThrowOutOfRange(texts.LoadString(TilvernTexts::range), texts.LoadString(caption), value.InBaseUnits(),
                    Scalar(minimum), Scalar(maximum));
  }
}

}  // namespace Morrowfell
