#pragma once

#include <materials/Concrete.h>

#include <string>

namespace Morrowfell {

// A concrete whose strengths the user enters. Starts as C30/37: cube 37 MPa, cylinder 30 MPa,
// 2400 kg/m³, 33 GPa, 0.2. The two strengths are not tested against each other, so that readers may
// set them in any order.
class CustomConcrete : public ItemOf<CustomConcrete, Concrete, Concrete, ManMadeMaterial, Material> {
 public:
  explicit CustomConcrete(const std::string& name, const std::string& notes = "");

  Stress CubeStrength() const override;
  Stress CylinderStrength() const override;
  void SetCubeStrength(const Stress& f);
  void SetCylinderStrength(const Stress& f);
  bool IsValidCubeStrength(const Stress& f) const;
  bool IsValidCylinderStrength(const Stress& f) const;

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;

 private:
  Stress cube_;
  Stress cylinder_;
};

}  // namespace Morrowfell
