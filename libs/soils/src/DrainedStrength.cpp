/*
 * Holds an angle of shearing together with a cohesion as one value that cannot be changed in
 * parts. Cohesion is brought to base units on construction.
 */
#include <soils/DrainedStrength.h>

namespace Morrowfell {

DrainedStrength::DrainedStrength(const Angle& phi, const Stress& c) : phi_(phi), c_(c.InBaseUnits()) {}

Angle DrainedStrength::AngleOfShearing() const { return phi_; }

DrainedStrength::Stress DrainedStrength::Cohesion() const { return c_; }

bool DrainedStrength::operator==(const DrainedStrength& other) const { return phi_ == other.phi_ && c_ == other.c_; }

bool DrainedStrength::operator!=(const DrainedStrength& other) const { return !(*this == other); }

}  // namespace Morrowfell
