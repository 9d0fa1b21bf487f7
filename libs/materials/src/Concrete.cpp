#include <materials/Concrete.h>

#include "Texts.h"

#include <morrowfell/Units.h>

namespace Morrowfell {

using namespace MaterialsText;

std::string Concrete::Kind() const { return Load(concretes); }

BitmapResource Concrete::KindImage(bool large) const {
  return BitmapResource(concretes_bitmap, MaterialsDLL::Instance(), large);
}

Concrete::Limits<Concrete::Stress> Concrete::CubeStrengthLimits() {
  return {Stress(0.0, SIUnits::MPa), Stress(150.0, SIUnits::MPa)};
}

Concrete::Limits<Concrete::Stress> Concrete::CylinderStrengthLimits() {
  return {Stress(0.0, SIUnits::MPa), Stress(120.0, SIUnits::MPa)};
}

}  // namespace Morrowfell
