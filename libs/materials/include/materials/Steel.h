#pragma once

#include <materials/ManMadeMaterial.h>

#include <filesystem>
#include <string>

namespace Morrowfell {

// The common base of the two steels: a yield strength on top of density and stiffness.
// Both start as S355: 355 MPa, 7850 kg/m³, 210 GPa, 0.3.
class Steel : public ManMadeMaterial {
 public:
  ~Steel() override;

  Stress YieldStrength() const;
  void SetYieldStrength(const Stress& fy);
  bool IsValidYieldStrength(const Stress& fy) const;
  static Limits<Stress> YieldStrengthLimits();  // (0, 1000] MPa

  // "Steels"
  std::string Kind() const override;
  BitmapResource KindImage(bool large) const override;

 protected:
  Steel(const std::string& name, const std::string& notes);
  Steel(const Steel& other);
  void Swap(Steel& other);

 private:
  Stress fy_;
};

// A steel of a named grade, read from a library file.
class GradeSteel : public Steel {
 public:
  GradeSteel(const std::string& name, const std::filesystem::path& file);
  GradeSteel(const GradeSteel& other);
  GradeSteel& operator=(const GradeSteel& other);
  ~GradeSteel() override;
  void Swap(GradeSteel& other);

  std::string Grade() const;  // e.g. "S355"
  std::filesystem::path LibraryFile() const;
  // For the library reader: a non-empty grade and a yield strength inside its range.
  void SetGradeValues(const std::string& grade, const Stress& fy);

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
  Item* Clone() const override;
  void Copy(const Item& other) override;
  int Accept(BaseVisitor& visitor) override;
  int Accept(BaseVisitor& visitor) const override;

 private:
  std::string grade_;
  std::filesystem::path file_;
};

// A steel whose values the user enters.
class CustomSteel : public Steel {
 public:
  explicit CustomSteel(const std::string& name, const std::string& notes = "");
  CustomSteel(const CustomSteel& other);
  CustomSteel& operator=(const CustomSteel& other);
  ~CustomSteel() override;
  void Swap(CustomSteel& other);

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
  Item* Clone() const override;
  void Copy(const Item& other) override;
  int Accept(BaseVisitor& visitor) override;
  int Accept(BaseVisitor& visitor) const override;
};

}  // namespace Morrowfell
