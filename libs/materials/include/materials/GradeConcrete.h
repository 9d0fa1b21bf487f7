#pragma once

#include <materials/Concrete.h>

#include <filesystem>
#include <string>

namespace Morrowfell {

// A concrete of a named grade, read from a file of the materials folder. Its strengths are the
// grade's and are not edited; its density and stiffness may be.
class GradeConcrete : public ItemOf<GradeConcrete, Concrete, Concrete, ManMadeMaterial, Material> {
 public:
  // An empty grade with no strengths, 2400 kg/m³, 33 GPa and 0.2 until the library reader fills it.
  GradeConcrete(const std::string& name, const std::filesystem::path& file);

  std::string Grade() const;  // e.g. "C30/37"
  std::filesystem::path LibraryFile() const;

  // For the library reader. Each strength is zero (not given) or inside the custom concrete's range;
  // the grade must not be empty. Nothing changes when one of them is refused.
  void SetGradeValues(const std::string& grade, const Stress& cube, const Stress& cylinder);
  bool IsValidGradeValues(const std::string& grade, const Stress& cube, const Stress& cylinder) const;

  Stress CubeStrength() const override;
  Stress CylinderStrength() const override;

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;

 private:
  std::string grade_;
  std::filesystem::path file_;
  Stress cube_;
  Stress cylinder_;
};

}  // namespace Morrowfell
