#pragma once

#include <materials/ManMadeMaterial.h>

#include <string>

namespace Morrowfell {

// The material of a footing.
class Concrete : public ManMadeMaterial {
 public:
  // Characteristic cube strength f_ck,cube; zero means "not given".
  virtual Stress CubeStrength() const = 0;
  // Characteristic cylinder strength f_ck; zero means "not given".
  virtual Stress CylinderStrength() const = 0;

  // "Concretes"
  std::string Kind() const override;
  BitmapResource KindImage(bool large) const override;

  static Limits<Stress> CubeStrengthLimits();      // (0, 150] MPa
  static Limits<Stress> CylinderStrengthLimits();  // (0, 120] MPa

 protected:
  using ManMadeMaterial::ManMadeMaterial;
};

}  // namespace Morrowfell
