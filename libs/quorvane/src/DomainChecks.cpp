/*
 * Checks angles and lengths against the common domain and returns them as plain radians and
 * metres, or throws a DomainError naming the item and the value.
 */
#include "DomainChecks.h"

#include "Texts.h"

#include <quorvane/QuorvaneDLL.h>

namespace Morrowfell::QuorvaneDomain {

namespace {
template <class V>
[[noreturn]] void ThrowNotDefined(const Algorithm& item, const V& value) {
  Algorithm::DomainError error(QuorvaneDLL::Instance().LoadString(QuorvaneTexts::domain));
  error.Replace("<Value/>", value);
  error.Replace("<Name/>", item.Name());
  throw error;
}
}  // namespace

double CheckedAngle(const Algorithm& item, const Angle& phi) {
  // The accepted range is tested and then negated, so an angle that fails to compare, such as a
  // NaN, is refused too.
  if (!(phi >= Angle(0.0) && phi <= Angle(50.0))) ThrowNotDefined(item, phi);
  return phi.Radians();
}

double CheckedLength(const Algorithm& item, const Algorithm::Length& length) {
  // There is no upper limit: an infinite length passes and makes a strip.
  if (!(length > Algorithm::Length(0.0))) ThrowNotDefined(item, length.InBaseUnits());
  return length.SIValue();
}

}  // namespace Morrowfell::QuorvaneDomain
