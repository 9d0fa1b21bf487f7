#pragma once

#include <materials/ManMadeMaterial.h>

#include <string>

namespace Morrowfell {

// A user-defined material with a single strength. Starts at 2000 kg/m³, 10 GPa, 0.25 and 10 MPa.
class CustomMaterial : public ItemOf<CustomMaterial, ManMadeMaterial, ManMadeMaterial, Material> {
 public:
  explicit CustomMaterial(const std::string& name, const std::string& notes = "");

  Stress Strength() const;
  void SetStrength(const Stress& f);
  bool IsValidStrength(const Stress& f) const;
  static Limits<Stress> StrengthLimits();  // (0, 1000] MPa

  std::string Type() const override;
  std::string Kind() const override;  // "Custom Materials"
  BitmapResource TypeImage(bool large) const override;
  BitmapResource KindImage(bool large) const override;

 private:
  Stress strength_;
};

}  // namespace Morrowfell
