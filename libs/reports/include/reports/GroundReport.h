#pragma once

#include <reports/Report.h>

namespace Morrowfell {

class PlaneGround;
class SteppedGround;

// Ground surfaces: the slope of a plane ground, the step of a stepped one.
class GroundReport : public virtual Report,
                     public Visitor<const PlaneGround, int>,
                     public Visitor<const SteppedGround, int> {
 public:
  using Report::Visit;
  int Visit(const PlaneGround& ground) override;
  int Visit(const SteppedGround& ground) override;
};

}  // namespace Morrowfell
