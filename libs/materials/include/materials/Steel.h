#pragma once

#include <materials/ManMadeMaterial.h>

#include <filesystem>
#include <string>

namespace Morrowfell {

// The common base of the two steels: a yield strength on top of density and stiffness.
// Both start as S355: 355 MPa, 7850 kg/m³, 210 GPa, 0.3.
class Steel : public ManMadeMaterial {
 public:
  Stress YieldStrength() const;
  void SetYieldStrength(const Stress& fy);
  bool IsValidYieldStrength(const Stress& fy) const;
  static Limits<Stress> YieldStrengthLimits();  // (0, 1000] MPa

  // "Steels"
  std::string Kind() const override;
  BitmapResource KindImage(bool large) const override;

 protected:
  Steel(const std::string& name, const std::string& notes);

 private:
  Stress fy_;
};

// A steel of a named grade, read from a library file.
class GradeSteel : public ItemOf<GradeSteel, Steel, Steel, ManMadeMaterial, Material> {
 public:
  GradeSteel(const std::string& name, const std::filesystem::path& file);

  std::string Grade() const;  // e.g. "S355"
  std::filesystem::path LibraryFile() const;
  // For the library reader: a non-empty grade and a yield strength inside its range.
  void SetGradeValues(const std::string& grade, const Stress& fy);

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;

 private:
  std::string grade_;
  std::filesystem::path file_;
};

// A steel whose values the user enters.
class CustomSteel : public ItemOf<CustomSteel, Steel, Steel, ManMadeMaterial, Material> {
 public:
  explicit CustomSteel(const std::string& name, const std::string& notes = "");

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
};

}  // namespace Morrowfell
