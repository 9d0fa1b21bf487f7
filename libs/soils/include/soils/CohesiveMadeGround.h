#pragma once

#include <soils/CohesiveSoil.h>

#include <optional>
#include <string>
#include <vector>

namespace Morrowfell {

// Cohesive fill placed by man.
class CohesiveMadeGround : public CohesiveSoil {
 public:
  explicit CohesiveMadeGround(const std::string& name = "", const std::string& notes = "");
  CohesiveMadeGround(const CohesiveMadeGround& other);
  CohesiveMadeGround& operator=(const CohesiveMadeGround& other);
  ~CohesiveMadeGround() override;
  void Swap(CohesiveMadeGround& other);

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
