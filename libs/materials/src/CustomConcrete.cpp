#include <materials/CustomConcrete.h>

#include "Texts.h"

#include <morrowfell/Units.h>
#include <morrowfell/Visitor.h>

namespace Morrowfell {

using namespace MaterialsText;

// C30/37 of EN 1992-1-1 Table 3.1.
CustomConcrete::CustomConcrete(const std::string& name, const std::string& notes)
    : ItemOf(name, notes, Density(2400.0), Stress(33.0, SIUnits::GPa), Scalar(0.2)),
      cube_(Stress(37.0, SIUnits::MPa).InBaseUnits()),
      cylinder_(Stress(30.0, SIUnits::MPa).InBaseUnits()) {}

Concrete::Stress CustomConcrete::CubeStrength() const { return cube_; }

Concrete::Stress CustomConcrete::CylinderStrength() const { return cylinder_; }

bool CustomConcrete::IsValidCubeStrength(const Stress& f) const { return InRange(f, CubeStrengthLimits(), true); }

bool CustomConcrete::IsValidCylinderStrength(const Stress& f) const {
  return InRange(f, CylinderStrengthLimits(), true);
}

void CustomConcrete::SetCubeStrength(const Stress& f) {
  if (!IsValidCubeStrength(f)) RefuseStress(Load(cube_strength), f, CubeStrengthLimits(), true);
  cube_ = f.InBaseUnits();
}

void CustomConcrete::SetCylinderStrength(const Stress& f) {
  if (!IsValidCylinderStrength(f)) RefuseStress(Load(cylinder_strength), f, CylinderStrengthLimits(), true);
  cylinder_ = f.InBaseUnits();
}

std::string CustomConcrete::Type() const { return Load(custom_concrete); }

BitmapResource CustomConcrete::TypeImage(bool large) const {
  return BitmapResource(custom_concrete_bitmap, MaterialsDLL::Instance(), large);
}

}  // namespace Morrowfell
