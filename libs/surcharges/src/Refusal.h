#pragma once
// Range tests shared by the surcharge setters.

#include <surcharges/Surcharge.h>
#include <surcharges/SurchargesDLL.h>

#include <engineering/EngineeringDLL.h>
#include <morrowfell/QuantityText.h>
#include <platform/ModuleText.h>
#include <platform/Range.h>

#include <string>

namespace Morrowfell::SurchargeRange {

// Captions of the refused rows.
inline std::string Magnitude() { return EngineeringDLL::Instance().LoadString(2560); }
inline std::string Width() { return EngineeringDLL::Instance().LoadString(2555); }
inline std::string Own(int id) { return ModuleText<SurchargesDLL>(id); }

// Throws the refusal with the three values written in the given unit.
template <class Q>
void Test(const Surcharge& item, const std::string& property, const Q& value, const Q& minimum, const Q& maximum,
          const Q& unit, bool openBelow = false) {
  if (InRange(value, {minimum, maximum}, openBelow)) return;
  throw Surcharge::OutOfRangeError(property, item.Name(), InUnit(value, unit), InUnit(minimum, unit),
                                   InUnit(maximum, unit), openBelow);
}

// A whole-number option such as a loading type or a number of storeys.
inline void TestOption(const Surcharge& item, const std::string& property, long long value, long long minimum,
                       long long maximum) {
  if (value < minimum || value > maximum)
    throw Surcharge::OutOfRangeError(property, item.Name(), value, minimum, maximum);
}

}  // namespace Morrowfell::SurchargeRange
