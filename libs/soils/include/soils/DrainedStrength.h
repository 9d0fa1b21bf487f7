#pragma once

#include <morrowfell/Angle.h>
#include <morrowfell/Quantity.h>

namespace Morrowfell {

// Which drained strength a calculation uses: the peak or the critical-state one.
enum FailureCondition { Peak = 0, CriticalState = 1 };

// A drained (effective-stress) strength: angle of shearing resistance phi' and cohesion c'.
// A plain value; the soil's setters test it.
class DrainedStrength {
 public:
  using Stress = Quantity<1, -1, -2>;

  DrainedStrength(const Angle& phi, const Stress& c);

  Angle AngleOfShearing() const;
  Stress Cohesion() const;

  bool operator==(const DrainedStrength& other) const;
  bool operator!=(const DrainedStrength& other) const;

 private:
  Angle phi_;
  Stress c_;
};

}  // namespace Morrowfell
