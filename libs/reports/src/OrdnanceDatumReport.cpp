#include <reports/OrdnanceDatumReport.h>

#include <engineering/ReferencePoints.h>

namespace Morrowfell {

int OrdnanceDatumReport::Visit(const OrdnanceDatum& datum) {
  BeginItem(datum);
  return 1;
}

int OrdnanceDatumReport::Visit(const ObservationPoint& point) {
  BeginItem(point);
  return 1;
}

}  // namespace Morrowfell
