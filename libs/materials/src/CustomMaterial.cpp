#include <materials/CustomMaterial.h>

#include "Texts.h"

#include <engineering/EngineeringDLL.h>
#include <morrowfell/Units.h>
#include <morrowfell/Visitor.h>

namespace Morrowfell {

using namespace MaterialsText;

CustomMaterial::CustomMaterial(const std::string& name, const std::string& notes)
    : ItemOf(name, notes, Density(2000.0), Stress(10.0, SIUnits::GPa), Scalar(0.25)),
      strength_(Stress(10.0, SIUnits::MPa).InBaseUnits()) {}

CustomMaterial::Limits<CustomMaterial::Stress> CustomMaterial::StrengthLimits() {
  return {Stress(0.0, SIUnits::MPa), Stress(1000.0, SIUnits::MPa)};
}

CustomMaterial::Stress CustomMaterial::Strength() const { return strength_; }

bool CustomMaterial::IsValidStrength(const Stress& f) const { return InRange(f, StrengthLimits(), true); }

void CustomMaterial::SetStrength(const Stress& f) {
  if (!IsValidStrength(f))
    RefuseStress(EngineeringDLL::Instance().LoadString(strength_caption), f, StrengthLimits(), true);
  strength_ = f.InBaseUnits();
}

std::string CustomMaterial::Type() const { return Load(custom_material); }

std::string CustomMaterial::Kind() const { return Load(custom_materials); }

BitmapResource CustomMaterial::TypeImage(bool large) const {
  return BitmapResource(custom_material_bitmap, MaterialsDLL::Instance(), large);
}

BitmapResource CustomMaterial::KindImage(bool large) const {
  return BitmapResource(custom_material_bitmap, MaterialsDLL::Instance(), large);
}

}  // namespace Morrowfell
