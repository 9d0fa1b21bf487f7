#pragma once

#include <soils/CohesiveSoil.h>

#include <optional>
#include <string>
#include <vector>

namespace Morrowfell {

// Peat and organic clays and silts.
class OrganicSoil : public CohesiveSoil {
 public:
  explicit OrganicSoil(const std::string& name = "", const std::string& notes = "");
  OrganicSoil(const OrganicSoil& other);
  OrganicSoil& operator=(const OrganicSoil& other);
  ~OrganicSoil() override;
  void Swap(OrganicSoil& other);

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
