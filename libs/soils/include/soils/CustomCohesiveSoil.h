#pragma once

#include <soils/CohesiveSoil.h>

#include <optional>
#include <string>
#include <vector>

namespace Morrowfell {

// A cohesive soil described by the user; it has no typical ranges and no peak strength to begin with.
class CustomCohesiveSoil : public CohesiveSoil {
 public:
  explicit CustomCohesiveSoil(const std::string& name = "", const std::string& notes = "");
  CustomCohesiveSoil(const CustomCohesiveSoil& other);
  CustomCohesiveSoil& operator=(const CustomCohesiveSoil& other);
  ~CustomCohesiveSoil() override;
  void Swap(CustomCohesiveSoil& other);

  std::vector<std::string> AdmissibleClasses() const override;
  std::vector<std::string> AdmissibleStates() const override;
  std::optional<TypicalRanges> TypicalRange() const override;
  BitmapResource PatternBitmap() const override;

  std::string Type() const override;
  BitmapResource TypeImage(bool large) const override;
  Item* Clone() const override;
  void Copy(const Item& other) override;
  int Accept(BaseVisitor& visitor) override;
  int Accept(BaseVisitor& visitor) const override;
};

}  // namespace Morrowfell
