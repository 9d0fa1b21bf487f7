#pragma once

#include <reports/Report.h>

namespace Morrowfell {

class OrdnanceDatum;
class ObservationPoint;

// Reference points: their names and positions.
class OrdnanceDatumReport : public virtual Report,
                            public Visitor<const OrdnanceDatum, int>,
                            public Visitor<const ObservationPoint, int> {
 public:
  using Report::Visit;
  int Visit(const OrdnanceDatum& datum) override;
  int Visit(const ObservationPoint& point) override;
};

}  // namespace Morrowfell
