#include <reports/GroundReport.h>

#include <grounds/PlaneGround.h>
#include <grounds/SteppedGround.h>
#include <morrowfell/Units.h>

namespace Morrowfell {

int GroundReport::Visit(const PlaneGround& ground) {
  BeginItem(ground);
  RecordGuarded(ground, "slope_angle", [&] { return Text(ground.SlopeAngle()); });
  return 1;
}

int GroundReport::Visit(const SteppedGround& ground) {
  BeginItem(ground);
  RecordGuarded(ground, "width", [&] { return Text(ground.Width(), SIUnits::m); });
  RecordGuarded(ground, "height", [&] { return Text(ground.Height(), SIUnits::m); });
  RecordGuarded(ground, "flat", [&] { return Text(ground.Flat(), SIUnits::m); });
  return 1;
}

}  // namespace Morrowfell
