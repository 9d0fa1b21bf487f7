#pragma once
// The domain of every bearing-capacity method: 0° <= φ <= 50°, breadths and lengths > 0.

#include <algorithms/Algorithm.h>

namespace Morrowfell::QuorvaneDomain {

// φ in radians; a DomainError naming the item outside 0°-50°.
double CheckedAngle(const Algorithm& item, const Angle& phi);
// The length in metres; a DomainError naming the item unless it is > 0.
double CheckedLength(const Algorithm& item, const Algorithm::Length& length);

}  // namespace Morrowfell::QuorvaneDomain
